// The leasing contract: its input rules and its calculation. A lease is an
// annuity on the financed amount (leasing amount less down payment) that
// ends in a residual value instead of 0.

#include <cmath>

#include "model/gendan.h"
#include "model/leasing.h"

namespace {

const char* const SPOERGSMAAL_RESTVAERDI =
    "Restværdien bliver ikke ramt nøjagtigt. Skal ydelserne også passes ind, så restværdien rammes?";

bool ErEndelig(const CLeasing& m)
{
    auto e = [](double x) { return std::isfinite(x); };
    if (!e(m.m_dBeloeb) || !e(m.m_dRentesats) || !e(m.m_dYdelse))
        return false;
    for (const CTermin& t : m.m_arrTerminer)
        if (!e(t.m_dYdelse) || !e(t.m_dAfdrag) || !e(t.m_dRente) || !e(t.m_dRestgaeld) || !e(t.m_dGebyr))
            return false;
    return true;
}

} // namespace

// --- input rules ---

bool CLeasing::SaetLeasingbeloeb(double dLeasingbeloeb)
{
    if (dLeasingbeloeb == m_dBeloeb + m_dUdbetaling)
        return false;
    m_dBeloeb = dLeasingbeloeb - m_dUdbetaling;
    return true;
}

bool CLeasing::SaetUdbetaling(double dUdbetaling, double dLeasingbeloeb)
{
    // A prepaid lease has its first payment at the start; there is no
    // separate down payment.
    if (m_bForud)
        dUdbetaling = 0;
    if (dUdbetaling == m_dUdbetaling)
        return false;
    m_dUdbetaling = dUdbetaling;
    m_dBeloeb = dLeasingbeloeb - dUdbetaling;
    return true;
}

bool CLeasing::VaelgForudbetalt()
{
    bool bAendret = !m_bForud || m_dUdbetaling != 0;
    m_bForud = true;
    m_dUdbetaling = 0;
    return bAendret;
}

bool CLeasing::VaelgBagudbetalt()
{
    if (!m_bForud)
        return false;
    m_bForud = false;
    return true;
}

bool CLeasing::SaetRestvaerdi(double dRestvaerdi)
{
    if (dRestvaerdi == m_dRestvaerdi)
        return false;
    // An asset value at end that was the residual value stays the residual value.
    if (m_dAktivTilSlut == m_dRestvaerdi)
        m_dAktivTilSlut = dRestvaerdi;
    m_dRestvaerdi = dRestvaerdi;
    return true;
}

bool CLeasing::SaetAktivTilSlut(double dAktivTilSlut)
{
    if (dAktivTilSlut == m_dAktivTilSlut)
        return false;
    m_dAktivTilSlut = dAktivTilSlut;
    return true;
}

bool CLeasing::SaetAfskrivningMaaneder(int nMaaneder)
{
    if (nMaaneder < 0)
        nMaaneder = 0;
    if (nMaaneder == m_nAfskrivningMaaneder)
        return false;
    m_nAfskrivningMaaneder = nMaaneder;
    return true;
}

bool CLeasing::SaetRegnskabsAar(int nIndeks)
{
    if (nIndeks < 0 || nIndeks > 11 || nIndeks == m_nRegnskabsAar)
        return false;
    m_nRegnskabsAar = nIndeks;
    return true;
}

static bool SaetTekst(std::string& strMaal, const std::string& str)
{
    if (strMaal == str)
        return false;
    strMaal = str;
    return true;
}

bool CLeasing::SaetLessor(const std::string& str) { return SaetTekst(m_strLessor, str); }
bool CLeasing::SaetLessee(const std::string& str) { return SaetTekst(m_strLessee, str); }
bool CLeasing::SaetFabrikat(const std::string& str) { return SaetTekst(m_strFabrikat, str); }

// --- the calculation ---

Udfald CLeasing::BeregnLeasing(const FoersteYdelseSpoergsmaal& spoergsmaal, unsigned* pLoest)
{
    if (pLoest) *pLoest = LOEST_INTET;
    int nMangler = (m_dYdelse == 0) + (m_dBeloeb == 0) + (m_nAntalTerminer == 0) + (m_dRentesats == 0);
    if (nMangler >= 2)
        return Udfald::manglerOplysninger;
    if (m_nAntalTerminer > MAKS_TERMINER)
        return Udfald::ugyldigtResultat;
    if (m_dRentesats <= 0) {
        Udfald u = BeregnLeasingRente(spoergsmaal);
        if (pLoest && u == Udfald::beregnet) *pLoest = LOEST_RENTESATS;
        return u;
    }

    CGendanVedFejl<CLeasing> afbryd(*this);
    unsigned nLoest = LOEST_INTET;
    if (m_dYdelse <= 0) {
        if (!BeregnYdelse())
            return afbryd(Udfald::ugyldigtResultat);
        nLoest |= LOEST_YDELSE;
    }
    if (m_dBeloeb <= 0) {
        if (!BeregnHovedstol())
            return afbryd(Udfald::ugyldigtResultat);
        nLoest |= LOEST_BELOEB;
    }
    if (m_nAntalTerminer <= 0) {
        if (!BeregnAntalTerminer())
            return afbryd(Udfald::ugyldigtResultat);
        if (m_nAntalTerminer == -1) {
            afbryd(Udfald::loebetidUbestemt);
            m_nAntalTerminer = 0;
            return Udfald::loebetidUbestemt;
        }
        nLoest |= LOEST_ANTAL_TERMINER;
    }
    if (!DanLeasingforloeb() || !ErEndelig(*this))
        return afbryd(Udfald::ugyldigtResultat);
    if (pLoest) *pLoest = nLoest;
    return Udfald::beregnet;
}

