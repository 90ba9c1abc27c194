// Contracts side by side: each column's figures are the figures of its
// own schedule, the differences are against the first column.

#include <gtest/gtest.h>

#include "core/talformat.h"
#include "doc/vebodoc.h"
#include "model/aop.h"
#include "model/regnskabsaar.h"
#include "model/efterskat.h"
#include "report/sammenligning.h"

namespace sammenligning_test {
namespace {

// Builds the date type from year, month and day, which keeps the literal dates in the tests short.
CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

// Builds a 200,000 loan of the given type, rate and number of terms, paid in arrears with a fee of
// 15 and a contribution of 0.6 per mille, and computes its schedule; the price loss and start fee
// default to zero.
CVeboDoc Laan(int nType, double dRente, int nTerminer, double dKurstab = 0, double dStartgebyr = 0)
{
    CVeboDoc doc;
    doc.m_nType = nType;
    // The serial part is reached through its CAnn base, so the shared fields are set once
    // whichever type is chosen.
    CAnn& m = nType == CVeboDoc::serie ? doc.m_ser : doc.m_ann;
    m.m_dBeloeb = 200000;
    m.m_dRentesats = dRente;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = nTerminer;
    m.m_dtStart = D(2025, 1, 1);
    m.m_dtFoersteTermin = D(2025, 1, 1);
    m.m_bForud = false;
    m.m_dGebyr = 15;
    m.m_dStartgebyr = dStartgebyr;
    m.m_dBidragPromille = 0.6;
    if (nType == CVeboDoc::serie) {
        doc.m_ser.m_dKurstab = dKurstab;
        // EXPECT, not ASSERT, because gtest's ASSERT macros return from the function and so cannot
        // be used in one that returns a document; a failed calculation still fails the calling
        // test.
        EXPECT_EQ(doc.m_ser.BeregnSerie(), Udfald::beregnet);
    } else {
        doc.m_ann.m_dKurstab = dKurstab;
        EXPECT_EQ(doc.m_ann.BeregnAnnuitet(), Udfald::beregnet);
    }
    return doc;
}

// Returns the first comparison line whose label starts with strStart, so a label with a suffix
// such as "Restgæld 01/01-26" is found by "Restgæld".
const CSammenligningsLinje& Linje(const CSammenligning& s, const std::string& strStart)
{
    for (const CSammenligningsLinje& l : s.m_arrLinjer)
        if (l.m_strEtiket.rfind(strStart, 0) == 0) return l;
    ADD_FAILURE() << "no line " << strStart;
    // On a miss the failure is recorded and a static empty line is returned, so the caller gets a
    // valid reference and its later checks fail instead of crashing.
    static CSammenligningsLinje tom;
    return tom;
}

TEST(Sammenligning, EachColumnHoldsItsOwnSchedulesFigures)
{
    // The two columns differ in type, rate, term count, price loss and start fee, so a column that
    // took another schedule's figures would show.
    const CVeboDoc a = Laan(CVeboDoc::annuitet, 5, 120, 2500, 1000);
    const CVeboDoc b = Laan(CVeboDoc::serie, 4.5, 180, 4000);
    const CDato dt = D(2027, 3, 15);
    const CSammenligning s = Sammenlign({&a, &b}, {"A", "B"}, dt);
    ASSERT_EQ(s.m_arrNoegletal.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const CVeboDoc& doc = i == 0 ? a : b;
        const CAnn& m = i == 0 ? a.m_ann : static_cast<const CAnn&>(b.m_ser);
        const CNoegletal& n = s.m_arrNoegletal[i];
        // The sums of the amounts as the schedule shows them.
        auto vist = [](double x) { return LaesBeloeb(FormatBeloeb(x)); };
        double dRenter = 0, dBidragGebyr = 0, dSamlet = 0;
        for (const CTermin& t : m.m_arrTerminer) {
            dRenter += vist(t.m_dRente);
            dBidragGebyr += vist(t.m_dBidrag) + vist(t.m_dGebyr);
            dSamlet += vist(t.Samlet());
        }
        EXPECT_NEAR(n.m_dRenter, dRenter, 1e-6) << i;
        EXPECT_NEAR(n.m_dBidragOgGebyr, dBidragGebyr, 1e-6) << i;
        EXPECT_NEAR(n.m_dTilbagebetalt, dSamlet, 1e-6) << i;
        EXPECT_EQ(n.m_nTerminer, m.m_nAntalTerminer) << i;
        EXPECT_EQ(n.m_dtSlut, m.m_arrTerminer.back().m_dtTil) << i;
        EXPECT_EQ(n.m_dFoersteYdelse, m.m_arrTerminer.front().Samlet()) << i;
        EXPECT_EQ(n.m_dSidsteYdelse, m.m_arrTerminer.back().Samlet()) << i;
        const CAop aop = i == 0 ? BeregnAop(a.m_ann) : BeregnAop(b.m_ser);
        ASSERT_TRUE(aop.m_dAop && n.m_dAop) << i;
        EXPECT_EQ(*n.m_dAop, *aop.m_dAop) << i;
        EXPECT_EQ(n.m_dTilbagebetalt, *aop.m_dSamletTilbagebetaling) << i;
        CRegnskabsAarArray arr;
        std::optional<double> dEff;
        if (i == 0) FordelPaaRegnskabsAar(a.m_ann, arr, dEff);
        else FordelPaaRegnskabsAar(b.m_ser, arr, dEff);
        EXPECT_EQ(n.m_dEffektivRente, dEff) << i;
        // BeloebPaaDato is called on a copy, so the const documents given to Sammenlign are left
        // as they were.
        CVeboDoc kopi = doc;
        EXPECT_EQ(n.m_dIndfrielsePaaDato, i == 0 ? kopi.m_ann.BeloebPaaDato(dt) : kopi.m_ser.BeloebPaaDato(dt)) << i;
        // In arrears the March row is not paid on the 15th: the debt after February's.
        EXPECT_EQ(n.m_dGaeldPaaDato, m.m_arrTerminer[25].m_dRestgaeld) << i;
    }
    // The serial loan keeps its own price loss.
    EXPECT_EQ(s.m_arrNoegletal[0].m_dProvenu, 197500);
    // 200000 − 4000 = 196000; likewise the annuity's 197500 is 200000 − 2500, with its start fee
    // of 1000 not taken off the proceeds.
    EXPECT_EQ(s.m_arrNoegletal[1].m_dProvenu, 196000);
}

TEST(Sammenligning, DifferencesAreAgainstTheFirstColumn)
{
    const CVeboDoc a = Laan(CVeboDoc::annuitet, 5, 120);
    const CVeboDoc b = Laan(CVeboDoc::annuitet, 5, 240);
    const CVeboDoc c = Laan(CVeboDoc::serie, 5, 120);
    // Three columns: the first is the base, the second doubles its term count and the third is a
    // serial loan with the same rate and term count.
    const CSammenligning s = Sammenlign({&a, &b, &c}, {"10 år", "20 år", "Serie"}, D(2026, 1, 1));
    const CSammenligningsLinje& renter = Linje(s, "Renter i alt");
    ASSERT_EQ(renter.m_arrForskelle.size(), 3u);
    // The first column is the base, so it holds no difference at all rather than a zero.
    EXPECT_FALSE(renter.m_arrForskelle[0]);
    EXPECT_EQ(*renter.m_arrForskelle[1], s.m_arrNoegletal[1].m_dRenter - s.m_arrNoegletal[0].m_dRenter);
    EXPECT_GT(*renter.m_arrForskelle[1], 0);    // twice the time costs more interest
    EXPECT_LT(*renter.m_arrForskelle[2], 0);    // serial repays faster at first
    EXPECT_EQ(renter.m_arrForskelTekster[1][0], '+');
    EXPECT_EQ(renter.m_arrForskelTekster[2][0], '-');
    // 240 − 120 terms gives "+120"; the serial loan's 120 − 120 is printed as "0" without a sign.
    EXPECT_EQ(Linje(s, "Antal terminer").m_arrForskelTekster[1], "+120");
    EXPECT_EQ(Linje(s, "Antal terminer").m_arrForskelTekster[2], "0");
    EXPECT_EQ(Linje(s, "Art").m_arrTekster, (std::vector<std::string>{"Annuitetslån", "Annuitetslån", "Serielån"}));
    EXPECT_EQ(Linje(s, "Slutdato").m_arrTekster[0], "31/12-34");
    // The remaining-debt label carries the comparison day in the same format as the end date.
    EXPECT_EQ(Linje(s, "Restgæld").m_strEtiket, "Restgæld 01/01-26");
}

TEST(Sammenligning, WhatADocumentLacksIsSaidNotInvented)
{
    const CVeboDoc a = Laan(CVeboDoc::annuitet, 5, 120);
    // This document has an amount but no computed schedule, so its figures must be reported as
    // missing.
    CVeboDoc tom;
    tom.m_nType = CVeboDoc::annuitet;
    tom.m_ann.m_dBeloeb = 50000;
    CVeboDoc leasing;
    leasing.m_nType = CVeboDoc::leasing;
    leasing.m_leasing.m_dBeloeb = 80000;
    leasing.m_leasing.m_dUdbetaling = 20000;
    // The day lies after the first loan's end.
    const CSammenligning s = Sammenlign({&a, &tom, &leasing}, {"A", "Tom", "Leasing"}, D(2040, 1, 1));
    EXPECT_EQ(Linje(s, "Renter i alt").m_arrTekster[1], "intet forløb");
    // A missing value gets an empty difference text, not a difference against zero.
    EXPECT_EQ(Linje(s, "Renter i alt").m_arrForskelTekster[1], "");
    EXPECT_EQ(Linje(s, "ÅOP").m_arrTekster[2], "kan ikke bestemmes");
    EXPECT_EQ(Linje(s, "Indfrielse").m_arrTekster[0], "udenfor løbetiden");
    EXPECT_EQ(Linje(s, "Beløb").m_arrTekster[1], "50.000,00");
    // 80000 + the down payment of 20000 gives 100.000,00.
    EXPECT_EQ(Linje(s, "Beløb").m_arrTekster[2], "100.000,00");  // a lease's amount holds its down payment
}

TEST(Sammenligning, TextAndCsvHoldEveryCell)
{
    const CVeboDoc a = Laan(CVeboDoc::annuitet, 5, 120);
    const CVeboDoc b = Laan(CVeboDoc::annuitet, 6, 120);
    const CSammenligning s = Sammenlign({&a, &b}, {"Bank; A", "B"}, D(2026, 1, 1));
    const std::string strCsv = SammenligningSomCsv(s);
    const std::string strTab = SammenligningSomTekst(s, true);
    // The header starts with an empty label cell, then each column name and a "Forskel" column for
    // each column after the first; the name containing ';' is quoted in the CSV but not in the tab
    // text.
    EXPECT_EQ(strCsv.substr(0, strCsv.find('\n')), ";\"Bank; A\";B;Forskel B");
    EXPECT_EQ(strTab.substr(0, strTab.find('\n')), "\tBank; A\tB\tForskel B");
    size_t nLinjer = 0;
    for (char c : strTab) nLinjer += c == '\n';
    // One header line plus one line per comparison line, each ending in a newline.
    EXPECT_EQ(nLinjer, s.m_arrLinjer.size() + 1);
    const CSammenligningsLinje& aop = Linje(s, "ÅOP");
    const std::string strAopLinje = "ÅOP\t" + aop.m_arrTekster[0] + "\t" + aop.m_arrTekster[1] + "\t" + aop.m_arrForskelTekster[1];
    EXPECT_NE(strTab.find(strAopLinje + "\n"), std::string::npos) << strTab;
    const std::string strTekst = SammenligningSomTekst(s, false);
    // Without tabs the plain text still holds every cell's text.
    EXPECT_EQ(strTekst.find('\t'), std::string::npos);
    EXPECT_NE(strTekst.find(Linje(s, "Renter i alt").m_arrTekster[1]), std::string::npos);
}

// With a tax table, a loan with a price shows its total after tax; the
// line is there only when such a loan is compared, so other comparisons
// read as before.
TEST(Sammenligning, ALoanWithAPriceIsAlsoTotalledAfterTax)
{
    CVeboDoc a = Laan(CVeboDoc::annuitet, 5, 120);
    CVeboDoc b = Laan(CVeboDoc::serie, 4, 120);
    const CSkattetabel tabel = StandardSkattetabel();
    auto HarLinjen = [](const CSammenligning& s) {
        for (const CSammenligningsLinje& l : s.m_arrLinjer)
            if (l.m_strEtiket == "Tilbagebetalt efter skat") return true;
        return false;
    };
    // Neither loan has a price yet, so a tax table alone adds no line.
    EXPECT_FALSE(HarLinjen(Sammenlign({&a, &b}, {"A", "B"}, D(2026, 1, 1), &tabel)));
    b.m_ser.m_kurs.m_dKurs = 99;
    // With a price but no tax table there is still no line.
    EXPECT_FALSE(HarLinjen(Sammenlign({&a, &b}, {"A", "B"}, D(2026, 1, 1))));
    const CSammenligning s = Sammenlign({&a, &b}, {"A", "B"}, D(2026, 1, 1), &tabel);
    ASSERT_TRUE(HarLinjen(s));
    const CSammenligningsLinje& l = Linje(s, "Tilbagebetalt efter skat");
    // The annuity has no price, so its cell holds no value and says so in text.
    EXPECT_FALSE(l.m_arrVaerdier[0]);
    EXPECT_EQ(l.m_arrTekster[0], "ingen kurs");
    ASSERT_TRUE(l.m_arrVaerdier[1]);
    EXPECT_DOUBLE_EQ(*l.m_arrVaerdier[1], BeregnEfterSkat(b.m_ser, tabel).m_dBetaltEfterSkat);
    EXPECT_LT(*l.m_arrVaerdier[1], *Linje(s, "Tilbagebetalt i alt").m_arrVaerdier[1]);
    // It follows the total before tax.
    const size_t nFoer = static_cast<size_t>(&Linje(s, "Tilbagebetalt i alt") - s.m_arrLinjer.data());
    EXPECT_EQ(s.m_arrLinjer[nFoer + 1].m_strEtiket, "Tilbagebetalt efter skat");
}

} // namespace
} // namespace sammenligning_test
