// The serial loan: the same principal every term, interest on the remaining
// debt, so the payment falls from term to term. Where the annuity schedule
// fixes the payment and derives the principal, this one fixes the principal
// and lets the payment follow.

#include <algorithm>
#include <cmath>

#include "model/forloebsdel.h"
#include "model/gendan.h"
#include "model/ser.h"

using forloebsdel::AntalSkaeve;
using forloebsdel::SaetDatoer;

namespace {

bool ErEndelig(const CSer& ser)
{
    if (!std::isfinite(ser.m_dBeloeb) || !std::isfinite(ser.m_dTerminsafdrag))
        return false;
    return std::all_of(ser.m_arrTerminer.begin(), ser.m_arrTerminer.end(),
                       forloebsdel::ErAlleBeloebEndelige);
}

} // namespace

void CSer::TerminsafdragEfterAfdragsfrihed()
{
    // As for the annuity payment: a loan that starts interest-only has its
    // solved principal after the span.
    size_t i = forloebsdel::AntalSkaeve(m_arrTerminer);
    if (i >= m_arrTerminer.size() || !haendelser::ErAfdragsfri(*this, m_arrTerminer[i]))
        return;
    while (i < m_arrTerminer.size() && haendelser::ErAfdragsfri(*this, m_arrTerminer[i]))
        ++i;
    if (i < m_arrTerminer.size())
        m_dTerminsafdrag = m_arrTerminer[i].m_dAfdrag - haendelser::EkstraAfdrag(*this, m_arrTerminer[i]);
}

bool CSer::BeregnTerminsafdrag()
{
    if (m_nAntalTerminer == 0)
        return false;
    double t = Afrund(m_dBeloeb / m_nAntalTerminer);
    if (!std::isfinite(t))
        return false;
    m_dTerminsafdrag = t;
    return true;
}

bool CSer::BeregnSerieHovedstol()
{
    double a = Afrund(m_nAntalTerminer * m_dTerminsafdrag);
    if (!std::isfinite(a))
        return false;
    m_dBeloeb = a;
    return true;
}

bool CSer::BeregnSerieTerminer()
{
    if (m_dTerminsafdrag == 0)
        return false;
    // The last row carries the remainder; JusterTermin cuts its principal.
    double n = std::ceil(m_dBeloeb / m_dTerminsafdrag);
    // Checked as a double: converting a value beyond int is undefined.
    if (!std::isfinite(n) || std::fabs(n) > MAKS_TERMINER)
        return false;
    m_nAntalTerminer = static_cast<int>(n);
    return true;
}

Udfald CSer::BeregnSerie(unsigned* pLoest)
{
    if (pLoest) *pLoest = LOEST_INTET;
    int nMangler = (m_dTerminsafdrag == 0) + (m_dBeloeb == 0) + (m_nAntalTerminer == 0);
    if (nMangler >= 2)
        return Udfald::manglerOplysninger;

    CGendanVedFejl<CSer> afbryd(*this);

    // The rate is not part of the rule: a serial loan without a rate simply
    // has no interest.
    unsigned nLoest = LOEST_INTET;
    if (m_dTerminsafdrag <= 0) {
        if (!BeregnTerminsafdrag())
            return afbryd(Udfald::ugyldigtResultat);
        nLoest |= LOEST_TERMINSAFDRAG;
    }
    if (m_dBeloeb <= 0) {
        if (!BeregnSerieHovedstol())
            return afbryd(Udfald::ugyldigtResultat);
        nLoest |= LOEST_BELOEB;
    }
    if (m_nAntalTerminer <= 0) {
        if (!BeregnSerieTerminer())
            return afbryd(Udfald::loebetidUbestemt);
        nLoest |= LOEST_ANTAL_TERMINER;
    }
    if (m_nAntalTerminer > MAKS_TERMINER)
        return afbryd(Udfald::loebetidUbestemt);
    if (std::string s = haendelser::Kontroller(*this, true); !s.empty()) {
        afbryd(Udfald::ugyldigHaendelse);
        m_strHaendelsesFejl = std::move(s);
        return Udfald::ugyldigHaendelse;
    }
    if (!DanSerieforloeb())
        return afbryd(Udfald::ugyldigtResultat);
    if (nLoest & LOEST_TERMINSAFDRAG)
        TerminsafdragEfterAfdragsfrihed();
    BeregnBidrag();
    if (!ErEndelig(*this))
        return afbryd(Udfald::ugyldigtResultat);
    if (pLoest) *pLoest = nLoest;
    return Udfald::beregnet;
}

