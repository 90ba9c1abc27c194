// The serial loan: the two-of-three rule, the serial schedule and its
// re-fitting after an edited row.

#include <gtest/gtest.h>

#include <cmath>

#include "model/ser.h"

namespace serie_test {
namespace {

// A serial loan starting and paying its first term on 1 January 2024, so
// without an irregular row unless a test moves the first-term date.
CSer Serielaan(double A, int n, double T, double R = 0, bool bForud = false)
{
    CSer s;
    s.m_dBeloeb = A;
    s.m_nAntalTerminer = n;
    s.m_dTerminsafdrag = T;
    s.m_dRentesats = R;
    s.m_nRenteperiode = 4;
    s.m_nTermin = 1;
    s.m_bForud = bForud;
    s.m_dtStart = CDato(2024, 1, 1);
    s.m_dtFoersteTermin = CDato(2024, 1, 1);
    return s;
}

bool AlleEndelige(const CSer& s)
{
    for (const CTermin& t : s.m_arrTerminer)
        if (!std::isfinite(t.m_dYdelse) || !std::isfinite(t.m_dAfdrag) || !std::isfinite(t.m_dRente)
            || !std::isfinite(t.m_dRestgaeld) || !std::isfinite(t.m_dBidrag))
            return false;
    return std::isfinite(s.m_dBeloeb) && std::isfinite(s.m_dTerminsafdrag);
}

void ForventSammeModel(const CSer& a, const CSer& b)
{
    EXPECT_EQ(a.m_dBeloeb, b.m_dBeloeb);
    EXPECT_EQ(a.m_nAntalTerminer, b.m_nAntalTerminer);
    EXPECT_EQ(a.m_dTerminsafdrag, b.m_dTerminsafdrag);
    EXPECT_EQ(a.m_dRentesats, b.m_dRentesats);
    EXPECT_EQ(a.m_arrTerminer, b.m_arrTerminer);
}

TEST(Serie, SolvesTheMissingOneOfThree)
{
    struct {
        double A; int n; double T;
        double dForventetA; int nForventetN; double dForventetT;
    } cases[] = {
        {100000, 10, 0, 100000, 10, 10000},
        {100000, 0, 3000, 100000, 34, 3000},   // 33,33 rounded up
        {0, 12, 833.33, 9999.96, 12, 833.33},
        {1000, 3, 0, 1000, 3, 333.33},         // Afrund(333,333…)
    };
    for (const auto& c : cases) {
        CSer s = Serielaan(c.A, c.n, c.T, 5);
        ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet) << c.A << " " << c.n << " " << c.T;
        EXPECT_NEAR(s.m_dBeloeb, c.dForventetA, 1e-9) << c.A << " " << c.n << " " << c.T;
        EXPECT_EQ(s.m_nAntalTerminer, c.nForventetN) << c.A << " " << c.n << " " << c.T;
        EXPECT_NEAR(s.m_dTerminsafdrag, c.dForventetT, 1e-9) << c.A << " " << c.n << " " << c.T;
        EXPECT_EQ(static_cast<int>(s.m_arrTerminer.size()), c.nForventetN);
    }
}

TEST(Serie, TheThirtyFourthRowPaysTheRemainingThousand)
{
    CSer s = Serielaan(100000, 0, 3000);
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    ASSERT_EQ(s.m_arrTerminer.size(), 34u);
    for (int j = 0; j < 33; ++j)
        EXPECT_DOUBLE_EQ(s.m_arrTerminer[j].m_dAfdrag, 3000) << "row " << j;
    const CTermin& sidste = s.m_arrTerminer.back();
    EXPECT_NEAR(sidste.m_dAfdrag, 1000, 1e-9);
    EXPECT_EQ(sidste.m_dRestgaeld, 0);
    EXPECT_NEAR(sidste.m_dYdelse, 1000, 1e-9);   // rate 0: the payment is the principal
}

TEST(Serie, ARemainderBelowOneFoldsIntoTheLastRow)
{
    CSer s = Serielaan(1000, 3, 333.20);
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    ASSERT_EQ(s.m_arrTerminer.size(), 3u);
    EXPECT_NEAR(s.m_arrTerminer[1].m_dAfdrag, 333.20, 1e-9);
    EXPECT_NEAR(s.m_arrTerminer[2].m_dAfdrag, 333.60, 1e-9);
    EXPECT_NEAR(s.m_arrTerminer[2].m_dYdelse, 333.60, 1e-9);
    EXPECT_EQ(s.m_arrTerminer[2].m_dRestgaeld, 0);

    // 1,00 is no rounding remainder: it stays owed.
    CSer t = Serielaan(1000, 3, 333);
    ASSERT_EQ(t.BeregnSerie(), Udfald::beregnet);
    EXPECT_NEAR(t.m_arrTerminer[2].m_dAfdrag, 333, 1e-9);
    EXPECT_NEAR(t.m_arrTerminer[2].m_dRestgaeld, 1, 1e-9);
}

// An øre left by principals rounded to øre is paid by the last row, not
// cleared as noise: the principals as shown add up to the amount.
TEST(Serie, TheLastRowPaysTheOereTheRoundedPrincipalsLeave)
{
    struct {
        double A;
        int n, nTermin;
        double dSidste;
    } cases[] = {
        {100000, 3, 2, 33333.34},      // 100 000 − 3 × 33 333,33 is 0,00999… in binary
        {2461539, 120, 1, 20512.23},   // 119 × 20 512,83 + 20 512,23
        {1000000, 7, 2, 142857.16},
    };
    for (const auto& c : cases) {
        CSer s = Serielaan(c.A, c.n, 0, 4);
        s.m_nTermin = c.nTermin;
        ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet) << c.A;
        ASSERT_EQ(static_cast<int>(s.m_arrTerminer.size()), c.n);
        long long nOere = 0;
        for (const CTermin& t : s.m_arrTerminer) nOere += std::llround(t.m_dAfdrag * 100);
        EXPECT_EQ(nOere, std::llround(c.A * 100)) << c.A;
        EXPECT_NEAR(s.m_arrTerminer.back().m_dAfdrag, c.dSidste, 1e-6) << c.A;
        EXPECT_EQ(s.m_arrTerminer.back().m_dRestgaeld, 0) << c.A;
    }
}

