#include "model/regnskabsaar.h"
#include "model/rodsoegning.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#include "model/ann.h"
#include "model/leasing.h"
#include "model/ser.h"

namespace {

using namespace std::chrono;

// Years 100..9999 hold fewer accounting years than this; it only guards the
// layout loop should the calendar arithmetic ever fail to move on.
constexpr int MAKS_REGNSKABSAAR = 10000;

bool ErEndelig(CDato dt) { return std::isfinite(dt.Dag()); }

// A calendar day as a date without the 100..9999 limit of CDato's own
// constructor, so that a year reaching into 10000 keeps its true day numbers.
CDato Kalenderdag(const year_month_day& ymd)
{
    int nAar = static_cast<int>(ymd.year());
    double dag = static_cast<double>(sys_days{ymd}.time_since_epoch().count() - OLE_EPOKE);
    return CDato(dag, nAar >= 100 && nAar <= 9999 ? CDato::gyldig : CDato::ugyldig);
}

CDato FoersteDag(int nAar, int nMaaned)
{
    return Kalenderdag(year{nAar} / month{static_cast<unsigned>(nMaaned)} / 1);
}

CDato SidsteDag(int nAar, int nMaaned)
{
    return Kalenderdag(year_month_day{year{nAar} / month{static_cast<unsigned>(nMaaned)} / last});
}

// (b − a) + 1 truncated to whole days, for a ≤ b; capped so that day numbers
// from an odd file cannot overflow the int.
int DageMedBegge(double a, double b)
{
    double d = (b - a) + 1;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(d);
}

// The length in years of the span a..b, split into calendar years the way
// the interest arithmetic splits a span into periods.
double AarFraTil(CDato a, CDato b)
{
    if (!ErEndelig(a) || !ErEndelig(b)) return 0;
    return AarBroek(a, b);
}

// The accounting years from the one containing dtFoerste on, while the cursor
// (dtFoerste plus whole years) lies before dtSidste plus twelve months.
//
// The calendar ends in 9999: when the limit lies beyond it, the years run
// until the cursor cannot move on, and the year containing dtSidste is added
// if the cursor's last year stopped short of it. Every year starts the day
// after the previous one ends; the layout stops rather than break that.
std::vector<CAarsperiode> Aarsperioder(CDato dtFoerste, CDato dtSidste, int nStart)
{
    std::vector<CAarsperiode> arr;
    if (!ErEndelig(dtFoerste) || !ErEndelig(dtSidste)) return arr;

    auto bTilfoej = [&](CAarsperiode p) {
        if (!arr.empty() && !(p.m_dtFra > arr.back().m_dtTil)) return false;
        arr.push_back(p);
        return true;
    };

    CDato dtGraense = dtSidste;
    LaegMaanederTil(dtGraense, 12);
    const bool bGraense = dtGraense > dtSidste;

    CDato dtQ = dtFoerste;
    while ((!bGraense || dtQ < dtGraense) && static_cast<int>(arr.size()) < MAKS_REGNSKABSAAR) {
        if (!bTilfoej(RegnskabsAarMedDato(dtQ, nStart))) break;
        CDato dtNaeste = dtQ;
        LaegMaanederTil(dtNaeste, 12);
        if (!(dtNaeste > dtQ)) {
            if (arr.back().m_dtTil < dtSidste) {
                CAarsperiode p = RegnskabsAarMedDato(dtSidste, nStart);
                if (p.m_dtFra == arr.back().m_dtTil + 1) bTilfoej(p);
            }
            break;
        }
        dtQ = dtNaeste;
    }
    return arr;
}

// Adds to every year the share, by days, of each row's amounts. Years are in
// date order without overlap, so each row looks only at the years it touches.
template <class TAar, class TFelter>
void FordelTerminer(const std::vector<CTermin>& arrTerminer, std::vector<TAar>& arrAar, TFelter felter)
{
    for (const CTermin& t : arrTerminer) {
        if (!ErEndelig(t.m_dtFra) || !ErEndelig(t.m_dtTil) || t.m_dtTil < t.m_dtFra) continue;
        // Whenever a year overlaps the row, 1 ≤ overlap ≤ nDage.
        const int nDage = DageMedBegge(t.m_dtFra.Dag(), t.m_dtTil.Dag());
        auto it = std::partition_point(arrAar.begin(), arrAar.end(),
                                       [&](const TAar& a) { return a.m_dtTil < t.m_dtFra; });
        for (; it != arrAar.end() && !(t.m_dtTil < it->m_dtFra); ++it) {
            int d = OverlapDage(t.m_dtFra, t.m_dtTil, it->m_dtFra, it->m_dtTil);
            if (d > 0) felter(*it, t, d, nDage);
        }
    }
}

bool ErEndelig(const CRegnskabsAar& a)
{
    for (double x : {a.m_dRente, a.m_dAfdrag, a.m_dYdelse, a.m_dRestgaeld, a.m_dEffektivRente,
                     a.m_dBidrag, a.m_dAmortiseretKostpris, a.m_dRenteOmk})
        if (!std::isfinite(x)) return false;
    return true;
}

bool ErEndelig(const CLeasingAar& a)
{
    return std::isfinite(a.m_dYdelse) && std::isfinite(a.m_dAfskrivning) && std::isfinite(a.m_dRente);
}

template <class TAar>
bool AlleEndelige(const std::vector<TAar>& arrAar)
{
    return std::all_of(arrAar.begin(), arrAar.end(), [](const TAar& a) { return ErEndelig(a); });
}

// What the amortised-cost passes read from the loan.
struct CKostprisGrundlag {
    double m_dBeloeb;   // the debt before the first row
    double m_dNetto;    // the net proceeds: amount less price loss and costs
    double m_dF0;       // the first year's length in years, from the first row on
};

// One pass of the search at rate r; returns the last year's carrying amount.
// The first and the last year both use F0 here; only the final pass treats
// the last year differently.
double KostprisGennemloeb(CRegnskabsAarArray& arrAar, const CKostprisGrundlag& g, double r)
{
    double K = g.m_dNetto;
    double W = g.m_dBeloeb;
    for (size_t j = 0; j < arrAar.size(); ++j) {
        CRegnskabsAar& a = arrAar[j];
        W = W - a.m_dAfdrag;
        a.m_dRestgaeld = W;
        double f = (j == 0 || j + 1 == arrAar.size()) ? g.m_dF0 : 1;
        a.m_dEffektivRente = f * K * r;
        K = K - (a.m_dYdelse - a.m_dEffektivRente);
        a.m_dAmortiseretKostpris = K;
        a.m_dRenteOmk = a.m_dBidrag + a.m_dEffektivRente;
    }
    return arrAar.back().m_dAmortiseretKostpris;
}

// The final pass: the last year takes whatever the carrying amount still
// lacks of its payment as interest, so the loan ends at exactly 0.
void KostprisSlutgennemloeb(CRegnskabsAarArray& arrAar, const CKostprisGrundlag& g, double r)
{
    double K = g.m_dNetto;
    double W = g.m_dBeloeb;
    for (size_t j = 0; j < arrAar.size(); ++j) {
        CRegnskabsAar& a = arrAar[j];
        W = W - a.m_dAfdrag;
        a.m_dRestgaeld = W;
        double f = j == 0 ? g.m_dF0 : 1;
        if (j + 1 == arrAar.size()) {
            a.m_dEffektivRente = a.m_dYdelse - K;
            if (a.m_dEffektivRente < 0) a.m_dEffektivRente = 0;
            K = 0;
        } else {
            a.m_dEffektivRente = f * r * K;
            K = K - (a.m_dYdelse - a.m_dEffektivRente);
        }
        a.m_dAmortiseretKostpris = K;
        a.m_dRenteOmk = a.m_dBidrag + a.m_dEffektivRente;
    }
}

// Without an effective rate the years keep their remaining debt; the
// rate-dependent columns hold 0.
void UdenEffektivRente(CRegnskabsAarArray& arrAar, double dBeloeb)
{
    double W = dBeloeb;
    for (CRegnskabsAar& a : arrAar) {
        W = W - a.m_dAfdrag;
        a.m_dRestgaeld = W;
        a.m_dEffektivRente = 0;
        a.m_dAmortiseretKostpris = 0;
        a.m_dRenteOmk = a.m_dBidrag;
    }
}

// The secant search for the rate at which the net proceeds, carried forward
// year by year, end at the schedule's last remaining debt T (to 0.01).
//
// NOTE: the search starts from the point (0, 0), not from a second pass, and
// compares amounts in absolute terms; both are part of the result. It gives
// up when a pass or step is not a finite number, when two passes end on the
// same amount (slope 0), or when its passes have used up the budget of years.
std::optional<double> SoegMedSekant(CRegnskabsAarArray& arrAar, const CKostprisGrundlag& g, double T)
{
    const long long nMaks =
        std::max<long long>(MIN_KOSTPRIS_GENNEMLOEB, MAKS_KOSTPRIS_AARSSKRIDT / static_cast<long long>(arrAar.size()));
    double r = 0.06;
    double rForrige = 0;
    double KForrige = 0;
    for (long long n = 0; n < nMaks; ++n) {
        double E = KostprisGennemloeb(arrAar, g, r);
        if (!std::isfinite(E)) return std::nullopt;
        if (std::fabs(E - T) < 0.01) return r;
        double s = (E - KForrige) / (r - rForrige);
        if (!std::isfinite(s) || s == 0) return std::nullopt;
        rForrige = r;
        double k = E - s * r;
        KForrige = E;
        r = (T - k) / s;
        if (!std::isfinite(r)) return std::nullopt;
    }
    return std::nullopt;
}

// No loan has an effective rate this low. Near −100 % every year's factor
// nearly vanishes and a pass can end within 0.01 of T without meaning it.
constexpr double MIN_EFFEKTIV_RENTE = -0.5;

// When the secant fails. Above −100 % every year's factor is positive, so the
// end amount less T has the sign of the net proceeds less the payments and T
// discounted at the rate; for positive payments that rises with the rate and
// changes sign once (the end amount itself need not rise: near 0 it falls on
// long loans). The bracket is found upward from MIN_EFFEKTIV_RENTE and
// narrowed until a pass ends within 0.01 of T; none when no rate up to
// 1 000 % changes the sign, or no double settles to 0.01 (amounts too large).
std::optional<double> SoegMedInterval(CRegnskabsAarArray& arrAar, const CKostprisGrundlag& g, double T)
{
    const CRod rod = SoegRodOpad([&](double r) { return KostprisGennemloeb(arrAar, g, r) - T; }, MIN_EFFEKTIV_RENTE,
                                 0.01, 10.0, [](double, double d) { return std::fabs(d) < 0.01; });
    if (rod.m_udfald != Rodudfald::fundet) return std::nullopt;
    return rod.m_dX;
}

// The effective annual rate. The secant gives it for most loans; started at
// 6 % it often misses rates well above that on long loans (10 % over 20
// years), wandering until its bound or settling on a "rate" near −100 %,
// which no loan has. Those loans take the scan instead.
std::optional<double> SoegEffektivRente(CRegnskabsAarArray& arrAar, const CKostprisGrundlag& g, double T)
{
    std::optional<double> r = SoegMedSekant(arrAar, g, T);
    if (r && *r > MIN_EFFEKTIV_RENTE) return r;
    return SoegMedInterval(arrAar, g, T);
}

std::vector<CDato> AarSlut(const std::vector<CRegnskabsAar>& arrAar)
{
    std::vector<CDato> arr;
    for (const CRegnskabsAar& a : arrAar) arr.push_back(a.m_dtTil);
    return arr;
}

// The effective-interest method on the loan's dated flows; the sums split by
// days and the remaining debt stay as the yearly method has them.
std::optional<double> EffektivRenteMetode(const CBeregning& laan, double dKurstab, CRegnskabsAarArray& arrAar)
{
    const CEffektivRenteForloeb f = BeregnEffektivRenteForloeb(laan, laan.m_dBeloeb - dKurstab, 0, AarSlut(arrAar));
    if (!f.m_dSats) return std::nullopt;
    double W = laan.m_dBeloeb;
    for (size_t j = 0; j < arrAar.size(); ++j) {
        CRegnskabsAar& a = arrAar[j];
        W = W - a.m_dAfdrag;
        a.m_dRestgaeld = W;
        a.m_dAmortiseretKostpris = f.m_arrUltimo[j];
        a.m_dRenteOmk = f.m_arrRenteomk[j];
        a.m_dEffektivRente = a.m_dRenteOmk - a.m_dBidrag;
    }
    return f.m_dSats;
}

void FordelLaan(const CBeregning& laan, int nStart, double dKurstab, CRegnskabsAarArray& arrAar,
                std::optional<double>& dEffektivRentesats, Kostprismetode metode)
{
    arrAar.clear();
    const std::vector<CTermin>& arrTerminer = laan.m_arrTerminer;
    if (arrTerminer.empty()) return;

    OpretRegnskabsAar(laan.m_dtStart, arrTerminer.back().m_dtTil, nStart, arrAar);
    FordelTerminer(arrTerminer, arrAar, [](CRegnskabsAar& a, const CTermin& t, int d, int nDage) {
        a.m_dYdelse += d * t.m_dYdelse / nDage;
        a.m_dRente += d * t.m_dRente / nDage;
        a.m_dAfdrag += d * t.m_dAfdrag / nDage;
        a.m_dBidrag += d * t.m_dBidrag / nDage;
    });
    if (!arrAar.empty() && !(arrAar.back().m_dYdelse > 0)) arrAar.pop_back();

    dEffektivRentesats.reset();
    if (arrAar.empty()) return;

    std::optional<double> r;
    if (metode == Kostprismetode::effektivRente) {
        r = EffektivRenteMetode(laan, dKurstab, arrAar);
        if (r && !AlleEndelige(arrAar)) r.reset();
    } else {
        CKostprisGrundlag g{laan.m_dBeloeb, laan.m_dBeloeb - dKurstab,
                            AarFraTil(arrTerminer.front().m_dtFra, arrAar.front().m_dtTil)};
        r = SoegEffektivRente(arrAar, g, arrTerminer.back().m_dRestgaeld);
        if (r) {
            KostprisSlutgennemloeb(arrAar, g, *r);
            if (!AlleEndelige(arrAar)) r.reset();
        }
    }
    if (!r) UdenEffektivRente(arrAar, laan.m_dBeloeb);
    if (!AlleEndelige(arrAar)) {
        arrAar.clear();
        return;
    }
    dEffektivRentesats = r;
}

} // namespace