CUdfaldsbesked CSer::Besked(Udfald u)
{
    switch (u) {
    case Udfald::manglerOplysninger:
        return {"Mindst to af værdierne 'Beløb', 'Varighed i terminer' og 'Terminsafdrag' skal være angivet.",
                "Der mangler oplysninger"};
    case Udfald::loebetidUbestemt:
        // The serial term count is a division, never a search: only its size can fail.
        static_assert(MAKS_TERMINER == 6000, "the message names the bound");
        return {"Lånet kan højst have 6000 terminer. Angiv et større terminsafdrag eller en kortere varighed.",
                "Fejl"};
    default:
        return BeskedForUdfald(u);
    }
}

bool CSer::DanSerieforloeb()
{
    if (m_nAntalTerminer > MAKS_TERMINER || !m_dtStart.ErGyldig() || !m_dtFoersteTermin.ErGyldig())
        return false;
    SaetTerminsrente(m_dRentesats);

    // Built aside and swapped in, so that a failure leaves the old schedule.
    std::vector<CTermin> arr;
    arr.reserve(static_cast<size_t>(std::max(m_nAntalTerminer, 0)) + 1);

    const double A = m_dBeloeb;
    const double T = m_dTerminsafdrag;
    const bool bSkaev = m_dtFoersteTermin > m_dtStart;
    if (bSkaev) {
        CTermin t;
        t.m_bSkaev = true;
        t.m_dtFra = m_dtStart;
        t.m_dtTil = m_dtFoersteTermin - 1;
        // A short first term repays the same fraction of a regular principal.
        t.m_dAfdrag = Terminsfaktor(t.m_dtFra, t.m_dtTil, T);
        t.m_dRestgaeld = A - t.m_dAfdrag;
        // Prepaid interest is charged on the debt after the payment.
        t.m_dRente = RenteForPeriode(t.m_dtFra, t.m_dtTil, m_bForud ? t.m_dRestgaeld : A, m_dTerminsrente);
        t.m_dGebyr = m_dStartgebyr;
        t.m_strInformation = forloebsdel::INFORMATION_SKAEV;
        t.m_dBidrag = 0;
        JusterTermin(t);
        if (!forloebsdel::ErAlleBeloebEndelige(t))
            return false;
        arr.push_back(std::move(t));
    }

    const int nMaaneder = MaanederForKode(m_nTermin);
    for (int j = 0; j < m_nAntalTerminer; ++j) {
        CTermin t;
        const CTermin* pForrige = arr.empty() ? nullptr : &arr.back();
        if (!SaetDatoer(t, pForrige, m_dtFoersteTermin, nMaaneder))
            return false;
        const double D = pForrige ? pForrige->m_dRestgaeld : A;
        // Interest-only rows repay only their extra repayment, other rows
        // their principal and the extra on top.
        const double X = haendelser::EkstraAfdrag(*this, t);
        t.m_dAfdrag = haendelser::ErAfdragsfri(*this, t) ? X : T + X;
        t.m_dRestgaeld = D - t.m_dAfdrag;
        t.m_dGebyr = forloebsdel::GebyrForRaekke(*this, j, bSkaev);
        t.m_dRente = RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, m_bForud ? t.m_dRestgaeld : D);
        JusterTermin(t);
        if (!forloebsdel::ErAlleBeloebEndelige(t))
            return false;
        arr.push_back(std::move(t));
    }
    m_arrTerminer.swap(arr);
    UdlignSidsteTermin();
    if (!m_arrHaendelser.empty()) TilpasSerieTilHaendelser();
    return true;
}

void CSer::GenberegnSerie(int k)
{
    const int nRaekker = static_cast<int>(m_arrTerminer.size());
    if (k < 0 || k >= nRaekker)
        return;
    SaetTerminsrente(m_dRentesats);

    const int f = AntalSkaeve(m_arrTerminer);
    if (k == 0 && f == 1) {
        CTermin& t = m_arrTerminer[0];
        t.m_dRestgaeld = m_dBeloeb - t.m_dAfdrag;
        t.m_dRente = RenteForPeriode(t.m_dtFra, t.m_dtTil, m_bForud ? t.m_dRestgaeld : m_dBeloeb,
                                     m_dTerminsrente);
        JusterTermin(t);
        k = 1;
    }
    // A file may hold fewer rows than the term count says; never read past them.
    const int nSlut = std::min(nRaekker, f + std::max(m_nAntalTerminer, 0));
    for (int j = k; j < nSlut; ++j) {
        CTermin& t = m_arrTerminer[j];
        const double D = j == 0 ? m_dBeloeb : m_arrTerminer[j - 1].m_dRestgaeld;
        if (!m_arrHaendelser.empty() && haendelser::ErAfdragsfri(*this, t))
            t.m_dAfdrag = haendelser::EkstraAfdrag(*this, t);
        if (m_bForud) {
            t.m_dRestgaeld = D - t.m_dAfdrag;
            t.m_dRente = RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, t.m_dRestgaeld);
        } else {
            t.m_dRente = RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, D);
            t.m_dRestgaeld = D - t.m_dAfdrag;
        }
        JusterTermin(t);
    }
    UdlignSidsteTermin();
}