Udfald CLeasing::BeregnLeasingRente(const FoersteYdelseSpoergsmaal& spoergsmaal)
{
    // Every failure puts the model back as it was: building the schedule for
    // the dates of row 0 must not silently replace the user's schedule,
    // edited rows included, when the calculation then fails.
    CGendanVedFejl<CLeasing> afbryd(*this);

    const double P = m_dYdelse, S = m_dRestvaerdi, A0 = m_dBeloeb;
    const double dForslag = m_arrTerminer.empty() ? P : m_arrTerminer[0].m_dYdelse;
    // Only the dates and the irregular flag of row 0 are used from this schedule.
    if (!DanAnnuitetsforloeb())
        return afbryd(Udfald::ugyldigtResultat);

    double F = spoergsmaal ? spoergsmaal(P, dForslag) : P;
    if (!std::isfinite(F))
        return afbryd(Udfald::ugyldigtResultat);

    // The plain sum of the first payment and n − 1 regular payments must
    // exceed what is to be repaid; counted so also when row 0 is irregular.
    const double n = m_nAntalTerminer;
    if (A0 - S >= (n - 1) * P + F)
        return afbryd(Udfald::kanIkkeAfdrages);
    // No row to take the first payment (a negative term count).
    if (m_arrTerminer.empty())
        return afbryd(Udfald::kanIkkeAfdrages);

    const CDato dtFra = m_arrTerminer[0].m_dtFra, dtTil = m_arrTerminer[0].m_dtTil;
    const bool bSkaev = m_arrTerminer[0].m_bSkaev;
    // An unchanged first payment of a short first term is the same fraction
    // of the regular payment.
    if (F == P && bSkaev)
        F = F * Terminsfaktor(dtFra, dtTil, 1.0);

    // The same search as for an annuity loan's irregular first term, with
    // the user's first payment.
    if (Udfald u = SoegRenteEfterFoersteRaekke(dtFra, dtTil, bSkaev, F); u != Udfald::beregnet)
        return afbryd(u);

    if (!DanLeasingforloeb())
        return afbryd(Udfald::ugyldigtResultat);
    // These replace also the payments DanLeasingforloeb fitted to the residual value.
    if (!m_arrTerminer.empty()) {
        m_arrTerminer[0].m_dYdelse = F;
        for (size_t k = 1; k < m_arrTerminer.size(); ++k)
            m_arrTerminer[k].m_dYdelse = P;
    }
    GenberegnFra(0);
    if (!ErEndelig(*this))
        return afbryd(Udfald::ugyldigtResultat);
    return Udfald::beregnet;
}

bool CLeasing::DanLeasingforloeb()
{
    if (!DanAnnuitetsforloeb())
        return false;
    const bool bDatoerForskellige =
        m_dtStart != m_dtFoersteTermin || m_dtStart.Status() != m_dtFoersteTermin.Status();
    // A first term of another length than the rest would miss the residual
    // value: the later rows get one payment that ends exactly on it.
    if (bDatoerForskellige && m_dRestvaerdi != 0 && m_arrTerminer.size() > 1) {
        if (!LigeYdelser(1))
            return false;
        GenberegnFra(1);
    }
    return true;
}

bool CLeasing::KontrollerRestvaerdi(int k, bool bTilladSpoergsmaal, const JaNejSpoergsmaal& spoergsmaal)
{
    const int nRaekker = static_cast<int>(m_arrTerminer.size());
    // Only rows after k can be fitted.
    if (k < 0 || k + 1 >= nRaekker || !bTilladSpoergsmaal || !spoergsmaal)
        return false;
    if (std::fabs(m_dRestvaerdi - m_arrTerminer.back().m_dRestgaeld) <= 1)
        return false;
    if (!spoergsmaal(SPOERGSMAAL_RESTVAERDI, "Advarsel"))
        return false;
    const std::vector<CTermin> foer = m_arrTerminer;
    if (!LigeYdelser(k + 1))
        return false;
    GenberegnFra(k);
    if (!ErEndelig(*this)) {
        m_arrTerminer = foer;
        return false;
    }
    return m_arrTerminer != foer;
}

CUdfaldsbesked CLeasing::Besked(Udfald u)
{
    if (u == Udfald::kanIkkeAfdrages)
        return {"Leasingbeløbet kan ikke afdrages med den valgte ydelse og løbetid.\n"
                "Ydelse * løbetid skal være større end leasingbeløbet.",
                "Fejl"};
    return BeskedForUdfald(u);
}
