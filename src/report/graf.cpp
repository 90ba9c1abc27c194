/*
 * Computes charts as figures: points, bars, and axes with tick labels, with no drawing. Each chart
 * builder gathers its data while tracking the smallest and largest value, then passes them to
 * BeloebsAkse. The debt chart also spans a date axis from the earliest start to the latest last
 * row. DokumentGrafer collects the charts for the document's live model. GrafSomTekst flattens a
 * chart to tab-separated lines.
 */
#include "report/graf.h"

#include <algorithm>
#include <cmath>

#include "core/talformat.h"
#include "doc/vebodoc.h"
#include "model/regnskabsaar.h"
#include "report/aarstabel.h"
#include "report/efterskattabel.h"

namespace {

std::string Kroner(double x)
{
    CTalFormat f;
    return f.FormatHeleKroner(x);
}

// 1, 2 or 5 times a power of ten, the smallest not below x > 0.
double RundTrin(double x)
{
    // Example: 230 gives a power of 100 and is above 200, so the step is 500. The tolerance keeps
    // an exact 1000 at 1000 despite rounding in log10 and pow.
    const double dPotens = std::pow(10.0, std::floor(std::log10(x)));
    for (double d : {1.0, 2.0, 5.0})
        if (x <= d * dPotens * (1 + 1e-12)) return d * dPotens;
    // Reached above five times the power: 700 gives 1000.
    return 10 * dPotens;
}

void TilfoejDatoMaerke(CAkse& a, CDato dt)
{
    // Invalid dates and dates outside the axis give no tick, so the ticks stay within the range.
    if (dt.ErGyldig() && dt.Dag() >= a.m_dMin && dt.Dag() <= a.m_dMax)
        a.m_arrMaerker.push_back({dt.Dag(), dt.Format("%d/%m-%y")});
}

} // namespace

CAkse BeloebsAkse(double dMin, double dMax)
{
    CAkse a;
    // The axis always includes 0.
    dMin = std::min(0.0, dMin);
    // NaN, infinity or an empty range, such as all-zero data, falls back to 0..1000.
    if (!std::isfinite(dMin) || !std::isfinite(dMax) || dMax <= dMin) {
        dMin = 0;
        dMax = 1000;
    }
    // Example: 0..230000 gives a fifth of 46000 and a step of 50000, so the axis runs 0..250000
    // with six ticks. The 1e-9 nudges keep a bound already on a step from moving a step outward.
    const double dTrin = RundTrin((dMax - dMin) / 5);
    a.m_dMin = std::floor(dMin / dTrin + 1e-9) * dTrin;
    a.m_dMax = std::ceil(dMax / dTrin - 1e-9) * dTrin;
    // Rounding the tick count absorbs division error, so a tick is neither lost nor added.
    const long long n = std::llround((a.m_dMax - a.m_dMin) / dTrin);
    for (long long i = 0; i <= n; ++i) {
        const double x = a.m_dMin + static_cast<double>(i) * dTrin;
        a.m_arrMaerker.push_back({x, Kroner(x)});
    }
    return a;
}

