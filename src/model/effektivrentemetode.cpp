#include "model/effektivrentemetode.h"

#include <algorithm>
#include <cmath>

#include "model/aop.h"
#include "model/beregning.h"
#include "model/rodsoegning.h"

namespace {

// One dated flow: t years after the start, counted in year nAar.
struct CDateretStroem {
    double m_dTid;
    double m_dBeloeb;
    size_t m_nAar;
};

// The year whose span holds dt; before the first counts in the first, after
// the last in the last.
size_t AarMedDag(const std::vector<CDato>& arrAarSlut, CDato dt)
{
    auto it = std::lower_bound(arrAarSlut.begin(), arrAarSlut.end(), dt);
    if (it == arrAarSlut.end()) return arrAarSlut.size() - 1;
    return static_cast<size_t>(it - arrAarSlut.begin());
}

// (1 + r)^−t as exp(−t × log1p(r)), the way the ÅOP discounts.
double Diskonteret(double dBeloeb, double t, double dLog) { return dBeloeb * std::exp(-t * dLog); }

} // namespace

const char* KostprismetodeNavn(Kostprismetode metode)
{
    return metode == Kostprismetode::effektivRente ? "effektiv" : "aarlig";
}

std::optional<Kostprismetode> LaesKostprismetode(const std::string& strNavn)
{
    if (strNavn == "aarlig") return Kostprismetode::aarlig;
    if (strNavn == "effektiv") return Kostprismetode::effektivRente;
    return std::nullopt;
}

std::string KostprismetodeOverskrift(Kostprismetode metode, bool bLeasing)
{
    if (metode != Kostprismetode::effektivRente) return "";
    return bLeasing ? "Leasinggæld og rente beregnet efter den effektive rentes metode."
                    : "Amortiseret kostpris beregnet efter den effektive rentes metode.";
}

std::string IngenEffektivRenteTekst(Kostprismetode metode)
{
    if (metode != Kostprismetode::effektivRente) return "kunne ikke bestemmes";
    return "kan ikke bestemmes (ingen rentesats fra -50 % til 1.000.000 % om året giver betalingerne nutidsværdien 0)";
}

CEffektivRenteForloeb BeregnEffektivRenteForloeb(const CBeregning& m, double dModtaget, double dBetaltVedStart,
                                                 const std::vector<CDato>& arrAarSlut)
{
    CEffektivRenteForloeb res;
    if (arrAarSlut.empty() || m.m_arrTerminer.empty()) return res;
    const size_t nAar = arrAarSlut.size();

    std::vector<CDateretStroem> arrStroemme;
    std::vector<CPengestroem> arrAlle{{0.0, dBetaltVedStart - dModtaget}};
    for (const CTermin& t : m.m_arrTerminer) {
        const CDato dtDag = m.m_bForud ? t.m_dtFra : t.m_dtTil;
        const std::optional<double> dTid = AarMellem(m.m_dtStart, m.m_bForud ? t.m_dtFra : t.m_dtTil + 1);
        if (!dTid) return res;
        arrStroemme.push_back({*dTid, t.Samlet(), AarMedDag(arrAarSlut, dtDag)});
        arrAlle.push_back({*dTid, t.Samlet()});
    }
    // The debt the last row leaves falls due at its close.
    const double dRest = m.m_arrTerminer.back().m_dRestgaeld;
    const std::optional<double> dRestTid = AarMellem(m.m_dtStart, m.m_arrTerminer.back().m_dtTil + 1);
    if (!dRestTid) return res;
    arrAlle.push_back({*dRestTid, dRest});
    // Flows that all fall on the start date have every rate, so none.
    if (std::all_of(arrAlle.begin(), arrAlle.end(), [](const CPengestroem& p) { return p.m_dTid == 0 || p.m_dBeloeb == 0; }))
        return res;

    std::vector<double> arrSlutTid;
    for (const CDato& dt : arrAarSlut) {
        const std::optional<double> d = AarMellem(m.m_dtStart, dt + 1);
        if (!d) return res;
        arrSlutTid.push_back(*d);
    }

    // Above −100 % every factor is positive; with the payments after the
    // start the value falls as the rate rises, so the first sign change
    // upward is the rate. Precise far beyond what the amounts show.
    const double dTolerance = std::max(1.0, std::fabs(dModtaget) + std::fabs(dBetaltVedStart)) * 1e-12;
    const CRod rod = SoegRodOpad([&arrAlle](double r) { return Nutidsvaerdi(arrAlle, r); }, MIN_EFFEKTIV_RENTESATS,
                                 0.01, MAKS_EFFEKTIV_RENTESATS,
                                 [dTolerance](double, double f) { return std::fabs(f) <= dTolerance; });
    if (!rod.HarRod() || !std::isfinite(rod.m_dX)) return res;
    const double r = rod.m_dX;
    const double dLog = std::log1p(r);

    // From the last year back: the flows of later years carried to each
    // year's end; the debt left at the end is valued apart, since it stops
    // accruing once it is due.
    std::vector<double> arrSenere(nAar, 0.0);
    std::vector<std::vector<const CDateretStroem*>> arrIAar(nAar);
    for (const CDateretStroem& s : arrStroemme) arrIAar[s.m_nAar].push_back(&s);
    for (size_t j = nAar - 1; j-- > 0;) {
        double d = Diskonteret(arrSenere[j + 1], arrSlutTid[j + 1] - arrSlutTid[j], dLog);
        for (const CDateretStroem* s : arrIAar[j + 1]) d += Diskonteret(s->m_dBeloeb, s->m_dTid - arrSlutTid[j], dLog);
        arrSenere[j] = d;
    }

    res.m_dSats = r;
    double dPrimo = dModtaget;
    for (size_t j = 0; j < nAar; ++j) {
        double dBetalt = j == 0 ? dBetaltVedStart : 0;
        for (const CDateretStroem* s : arrIAar[j]) dBetalt += s->m_dBeloeb;
        const double dUltimo = arrSenere[j] + Diskonteret(dRest, std::max(0.0, *dRestTid - arrSlutTid[j]), dLog);
        res.m_arrPrimo.push_back(dPrimo);
        res.m_arrUltimo.push_back(dUltimo);
        res.m_arrBetalt.push_back(dBetalt);
        res.m_arrRenteomk.push_back(dUltimo - dPrimo + dBetalt);
        dPrimo = dUltimo;
    }
    return res;
}
