// The chart model: axis ranges and tick labels, and points and bars that
// are the schedule's own figures; the drawing maps exactly those points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "doc/vebodoc.h"
#include "model/regnskabsaar.h"
#include "model/efterskat.h"
#include "report/graf.h"
#include "report/graftegning.h"
#include "report/rapport.h"
#include "falskflade.h"

namespace graf_test {
namespace {

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

std::vector<std::string> Tekster(const CAkse& a)
{
    std::vector<std::string> arr;
    for (const CAkseMaerke& m : a.m_arrMaerker) arr.push_back(m.m_strTekst);
    return arr;
}

// 250 000 at 5 % over 10 years of quarterly terms, contribution 0,2 ‰.
CVeboDoc Annuitet()
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    CAnn& m = doc.m_ann;
    m.m_dBeloeb = 250000;
    m.m_dRentesats = 5;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 2;
    m.m_nAntalTerminer = 40;
    m.m_dtStart = D(2025, 3, 1);
    m.m_dtFoersteTermin = D(2025, 4, 1);
    m.m_bForud = false;
    m.m_dBidragPromille = 0.2;
    m.m_nRegnskabsAar = 6;
    EXPECT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    return doc;
}

TEST(Graf, AmountAxesTickInOneTwoOrFiveAndReadAsKroner)
{
    struct {
        double dMin, dMax, dAkseMin, dAkseMax;
        std::vector<std::string> arrTekster;
    } const arr[] = {
        {0, 120000, 0, 150000, {"0", "50.000", "100.000", "150.000"}},
        {0, 1000000, 0, 1000000, {"0", "200.000", "400.000", "600.000", "800.000", "1.000.000"}},
        {0, 999.99, 0, 1000, {"0", "200", "400", "600", "800", "1.000"}},
        {-5000, 20000, -5000, 20000, {"-5.000", "0", "5.000", "10.000", "15.000", "20.000"}},
        {0, 0, 0, 1000, {"0", "200", "400", "600", "800", "1.000"}},      // nothing to show
        {0, NAN, 0, 1000, {"0", "200", "400", "600", "800", "1.000"}},
        {12, 3500000, 0, 4000000, {"0", "1.000.000", "2.000.000", "3.000.000", "4.000.000"}},
    };
    for (const auto& c : arr) {
        const CAkse a = BeloebsAkse(c.dMin, c.dMax);
        EXPECT_DOUBLE_EQ(a.m_dMin, c.dAkseMin) << c.dMin << ".." << c.dMax;
        EXPECT_DOUBLE_EQ(a.m_dMax, c.dAkseMax) << c.dMin << ".." << c.dMax;
        EXPECT_EQ(Tekster(a), c.arrTekster) << c.dMin << ".." << c.dMax;
    }
}

TEST(Graf, DateAxesTickOnTheFirstAsTheScheduleShowsDates)
{
    struct {
        CDato dtFra, dtTil;
        std::vector<std::string> arrTekster;
    } const arr[] = {
        // Ten calendar years: every second 1 January.
        {D(2025, 1, 1), D(2034, 12, 31), {"01/01-26", "01/01-28", "01/01-30", "01/01-32", "01/01-34"}},
        {D(2025, 3, 1), D(2029, 2, 28), {"01/01-26", "01/01-27", "01/01-28", "01/01-29"}},
        // Thirty years: every fifth.
        {D(2026, 6, 1), D(2056, 5, 31), {"01/01-30", "01/01-35", "01/01-40", "01/01-45", "01/01-50", "01/01-55"}},
        // Within a year or so: months, then quarters.
        {D(2025, 1, 15), D(2025, 6, 30), {"01/02-25", "01/03-25", "01/04-25", "01/05-25", "01/06-25"}},
        {D(2025, 11, 1), D(2026, 12, 31),
         {"01/01-26", "01/04-26", "01/07-26", "01/10-26"}},
    };
    for (const auto& c : arr) {
        const CAkse a = DatoAkse(c.dtFra, c.dtTil);
        EXPECT_EQ(a.m_dMin, c.dtFra.Dag());
        EXPECT_EQ(a.m_dMax, c.dtTil.Dag());
        EXPECT_EQ(Tekster(a), c.arrTekster) << c.dtFra.Format("%d/%m-%Y") << ".." << c.dtTil.Format("%d/%m-%Y");
    }
}

TEST(Graf, DebtLinesAreTheSchedulesDebtOnEachRowsLastDay)
{
    const CVeboDoc a = Annuitet();
    CVeboDoc b = Annuitet();
    b.m_ann.m_nAntalTerminer = 60;
    b.m_ann.m_dYdelse = 0;
    ASSERT_EQ(b.m_ann.BeregnAnnuitet(), Udfald::beregnet);
    const CAnn tom;
    const CGraf g = GaeldsGraf({&a.m_ann, &b.m_ann, &tom}, {"Tilbud A", "Tilbud B", "Tom"});
    ASSERT_EQ(g.m_arrSerier.size(), 2u);    // the one without rows draws nothing
    for (int s = 0; s < 2; ++s) {
        const CAnn& m = s == 0 ? a.m_ann : b.m_ann;
        const CGrafSerie& serie = g.m_arrSerier[s];
        ASSERT_EQ(serie.m_arrPunkter.size(), m.m_arrTerminer.size() + 1);
        EXPECT_EQ(serie.m_arrPunkter[0].m_dX, m.m_dtStart.Dag());
        EXPECT_EQ(serie.m_arrPunkter[0].m_dY, 250000);
        for (size_t i = 0; i < m.m_arrTerminer.size(); ++i) {
            EXPECT_EQ(serie.m_arrPunkter[i + 1].m_dX, m.m_arrTerminer[i].m_dtTil.Dag()) << i;
            EXPECT_EQ(serie.m_arrPunkter[i + 1].m_dY, m.m_arrTerminer[i].m_dRestgaeld) << i;
        }
    }
    EXPECT_EQ(g.m_arrSerier[1].m_strNavn, "Tilbud B");
    // The axes hold every point: from the earliest start to the latest end.
    EXPECT_EQ(g.m_x.m_dMin, D(2025, 3, 1).Dag());
    EXPECT_EQ(g.m_x.m_dMax, b.m_ann.m_arrTerminer.back().m_dtTil.Dag());
    EXPECT_EQ(g.m_y.m_dMin, 0);
    EXPECT_EQ(g.m_y.m_dMax, 250000);
}

TEST(Graf, YearBarsAreTheYearTablesInterestAndPrincipal)
{
    const CVeboDoc doc = Annuitet();
    CRegnskabsAarArray arr;
    std::optional<double> dRente;
    FordelPaaRegnskabsAar(doc.m_ann, arr, dRente);
    const CGraf g = RenteAfdragsGraf(doc);
    ASSERT_EQ(g.m_arrDelnavne, (std::vector<std::string>{"Rente", "Afdrag"}));
    size_t b = 0;
    double dRenter = 0, dAfdrag = 0;
    for (const CRegnskabsAar& a : arr) {
        if (a.m_dRente == 0 && a.m_dAfdrag == 0) continue;  // the empty year after the end
        ASSERT_LT(b, g.m_arrSoejler.size());
        EXPECT_EQ(g.m_arrSoejler[b].m_arrDele, (std::vector<double>{a.m_dRente, a.m_dAfdrag}));
        dRenter += g.m_arrSoejler[b].m_arrDele[0];
        dAfdrag += g.m_arrSoejler[b].m_arrDele[1];
        ++b;
    }
    EXPECT_EQ(b, g.m_arrSoejler.size());
    // July-June years: "2024/25" first, as the report's year table labels them.
    EXPECT_EQ(g.m_arrSoejler.front().m_strEtiket, "2024/25");
    double dSkemaRenter = 0;
    for (const CTermin& t : doc.m_ann.m_arrTerminer) dSkemaRenter += t.m_dRente;
    EXPECT_NEAR(dRenter, dSkemaRenter, 1e-6);
    EXPECT_NEAR(dAfdrag, 250000, 1e-6);
    double dHoejeste = 0;
    for (const CSoejle& s : g.m_arrSoejler) dHoejeste = std::max(dHoejeste, s.m_arrDele[0] + s.m_arrDele[1]);
    EXPECT_GE(g.m_y.m_dMax, dHoejeste);
}

// The drawing maps the model's points and nothing else: every segment of a
// line joins two consecutive points of its series, placed by the plot area.
TEST(GrafTegning, LinesJoinTheModelsPointsInsideThePlotArea)
{
    const CVeboDoc doc = Annuitet();
    const CGraf g = GaeldsGraf({&doc.m_ann}, {"Tilbud"});
    CFalskFlade f;
    const CGrafomraade o = TegnGraf(f, g, 100, 200, 1600, 900);
    ASSERT_LT(o.m_nVenstre, o.m_nHoejre);
    ASSERT_LT(o.m_nTop, o.m_nBund);
    const auto& p = g.m_arrSerier[0].m_arrPunkter;
    size_t nFundne = 0;
    for (size_t k = 1; k < p.size(); ++k) {
        const int x1 = o.X(g.m_x, p[k - 1].m_dX), y1 = o.Y(g.m_y, p[k - 1].m_dY);
        const int x2 = o.X(g.m_x, p[k].m_dX), y2 = o.Y(g.m_y, p[k].m_dY);
        for (const auto& l : f.m_arrLinjer)
            if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2) {
                ++nFundne;
                break;
            }
    }
    EXPECT_EQ(nFundne, p.size() - 1);
    // The first point is the amount at the start: the axis' top-left corner.
    EXPECT_EQ(o.X(g.m_x, p[0].m_dX), o.m_nVenstre);
    EXPECT_EQ(o.Y(g.m_y, p[0].m_dY), o.m_nTop);
    EXPECT_EQ(o.Y(g.m_y, 0), o.m_nBund);
    for (const auto& l : f.m_arrLinjer) {
        EXPECT_GE(std::min(l.x1, l.x2), 100);
        EXPECT_LE(std::max(l.x1, l.x2), 1700);
        EXPECT_GE(std::min(l.y1, l.y2), 200);
        EXPECT_LE(std::max(l.y1, l.y2), 1100);
    }
    // Every tick label is written, and the line's name beside it.
    for (const CAkse* a : {&g.m_x, &g.m_y})
        for (const CAkseMaerke& m : a->m_arrMaerker) {
            bool bSkrevet = false;
            for (const auto& t : f.m_arrTekster) bSkrevet |= t.s == m.m_strTekst;
            EXPECT_TRUE(bSkrevet) << m.m_strTekst;
        }
    size_t nNavn = 0;
    for (const auto& t : f.m_arrTekster) nNavn += t.s == "Tilbud";
    EXPECT_GE(nNavn, 1u);
}

