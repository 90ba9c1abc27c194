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
// The lowest rate searched: just above −100 % a year.
constexpr double NEGATIV_GRAENSE = -0.999999;

// A prepaid row is paid on its first day, one in arrears on the day after
// its last.
CDato BetalingsDag(const CBeregning& m, const CTermin& t) { return m.m_bForud ? t.m_dtFra : t.m_dtTil + 1; }

// dt moved back k ≥ 0 whole months: the inverse of LaegMaanederTil, so a
// month end stays a month end and a day the shorter month lacks becomes its
// last day. None before the year 100.
std::optional<CDato> TrukketTilbage(const CDato& dt, int k)
{
    const CKalenderdag kal = dt.Kalender();
    const long long nMaaned = kal.nAar * 12LL + (kal.nMaaned - 1) - k;
    if (nMaaned < 100 * 12LL) return std::nullopt;
    const int nAar = static_cast<int>(nMaaned / 12), nMd = static_cast<int>(nMaaned % 12) + 1;
    const CDato dtFoerste(nAar, nMd, 1);
    if (!dtFoerste.ErGyldig()) return std::nullopt;
    const int nDage = DageIMaaned(nAar, nMd);
    const bool bSidsteDag = kal.nDag == DageIMaaned(kal.nAar, kal.nMaaned);
    const int nDag = bSidsteDag || kal.nDag > nDage ? nDage : kal.nDag;
    return CDato(dtFoerste.Dag() + (nDag - 1), CDato::gyldig);
}

// The days of the complete year that ends on dt, counted back to the same
// day of the year before (28 February for a 29 February): 366 when it
// holds a 29 February. None before the year 101.
std::optional<int> DageIAaretTilbage(const CDato& dt)
{
    const CKalenderdag kal = dt.Kalender();
    if (kal.nAar <= 100) return std::nullopt;
    const int nDag = kal.nMaaned == 2 && kal.nDag == 29 ? 28 : kal.nDag;
    const CDato dtAaretFoer(kal.nAar - 1, kal.nMaaned, nDag);
    if (!dtAaretFoer.ErGyldig()) return std::nullopt;
    return static_cast<int>(dt - dtAaretFoer);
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
    auto f = [&arr](double dX) { return Nutidsvaerdi(arr, dX); };
    auto stop = [dTolerance](double, double dFx) { return std::fabs(dFx) <= dTolerance; };
    // Payments that add up to less than was received cost a negative rate:
    // the present value rises without bound towards −100 %, so the one sign
    // change lies between that and 0.
    CRod rod = f(0) < 0 ? SoegRod(f, NEGATIV_GRAENSE, 0, stop) : SoegRodOpad(f, 0, 0.01, AOP_GRAENSE, stop);
    if (!rod.HarRod() || !std::isfinite(rod.m_dX)) return std::nullopt;
    return rod.m_dX;
}

// Sum of every row's payment, fee and contribution, each row's total as the
// schedule shows it (to the øre); none when one is not finite.
std::optional<double> SumAfBetalinger(const CBeregning& m)
{
    CVistSum sum;
    for (const CTermin& t : m.m_arrTerminer) {
        // As the schedule's column "samlet ydelse" adds them.
        const double dSamlet = t.m_dGebyr + t.m_dBidrag + t.m_dYdelse;
        if (!std::isfinite(dSamlet)) return std::nullopt;
        sum.Laeg(dSamlet);
    }
    if (!std::isfinite(sum.Sum())) return std::nullopt;
    return sum.Sum();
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
    // A schedule that leaves debt after its last row (the last-row fold
    // leaves less than 1 krone only when the loan is repaid) has not paid
    // what the loan costs: neither total can be told from it.
    if (m.m_arrTerminer.back().m_dRestgaeld >= 1) return aop;
    aop.m_dSamletTilbagebetaling = *dSum;
    aop.m_dKreditomkostninger = *dSum - dNetto;

    // No rate makes payments that fall short of what was received, or a
    // schedule that leaves debt after its last row (the last-row fold leaves
    // less than 1 krone only when the loan is repaid), cost what they cost.
    if (dNetto <= 0) return aop;
    std::vector<CPengestroem> arr;
    if (!DanPengestroemme(m, dKurstab, arr)) return aop;
    aop.m_dAop = SoegAop(arr, dNetto);
    return aop;
}

} // namespace

double CAarsbroek::Aar() const
{
    const double t = m_nMaaneder / 12.0 + static_cast<double>(m_nDage) / m_nAarsdage;
    return m_bFoer ? -t : t;
}

std::string CAarsbroek::Tekst() const
{
    std::string s;
    if (m_nMaaneder > 0) s = std::to_string(m_nMaaneder) + "/12";
    if (m_nDage > 0) {
        if (!s.empty()) s += " + ";
        s += std::to_string(m_nDage) + "/" + std::to_string(m_nAarsdage);
    }
    if (s.empty()) return "0";
    return m_bFoer ? "-(" + s + ")" : s;
}

