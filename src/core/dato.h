#pragma once
// A calendar date held as an OLE automation day number (days since
// 30 December 1899, no time of day) with a validity status. Dates compare and
// subtract in whole days; a span from day a to day b includes both days.

#include <cmath>
#include <cstdint>
#include <string>

// OLE day 0 (30 December 1899) counted in days from the Unix epoch
// (1 January 1970): the step between CDato's day numbers and std::chrono's.
inline constexpr long long OLE_EPOKE = -25569;

// A date's year, month (1..12) and day of the month (1..31).
struct CKalenderdag {
    int nAar = 0, nMaaned = 0, nDag = 0;
};

class CDato {
public:
    enum Status { gyldig = 0, ugyldig = 1, null = 2 };

    // Day 0, valid: 30 December 1899.
    CDato() = default;
    CDato(double dag, int status) : m_dDag(dag), m_nStatus(status) {}
    // Status ugyldig when the day does not exist or the year lies outside
    // 100..9999 (the range of an OLE date).
    CDato(int aar, int maaned, int dag);

    static CDato FraDag(double dag) { return CDato(dag, gyldig); }

    double Dag() const { return m_dDag; }           // the OLE day value
    int Status() const { return m_nStatus; }
    bool ErGyldig() const { return m_nStatus == gyldig; }

    // Year, month and day in one conversion from the day number.
    CKalenderdag Kalender() const;
    int Aar() const;
    int Maaned() const;     // 1..12
    int DagIMaaned() const; // 1..31, the day of the month
    int DagIAaret() const;  // 1..366

    // "%d", "%m", "%y", "%Y" with leading zeros; other characters are copied.
    std::string Format(const char* strMoenster) const;

    friend bool operator==(const CDato& a, const CDato& b) { return a.m_dDag == b.m_dDag; }
    friend auto operator<=>(const CDato& a, const CDato& b) { return a.m_dDag <=> b.m_dDag; }
    friend double operator-(const CDato& a, const CDato& b) { return a.m_dDag - b.m_dDag; }
    friend CDato operator+(const CDato& a, double dage) { return CDato(a.m_dDag + dage, a.m_nStatus); }
    friend CDato operator-(const CDato& a, double dage) { return CDato(a.m_dDag - dage, a.m_nStatus); }

private:
    double m_dDag = 0;
    int m_nStatus = gyldig;
};

