/*
 * Converts between a loan's principal and the cash it pays out under its price data, checks those
 * data, converts the contribution between per-term per mille and a yearly rate, and runs the
 * annuity or serial calculation with them. HovedstolForProvenu inverts ProvenuForHovedstol and
 * then steps whole kroner until the rounded proceeds decide. AfvisKurs uses it to refuse proceeds
 * that give no principal. BeregnMedKursFor refuses data AfvisKurs rejects, sets the principal from
 * the proceeds, and stores the price loss only after a successful calculation.
 */
#include "model/kurs.h"

#include <cmath>

#include "model/gendan.h"
#include "model/ser.h"

namespace {

std::string Citat(const char* sz) { return std::string("\"") + sz + "\""; }

SAfvisning Afvis(const char* szNoegle, const std::string& strBesked)
{
    return {szNoegle, "Feltet " + Citat(FeltNavn(szNoegle).c_str()) + " " + strBesked};
}

// The principal first, then the calculation, then the price loss: the
// serial kind keeps its price loss in a member of its own, so the caller
// names it.
template <class M, class F>
Udfald BeregnMedKursFor(M& m, double& dKurstab, unsigned* pLoest, F beregn)
{
    // Cleared first so every early return reports nothing solved.
    if (pLoest) *pLoest = LOEST_INTET;
    const CKurs& k = m.m_kurs;
    if (!k.ErAngivet()) return beregn(pLoest);
    if (AfvisKurs(m)) return Udfald::ugyldigtResultat;
    // Saved because the principal is overwritten from the proceeds; a failed calculation puts it
    // back.
    const double dBeloebFoer = m.m_dBeloeb;
    unsigned nLoest = LOEST_INTET;
    if (k.m_dProvenu > 0) {
        const std::optional<double> dHovedstol = HovedstolForProvenu(k, k.m_dProvenu);
        if (!dHovedstol) return Udfald::ugyldigtResultat;
        m.m_dBeloeb = *dHovedstol;
        nLoest |= LOEST_BELOEB;
    }
    unsigned nKind = LOEST_INTET;
    // The kind reports into its own mask, which is merged with LOEST_BELOEB only on success.
    const Udfald u = beregn(&nKind);
    if (u != Udfald::beregnet) {
        m.m_dBeloeb = dBeloebFoer;
        return u;
    }
    // Example: principal 100.000 at factor 0,98 with 1.000 fixed costs gives proceeds 97.000, a
    // loss of 3.000.
    dKurstab = m.m_dBeloeb - ProvenuForHovedstol(k, m.m_dBeloeb);
    if (pLoest) *pLoest = nLoest | nKind;
    return u;
}

} // namespace

double KursFaktor(const CKurs& k)
{
    // Example: kurs 98, kursskæring 1, kurtage 0,5 gives 0,97 × 0,995 = 0,96515.
    return (k.m_dKurs - k.m_dKursskaering) / 100 * (1 - k.m_dKurtage / 100);
}

double ProvenuForHovedstol(const CKurs& k, double dHovedstol)
{
    return Afrund(dHovedstol * KursFaktor(k) - k.FasteOmkostninger());
}

std::optional<double> UafrundetHovedstol(const CKurs& k, double dProvenu)
{
    const double dFaktor = KursFaktor(k);
    // The negated test also refuses a NaN factor.
    if (!(dFaktor > 0)) return std::nullopt;
    const double x = (dProvenu + k.FasteOmkostninger()) / dFaktor;
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

std::optional<double> HovedstolForProvenu(const CKurs& k, double dProvenu)
{
    const std::optional<double> x = UafrundetHovedstol(k, dProvenu);
    if (!x) return std::nullopt;
    // The unrounded principal may sit a rounding error above a whole krone
    // that already gives the proceeds; the proceeds themselves decide.
    double n = std::ceil(*x);
    // Below 1e15 a double still holds every whole krone, so the one-krone steps below stay exact.
    if (!std::isfinite(n) || std::fabs(n) > 1e15) return std::nullopt;
    const double dMaal = Afrund(dProvenu);
    // A factor far below any real price could step øre by øre; bounded.
    for (int i = 0; i < 100 && ProvenuForHovedstol(k, n - 1) >= dMaal; ++i) n -= 1;
    for (int i = 0; i < 100 && ProvenuForHovedstol(k, n) < dMaal; ++i) n += 1;
    // Either loop may stop at its bound short of the target; then there is no principal.
    if (ProvenuForHovedstol(k, n) < dMaal) return std::nullopt;
    return n;
}

std::optional<SAfvisning> AfvisKurs(const CAnn& m)
{
    const CKurs& k = m.m_kurs;
    if (!k.ErAngivet()) return std::nullopt;
    const struct {
        const char* szNoegle;
        double x;
    } felter[] = {
        {"kurs", k.m_dKurs},
        {"kursskaering", k.m_dKursskaering},
        {"kurtage", k.m_dKurtage},
        {"etableringsgebyr", k.m_dEtableringsgebyr},
        {"tinglysning", k.m_dTinglysning},
        {"provenu", k.m_dProvenu},
    };
    for (const auto& f : felter)
        if (auto a = AfvisVaerdi(f.szNoegle, f.x)) return a;
    if (!(k.m_dKurs > 0) || k.m_dKurs > MAKS_KURS)
        return Afvis("kurs", "skal være større end 0 og højst 200, fx 98,50, når lånet har kurs, omkostninger "
                             "eller et ønsket provenu.");
    if (k.m_dKursskaering >= k.m_dKurs)
        return Afvis("kursskaering", "skal være mindre end feltet " + Citat("Kurs") + ".");
    if (k.m_dKurtage >= 100) return Afvis("kurtage", "skal være mindre end 100.");
    // The cost message names etableringsgebyr only when it is given without tinglysning.
    const char* szOmk = k.m_dEtableringsgebyr > 0 && k.m_dTinglysning == 0 ? "etableringsgebyr" : "tinglysning";
    if (k.m_dProvenu > 0) {
        if (k.FasteOmkostninger() >= k.m_dProvenu)
            return Afvis(szOmk, "gør omkostningerne (etableringsgebyr og tinglysning) lige så store som feltet "
                                    + Citat("Ønsket provenu") + " eller større.");
        if (!HovedstolForProvenu(k, k.m_dProvenu))
            return Afvis("provenu", "giver ikke en hovedstol, der kan regnes med.");
    } else if (m.m_dBeloeb > 0 && !(ProvenuForHovedstol(k, m.m_dBeloeb) > 0)) {
        return Afvis(k.FasteOmkostninger() > 0 ? szOmk : "kurs",
                     "gør omkostningerne større end det, lånets beløb indbringer til kursen.");
    }
    return std::nullopt;
}

double BidragssatsAar(double dPromillePrTermin, int nTermin)
{
    // Example: 1,85 per mille on 3-month terms: 1,85 / 10 × 12 / 3 = 0,74 % a year.
    return dPromillePrTermin / 10 * 12 / MaanederForKode(nTermin);
}

double BidragPromilleForSats(double dSatsAar, int nTermin)
{
    return dSatsAar * 10 * MaanederForKode(nTermin) / 12;
}

Udfald BeregnMedKurs(CAnn& m, unsigned* pLoest)
{
    return BeregnMedKursFor(m, m.m_dKurstab, pLoest, [&m](unsigned* p) { return m.BeregnAnnuitet(p); });
}

Udfald BeregnMedKurs(CSer& m, unsigned* pLoest)
{
    return BeregnMedKursFor(m, m.CSer::m_dKurstab, pLoest, [&m](unsigned* p) { return m.BeregnSerie(p); });
}