std::optional<CAarsbroek> AarsbroekMellem(CDato dtStart, CDato dt)
{
    if (!ErHelDag(dtStart) || !ErHelDag(dt)) return std::nullopt;
    if (dt < dtStart) {
        std::optional<CAarsbroek> t = AarsbroekMellem(dt, dtStart);
        if (t) t->m_bFoer = true;
        return t;
    }
    // m months back lands in the start's month; the whole months are m, or
    // m − 1 when that lands after the start's day.
    const CKalenderdag kal = dt.Kalender(), kalStart = dtStart.Kalender();
    int m = (kal.nAar - kalStart.nAar) * 12 + (kal.nMaaned - kalStart.nMaaned);
    CDato dtTilbage = dt;
    for (; m > 0; --m) {
        std::optional<CDato> d = TrukketTilbage(dt, m);
        if (!d) return std::nullopt;
        if (*d >= dtStart) {
            dtTilbage = *d;
            break;
        }
    }
    CAarsbroek t;
    t.m_nMaaneder = m;
    t.m_nDage = static_cast<int>(dtTilbage - dtStart);
    if (t.m_nDage > 0) {
        std::optional<int> nAarsdage = DageIAaretTilbage(dtTilbage);
        if (!nAarsdage) return std::nullopt;
        t.m_nAarsdage = *nAarsdage;
    }
    return t;
}

std::optional<double> AarMellem(CDato dtStart, CDato dt)
{
    std::optional<CAarsbroek> t = AarsbroekMellem(dtStart, dt);
    if (!t) return std::nullopt;
    return t->Aar();
}

bool DanPengestroemme(const CBeregning& m, double dKurstab, std::vector<CPengestroem>& arr)
{
    arr.clear();
    arr.push_back({0.0, -(m.m_dBeloeb - dKurstab)});
    for (const CTermin& t : m.m_arrTerminer) {
        std::optional<double> dTid = AarMellem(m.m_dtStart, BetalingsDag(m, t));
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
    std::string s = FormatBeloeb(ProcentMedEnDecimal(*aop.m_dAop));
    s.pop_back();
    return s + " %";
}

bool ErOverLoftet(const CAop& aop)
{
    // Judged on the figure shown, so "35,0 %" never carries the marker.
    return aop.m_bGaelder && aop.m_dAop && ProcentMedEnDecimal(*aop.m_dAop) > AOP_LOFT_FORBRUGSLAAN_PROCENT;
}

namespace {

CAopBevis DanLaanetsAopBevis(const CBeregning& m, double dKurstab, const CAop& aop)
{
    CAopBevis bevis;
    bevis.m_aop = aop;
    if (!aop.m_bGaelder) return bevis;
    const double dLog = aop.m_dAop ? std::log1p(*aop.m_dAop) : 0;
    auto Post = [&](CDato dt, double dBeloeb, CAopPost& p) {
        std::optional<CAarsbroek> tid = AarsbroekMellem(m.m_dtStart, dt);
        if (!tid) return false;
        p.m_dtDato = dt;
        p.m_dBeloeb = dBeloeb;
        p.m_tid = *tid;
        p.m_dNutidsvaerdi = aop.m_dAop ? dBeloeb * std::exp(-tid->Aar() * dLog) : 0;
        return true;
    };

    CAopPost modtaget;
    modtaget.m_bModtaget = true;
    modtaget.m_dLaan = m.m_dBeloeb;
    modtaget.m_dKurstab = dKurstab;
    if (!Post(m.m_dtStart, m.m_dBeloeb - dKurstab, modtaget)) return bevis;
    std::vector<CAopPost> arr{modtaget};
    for (size_t k = 0; k < m.m_arrTerminer.size(); ++k) {
        const CTermin& t = m.m_arrTerminer[k];
        CAopPost p;
        p.m_dYdelse = t.m_dYdelse;
        p.m_dGebyr = t.m_dGebyr;
        // The first row carries the start fee beside the fee per term; a row
        // edited to less shows its fee as it is.
        if (k == 0 && m.m_dStartgebyr > 0 && t.m_dGebyr >= m.m_dStartgebyr) {
            p.m_dStartgebyr = m.m_dStartgebyr;
            p.m_dGebyr = t.m_dGebyr - m.m_dStartgebyr;
        }
        p.m_dBidrag = t.m_dBidrag;
        if (!Post(BetalingsDag(m, t), t.Samlet(), p)) return bevis;
        bevis.m_dSumNutidsvaerdi += p.m_dNutidsvaerdi;
        arr.push_back(p);
    }
    bevis.m_arrPoster = std::move(arr);
    bevis.m_dModtaget = m.m_dBeloeb - dKurstab;
    return bevis;
}

} // namespace

CAopBevis DanAopBevis(const CAnn& m) { return DanLaanetsAopBevis(m, m.m_dKurstab, BeregnAop(m)); }

CAopBevis DanAopBevis(const CSer& m) { return DanLaanetsAopBevis(m, m.m_dKurstab, BeregnAop(m)); }