// Bars stand on the zero line; the interest part is hatched so that it
// reads without colour, the principal part is an open box on top of it.
TEST(GrafTegning, BarsStackPrincipalOnHatchedInterest)
{
    CGraf g;
    g.m_art = CGraf::soejler;
    g.m_arrDelnavne = {"Rente", "Afdrag"};
    g.m_arrSoejler = {{"2025", {2000, 6000}}, {"2026", {1000, 7000}}};
    g.m_y = BeloebsAkse(0, 8000);
    CFalskFlade f;
    const CGrafomraade o = TegnGraf(f, g, 0, 0, 1000, 1000);
    const int y0 = o.Y(g.m_y, 0), y2000 = o.Y(g.m_y, 2000), y8000 = o.Y(g.m_y, 8000);
    // The first bar takes the middle 70 % of its half of the plot.
    const double dPlads = (o.m_nHoejre - o.m_nVenstre) / 2.0;
    const int l = static_cast<int>(std::lround(o.m_nVenstre + dPlads * 0.15));
    const int r = static_cast<int>(std::lround(o.m_nVenstre + dPlads * 0.85));
    auto Har = [&](int x1, int y1, int x2, int y2) {
        for (const auto& s : f.m_arrLinjer)
            if (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2) return true;
        return false;
    };
    EXPECT_TRUE(Har(l, y2000, r, y2000));   // top of the interest part
    EXPECT_TRUE(Har(l, y8000, r, y8000));   // top of the principal part
    EXPECT_TRUE(Har(r, y0, l, y0));         // the bar's foot
    int nSkravering = 0, nOverRente = 0;
    for (const auto& s : f.m_arrLinjer) {
        const bool bSkraa = s.x1 != s.x2 && s.y1 != s.y2;
        if (!bSkraa || std::min(s.x1, s.x2) < l || std::max(s.x1, s.x2) > r) continue;
        ++nSkravering;
        nOverRente += std::min(s.y1, s.y2) < y2000;
    }
    EXPECT_GT(nSkravering, 5);
    EXPECT_EQ(nOverRente, 0);   // the principal above is not hatched
}