CAkse DatoAkse(CDato dtFra, CDato dtTil)
{
    CAkse a;
    // When the dates are invalid or the end is not after the start, the axis is one day wide, at
    // the start or at day 0, with a tick only for a valid start.
    if (!dtFra.ErGyldig() || !dtTil.ErGyldig() || !(dtTil > dtFra)) {
        a.m_dMin = dtFra.ErGyldig() ? dtFra.Dag() : 0;
        a.m_dMax = a.m_dMin + 1;
        TilfoejDatoMaerke(a, dtFra);
        return a;
    }
    a.m_dMin = dtFra.Dag();
    a.m_dMax = dtTil.Dag();
    const int nFoersteAar = dtFra.Aar(), nSidsteAar = dtTil.Aar();
    if (nSidsteAar - nFoersteAar >= 2) {
        int nTrin = 1;
        for (int nGange = 1;; nGange *= 10) {
            for (int d : {1, 2, 5}) {
                nTrin = d * nGange;
                // Counts the multiples of nTrin from the first year to the last. Example:
                // 1990..2030 gives 41 for a step of 1, 21 for 2, 9 for 5 and 5 for 10, so ticks
                // fall every tenth year.
                if ((nSidsteAar / nTrin - (nFoersteAar - 1) / nTrin) <= 8) goto fundet;
            }
        }
    fundet:
        // Starts at the first multiple of nTrin not below the first year; a 1 January before dtFra
        // is dropped by TilfoejDatoMaerke.
        for (int y = (nFoersteAar + nTrin - 1) / nTrin * nTrin; y <= nSidsteAar; y += nTrin)
            TilfoejDatoMaerke(a, CDato(y, 1, 1));
        return a;
    }
    const int nMaaneder = (nSidsteAar - nFoersteAar) * 12 + dtTil.Maaned() - dtFra.Maaned();
    // Up to 8 months gives monthly ticks, up to 24 quarterly (Jan/Apr/Jul/Oct), and longer spans
    // half-yearly (Jan/Jul).
    const int nTrin = nMaaneder <= 8 ? 1 : nMaaneder <= 24 ? 3 : 6;
    for (int m = 0; m <= nMaaneder + 1; ++m) {
        // Example: dtFra in November 2023 and m 3 give month (10+3)%12+1 = 2 and year 2023 + 13/12
        // = 2024.
        const int nMaaned = (dtFra.Maaned() - 1 + m) % 12 + 1;
        const int nAar = nFoersteAar + (dtFra.Maaned() - 1 + m) / 12;
        if ((nMaaned - 1) % nTrin == 0) TilfoejDatoMaerke(a, CDato(nAar, nMaaned, 1));
    }
    return a;
}

CGraf GaeldsGraf(const std::vector<const CBeregning*>& arrModeller, const std::vector<std::string>& arrNavne)
{
    CGraf g;
    g.m_art = CGraf::linjer;
    g.m_strTitel = "Restgæld";
    g.m_strYTitel = "kr.";
    double dMaks = 0, dMin = 0;
    CDato dtFoerst, dtSidst;
    bool bNogen = false;
    for (size_t i = 0; i < arrModeller.size(); ++i) {
        const CBeregning& m = *arrModeller[i];
        if (m.m_arrTerminer.empty()) continue;
        CGrafSerie s;
        s.m_strNavn = i < arrNavne.size() ? arrNavne[i] : std::string();
        s.m_arrPunkter.push_back({m.m_dtStart.Dag(), m.m_dBeloeb});
        for (const CTermin& t : m.m_arrTerminer) s.m_arrPunkter.push_back({t.m_dtTil.Dag(), t.m_dRestgaeld});
        for (const CGrafPunkt& p : s.m_arrPunkter) {
            dMaks = std::max(dMaks, p.m_dY);
            dMin = std::min(dMin, p.m_dY);
        }
        const CDato dtA = m.m_dtStart, dtB = m.m_arrTerminer.back().m_dtTil;
        // bNogen makes the first model with rows set both ends without comparing against a default
        // CDato.
        if (!bNogen || dtA < dtFoerst) dtFoerst = dtA;
        if (!bNogen || dtB > dtSidst) dtSidst = dtB;
        bNogen = true;
        g.m_arrSerier.push_back(std::move(s));
    }
    g.m_y = BeloebsAkse(dMin, dMaks);
    // With no line, the date axis falls back to the degenerate one-day axis at today.
    g.m_x = bNogen ? DatoAkse(dtFoerst, dtSidst) : DatoAkse(IDag(), IDag());
    return g;
}