int OverlapDage(CDato a1, CDato b1, CDato a2, CDato b2)
{
    if (!ErEndelig(a1) || !ErEndelig(b1) || !ErEndelig(a2) || !ErEndelig(b2)) return 0;
    double s = std::max(a1.Dag(), a2.Dag());
    double e = std::min(b1.Dag(), b2.Dag());
    if (s > e) return 0;
    return DageMedBegge(s, e);
}

CAarsperiode RegnskabsAarMedDato(CDato dt, int nStart)
{
    if (nStart < 0 || nStart >= ANTAL_REGNSKABSAAR_STARTER) nStart = 0;
    const int nAar = dt.Aar();
    if (nStart == 0) return {FoersteDag(nAar, 1), SidsteDag(nAar, 12)};

    CDato dtH = FoersteDag(nAar, nStart + 1);
    if (dtH > dt) return {FoersteDag(nAar - 1, nStart + 1), SidsteDag(nAar, nStart)};
    return {dtH, SidsteDag(nAar + 1, nStart)};
}

void OpretRegnskabsAar(CDato dtFoerste, CDato dtSidste, int nStart, CRegnskabsAarArray& arrAar)
{
    for (const CAarsperiode& p : Aarsperioder(dtFoerste, dtSidste, nStart)) {
        CRegnskabsAar a;
        a.m_dtFra = p.m_dtFra;
        a.m_dtTil = p.m_dtTil;
        a.m_nDage = DageMedBegge(p.m_dtFra.Dag(), p.m_dtTil.Dag());
        arrAar.push_back(a);
    }
}