// The conversion from a day number to the calendar, inline so that the
// callers get the three fields in registers: returned from a call the day
// goes through memory in pieces and is read back whole, which stalls.
namespace dato_detalje {

// Day counts from 1 January 1970 to the calendar and back, valid far beyond
// both ends of the clamped range below: the year is shifted by 82 cycles of
// 400 years into unsigned arithmetic, and the month and day come from
// multiplications and shifts rather than divisions by the month lengths.
inline constexpr std::uint32_t SKIFT_CYKLER = 82;
inline constexpr std::uint32_t SKIFT_DAGE = 719468 + 146097 * SKIFT_CYKLER;
inline constexpr std::uint32_t SKIFT_AAR = 400 * SKIFT_CYKLER;

// The divisions by constants below are multiplications by their rounded-up
// reciprocals and shifts, exact for every value the clamped range gives
// (the tests compare every day of that range with the civil calendar).
inline CKalenderdag KalenderFraUnixdag(long long z)
{
    const std::uint32_t N = static_cast<std::uint32_t>(z + SKIFT_DAGE);
    const std::uint32_t N1 = 4 * N + 3;
    const auto C = static_cast<std::uint32_t>((std::uint64_t{N1} * 15051803) >> 41);   // N1 / 146097
    const std::uint32_t NC = (N1 - C * 146097) / 4;
    const std::uint64_t P2 = std::uint64_t{2939745} * (4 * NC + 3);
    const std::uint32_t Z = static_cast<std::uint32_t>(P2 >> 32);
    // The low word / 2939745 / 4.
    const auto NY = static_cast<std::uint32_t>(((std::uint64_t{static_cast<std::uint32_t>(P2)} >> 2) * 1531969483) >> 52);
    const std::uint32_t Y = 100 * C + Z;
    const std::uint32_t N3 = 2141 * NY + 197913, M = N3 >> 16;
    const auto D = static_cast<std::uint32_t>((std::uint64_t{N3 & 0xFFFF} * 31345) >> 26);   // / 2141
    const bool bEfterFebruar = NY >= 306;
    return {static_cast<int>(Y) - static_cast<int>(SKIFT_AAR) + (bEfterFebruar ? 1 : 0),
            static_cast<int>(bEfterFebruar ? M - 12 : M), static_cast<int>(D + 1)};
}

inline CKalenderdag TilKalender(double dag)
{
    // Day values far outside 100..9999 never reach here from valid dates;
    // clamp so that odd file contents cannot overflow the calendar.
    double d = std::isfinite(dag) ? dag : 0.0;
    if (d < -700000.0) d = -700000.0;
    if (d > 3000000.0) d = 3000000.0;
    // The whole day: truncation, one lower for a negative fraction.
    long long n = static_cast<long long>(d);
    if (static_cast<double>(n) > d) --n;
    return KalenderFraUnixdag(n + OLE_EPOKE);
}

// The day number of a calendar date, the inverse of TilKalender; the year
// shifted into unsigned arithmetic as there.
inline double FraKalender(int nAar, int nMaaned, int nDag)
{
    const bool bJanFeb = nMaaned <= 2;
    const std::uint32_t Y = static_cast<std::uint32_t>(nAar + static_cast<int>(SKIFT_AAR)) - (bJanFeb ? 1 : 0);
    const std::uint32_t M = static_cast<std::uint32_t>(bJanFeb ? nMaaned + 12 : nMaaned);
    const auto C = static_cast<std::uint32_t>((std::uint64_t{Y} * 1374389535) >> 37);   // Y / 100
    const std::uint32_t nAarDage = 1461 * Y / 4 - C + C / 4, nMaanedDage = (979 * M - 2919) / 32;
    const long long nUnixdag =
        static_cast<long long>(nAarDage + nMaanedDage + static_cast<std::uint32_t>(nDag - 1)) - SKIFT_DAGE;
    return static_cast<double>(nUnixdag - OLE_EPOKE);
}

} // namespace dato_detalje

inline CKalenderdag CDato::Kalender() const { return dato_detalje::TilKalender(m_dDag); }

inline bool ErSkudaar(int nAar) { return nAar % 4 == 0 && (nAar % 100 != 0 || nAar % 400 == 0); }
// 28..31; −1 for a month outside 1..12.
inline int DageIMaaned(int nAar, int nMaaned)
{
    switch (nMaaned) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return ErSkudaar(nAar) ? 29 : 28;
    default: return -1;
    }
}

inline CDato::CDato(int aar, int maaned, int dag)
{
    if (aar < 100 || aar > 9999 || maaned < 1 || maaned > 12 || dag < 1 || dag > DageIMaaned(aar, maaned)) {
        m_dDag = 0;
        m_nStatus = ugyldig;
        return;
    }
    m_dDag = dato_detalje::FraKalender(aar, maaned, dag);
    m_nStatus = gyldig;
}

bool ErSkudaar(const CDato& dt);
// 28..31; −1 for a month outside 1..12.
int DageIMaaned(const CDato& dt);
// Adds k ≥ 0 whole months in place; a month end stays a month end. A result
// past the year 9999 leaves the date with status ugyldig.
void LaegMaanederTil(CDato& dt, long long k);

// The span a..b, both days counted, split into calendar periods of
// nMaaneder months (1, 3 or 6; anything else is a year) counted from each
// 1 January:
// f1 is the share of a's period the span covers, f2 that of b's, n the whole
// periods strictly between. A span inside one period has only f1 (its days
// over that period's length); b before a gives all three 0.
struct CKalenderperioder {
    double n = 0, f1 = 0, f2 = 0;
};
CKalenderperioder OpdelIKalenderperioder(CDato a, CDato b, int nMaaneder);
// The span a..b in years, each day counted in its own calendar year's length
// (365 or 366): n + f1 + f2 of the split into years. 0 when b is before a.
double AarBroek(CDato a, CDato b);

// Today's local date. The one place the program reads the clock, so tests can
// fix it with SaetIDag.
CDato IDag();
void SaetIDag(const CDato& dt);
void NulstilIDag();