// A year with no principal (an interest-only span), no interest or no
// payment at all has a part of no height: it is drawn as the one line it
// is, never as lines from a point to itself (in a PDF those are paths
// closed that were never begun).
TEST(GrafTegning, APartOfNoHeightIsOneLineNotLinesOfNoLength)
{
    struct SFald {
        double dRente, dAfdrag;
        int nVandrette;     // horizontal lines across the bar, the foot included
    };
    const SFald arrFald[] = {{5000, 0, 3}, {0, 5000, 3}, {0, 0, 2}, {5000, 3000, 4}};
    for (const SFald& c : arrFald) {
        CGraf g;
        g.m_art = CGraf::soejler;
        g.m_arrDelnavne = {"Rente", "Afdrag"};
        g.m_arrSoejler = {{"2025", {c.dRente, c.dAfdrag}}};
        g.m_y = BeloebsAkse(0, 8000);
        CFalskFlade f;
        const CGrafomraade o = TegnGraf(f, g, 0, 0, 1000, 1000);
        const double dPlads = o.m_nHoejre - o.m_nVenstre;
        const int l = static_cast<int>(std::lround(o.m_nVenstre + dPlads * 0.15));
        const int r = static_cast<int>(std::lround(o.m_nVenstre + dPlads * 0.85));
        int nVandrette = 0;
        for (const auto& s : f.m_arrLinjer) {
            EXPECT_FALSE(s.x1 == s.x2 && s.y1 == s.y2)
                << c.dRente << "/" << c.dAfdrag << ": a line of no length at " << s.x1 << "," << s.y1;
            nVandrette += s.y1 == s.y2 && std::min(s.x1, s.x2) == l && std::max(s.x1, s.x2) == r;
        }
        EXPECT_EQ(nVandrette, c.nVandrette) << c.dRente << "/" << c.dAfdrag;
    }
}