void FordelPaaRegnskabsAar(const CAnn& ann, CRegnskabsAarArray& arrAar,
                           std::optional<double>& dEffektivRentesats)
{
    FordelPaaRegnskabsAar(ann, arrAar, dEffektivRentesats, Kostprismetode::aarlig);
}

void FordelPaaRegnskabsAar(const CSer& ser, CRegnskabsAarArray& arrAar,
                           std::optional<double>& dEffektivRentesats)
{
    FordelPaaRegnskabsAar(ser, arrAar, dEffektivRentesats, Kostprismetode::aarlig);
}

void FordelPaaRegnskabsAar(const CAnn& ann, CRegnskabsAarArray& arrAar,
                           std::optional<double>& dEffektivRentesats, Kostprismetode metode)
{
    FordelLaan(ann, ann.m_nRegnskabsAar, ann.m_dKurstab, arrAar, dEffektivRentesats, metode);
}

void FordelPaaRegnskabsAar(const CSer& ser, CRegnskabsAarArray& arrAar,
                           std::optional<double>& dEffektivRentesats, Kostprismetode metode)
{
    FordelLaan(ser, ser.m_nRegnskabsAar, ser.m_dKurstab, arrAar, dEffektivRentesats, metode);
}

void OpretLeasingAar(const CLeasing& leasing, CDato dtStart, CDato dtSidste,
                     CDato dtAfskrivningSlut, CLeasingAarArray& arrAar)
{
    const double B = leasing.m_dUdbetaling + leasing.m_dBeloeb - leasing.m_dAktivTilSlut;
    const int M = leasing.m_nAfskrivningMaaneder;
    // M times the double nearest 1/12, not M / 12: the figures depend on it.
    const double Y = M > 0 ? B / (M * 0.08333333333333333) : 0;

    const CDato dtSenest = std::max(dtSidste, dtAfskrivningSlut);
    double dIAlt = 0;
    const size_t nFoerste = arrAar.size();
    for (const CAarsperiode& p : Aarsperioder(dtStart, dtSenest, leasing.m_nRegnskabsAar)) {
        CLeasingAar a;
        a.m_dtFra = p.m_dtFra;
        a.m_dtTil = p.m_dtTil;
        a.m_nDage = DageMedBegge(p.m_dtFra.Dag(), p.m_dtTil.Dag());
        if (M > 0) a.m_dAfskrivning = OverlapDage(p.m_dtFra, p.m_dtTil, dtStart, dtAfskrivningSlut) * Y / a.m_nDage;
        dIAlt += a.m_dAfskrivning;
        arrAar.push_back(a);
    }
    if (arrAar.size() == nFoerste) return;

    if (leasing.m_dUdbetaling != 0) arrAar[nFoerste].m_dYdelse = leasing.m_dUdbetaling;

    // The days of a partial year leave the sum a little off the base; the
    // last year that depreciates at all takes the difference.
    if (dIAlt != B) {
        for (size_t i = arrAar.size(); i > nFoerste; --i) {
            if (arrAar[i - 1].m_dAfskrivning != 0) {
                arrAar[i - 1].m_dAfskrivning += B - dIAlt;
                break;
            }
        }
    }
}