bool CSer::UdvidSerie(int m)
{
    if (m == 0)
        return true;
    if (m < 0 || m_arrTerminer.empty())
        return false;
    const long long nRegulaere = static_cast<long long>(m_arrTerminer.size()) - AntalSkaeve(m_arrTerminer);
    if (nRegulaere + m > MAKS_TERMINER || static_cast<long long>(m_nAntalTerminer) + m > MAKS_TERMINER)
        return false;

    const double dAfdrag = m_arrTerminer.back().m_dAfdrag;
    const double dGebyr = m_arrTerminer.back().m_dGebyr;
    const int nMaaneder = MaanederForKode(m_nTermin);
    std::vector<CTermin> arrNye;
    arrNye.reserve(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) {
        const CTermin& forrige = arrNye.empty() ? m_arrTerminer.back() : arrNye.back();
        CTermin t;
        if (!SaetDatoer(t, &forrige, m_dtFoersteTermin, nMaaneder))
            return false;
        t.m_dAfdrag = dAfdrag;
        t.m_dGebyr = dGebyr;
        t.m_dRestgaeld = forrige.m_dRestgaeld - dAfdrag;
        t.m_dRente = RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil,
                                          m_bForud ? t.m_dRestgaeld : forrige.m_dRestgaeld);
        JusterTermin(t);
        if (!forloebsdel::ErAlleBeloebEndelige(t))
            return false;
        arrNye.push_back(std::move(t));
    }
    m_arrTerminer.insert(m_arrTerminer.end(), arrNye.begin(), arrNye.end());
    m_nAntalTerminer += m;
    return true;
}

bool CSer::TilpasSerie(int k)
{
    if (k < 0 || k >= static_cast<int>(m_arrTerminer.size()))
        return false;
    GenberegnSerie(k);

    // The scan gives principal 0 rows the largest principal seen; keep the
    // rows as recomputed so a failed fit can put them back.
    const std::vector<CTermin> genberegnet = m_arrTerminer;
    const int nRaekker = static_cast<int>(m_arrTerminer.size());
    const int nMaksRaekker = AntalSkaeve(m_arrTerminer) + MAKS_TERMINER;

    double r = m_arrTerminer[k].m_dRestgaeld;
    double p = m_arrTerminer[k].m_dAfdrag;
    int j = r != 0 ? k + 1 : k;
    while (r > 0) {
        // A principal that does not bring the debt down would scan for ever.
        if (j >= nMaksRaekker) {
            m_arrTerminer = genberegnet;
            return false;
        }
        if (j < nRaekker && m_arrTerminer[j].m_dAfdrag != 0) {
            const double d = m_arrTerminer[j].m_dAfdrag;
            r -= d;
            p = std::max(p, d);
        } else {
            r -= p;
            if (j < nRaekker)
                m_arrTerminer[j].m_dAfdrag = p;
        }
        if (r < 0.01)
            break;
        ++j;
    }

    // Row j is the new last row.
    if (j < nRaekker - 1) {
        m_nAntalTerminer -= nRaekker - 1 - j;
        m_arrTerminer.resize(j + 1);
    }
    if (j >= nRaekker) {
        if (!UdvidSerie(j - nRaekker + 1)) {
            m_arrTerminer = genberegnet;
            return false;
        }
        // The scan counted the new rows at p, the largest principal from row
        // k on; UdvidSerie copies the last row's, which may be a remainder.
        for (int i = nRaekker; i <= j; ++i)
            m_arrTerminer[i].m_dAfdrag = p;
        GenberegnSerie(k);
    }
    return true;
}

void CSer::LigeAfdrag(int k)
{
    const int nRaekker = static_cast<int>(m_arrTerminer.size());
    if (k < 0 || k >= nRaekker)
        return;
    const double x = k == 0 ? m_dBeloeb : m_arrTerminer[k - 1].m_dRestgaeld;
    const double dAfdrag = x / (nRaekker - k);
    for (int j = k; j < nRaekker; ++j)
        m_arrTerminer[j].m_dAfdrag = dAfdrag;
}