// Whether a segment comes within the rectangle [l, r] × [t, b]: sampled
// every half unit along it.
bool Rammer(double x1, double y1, double x2, double y2, double l, double t, double r, double b)
{
    const int n = 2 * static_cast<int>(std::ceil(std::hypot(x2 - x1, y2 - y1))) + 1;
    for (int k = 0; k <= n; ++k) {
        const double x = x1 + (x2 - x1) * k / n, y = y1 + (y2 - y1) * k / n;
        if (x >= l && x <= r && y >= t && y <= b) return true;
    }
    return false;
}

// A line's name is written beside its line, inside the plot, and crosses
// no line of the chart: a debt that stays at the top through an
// interest-only span, one that falls straight, one that rises, and two
// lines that run close.
TEST(GrafTegning, ALinesNameCrossesNoLine)
{
    using Serie = std::vector<std::pair<double, double>>;   // (year from 2025, amount)
    struct SFald {
        const char* szHvad;
        std::vector<Serie> arrSerier;
    };
    Serie afdragsfri, faldende, stigende, taet;
    for (int k = 0; k <= 120; ++k) {
        const double t = k / 4.0;
        afdragsfri.push_back({t, t <= 10 ? 2000000 : 2000000 * (1 - std::pow((t - 10) / 20, 1.5))});
        faldende.push_back({t, 2000000 * (1 - t / 30)});
        stigende.push_back({t, 2000000 * t / 30});
        taet.push_back({t, 2000000 * (1 - t / 30) + 40000});
    }
    const SFald arrFald[] = {{"afdragsfri", {afdragsfri}},
                             {"faldende", {faldende}},
                             {"stigende", {stigende}},
                             {"to tætte", {faldende, taet}},
                             {"afdragsfri og faldende", {afdragsfri, faldende}}};
    for (const SFald& c : arrFald) {
        CGraf g;
        g.m_strTitel = "Restgæld";
        g.m_x = DatoAkse(D(2025, 1, 1), D(2055, 1, 1));
        g.m_y = BeloebsAkse(0, 2000000);
        for (size_t i = 0; i < c.arrSerier.size(); ++i) {
            CGrafSerie s;
            s.m_strNavn = i == 0 ? "Restgæld" : "Tilbud " + std::to_string(i);
            for (const auto& [dAar, dBeloeb] : c.arrSerier[i])
                s.m_arrPunkter.push_back({D(2025, 1, 1).Dag() + dAar * 365.25, dBeloeb});
            g.m_arrSerier.push_back(std::move(s));
        }
        CFalskFlade f;
        const CGrafomraade o = TegnGraf(f, g, 0, 0, 1700, 1300);
        for (const CGrafSerie& s : g.m_arrSerier) {
            // The name's text: the last one written (the legend comes first).
            const CFalskFlade::STekst* pNavn = nullptr;
            for (const auto& t : f.m_arrTekster)
                if (t.s == s.m_strNavn) pNavn = &t;
            ASSERT_NE(pNavn, nullptr) << c.szHvad;
            const int l = pNavn->x, t = pNavn->y, r = pNavn->x + pNavn->w, b = pNavn->y + f.Tegnhoejde();
            EXPECT_GE(l, o.m_nVenstre) << c.szHvad;
            EXPECT_LE(r, o.m_nHoejre) << c.szHvad;
            EXPECT_GE(t, o.m_nTop) << c.szHvad;
            EXPECT_LE(b, o.m_nBund) << c.szHvad;
            for (const CGrafSerie& linje : g.m_arrSerier) {
                const auto& p = linje.m_arrPunkter;
                for (size_t k = 1; k < p.size(); ++k)
                    EXPECT_FALSE(Rammer(o.X(g.m_x, p[k - 1].m_dX), o.Y(g.m_y, p[k - 1].m_dY), o.X(g.m_x, p[k].m_dX),
                                        o.Y(g.m_y, p[k].m_dY), l, t, r, b))
                        << c.szHvad << ": \"" << s.m_strNavn << "\" crosses \"" << linje.m_strNavn << "\" at point " << k;
            }
        }
    }
}