void FordelLeasingPaaRegnskabsAar(const CLeasing& leasing, CLeasingAarArray& arrAar)
{
    arrAar.clear();
    const std::vector<CTermin>& arrTerminer = leasing.m_arrTerminer;
    if (arrTerminer.empty()) return;

    CDato dtSlut = leasing.m_dtStart;
    if (leasing.m_nAfskrivningMaaneder > 0) {
        LaegMaanederTil(dtSlut, leasing.m_nAfskrivningMaaneder);
        // A period that ends past 9999 runs to the end of the calendar.
        dtSlut = dtSlut > leasing.m_dtStart ? dtSlut - 1 : SidsteDag(9999, 12);
    }

    OpretLeasingAar(leasing, leasing.m_dtStart, arrTerminer.back().m_dtTil, dtSlut, arrAar);
    FordelTerminer(arrTerminer, arrAar, [](CLeasingAar& a, const CTermin& t, int d, int nDage) {
        a.m_dYdelse += d * t.m_dYdelse / nDage;
        a.m_dRente += d * t.m_dRente / nDage;
    });
    if (!arrAar.empty()) {
        const CLeasingAar& a = arrAar.back();
        if (!(a.m_dYdelse > 0) && !(a.m_dAfskrivning > 0) && !(a.m_dRente > 0)) arrAar.pop_back();
    }
    if (!AlleEndelige(arrAar)) arrAar.clear();
}

void FordelLeasingPaaRegnskabsAar(const CLeasing& leasing, CLeasingAarArray& arrAar,
                                  std::optional<double>& dEffektivRentesats, Kostprismetode metode)
{
    FordelLeasingPaaRegnskabsAar(leasing, arrAar);
    dEffektivRentesats.reset();
    if (metode != Kostprismetode::effektivRente || arrAar.empty()) return;
    std::vector<CDato> arrSlut;
    for (const CLeasingAar& a : arrAar) arrSlut.push_back(a.m_dtTil);
    const CEffektivRenteForloeb f =
        BeregnEffektivRenteForloeb(leasing, leasing.Leasingbeloeb(), leasing.m_dUdbetaling, arrSlut);
    if (!f.m_dSats) return;
    for (size_t j = 0; j < arrAar.size(); ++j) {
        if (!std::isfinite(f.m_arrRenteomk[j]) || !std::isfinite(f.m_arrUltimo[j])) return;
    }
    for (size_t j = 0; j < arrAar.size(); ++j) {
        arrAar[j].m_dRente = f.m_arrRenteomk[j];
        arrAar[j].m_dGaeld = f.m_arrUltimo[j];
    }
    dEffektivRentesats = f.m_dSats;
}
