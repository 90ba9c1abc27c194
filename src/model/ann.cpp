// The annuity loan: which key value the form's "&Beregn låneforløb" solves
// from the other three, the rate of a loan whose first term is irregular, and
// the schedule built from the answer.

#include <cmath>
#include <iterator>

#include "model/ann.h"
#include "model/annuitetsregler.h"
#include "model/gendan.h"

namespace {

bool ForMangeTerminer(const CBeregning& m) { return m.m_nAntalTerminer > MAKS_TERMINER; }

bool ErEndelig(const CAnn& m)
{
    auto e = [](double x) { return std::isfinite(x); };
    if (!e(m.m_dBeloeb) || !e(m.m_dRentesats) || !e(m.m_dYdelse)) return false;
    for (const CTermin& t : m.m_arrTerminer)
        if (!e(t.m_dYdelse) || !e(t.m_dAfdrag) || !e(t.m_dRente) || !e(t.m_dRestgaeld) || !e(t.m_dBidrag) ||
            !e(t.m_dGebyr))
            return false;
    return true;
}

// With a rate given: the payment, then the amount, then the term count.
Udfald LoesMedRente(CAnn& m, unsigned& nLoest)
{
    if (m.m_dYdelse <= 0) {
        if (!m.BeregnYdelse()) return Udfald::ugyldigtResultat;
        nLoest |= LOEST_YDELSE;
    }
    if (m.m_dBeloeb <= 0) {
        if (!m.BeregnHovedstol()) return Udfald::ugyldigtResultat;
        nLoest |= LOEST_BELOEB;
    }
    if (m.m_nAntalTerminer > 0) return Udfald::beregnet;
    if (!m.BeregnAntalTerminer()) return Udfald::ugyldigtResultat;
    nLoest |= LOEST_ANTAL_TERMINER;
    if (m.m_nAntalTerminer == -1) {
        m.m_nAntalTerminer = 0;
        return Udfald::loebetidUbestemt;
    }
    return Udfald::beregnet;
}

bool Genopbyg(CAnn& m)
{
    if (!m.DanAnnuitetsforloeb()) return false;
    m.BeregnBidrag();
    return true;
}

// A loan that starts with an interest-only span pays its solved payment
// only after the span: that level is the answer, and building the schedule
// from it again gives the same rows.
void YdelseEfterAfdragsfrihed(CAnn& m)
{
    const std::vector<CTermin>& arr = m.m_arrTerminer;
    size_t i = arr.empty() || !arr.front().m_bSkaev ? 0 : 1;
    if (i >= arr.size() || !haendelser::ErAfdragsfri(m, arr[i])) return;
    while (i < arr.size() && haendelser::ErAfdragsfri(m, arr[i])) ++i;
    if (i < arr.size()) m.m_dYdelse = arr[i].m_dYdelse - haendelser::EkstraAfdrag(m, arr[i]);
}

// The first day of the schedule DanAnnuitetsforloeb builds.
CDato FoersteDag(const CBeregning& m)
{
    return m.m_dtFoersteTermin > m.m_dtStart ? m.m_dtStart : m.m_dtFoersteTermin;
}

// The first rate change dated after dt; the end when there is none.
std::vector<CRente>::const_iterator FoersteAendringEfter(const std::vector<CRente>& arr, CDato dt)
{
    auto it = arr.begin();
    while (it != arr.end() && !(dt < it->m_dtGyldigFra)) ++it;
    return it;
}

// The solved payment is the one that repays the loan as its schedule is
// built, up to the first rate change inside it: the rate in force at the
// start (a change dated before the first day included) and the irregular
// first row's share of the payment. The changes after the first day each
// get their own follow-up afterwards.
bool YdelseFoerRenteaendringer(CAnn& m)
{
    const std::vector<CRente> arrAlle = m.m_arrRenter;
    m.m_arrRenter.erase(FoersteAendringEfter(m.m_arrRenter, FoersteDag(m)), m.m_arrRenter.end());
    m.m_nRenteStilling = 0;
    const bool bOk = m.YdelseTilForloeb();
    m.m_arrRenter = arrAlle;
    m.m_nRenteStilling = 0;
    return bOk;
}

} // namespace

void CAnn::FoelgRenteaendringer(bool bLoestYdelse)
{
    if (!m_arrHaendelser.empty() || m_arrTerminer.empty()) return;
    int nValg = m_nRenteaendring;
    if (nValg != RENTEAENDRING_YDELSE && nValg != RENTEAENDRING_LOEBETID) {
        if (!bLoestYdelse) return;
        nValg = RENTEAENDRING_YDELSE;
    }
    const std::vector<CRente> arrAlle = m_arrRenter;
    const auto itFoerste = FoersteAendringEfter(arrAlle, m_arrTerminer.front().m_dtFra);
    if (itFoerste == arrAlle.end()) return;
    bool bFulgt = false;
    for (auto it = itFoerste; it != arrAlle.end(); ++it) {
        // Changes of one day are one change: the last of them is in force.
        if (std::next(it) != arrAlle.end() && std::next(it)->m_dtGyldigFra == it->m_dtGyldigFra) continue;
        m_arrRenter.assign(arrAlle.begin(), std::next(it));
        m_nRenteStilling = 0;
        if (GenberegnAnnuitetFraDato(*this, it->m_dtGyldigFra, [nValg] { return nValg == RENTEAENDRING_YDELSE; }) >= 0)
            bFulgt = true;
    }
    m_arrRenter = arrAlle;
    m_nRenteStilling = 0;
    if (bFulgt) m_nRenteaendring = nValg;
}