TEST(Graf, FiguresAsTextForReadingAloud)
{
    CGraf g;
    g.m_art = CGraf::soejler;
    g.m_arrDelnavne = {"Rente", "Afdrag"};
    g.m_arrSoejler = {{"2025", {1234.5, 100000}}};
    EXPECT_EQ(GrafSomTekst(g), "År\tRente\tAfdrag\n2025\t1.234,50\t100.000,00\n");
    CGraf l;
    l.m_strTitel = "Restgæld";
    l.m_arrSerier = {{"Lån", {{D(2025, 1, 1).Dag(), 1000}, {D(2025, 1, 31).Dag(), 0}}}};
    EXPECT_EQ(GrafSomTekst(l), "Lån\nDato\tRestgæld\n01/01-25\t1.000,00\n31/01-25\t0,00\n");
}

// The report's chart page comes behind the setting only: without it the
// report is as it was, page for page; with it one more page holds both
// charts inside the margins.
TEST(GrafTegning, TheReportsChartPageFollowsTheSetting)
{
    const CVeboDoc doc = Annuitet();
    CFalskFlade f;
    CRapportIndstillinger uden, med;
    med.m_bGrafside = true;
    const CRapport rapport(doc);
    const int nSider = rapport.Tegn(f, uden, -1);
    ASSERT_EQ(rapport.Tegn(f, med, -1), nSider + 1);
    f.Glem();
    rapport.Tegn(f, med, nSider + 1);
    const auto Skrevet = [&](const std::string& s) {
        for (const auto& t : f.m_arrTekster)
            if (t.s == s) return true;
        return false;
    };
    EXPECT_TRUE(Skrevet("Låneforløbet i grafer"));
    EXPECT_TRUE(Skrevet("Restgæld (kr.)"));
    EXPECT_TRUE(Skrevet("Rente og afdrag pr. regnskabsår (kr.)"));
    EXPECT_TRUE(Skrevet("250.000"));
    EXPECT_TRUE(Skrevet("2024/25"));
    // Inside the 10 mm margins of the 2100 × 2970 page.
    for (const auto& l : f.m_arrLinjer) {
        EXPECT_GE(std::min(l.x1, l.x2), 100);
        EXPECT_LE(std::max(l.x1, l.x2), 2000);
        EXPECT_GE(std::min(l.y1, l.y2), 100);
        EXPECT_LE(std::max(l.y1, l.y2), 2870);
    }
    // The page before it is the report's own last page, unchanged.
    CFalskFlade a, b;
    rapport.Tegn(a, uden, nSider);
    rapport.Tegn(b, med, nSider);
    EXPECT_EQ(a.Side(), b.Side());
}

