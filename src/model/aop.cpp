#include "model/aop.h"

#include <cmath>

#include "model/ann.h"
#include "model/leasing.h"
#include "model/rodsoegning.h"
#include "model/ser.h"

namespace {

// The search looks for the rate from 0 up to 1 000 000 % a year; a loan
// dearer than that has no figure worth showing.
constexpr double AOP_GRAENSE = 10000;

bool ErSidsteDagIMaaneden(const CDato& dt) { return dt.DagIMaaned() == DageIMaaned(dt); }

// dt moved back k ≥ 0 whole months: the inverse of LaegMaanederTil, so a
// month end stays a month end and a day the shorter month lacks becomes its
// last day. None before the year 100.
std::optional<CDato> TrukketTilbage(const CDato& dt, int k)
{
    const long long nMaaned = dt.Aar() * 12LL + (dt.Maaned() - 1) - k;
    if (nMaaned < 100 * 12LL) return std::nullopt;
    const CDato dtFoerste(static_cast<int>(nMaaned / 12), static_cast<int>(nMaaned % 12) + 1, 1);
    if (!dtFoerste.ErGyldig()) return std::nullopt;
    const int nDage = DageIMaaned(dtFoerste);
    const int nDag = ErSidsteDagIMaaneden(dt) || dt.DagIMaaned() > nDage ? nDage : dt.DagIMaaned();
    return CDato(dtFoerste.Dag() + (nDag - 1), CDato::gyldig);
}

// The rate in percent with the one decimal it is shown with.
double ProcentMedEnDecimal(double dAop) { return std::floor(dAop * 1000 + 0.5) / 10; }

bool ErHelDag(const CDato& dt)
{
    return dt.ErGyldig() && std::isfinite(dt.Dag()) && dt.Dag() == std::floor(dt.Dag());
}

// The rate at which the flows' present value is 0. The caller made sure it
// is not negative at 0 (the payments repay the net amount); it falls as the
// rate rises while the payments lie on or after the start, so the first
// sign change upward is the rate. Precise far beyond the one decimal shown:
// a present value within 1e-11 of the net amount is enough.
std::optional<double> SoegAop(const std::vector<CPengestroem>& arr, double dNetto)
{
    const double dTolerance = dNetto * 1e-11;
    CRod rod = SoegRodOpad([&arr](double dX) { return Nutidsvaerdi(arr, dX); }, 0, 0.01, AOP_GRAENSE,
                           [dTolerance](double, double dFx) { return std::fabs(dFx) <= dTolerance; });
    if (!rod.HarRod() || !std::isfinite(rod.m_dX)) return std::nullopt;
    return rod.m_dX;
}

// Sum of every row's payment, fee and contribution; none when one is not finite.
std::optional<double> SumAfBetalinger(const CBeregning& m)
{
    double dSum = 0;
    for (const CTermin& t : m.m_arrTerminer) dSum += t.Samlet();
    if (!std::isfinite(dSum)) return std::nullopt;
    return dSum;
}

CAop BeregnLaanetsAop(const CBeregning& m, double dKurstab)
{
    CAop aop;
    if (m.m_arrTerminer.empty() || !std::isfinite(dKurstab)) return aop;
    std::optional<double> dSum = SumAfBetalinger(m);
    const double dNetto = m.m_dBeloeb - dKurstab;
    // Two finite amounts of opposite sign near the largest double differ by
    // more than a double holds.
    if (!dSum || !std::isfinite(dNetto) || !std::isfinite(*dSum - dNetto)) return aop;
    aop.m_dSamletTilbagebetaling = *dSum;
    aop.m_dKreditomkostninger = *dSum - dNetto;

    // No rate makes payments that fall short of what was received, or a
    // schedule that leaves debt after its last row (the last-row fold leaves
    // less than 1 krone only when the loan is repaid), cost what they cost.
    if (dNetto <= 0 || *dSum < dNetto || m.m_arrTerminer.back().m_dRestgaeld >= 1) return aop;
    std::vector<CPengestroem> arr;
    if (!DanPengestroemme(m, dKurstab, arr)) return aop;
    aop.m_dAop = SoegAop(arr, dNetto);
    return aop;
}

} // namespace

std::optional<double> AarMellem(CDato dtStart, CDato dt)
{
    if (!ErHelDag(dtStart) || !ErHelDag(dt)) return std::nullopt;
    if (dt < dtStart) {
        std::optional<double> t = AarMellem(dt, dtStart);
        if (t) *t = -*t;
        return t;
    }
    // m months back lands in the start's month; the whole months are m, or
    // m − 1 when that lands after the start's day.
    int m = (dt.Aar() - dtStart.Aar()) * 12 + (dt.Maaned() - dtStart.Maaned());
    CDato dtTilbage = dt;
    for (; m > 0; --m) {
        std::optional<CDato> d = TrukketTilbage(dt, m);
        if (!d) return std::nullopt;
        if (*d >= dtStart) {
            dtTilbage = *d;
            break;
        }
    }
    return m / 12.0 + (dtTilbage - dtStart) / 365.0;
}

bool DanPengestroemme(const CBeregning& m, double dKurstab, std::vector<CPengestroem>& arr)
{
    arr.clear();
    arr.push_back({0.0, -(m.m_dBeloeb - dKurstab)});
    for (const CTermin& t : m.m_arrTerminer) {
        std::optional<double> dTid = AarMellem(m.m_dtStart, m.m_bForud ? t.m_dtFra : t.m_dtTil + 1);
        if (!dTid) return false;
        arr.push_back({*dTid, t.Samlet()});
    }
    return true;
}

double Nutidsvaerdi(const std::vector<CPengestroem>& arr, double dX)
{
    const double dLog = std::log1p(dX);
    double dSum = 0;
    for (const CPengestroem& p : arr) dSum += p.m_dBeloeb * std::exp(-p.m_dTid * dLog);
    return dSum;
}

CAop BeregnAop(const CAnn& m) { return BeregnLaanetsAop(m, m.m_dKurstab); }

CAop BeregnAop(const CSer& m) { return BeregnLaanetsAop(m, m.m_dKurstab); }

CAop BeregnAop(const CLeasing&)
{
    CAop aop;
    aop.m_bGaelder = false;
    return aop;
}

std::string AopTekst(const CAop& aop)
{
    if (!aop.m_bGaelder || !aop.m_dAop) return "kan ikke bestemmes";
    // The amount format's second decimal is 0 after rounding to one.
    CTalFormat f;
    std::string s = f.FormatBeloeb(ProcentMedEnDecimal(*aop.m_dAop));
    s.pop_back();
    return s + " %";
}

bool ErOverLoftet(const CAop& aop)
{
    // Judged on the figure shown, so "35,0 %" never carries the marker.
    return aop.m_bGaelder && aop.m_dAop && ProcentMedEnDecimal(*aop.m_dAop) > AOP_LOFT_FORBRUGSLAAN_PROCENT;
}