Udfald CAnn::BeregnSkaevRente()
{
    // Only row 0's dates and kind are used from this schedule.
    if (!DanAnnuitetsforloeb()) return Udfald::ugyldigtResultat;
    if (m_arrTerminer.empty()) return Udfald::ikkeFundet;
    const CDato dtFra = m_arrTerminer[0].m_dtFra, dtTil = m_arrTerminer[0].m_dtTil;
    const bool bSkaev = m_arrTerminer[0].m_bSkaev;

    // Row 0 pays its span's share of a regular payment.
    const double P = m_dYdelse;
    const double FP = Terminsfaktor(dtFra, dtTil, 1) * P;
    if (Udfald u = SoegRenteEfterFoersteRaekke(dtFra, dtTil, bSkaev, FP); u != Udfald::beregnet) return u;

    if (!Genopbyg(*this)) return Udfald::ugyldigtResultat;
    if (!m_arrTerminer.empty()) {
        m_arrTerminer[0].m_dYdelse = FP;
        for (size_t k = 1; k < m_arrTerminer.size(); ++k)
            m_arrTerminer[k].m_dYdelse = P + haendelser::EkstraAfdrag(*this, m_arrTerminer[k]);
    }
    GenberegnFra(0);
    if (!m_arrHaendelser.empty() && !TilpasTilHaendelser()) return Udfald::ugyldigtResultat;
    BeregnBidrag();
    return Udfald::beregnet;
}

Udfald CAnn::BeregnAnnuitet(unsigned* pLoest)
{
    unsigned nLoest = LOEST_INTET;
    Udfald u = BeregnOgLoes(nLoest);
    if (pLoest) *pLoest = u == Udfald::beregnet ? nLoest : LOEST_INTET;
    return u;
}

Udfald CAnn::BeregnOgLoes(unsigned& nLoest)
{
    int nMangler = (m_dYdelse == 0) + (m_dBeloeb == 0) + (m_nAntalTerminer == 0) + (m_dRentesats == 0);
    if (nMangler >= 2) return Udfald::manglerOplysninger;

    // Every outcome but the three of the form's own leaves the model as it
    // found it; the copy is what it is put back to. Every calculated outcome
    // builds the schedule anew before reading it, so the old rows are moved
    // into the copy rather than copied.
    // A schedule cannot hold that many rows.
    if (ForMangeTerminer(*this)) return Udfald::ugyldigtResultat;
    CGendanVedFejl<CAnn> Fejl(*this, CGendanVedFejl<CAnn>::FlytRaekker{});

    // The events are checked once the term count is known, before any
    // schedule is built from them.
    auto kontroller = [&]() -> bool {
        std::string s = haendelser::Kontroller(*this, false);
        if (s.empty()) return true;
        Fejl(Udfald::ugyldigHaendelse);
        m_strHaendelsesFejl = std::move(s);
        return false;
    };
    if (m_dRentesats > 0) {
        Udfald u = LoesMedRente(*this, nLoest);
        if (u == Udfald::loebetidUbestemt) {
            // A payment solved on the way is no answer either: only the
            // term count shows what happened.
            Fejl(u);
            m_nAntalTerminer = 0;
            return u;
        }
        if (u != Udfald::beregnet) return Fejl(u);
        if (!kontroller()) return Udfald::ugyldigHaendelse;
        if ((nLoest & LOEST_YDELSE) && m_arrHaendelser.empty() && !YdelseFoerRenteaendringer(*this))
            return Fejl(Udfald::ugyldigtResultat);
        if (!Genopbyg(*this)) return Fejl(Udfald::ugyldigtResultat);
        if (nLoest & LOEST_YDELSE) YdelseEfterAfdragsfrihed(*this);
        FoelgRenteaendringer((nLoest & LOEST_YDELSE) != 0);
    } else {
        if (!kontroller()) return Udfald::ugyldigHaendelse;
        // No rate of 0 or more repays more than the plain sum of the payments.
        if (static_cast<double>(m_nAntalTerminer) * m_dYdelse < m_dBeloeb) return Fejl(Udfald::kanIkkeAfdrages);
        if (m_dtStart == m_dtFoersteTermin && m_dtStart.Status() == m_dtFoersteTermin.Status()) {
            if (!BeregnRentesats()) return Fejl(Udfald::ikkeFundet);
            if (!Genopbyg(*this)) return Fejl(Udfald::ugyldigtResultat);
        } else if (Udfald u = BeregnSkaevRente(); u != Udfald::beregnet) {
            return Fejl(u);
        }
        nLoest |= LOEST_RENTESATS;
    }
    if (!ErEndelig(*this)) return Fejl(Udfald::ugyldigtResultat);
    return Udfald::beregnet;
}

CUdfaldsbesked BeskedForUdfald(Udfald udfald)
{
    switch (udfald) {
    case Udfald::manglerOplysninger:
        return {"Mindst tre af værdierne 'Beløb', 'Varighed i terminer', 'Rentesats i %' og 'Terminsydelse' "
                "skal være angivet.",
                "Der mangler oplysninger"};
    case Udfald::kanIkkeAfdrages:
        return {"Hovedstolen kan ikke afdrages med den valgte ydelse og løbetid. Ydelse * løbetid > hovedstol.",
                "Fejl"};
    case Udfald::loebetidUbestemt:
        return {"Løbetiden kunne ikke bestemmes da gælden vokser, og dermed aldrig bliver afdraget!", "Fejl"};
    case Udfald::ikkeFundet:
        return {"Rentesatsen kunne ikke bestemmes ud fra de angivne værdier.", "Fejl"};
    case Udfald::ugyldigtResultat:
        return {"Beregningen giver ikke et brugbart resultat med de angivne værdier.", "Fejl"};
    case Udfald::ugyldigHaendelse:
        return {"En hændelse passer ikke til lånet. Ret eller fjern den.", "Fejl"};
    case Udfald::beregnet:
        break;
    }
    return {"", ""};
}