// A loan with a price gets a third chart: each calendar year's payments
// after tax with the tax value on top, so the bar stands as high as the
// payments before tax. Without a price or a tax table the page is as before.
TEST(Graf, ALoanWithAPriceShowsItsPaymentsBeforeAndAfterTax)
{
    CVeboDoc doc = Annuitet();
    const CSkattetabel tabel = StandardSkattetabel();
    ASSERT_EQ(DokumentGrafer(doc, &tabel).size(), 2u);
    doc.m_ann.m_kurs.m_dKurs = 98.5;
    ASSERT_EQ(DokumentGrafer(doc, nullptr).size(), 2u);
    const std::vector<CGraf> arr = DokumentGrafer(doc, &tabel);
    ASSERT_EQ(arr.size(), 3u);
    const CGraf& g = arr[2];
    EXPECT_EQ(g.m_art, CGraf::soejler);
    EXPECT_EQ(g.m_arrDelnavne, (std::vector<std::string>{"Betalt efter skat", "Skatteværdi"}));
    const CEfterSkat e = BeregnEfterSkat(doc.m_ann, tabel);
    ASSERT_EQ(g.m_arrSoejler.size(), e.m_arrAar.size());
    for (size_t i = 0; i < e.m_arrAar.size(); ++i) {
        const CSoejle& b = g.m_arrSoejler[i];
        EXPECT_EQ(b.m_strEtiket, std::to_string(e.m_arrAar[i].m_nAar));
        EXPECT_DOUBLE_EQ(b.m_arrDele[0], e.m_arrAar[i].m_dBetaltEfterSkat);
        EXPECT_DOUBLE_EQ(b.m_arrDele[1], e.m_arrAar[i].m_dSkattevaerdi);
        EXPECT_NEAR(b.m_arrDele[0] + b.m_arrDele[1], e.m_arrAar[i].m_dBetalt, 1e-6);
        EXPECT_LE(b.m_arrDele[0] + b.m_arrDele[1], g.m_y.m_dMax);
    }

    // The report's chart page draws it below the other two.
    CFalskFlade f;
    CRapportIndstillinger med;
    med.m_bGrafside = true;
    const CRapport rapport(doc);
    const int nSider = rapport.Tegn(f, med, -1);
    f.Glem();
    rapport.Tegn(f, med, nSider);
    int yGaeld = -1, yEfterSkat = -1;
    for (const auto& t : f.m_arrTekster) {
        if (t.s == "Restgæld (kr.)") yGaeld = t.y;
        if (t.s == "Betalt før og efter skat pr. kalenderår (kr.)") yEfterSkat = t.y;
    }
    EXPECT_GE(yGaeld, 0);
    EXPECT_GT(yEfterSkat, yGaeld);
}

// In a narrow chart the dates under the axis would run together: a date
// that would touch the one before it is left out, the others stay apart;
// in a wide one every date is written (the test above).
TEST(GrafTegning, DatesUnderANarrowChartDoNotRunTogether)
{
    const CVeboDoc doc = Annuitet();
    const CGraf g = GaeldsGraf({&doc.m_ann}, {"Tilbud"});
    CFalskFlade f;
    const CGrafomraade o = TegnGraf(f, g, 0, 0, 260, 400);
    std::vector<std::pair<int, int>> arrDatoer;
    for (const auto& t : f.m_arrTekster)
        if (t.y > o.m_nBund) arrDatoer.push_back({t.x, t.x + t.w});
    ASSERT_FALSE(arrDatoer.empty());
    EXPECT_LT(arrDatoer.size(), g.m_x.m_arrMaerker.size());
    std::sort(arrDatoer.begin(), arrDatoer.end());
    for (size_t i = 1; i < arrDatoer.size(); ++i) EXPECT_GT(arrDatoer[i].first, arrDatoer[i - 1].second);
}

} // namespace
} // namespace graf_test