CGraf RenteAfdragsGraf(const CVeboDoc& doc)
{
    CGraf g;
    g.m_art = CGraf::soejler;
    g.m_strTitel = "Rente og afdrag pr. regnskabsår";
    g.m_strYTitel = "kr.";
    g.m_arrDelnavne = {"Rente", "Afdrag"};
    double dMaks = 0, dMin = 0;
    auto Tilfoej = [&](const std::string& strEtiket, double dRente, double dAfdrag) {
        // Years with neither interest nor principal get no bar.
        if (dRente == 0 && dAfdrag == 0) return;
        g.m_arrSoejler.push_back({strEtiket, {dRente, dAfdrag}});
        // The stacked total sets the top, while the parts alone set the bottom, so a negative part
        // extends the axis below 0.
        dMaks = std::max({dMaks, dRente + dAfdrag, dRente, dAfdrag});
        dMin = std::min({dMin, dRente, dAfdrag});
    };
    if (doc.m_nType == CVeboDoc::leasing) {
        CLeasingAarArray arr;
        FordelLeasingPaaRegnskabsAar(doc.m_leasing, arr);
        for (const CLeasingAar& a : arr)
            Tilfoej(Aarsetiket(a.m_dtFra, a.m_dtTil, doc.m_leasing.m_nRegnskabsAar), a.m_dRente,
                    a.m_dYdelse - a.m_dRente);
    } else if (doc.m_nType == CVeboDoc::annuitet || doc.m_nType == CVeboDoc::serie) {
        CRegnskabsAarArray arr;
        std::optional<double> dRente;
        const bool bSerie = doc.m_nType == CVeboDoc::serie;
        if (bSerie) FordelPaaRegnskabsAar(doc.m_ser, arr, dRente);
        else FordelPaaRegnskabsAar(doc.m_ann, arr, dRente);
        const int nStart = bSerie ? doc.m_ser.m_nRegnskabsAar : doc.m_ann.m_nRegnskabsAar;
        for (const CRegnskabsAar& a : arr) Tilfoej(Aarsetiket(a.m_dtFra, a.m_dtTil, nStart), a.m_dRente, a.m_dAfdrag);
    }
    g.m_y = BeloebsAkse(dMin, dMaks);
    return g;
}

CGraf EfterSkatGraf(const CEfterSkat& e)
{
    CGraf g;
    g.m_art = CGraf::soejler;
    g.m_strTitel = "Betalt før og efter skat pr. kalenderår";
    g.m_strYTitel = "kr.";
    g.m_arrDelnavne = {"Betalt efter skat", "Skatteværdi"};
    double dMaks = 0, dMin = 0;
    for (const CEfterSkatAar& a : e.m_arrAar) {
        g.m_arrSoejler.push_back({std::to_string(a.m_nAar), {a.m_dBetaltEfterSkat, a.m_dSkattevaerdi}});
        // m_dBetalt is included because the stacked bar reaches the payments before tax.
        dMaks = std::max({dMaks, a.m_dBetalt, a.m_dBetaltEfterSkat, a.m_dSkattevaerdi});
        dMin = std::min({dMin, a.m_dBetaltEfterSkat, a.m_dSkattevaerdi});
    }
    g.m_y = BeloebsAkse(dMin, dMaks);
    return g;
}

std::vector<CGraf> DokumentGrafer(const CVeboDoc& doc, const CSkattetabel* pTabel)
{
    std::vector<CGraf> arr;
    const CBeregning* m = doc.AktivModel();
    if (!m) return arr;
    arr.push_back(GaeldsGraf({m}, {"Restgæld"}));
    arr.push_back(RenteAfdragsGraf(doc));
    if (pTabel)
        if (const std::optional<CEfterSkat> e = DokumentEfterSkat(doc, *pTabel)) arr.push_back(EfterSkatGraf(*e));
    return arr;
}

std::string GrafSomTekst(const CGraf& g)
{
    CTalFormat f;
    std::string s;
    if (g.m_art == CGraf::soejler) {
        s = "År";
        for (const std::string& d : g.m_arrDelnavne) s += "\t" + d;
        s += "\n";
        for (const CSoejle& b : g.m_arrSoejler) {
            s += b.m_strEtiket;
            for (double x : b.m_arrDele) s += "\t" + f.FormatBeloeb(x);
            s += "\n";
        }
        return s;
    }
    for (const CGrafSerie& serie : g.m_arrSerier) {
        // A line chart is written per series: its name, a "Dato"/title header, then each point
        // with its day number turned back into a date.
        s += serie.m_strNavn + "\nDato\t" + g.m_strTitel + "\n";
        for (const CGrafPunkt& p : serie.m_arrPunkter)
            s += CDato::FraDag(p.m_dX).Format("%d/%m-%y") + "\t" + f.FormatBeloeb(p.m_dY) + "\n";
    }
    return s;
}