TEST(Serie, PrepaidInterestIsOnTheDebtAfterThePrincipal)
{
    // 12 % a year, monthly terms: 1 % a term.
    CSer bagud = Serielaan(12000, 12, 1000, 12, false);
    CSer forud = Serielaan(12000, 12, 1000, 12, true);
    ASSERT_EQ(bagud.BeregnSerie(), Udfald::beregnet);
    ASSERT_EQ(forud.BeregnSerie(), Udfald::beregnet);
    EXPECT_NEAR(bagud.m_arrTerminer[0].m_dRente, 120, 1e-9);
    EXPECT_NEAR(bagud.m_arrTerminer[0].m_dYdelse, 1120, 1e-9);
    EXPECT_NEAR(forud.m_arrTerminer[0].m_dRente, 110, 1e-9);
    EXPECT_NEAR(bagud.m_arrTerminer[11].m_dRente, 10, 1e-9);
    EXPECT_EQ(forud.m_arrTerminer[11].m_dRente, 0);   // nothing left after the last principal
    EXPECT_NEAR(bagud.m_arrTerminer[5].m_dRestgaeld, 6000, 1e-9);
}

TEST(Serie, StartFeeGoesOnTheFirstRow)
{
    CSer s = Serielaan(1000, 2, 500);
    s.m_dStartgebyr = 300;
    s.m_dGebyr = 25;
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    EXPECT_EQ(s.m_arrTerminer[0].m_dGebyr, 325);
    EXPECT_EQ(s.m_arrTerminer[1].m_dGebyr, 25);
}

