#include "report/aoptabel.h"

#include <algorithm>

#include "core/talformat.h"
#include "report/rapportdele.h"

namespace {

// Only the start fee is left empty where it is nothing: it is paid once.
std::string Del(double d, bool bTomVedNul) { return bTomVedNul && d == 0 ? "" : FormatBeloeb(d); }

} // namespace

CAopTabel LavAopTabel(const CAopBevis& bevis)
{
    CAopTabel t;
    if (bevis.m_arrPoster.empty() || !bevis.m_aop.m_dAop) return t;
    t.m_arrOverskrifter = {"Dato",   "Modtaget", "Ydelse", "Gebyr",    "Startgebyr",
                           "Bidrag", "Betalt",   "Tid i år", "Diskonteret værdi"};
    for (const CAopPost& p : bevis.m_arrPoster) {
        std::vector<std::string> r{p.m_dtDato.Format("%d/%m-%y")};
        if (p.m_bModtaget) {
            r.insert(r.end(), {FormatBeloeb(p.m_dBeloeb), "", "", "", "", ""});
        } else {
            r.insert(r.end(), {"", FormatBeloeb(p.m_dYdelse), FormatBeloeb(p.m_dGebyr),
                               Del(p.m_dStartgebyr, true), FormatBeloeb(p.m_dBidrag),
                               FormatBeloeb(p.m_dBeloeb)});
        }
        r.push_back(p.m_tid.Tekst());
        r.push_back(FormatBeloeb(p.m_dNutidsvaerdi));
        t.m_arrRaekker.push_back(std::move(r));
    }
    const CAopPost& modtaget = bevis.m_arrPoster.front();
    t.m_strModtaget = "Udbetalt: lånebeløb " + FormatBeloeb(modtaget.m_dLaan);
    if (modtaget.m_dKurstab != 0)
        t.m_strModtaget += " − kurstab og omkostninger " + FormatBeloeb(modtaget.m_dKurstab) + " = " +
                           FormatBeloeb(modtaget.m_dBeloeb);
    t.m_strSum = "Sum af de diskonterede betalinger: " + FormatBeloeb(bevis.m_dSumNutidsvaerdi) +
                 " = det udbetalte beløb " + FormatBeloeb(bevis.m_dModtaget);
    t.m_strAop = "ÅOP: " + AopTekst(bevis.m_aop) + " (regnet med " + FormatRentesats(*bevis.m_aop.m_dAop * 100) +
                 " % om året)";
    t.m_arrForklaring = {
        "Tid i år: hele måneder talt tilbage fra betalingsdagen mod udbetalingsdagen, hver 1/12 år, og de dage,",
        "der er tilbage, hver 1/365 år, eller 1/366, når året talt tilbage fra den sidste af dagene rummer 29. februar.",
        "Diskonteret værdi = betalt × (1 + ÅOP)^(−tid i år). Hver værdi er vist afrundet til øre; summen er regnet",
        "af de uafrundede værdier, så de viste værdier lagt sammen kan afvige fra den med et par øre.",
    };
    return t;
}

void SkrivAopTabel(CRapportLinjer& r, const CAopTabel& t)
{
    // Without an ÅOP nothing follows the schedule, not even space that
    // could start a page of its own.
    if (t.m_arrRaekker.empty()) return;
    r.Spring(2);
    CUdskrift& u = r.u();
    const int W = r.W();
    u.SaetTabstop(0, nullptr);
    r.Linje("ÅOP-beregning:");
    r.Delstreg(0, u.Tekstbredde("ÅOP-beregning:"), true);
    r.Linje(t.m_strModtaget);
    r.Spring(1);

    // The date at the margin, the other columns right-aligned, spread over
    // the rest of the line and widened where a figure needs it; where the
    // line cannot hold them all, the table is set in a smaller font.
    const size_t n = t.m_arrOverskrifter.size();
    int nDato = 0;
    std::vector<int> arrKanter;
    VaelgTabelstoerrelse(u, [&] {
        nDato = u.Tekstbredde("31/12-24  ");
        for (const auto& raekke : t.m_arrRaekker) nDato = std::max(nDato, u.Tekstbredde(raekke[0] + "  "));
        std::vector<int> arrBehov;
        for (size_t k = 1; k < n; ++k) {
            int b = u.Tekstbredde(t.m_arrOverskrifter[k]);
            for (const auto& raekke : t.m_arrRaekker) b = std::max(b, u.Tekstbredde(raekke[k]));
            arrBehov.push_back(b);
        }
        arrKanter.clear();
        const int q = (W - nDato) / static_cast<int>(n - 1);
        for (size_t k = 1; k < n; ++k) arrKanter.push_back(k + 1 == n ? W : nDato + static_cast<int>(k) * q);
        const int nMellemrum = u.Tekstbredde(" ");
        arrKanter = TilpasKanter(arrKanter, nDato, arrBehov, nMellemrum);
        return KanterPasser(arrKanter, nDato, arrBehov, nMellemrum);
    });

    // A row is several calls that stay on the line, ended by the last
    // column's, which moves down.
    auto Raekke = [&](const std::vector<std::string>& arr) {
        r.Tabstop({nDato});
        r.Linje(arr[0], 0, nDato);
        u.SaetTabstop(0, nullptr);
        for (size_t k = 1; k + 1 < n; ++k)
            if (!arr[k].empty()) r.Linje("\t" + arr[k], 0, arrKanter[k - 1]);
        r.Linje("\t" + arr[n - 1]);
    };
    Raekke(t.m_arrOverskrifter);
    r.TyndStreg();
    for (const auto& raekke : t.m_arrRaekker) Raekke(raekke);
    r.TyndStreg();
    u.SaetSkriftstoerrelse(u.Grundstoerrelse());
    r.Linje(t.m_strSum);
    r.Linje(t.m_strAop);
    r.Spring(1);
    for (const std::string& s : t.m_arrForklaring) r.Linje(s, 0, -1, true);
}
