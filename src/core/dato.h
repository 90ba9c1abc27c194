#pragma once
// A calendar date held as an OLE automation day number (days since
// 30 December 1899, no time of day) with a validity status. Dates compare and
// subtract in whole days; a span from day a to day b includes both days.

#include <string>

// OLE day 0 (30 December 1899) counted in days from the Unix epoch
// (1 January 1970): the step between CDato's day numbers and std::chrono's.
inline constexpr long long OLE_EPOKE = -25569;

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