TEST(Serie, TheIrregularRowRepaysLTimesT)
{
    // From 1 to 15 January: 15/31 of a monthly term.
    CSer s = Serielaan(12000, 12, 1000, 0, false);
    s.m_dtFoersteTermin = CDato(2024, 1, 16);
    s.m_dStartgebyr = 300;
    s.m_dGebyr = 25;
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    ASSERT_EQ(s.m_arrTerminer.size(), 13u);
    const CTermin& skaev = s.m_arrTerminer[0];
    EXPECT_TRUE(skaev.m_bSkaev);
    EXPECT_EQ(skaev.m_dtFra, CDato(2024, 1, 1));
    EXPECT_EQ(skaev.m_dtTil, CDato(2024, 1, 15));
    EXPECT_NEAR(skaev.m_dAfdrag, 1000.0 * 15 / 31, 1e-9);
    EXPECT_NEAR(skaev.m_dRestgaeld, 12000 - 1000.0 * 15 / 31, 1e-9);
    EXPECT_EQ(skaev.m_dGebyr, 300);
    EXPECT_EQ(skaev.m_strInformation, "startomkostninger + renter og afdrag frem til første termin");
    EXPECT_FALSE(s.m_arrTerminer[1].m_bSkaev);
    EXPECT_EQ(s.m_arrTerminer[1].m_dtFra, CDato(2024, 1, 16));
    EXPECT_EQ(s.m_arrTerminer[1].m_dtTil, CDato(2024, 2, 15));
    EXPECT_EQ(s.m_arrTerminer[1].m_dGebyr, 25);
    // The last regular row takes what the irregular row left over.
    EXPECT_EQ(s.m_arrTerminer[12].m_dRestgaeld, 0);
    EXPECT_NEAR(s.m_arrTerminer[12].m_dAfdrag, 1000 - 1000.0 * 15 / 31, 1e-9);
}

TEST(Serie, TwoMissingValuesChangeNothing)
{
    CSer s = Serielaan(100000, 0, 0, 5);
    s.m_arrTerminer.resize(2);
    s.m_arrTerminer[1].m_dAfdrag = 123;
    const CSer foer = s;
    EXPECT_EQ(s.BeregnSerie(), Udfald::manglerOplysninger);
    ForventSammeModel(s, foer);
    CUdfaldsbesked b = CSer::Besked(Udfald::manglerOplysninger);
    EXPECT_STREQ(b.m_strTekst,
                 "Mindst to af værdierne 'Beløb', 'Varighed i terminer' og 'Terminsafdrag' skal være angivet.");
    EXPECT_STREQ(b.m_strOverskrift, "Der mangler oplysninger");
}

// Inputs a user can type or a file can hold: the calculation either builds a
// finite schedule within the bound or leaves the model as it was.
TEST(Serie, ExtremeInputsAreBoundedAndLeaveTheModelOnFailure)
{
    struct {
        double A; int n; double T; double R; Udfald forventet;
    } cases[] = {
        {1000000, 0, 1, 0, Udfald::loebetidUbestemt},          // one million terms
        {1e300, 0, 1e-300, 0, Udfald::loebetidUbestemt},       // A / T is no double
        {100000, 2000000000, 0, 5, Udfald::loebetidUbestemt},  // typed term count
        {100000, MAKS_TERMINER + 1, 10, 5, Udfald::loebetidUbestemt},
        {100000, 0, -50, 5, Udfald::ugyldigtResultat},         // T is solved from n = 0
        {1.7e308, 1, 0, 5, Udfald::ugyldigtResultat},          // Afrund overflows
        {0, 2000000000, 1e300, 5, Udfald::ugyldigtResultat},   // n × T overflows
        {1e300, 10, 0, 1e300, Udfald::ugyldigtResultat},       // interest overflows
        {-1000, 5, 0, 5, Udfald::beregnet},                    // negative amount: empty rows
        {1000, -5, 0, 5, Udfald::beregnet},                    // negative count: no rows
        {100000, MAKS_TERMINER, 0, 5, Udfald::beregnet},
    };
    for (const auto& c : cases) {
        CSer s = Serielaan(c.A, c.n, c.T, c.R);
        s.m_arrTerminer.resize(3);
        s.m_arrTerminer[2].m_dYdelse = 42;
        const CSer foer = s;
        Udfald u = s.BeregnSerie();
        EXPECT_EQ(u, c.forventet) << c.A << " " << c.n << " " << c.T << " " << c.R;
        EXPECT_TRUE(AlleEndelige(s)) << c.A << " " << c.n << " " << c.T;
        EXPECT_LE(static_cast<int>(s.m_arrTerminer.size()), MAKS_TERMINER + 1);
        if (u != Udfald::beregnet)
            ForventSammeModel(s, foer);
    }
    EXPECT_STRNE(CSer::Besked(Udfald::loebetidUbestemt).m_strTekst, "");
}

TEST(Serie, GenberegnSerieKeepsEditedPrincipals)
{
    CSer s = Serielaan(10000, 10, 1000, 12, false);
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    s.m_arrTerminer[3].m_dAfdrag = 2500;
    s.GenberegnSerie(3);
    EXPECT_NEAR(s.m_arrTerminer[3].m_dRestgaeld, 4500, 1e-9);
    EXPECT_NEAR(s.m_arrTerminer[3].m_dRente, 70, 1e-9);   // 1 % of the 7000 before the row
    EXPECT_NEAR(s.m_arrTerminer[3].m_dYdelse, 2570, 1e-9);
    EXPECT_EQ(s.m_arrTerminer[4].m_dAfdrag, 1000);
    // The principal the debt no longer covers is cut.
    EXPECT_EQ(s.m_arrTerminer[8].m_dRestgaeld, 0);
    EXPECT_NEAR(s.m_arrTerminer[8].m_dAfdrag, 500, 1e-9);
    EXPECT_EQ(s.m_arrTerminer[9].m_dAfdrag, 0);

    const std::vector<CTermin> foer = s.m_arrTerminer;
    s.GenberegnSerie(10);
    s.GenberegnSerie(-1);
    EXPECT_EQ(s.m_arrTerminer, foer);
}

TEST(Serie, TilpasSerieShortensAfterALargerPrincipal)
{
    CSer s = Serielaan(10000, 10, 1000);
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    s.m_arrTerminer[2].m_dAfdrag = 3000;
    ASSERT_TRUE(s.TilpasSerie(2));
    EXPECT_EQ(s.m_nAntalTerminer, 8);
    ASSERT_EQ(s.m_arrTerminer.size(), 8u);
    EXPECT_EQ(s.m_arrTerminer.back().m_dRestgaeld, 0);
    EXPECT_NEAR(s.m_arrTerminer.back().m_dAfdrag, 1000, 1e-9);
}

TEST(Serie, TilpasSerieAppendsWithTheLargestPrincipalSeen)
{
    CSer s = Serielaan(10000, 10, 1000, 12, false);
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    const CDato dtSidsteFoer = s.m_arrTerminer.back().m_dtTil;
    s.m_arrTerminer[2].m_dAfdrag = 500;
    ASSERT_TRUE(s.TilpasSerie(2));
    EXPECT_EQ(s.m_nAntalTerminer, 11);
    ASSERT_EQ(s.m_arrTerminer.size(), 11u);
    EXPECT_EQ(s.m_arrTerminer[10].m_dtFra, dtSidsteFoer + 1);
    EXPECT_NEAR(s.m_arrTerminer[10].m_dAfdrag, 500, 1e-9);
    EXPECT_EQ(s.m_arrTerminer[10].m_dRestgaeld, 0);
    EXPECT_NEAR(s.m_arrTerminer[10].m_dRente, 5, 1e-9);   // in arrears on the 500 before it
}

TEST(Serie, TilpasSerieAppendsTheLargestPrincipalNotACutLastOne)
{
    // 1 000 at 300 a term: 300, 300, 300 and a last row of 100. Lowering
    // row 1 to 100 needs one more row; it used to repeat the last row's 100
    // although the scan had counted 300, leaving 100 owing after a
    // reported success.
    CSer s = Serielaan(1000, 0, 300);
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    ASSERT_EQ(s.m_arrTerminer.size(), 4u);
    s.m_arrTerminer[1].m_dAfdrag = 100;
    ASSERT_TRUE(s.TilpasSerie(1));
    EXPECT_EQ(s.m_nAntalTerminer, 5);
    ASSERT_EQ(s.m_arrTerminer.size(), 5u);
    EXPECT_NEAR(s.m_arrTerminer[3].m_dAfdrag, 100, 1e-9);
    EXPECT_NEAR(s.m_arrTerminer[4].m_dAfdrag, 200, 1e-9);
    EXPECT_EQ(s.m_arrTerminer[4].m_dRestgaeld, 0);
}

TEST(Serie, TilpasSerieGivesUpWhenThePrincipalsDoNotRepay)
{
    // Every principal 0: the scan would never bring the debt down.
    CSer s = Serielaan(10000, 10, 1000, 5);
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    for (CTermin& t : s.m_arrTerminer)
        t.m_dAfdrag = 0;
    EXPECT_FALSE(s.TilpasSerie(0));
    EXPECT_EQ(s.m_nAntalTerminer, 10);
    ASSERT_EQ(s.m_arrTerminer.size(), 10u);
    EXPECT_EQ(s.m_arrTerminer[5].m_dAfdrag, 0);
    EXPECT_NEAR(s.m_arrTerminer[9].m_dRestgaeld, 10000, 1e-9);

    // One øre a term would need a million terms.
    CSer t = Serielaan(10000, 10, 1000);
    ASSERT_EQ(t.BeregnSerie(), Udfald::beregnet);
    for (CTermin& r : t.m_arrTerminer)
        r.m_dAfdrag = 0.01;
    EXPECT_FALSE(t.TilpasSerie(0));
    EXPECT_EQ(t.m_nAntalTerminer, 10);
    EXPECT_EQ(t.m_arrTerminer.size(), 10u);
}

TEST(Serie, UdvidSerieIsBounded)
{
    CSer s = Serielaan(10000, 10, 1000);
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    const CSer foer = s;
    EXPECT_FALSE(s.UdvidSerie(MAKS_TERMINER));
    EXPECT_FALSE(s.UdvidSerie(-1));
    ForventSammeModel(s, foer);

    ASSERT_TRUE(s.UdvidSerie(MAKS_TERMINER - 10));
    EXPECT_EQ(s.m_nAntalTerminer, MAKS_TERMINER);
    EXPECT_EQ(static_cast<int>(s.m_arrTerminer.size()), MAKS_TERMINER);
    EXPECT_FALSE(s.UdvidSerie(1));

    // Rows past the year 9999 cannot be dated: nothing is appended.
    CSer t = Serielaan(10000, 10, 1000);
    t.m_nTermin = 4;
    t.m_dtStart = t.m_dtFoersteTermin = CDato(9985, 1, 1);
    ASSERT_EQ(t.BeregnSerie(), Udfald::beregnet);
    const CSer tFoer = t;
    EXPECT_FALSE(t.UdvidSerie(10));
    ForventSammeModel(t, tFoer);
}

TEST(Serie, LigeAfdragSpreadsTheDebtAfterTheIrregularRow)
{
    CSer s = Serielaan(12000, 12, 1000, 6, true);
    s.m_dtFoersteTermin = CDato(2024, 1, 16);
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    s.m_arrTerminer[4].m_dAfdrag = 3000;
    s.GenberegnSerie(4);
    const double x = s.m_arrTerminer[0].m_dRestgaeld;
    s.LigeAfdrag(1);
    for (int j = 1; j <= 12; ++j)
        EXPECT_DOUBLE_EQ(s.m_arrTerminer[j].m_dAfdrag, x / 12) << "row " << j;
    s.GenberegnSerie(1);
    EXPECT_EQ(s.m_arrTerminer.back().m_dRestgaeld, 0);
}

} // namespace
} // namespace serie_test
