// The schedule engine: generating, recalculating, extending, re-fitting and
// levelling a fixed-payment schedule, and the bounds that keep typed values
// from freezing the program.

#include <cmath>

#include <gtest/gtest.h>

#include "laanfixtur.h"
#include "model/beregning.h"

namespace forloeb_test {
namespace {

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

// 100 000 at 6 % a year, 12 monthly terms of 8 606,64 from 1 January 2024.
CBeregning Laan(bool bForud)
{
    // The fixture supplies the amount, rate and term count. Each row gets a term fee of 25, and
    // the first regular row also gets the start fee of 1 000, as the first-row tests check.
    return NytLaan<CBeregning>({.dYdelse = 8606.64, .dGebyr = 25, .dStartgebyr = 1000, .bForud = bForud,
                                .dtStart = D(2024, 1, 1)});
}

// The rate is set to zero so every expected value is plain arithmetic; fees and start date stay
// those of Laan.
CBeregning Rentefri(double dBeloeb, double dYdelse, int n, bool bForud)
{
    CBeregning m = Laan(bForud);
    m.m_dRentesats = 0;
    m.m_dBeloeb = dBeloeb;
    m.m_dYdelse = dYdelse;
    m.m_nAntalTerminer = n;
    return m;
}

// This is true on the last day of a month, e.g. 29 February 2024 but not 28 February 2024.
bool ErMaanedsslut(const CDato& dt) { return dt.DagIMaaned() == DageIMaaned(dt); }

TEST(DanAnnuitetsforloeb, InArrearsFirstRowByHand)
{
    CBeregning m = Laan(false);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    ASSERT_EQ(m.m_arrTerminer.size(), 12u);
    const CTermin& t = m.m_arrTerminer[0];
    EXPECT_FALSE(t.m_bSkaev);
    EXPECT_EQ(t.m_dtFra, D(2024, 1, 1));
    EXPECT_EQ(t.m_dtTil, D(2024, 1, 31));
    // 6 % a year over 12 terms is 0,5 % a term, so 500 on 100 000, leaving 8 106,64 of the payment
    // as principal.
    EXPECT_DOUBLE_EQ(t.m_dRente, 500);
    EXPECT_NEAR(t.m_dAfdrag, 8106.64, 1e-9);
    EXPECT_NEAR(t.m_dRestgaeld, 91893.36, 1e-9);
    EXPECT_DOUBLE_EQ(t.m_dYdelse, 8606.64);
    // No irregular row: the first row carries the start fee.
    EXPECT_EQ(t.m_dGebyr, 1025);
    EXPECT_EQ(m.m_arrTerminer[1].m_dGebyr, 25);
    EXPECT_TRUE(t.m_strInformation.empty());
    // 8 606,64 is 0,00297 below the exact annuity payment; twelve such
    // shortfalls with interest (× 12,3356) leave 0,0366 for the last row.
    const CTermin& s = m.m_arrTerminer.back();
    EXPECT_EQ(s.m_dRestgaeld, 0);
    EXPECT_NEAR(s.m_dYdelse, 8606.6766, 1e-4);
    // The twelfth monthly row ends on the last day of 2024.
    EXPECT_EQ(s.m_dtTil, D(2024, 12, 31));
}

TEST(DanAnnuitetsforloeb, PrepaidInterestIsOnTheDebtAfterThePayment)
{
    CBeregning m = Laan(true);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    const CTermin& t = m.m_arrTerminer[0];
    // D' = (100 000 − 8 606,64) / (1 − 0,005) = 91 852,6231…; interest 0,5 % of D'.
    EXPECT_NEAR(t.m_dRestgaeld, 91852.6231155779, 1e-8);
    EXPECT_NEAR(t.m_dRente, 459.2631155779, 1e-8);
    EXPECT_NEAR(t.m_dAfdrag, 8147.3768844221, 1e-8);
    EXPECT_NEAR(t.m_dYdelse, 8606.64, 1e-9);
    // The last payment exceeds what is left: principal cut to the debt.
    const CTermin& s = m.m_arrTerminer.back();
    EXPECT_EQ(s.m_dRestgaeld, 0);
    // The cut last row pays exactly its interest plus the remaining debt, hence less than the
    // regular payment.
    EXPECT_EQ(s.m_dYdelse, s.m_dRente + s.m_dAfdrag);
    EXPECT_LT(s.m_dYdelse, 8606.64);
}

TEST(DanAnnuitetsforloeb, IrregularFirstRowByCalendarFractions)
{
    for (bool bForud : {true, false}) {
        CBeregning m = Laan(bForud);
        // With the start on 15 December and the regular terms from 1 January 2024, the 17 days to
        // 31 December become an irregular row ahead of the twelve regular ones.
        m.m_dtStart = D(2023, 12, 15);
        ASSERT_TRUE(m.DanAnnuitetsforloeb());
        ASSERT_EQ(m.m_arrTerminer.size(), 13u);
        const CTermin& t = m.m_arrTerminer[0];
        EXPECT_TRUE(t.m_bSkaev);
        EXPECT_EQ(t.m_dtFra, D(2023, 12, 15));
        EXPECT_EQ(t.m_dtTil, D(2023, 12, 31));
        // The irregular row carries the start fee alone, without the term fee of 25.
        EXPECT_EQ(t.m_dGebyr, 1000);
        EXPECT_EQ(t.m_strInformation, "startomkostninger + renter og afdrag frem til første termin");
        // 17 of December's 31 days: 17/31 of a term's payment either way,
        // the interest of the 17 days paid out of it.
        if (bForud) {
            EXPECT_NEAR(t.m_dYdelse, 17.0 / 31 * 8606.64, 1e-9);
        } else {
            // In arrears the interest is 500 × 17/31 = 274,1935…, and the rest of the shortened
            // payment goes to principal.
            EXPECT_NEAR(t.m_dRente, 274.1935483871, 1e-9);
            EXPECT_NEAR(t.m_dAfdrag, 17.0 / 31 * 8606.64 - 274.1935483871, 1e-8);
            EXPECT_NEAR(t.m_dYdelse, 17.0 / 31 * 8606.64, 1e-9);
            EXPECT_NEAR(t.m_dYdelse, t.m_dRente + t.m_dAfdrag, 1e-9);
            EXPECT_NEAR(t.m_dRestgaeld, 100000 - t.m_dAfdrag, 1e-9);
        }
        for (size_t i = 1; i < m.m_arrTerminer.size(); ++i) {
            EXPECT_FALSE(m.m_arrTerminer[i].m_bSkaev);
            EXPECT_EQ(m.m_arrTerminer[i].m_dGebyr, 25);
        }
        EXPECT_EQ(m.m_arrTerminer[1].m_dtFra, D(2024, 1, 1));
        // The first regular row continues from the irregular row's debt.
        const double dGaeld = bForud ? m.m_arrTerminer[1].m_dRestgaeld : m.m_arrTerminer[0].m_dRestgaeld;
        EXPECT_DOUBLE_EQ(m.m_arrTerminer[1].m_dRente, dGaeld * 0.005);
    }
}

TEST(DanAnnuitetsforloeb, FirstTermBeforeStartGivesNoIrregularRow)
{
    CBeregning m = Laan(false);
    // The start lies after the first term, so nothing precedes it. The schedule begins at the
    // first term with the normal twelve rows, and row 0 carries both fees.
    m.m_dtStart = D(2024, 3, 10);
    m.m_dtFoersteTermin = D(2024, 2, 1);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    ASSERT_EQ(m.m_arrTerminer.size(), 12u);
    EXPECT_FALSE(m.m_arrTerminer[0].m_bSkaev);
    EXPECT_EQ(m.m_arrTerminer[0].m_dtFra, D(2024, 2, 1));
    EXPECT_EQ(m.m_arrTerminer[0].m_dGebyr, 1025);
}

TEST(DanAnnuitetsforloeb, MonthlyRowsFromFirstFebruaryEndOnMonthEnds)
{
    CBeregning m = Laan(false);
    // Thirty monthly rows from 1 February cross a leap day: row 0 ends 28 February 2023 and row 12
    // ends 29 February 2024.
    m.m_dtStart = m.m_dtFoersteTermin = D(2023, 2, 1);
    m.m_nAntalTerminer = 30;
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    for (size_t i = 0; i < m.m_arrTerminer.size(); ++i) {
        const CTermin& t = m.m_arrTerminer[i];
        EXPECT_TRUE(ErMaanedsslut(t.m_dtTil)) << "row " << i << " ends " << t.m_dtTil.Format("%d/%m %Y");
        if (i > 0) {
            // Rows are contiguous: each begins the day after the previous one ends.
            EXPECT_EQ(t.m_dtFra, m.m_arrTerminer[i - 1].m_dtTil + 1);
        }
    }
    EXPECT_EQ(m.m_arrTerminer[0].m_dtTil, D(2023, 2, 28));
    EXPECT_EQ(m.m_arrTerminer[12].m_dtTil, D(2024, 2, 29));
}

TEST(DanAnnuitetsforloeb, RateZeroPaysThePaymentAsPrincipal)
{
    for (bool bForud : {true, false}) {
        CBeregning m = Rentefri(12000, 1000, 12, bForud);
        ASSERT_TRUE(m.DanAnnuitetsforloeb());
        for (size_t i = 0; i < 12; ++i) {
            const CTermin& t = m.m_arrTerminer[i];
            EXPECT_EQ(t.m_dRente, 0);
            EXPECT_EQ(t.m_dAfdrag, 1000);
            // Without interest the debt after row i is 11 000 − 1 000 · i, whether paid in advance
            // or in arrears.
            EXPECT_EQ(t.m_dRestgaeld, 11000 - 1000.0 * i) << (bForud ? "prepaid" : "in arrears") << " row " << i;
        }
    }
}

TEST(DanAnnuitetsforloeb, LastPaymentAboveTheDebtIsCut)
{
    // Ten full payments leave 500, so the eleventh row pays only that.
    CBeregning m = Rentefri(10500, 1000, 11, false);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    const CTermin& s = m.m_arrTerminer.back();
    EXPECT_EQ(s.m_dAfdrag, 500);
    EXPECT_EQ(s.m_dYdelse, 500);
    EXPECT_EQ(s.m_dRestgaeld, 0);
}

TEST(UdlignSidsteTermin, FoldsBelowOneKroneOnly)
{
    // Twelve payments of 1 000 leave 0,40, under one krone, so it is folded into the last row's
    // payment and principal.
    CBeregning m = Rentefri(12000.40, 1000, 12, false);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0);
    EXPECT_NEAR(m.m_arrTerminer.back().m_dYdelse, 1000.40, 1e-9);
    EXPECT_NEAR(m.m_arrTerminer.back().m_dAfdrag, 1000.40, 1e-9);

    // A residual of a whole krone is left as debt, and the last payment stays at 1 000.
    m = Rentefri(12001, 1000, 12, false);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 1);
    EXPECT_EQ(m.m_arrTerminer.back().m_dYdelse, 1000);

    CBeregning tom;
    tom.UdlignSidsteTermin();   // no rows: nothing to fold
    EXPECT_TRUE(tom.m_arrTerminer.empty());
}

TEST(JusterTermin, NormalisesInOrder)
{
    struct Tilfaelde { CTermin ind; double dYdelse, dAfdrag, dRente, dRestgaeld; };
    // This builds a row from payment, principal, interest and remaining debt. Every case starts
    // with payment 0, so the expected payment shows how JusterTermin sets it.
    auto T = [](double y, double a, double r, double g) {
        CTermin t;
        t.m_dYdelse = y; t.m_dAfdrag = a; t.m_dRente = r; t.m_dRestgaeld = g;
        return t;
    };
    // A negative debt is taken off the principal (800 − 300 = 500, debt 0), and the payment
    // becomes principal plus interest (510). Amounts below half an øre become zero.
    const Tilfaelde arr[] = {
        {T(0, 800, 10, -300), 510, 500, 10, 0},     // overpaid: principal cut to the debt
        {T(0, 100, 10, -300), 10, 0, 10, 0},        // cut below zero: no principal
        {T(0, 100, -5, 50), 100, 100, 0, 50},       // negative interest dropped
        {T(0, 0.002, 0.001, 0.0049), 0, 0, 0, 0},   // below half an øre: nothing (the sum 0.003 too)
        // The øre a serial loan of 100 000 in three terms of 33 333,33 leaves
        // (0,00999… in binary) is real and stays for the last-row fold.
        {T(0, 33333.33, 333.33, 33333.34 - 33333.33), 33333.33 + 333.33, 33333.33, 333.33, 33333.34 - 33333.33},
        {T(0, -20, 5, 120), 0, 0, 5, 120},          // a growing debt shows no principal and no payment
    };
    for (const Tilfaelde& t : arr) {
        CTermin u = t.ind;
        CBeregning::JusterTermin(u);
        // The comparison is exact, so the one-øre remainder case is checked to the last bit rather
        // than within a tolerance.
        if (u.m_dYdelse != t.dYdelse || u.m_dAfdrag != t.dAfdrag || u.m_dRente != t.dRente
            || u.m_dRestgaeld != t.dRestgaeld)
            ADD_FAILURE() << "in (" << t.ind.m_dAfdrag << ", " << t.ind.m_dRente << ", " << t.ind.m_dRestgaeld
                          << ") gave ydelse " << u.m_dYdelse << ", afdrag " << u.m_dAfdrag << ", rente "
                          << u.m_dRente << ", restgaeld " << u.m_dRestgaeld;
    }
}

TEST(GenberegnFra, FromZeroReproducesTheGeneratedSchedule)
{
    for (bool bForud : {true, false}) {
        for (bool bSkaev : {true, false}) {
            CBeregning m = Laan(bForud);
            if (bSkaev) m.m_dtStart = D(2023, 12, 15);
            // This adds two dated entries to m_arrRenter, so the comparison also covers rows on
            // and after those dates.
            m.m_arrRenter = {{D(2024, 3, 10), 9}, {D(2024, 7, 1), 3}};
            ASSERT_TRUE(m.DanAnnuitetsforloeb());
            const std::vector<CTermin> arrFoer = m.m_arrTerminer;
            // Recalculating from row 0 must reproduce every row of the generated schedule,
            // including the irregular first row and fees, for all four combinations.
            m.GenberegnFra(0);
            ASSERT_EQ(m.m_arrTerminer.size(), arrFoer.size());
            for (size_t i = 0; i < arrFoer.size(); ++i) {
                EXPECT_NEAR(m.m_arrTerminer[i].m_dRestgaeld, arrFoer[i].m_dRestgaeld, 1e-8)
                    << "forud " << bForud << ", skaev " << bSkaev << ", row " << i;
                EXPECT_NEAR(m.m_arrTerminer[i].m_dRente, arrFoer[i].m_dRente, 1e-8);
                EXPECT_EQ(m.m_arrTerminer[i].m_dtTil, arrFoer[i].m_dtTil);
                EXPECT_EQ(m.m_arrTerminer[i].m_dGebyr, arrFoer[i].m_dGebyr);
            }
        }
    }
}

TEST(GenberegnFra, KeepsEarlierRowsAndEachRowsOwnPayment)
{
    CBeregning m = Laan(false);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;
    // Row 5 gets its own payment and a contribution before the recalculation from that row.
    m.m_arrTerminer[5].m_dYdelse = 20000;
    m.m_arrTerminer[5].m_dBidrag = 7;
    m.GenberegnFra(5);
    // Rows before the start index are left exactly as they were.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m.m_arrTerminer[i], arrFoer[i]);
    const CTermin& t = m.m_arrTerminer[5];
    // Row 5's interest is 0,5 % of row 4's remaining debt, and the rest of its 20 000 goes to
    // principal.
    EXPECT_DOUBLE_EQ(t.m_dRente, arrFoer[4].m_dRestgaeld * 0.005);
    EXPECT_NEAR(t.m_dAfdrag, 20000 - t.m_dRente, 1e-9);
    EXPECT_EQ(t.m_dBidrag, 7);     // contributions are not the engine's
    // Row 6 keeps its own payment, so the 20 000 is not carried forward.
    EXPECT_DOUBLE_EQ(m.m_arrTerminer[6].m_dYdelse, 8606.64);
    // The larger payment repays the loan early; the later rows show nothing.
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0);
    EXPECT_EQ(m.m_arrTerminer.back().m_dYdelse, 0);
}

TEST(GenberegnFra, IndexOutsideTheRowsDoesNothing)
{
    CBeregning m = Laan(true);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    // Row 3 is changed but not recalculated. Any recalculation would show in the comparison below,
    // so equality shows the calls did nothing.
    m.m_arrTerminer[3].m_dYdelse = 1;
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;
    // Index 12 is one past the last row; -1 and 2 000 000 000 are far outside.
    m.GenberegnFra(12);
    m.GenberegnFra(-1);
    m.GenberegnFra(2000000000);
    EXPECT_EQ(m.m_arrTerminer, arrFoer);
}

TEST(UdvidForloeb, AppendsRowsWithTheLastPaymentAndFee)
{
    CBeregning m = Laan(false);
    // A payment of 5 000 leaves debt after twelve rows, so the extension has something to repay.
    m.m_dYdelse = 5000;
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    // Extending also raises m_nAntalTerminer to the new row count.
    ASSERT_TRUE(m.UdvidForloeb(3));
    ASSERT_EQ(m.m_arrTerminer.size(), 15u);
    EXPECT_EQ(m.m_nAntalTerminer, 15);
    const CTermin& t = m.m_arrTerminer[12];
    // The new rows continue monthly from January 2025.
    EXPECT_EQ(t.m_dtFra, D(2025, 1, 1));
    EXPECT_EQ(t.m_dtTil, D(2025, 1, 31));
    EXPECT_EQ(t.m_dGebyr, 25);
    EXPECT_DOUBLE_EQ(t.m_dRente, m.m_arrTerminer[11].m_dRestgaeld * 0.005);
    EXPECT_EQ(m.m_arrTerminer[14].m_dtTil, D(2025, 3, 31));
}

TEST(UdvidForloeb, RefusesWhatItCannotDo)
{
    CBeregning m = Laan(false);
    EXPECT_FALSE(m.UdvidForloeb(1));        // no last row to continue from
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;
    // A negative count, a huge count and one that would bring the rows to MAKS_TERMINER + 1 are
    // all refused, leaving rows and count as they were.
    EXPECT_FALSE(m.UdvidForloeb(-5));
    EXPECT_FALSE(m.UdvidForloeb(2000000000));
    EXPECT_FALSE(m.UdvidForloeb(MAKS_TERMINER - 11));
    EXPECT_EQ(m.m_arrTerminer, arrFoer);
    EXPECT_EQ(m.m_nAntalTerminer, 12);
    // Zero extra rows is accepted, and filling up to exactly MAKS_TERMINER is allowed.
    EXPECT_TRUE(m.UdvidForloeb(0));
    EXPECT_TRUE(m.UdvidForloeb(MAKS_TERMINER - 12));
    EXPECT_EQ(m.m_arrTerminer.size(), static_cast<size_t>(MAKS_TERMINER));
}

TEST(UdvidForloeb, DatesPastTheYear9999AreRefused)
{
    CBeregning m = Laan(false);
    m.m_nTermin = 4;
    m.m_dtStart = m.m_dtFoersteTermin = D(9990, 1, 1);
    m.m_nAntalTerminer = 5;
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;
    // Five yearly rows from 9990 end in 9994. Ten more would reach past 9999, so the call fails
    // without changing rows or count.
    EXPECT_FALSE(m.UdvidForloeb(10));
    EXPECT_EQ(m.m_arrTerminer, arrFoer);
    EXPECT_EQ(m.m_nAntalTerminer, 5);
}

TEST(TilpasForloeb, HigherPaymentShortensTheSchedule)
{
    CBeregning m = Laan(false);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    m.m_arrTerminer[3].m_dYdelse = 30000;
    // TilpasForloeb re-fits the term count to the payments from row 3 on, trimming rows once the
    // debt is gone.
    ASSERT_TRUE(m.TilpasForloeb(3));
    EXPECT_LT(m.m_nAntalTerminer, 12);
    EXPECT_EQ(m.m_arrTerminer.size(), static_cast<size_t>(m.m_nAntalTerminer));
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0);
    EXPECT_GT(m.m_arrTerminer.back().m_dYdelse, 0);
    // After row 3 (30 000) about 45 936 is left; five more payments of
    // 8 606,64 leave about 3 628, so row 9 is the last.
    EXPECT_EQ(m.m_nAntalTerminer, 10);
    EXPECT_LT(m.m_arrTerminer.back().m_dYdelse, 4000);
}

TEST(TilpasForloeb, LowerPaymentLengthensTheSchedule)
{
    for (bool bForud : {true, false}) {
        CBeregning m = Laan(bForud);
        ASSERT_TRUE(m.DanAnnuitetsforloeb());
        // Row 3 pays 7 606,64 less than planned, close to one regular payment, so one row is
        // added.
        m.m_arrTerminer[3].m_dYdelse = 1000;
        ASSERT_TRUE(m.TilpasForloeb(3));
        EXPECT_EQ(m.m_nAntalTerminer, 13) << bForud;
        ASSERT_EQ(m.m_arrTerminer.size(), 13u);
        const CTermin& s = m.m_arrTerminer.back();
        EXPECT_EQ(s.m_dRestgaeld, 0);
        // The added thirteenth row ends one month after the original last row and carries only the
        // term fee.
        EXPECT_EQ(s.m_dtTil, D(2025, 1, 31));
        EXPECT_EQ(s.m_dGebyr, 25);
        EXPECT_GT(s.m_dYdelse, 0);
        EXPECT_LT(s.m_dYdelse, 8606.64);
    }
}

TEST(TilpasForloeb, AppendedRowsPayTheLargestPaymentNotACutLastOne)
{
    // 9 000 a term repays 100 000 in 11 rows and a cut last row of about
    // 4 148. Lowering row 3 needs one more row. The appended row used to
    // repeat the cut last payment although the scan had counted it at 9 000,
    // so the fit reported success with about 4 220 still owing.
    for (bool bForud : {true, false}) {
        CBeregning m = Laan(bForud);
        m.m_dYdelse = 9000;
        ASSERT_TRUE(m.DanAnnuitetsforloeb());
        // The premise is that the last row before the change is a cut one, well below 9 000.
        ASSERT_LT(m.m_arrTerminer.back().m_dYdelse, 5000);
        const double dSidsteFoer = m.m_arrTerminer.back().m_dYdelse;
        m.m_arrTerminer[3].m_dYdelse = 1000;
        ASSERT_TRUE(m.TilpasForloeb(3));
        EXPECT_EQ(m.m_nAntalTerminer, 13) << bForud;
        ASSERT_EQ(m.m_arrTerminer.size(), 13u);
        // Row 11 keeps its cut payment. Only the appended row pays more, and still less than 9 000
        // since it is the last.
        EXPECT_NEAR(m.m_arrTerminer[11].m_dYdelse, dSidsteFoer, 1e-6);   // existing rows keep their payment
        EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0) << bForud;
        EXPECT_GT(m.m_arrTerminer.back().m_dYdelse, 0);
        EXPECT_LT(m.m_arrTerminer.back().m_dYdelse, 9000);
    }
}

TEST(TilpasForloeb, PaymentEqualToTheInterestDoesNotFit)
{
    CBeregning m = Laan(false);
    m.m_dYdelse = 500;      // exactly 0.5 % of 100 000
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    // Only the interest is paid, so the debt never falls. The fit fails and leaves the count, the
    // rows and the full debt of 100 000 untouched.
    EXPECT_FALSE(m.TilpasForloeb(0));
    EXPECT_EQ(m.m_nAntalTerminer, 12);
    EXPECT_EQ(m.m_arrTerminer.size(), 12u);
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 100000);
}

TEST(TilpasForloeb, ScanStopsAtTheTermBound)
{
    // One krone a term on 100 000 without interest: the debt falls, but
    // would need 100 000 terms.
    CBeregning m = Rentefri(100000, 1, 12, false);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    m.m_arrTerminer[5].m_dYdelse = 0;   // a row without payment gets one during the scan
    // Recalculating makes row 5's zero payment part of the stored schedule.
    m.GenberegnFra(0);
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;
    // The scan would exceed the term bound, so the fit fails. The rows, including row 5's zero
    // payment, are left exactly as before.
    EXPECT_FALSE(m.TilpasForloeb(0));
    EXPECT_EQ(m.m_nAntalTerminer, 12);
    ASSERT_EQ(m.m_arrTerminer.size(), 12u);
    EXPECT_EQ(m.m_arrTerminer[5].m_dYdelse, 0);
    EXPECT_EQ(m.m_arrTerminer, arrFoer);
}

TEST(TilpasForloeb, LoansAboveOnePointFourBillionStillFit)
{
    // A fixed start value of 1 410 065 408 for "the previous debt" would
    // report that the debt of a larger loan does not fall.
    CBeregning m = Laan(false);
    m.m_dBeloeb = 2e9;
    m.m_dYdelse = 2e9 / 10;
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    // Ten payments of 2 · 10⁸ repay 2 · 10⁹, so the fit must see the debt falling and end at zero.
    EXPECT_TRUE(m.TilpasForloeb(0));
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0);
}

TEST(TilpasForloeb, RowOutsideTheScheduleIsRefused)
{
    CBeregning m = Laan(false);
    // With no rows yet, the fit is refused, and afterwards row 12 (one past the last) and row -1
    // are refused too.
    EXPECT_FALSE(m.TilpasForloeb(0));
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    EXPECT_FALSE(m.TilpasForloeb(12));
    EXPECT_FALSE(m.TilpasForloeb(-1));
}

TEST(LigeYdelser, LevelPaymentReachesTheResidualValue)
{
    struct Tilfaelde { bool bForud; double S; int k; };
    // Each case gives prepaid or in arrears, a residual value S and the first row k to level from.
    const Tilfaelde arr[] = {{false, 0, 0}, {true, 0, 0}, {false, 0, 4}, {true, 20000, 4}, {false, 20000, 0}};
    for (const Tilfaelde& c : arr) {
        CBeregning m = Laan(c.bForud);
        // An irregular first row is included, so k = 0 levels that row too.
        m.m_dtStart = D(2023, 12, 15);
        m.m_dRestvaerdi = c.S;
        ASSERT_TRUE(m.DanAnnuitetsforloeb());
        m.m_arrTerminer[5].m_dYdelse = 15000;
        // Row 5's larger payment is recalculated through the schedule, giving uneven rows to
        // level.
        m.GenberegnFra(0);
        // LigeYdelser sets one payment for rows k onward, so that the debt ends at the residual
        // value.
        ASSERT_TRUE(m.LigeYdelser(c.k));
        const double P = m.m_arrTerminer[c.k].m_dYdelse;
        for (size_t i = c.k; i < m.m_arrTerminer.size(); ++i) EXPECT_EQ(m.m_arrTerminer[i].m_dYdelse, P);
        // Recalculating from k with the levelled payment must bring the last debt to S.
        m.GenberegnFra(c.k);
        EXPECT_NEAR(m.m_arrTerminer.back().m_dRestgaeld, c.S, 1e-6)
            << "forud " << c.bForud << ", S " << c.S << ", k " << c.k;
    }
}

TEST(LigeYdelser, GivesTheAnnuityPayment)
{
    // 100 000 at 0.5 % a term over 12 terms in arrears: 100 000 · 0.005 / (1 − 1.005^−12).
    CBeregning m = Laan(false);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    ASSERT_TRUE(m.LigeYdelser(0));
    // This is the exact annuity payment, 8 606,642970708, of which the fixture's 8 606,64 is a
    // rounding.
    EXPECT_NEAR(m.m_arrTerminer[0].m_dYdelse, 8606.642970708, 1e-6);
}

TEST(LigeYdelser, NoFinitePaymentLeavesTheRows)
{
    CBeregning m = Laan(false);
    m.m_dRestvaerdi = 100000;   // nothing to repay: the interpolation divides by zero
    m.m_dYdelse = 500;
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;
    // Indices 12 (one past the last row) and −3 are refused as well, and the rows never change.
    EXPECT_FALSE(m.LigeYdelser(0));
    EXPECT_EQ(m.m_arrTerminer, arrFoer);
    EXPECT_FALSE(m.LigeYdelser(12));
    EXPECT_FALSE(m.LigeYdelser(-3));
    EXPECT_EQ(m.m_arrTerminer, arrFoer);
}

// --- what a user may type ---

TEST(Graenser, TermCounts)
{
    CBeregning m = Laan(false);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;

    // A count of two billion, or one above MAKS_TERMINER, fails without touching the rows.
    m.m_nAntalTerminer = 2000000000;
    EXPECT_FALSE(m.DanAnnuitetsforloeb());
    EXPECT_EQ(m.m_arrTerminer, arrFoer);
    m.m_nAntalTerminer = MAKS_TERMINER + 1;
    EXPECT_FALSE(m.DanAnnuitetsforloeb());
    EXPECT_EQ(m.m_arrTerminer, arrFoer);

    // Zero or negative counts give an empty schedule. On it, recalculation does nothing, and
    // fitting and levelling fail.
    for (int n : {0, -5, -2000000000}) {
        m.m_nAntalTerminer = n;
        EXPECT_TRUE(m.DanAnnuitetsforloeb());
        EXPECT_TRUE(m.m_arrTerminer.empty()) << n;
        m.GenberegnFra(0);
        EXPECT_FALSE(m.TilpasForloeb(0));
        EXPECT_FALSE(m.LigeYdelser(0));
    }

    m.m_nAntalTerminer = MAKS_TERMINER;
    // A payment of 500,01 beats the first interest of 500 by one øre, so the debt falls and all
    // MAKS_TERMINER rows are generated.
    m.m_dYdelse = 500.01;
    EXPECT_TRUE(m.DanAnnuitetsforloeb());
    EXPECT_EQ(m.m_arrTerminer.size(), static_cast<size_t>(MAKS_TERMINER));
}

TEST(Graenser, FirstTermDecadesAwayFromTheStart)
{
    CBeregning m = Laan(true);
    m.m_dtStart = D(1950, 6, 17);
    m.m_dtFoersteTermin = D(2030, 1, 1);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    ASSERT_EQ(m.m_arrTerminer.size(), 13u);
    // 14 of June 1950's 30 days, 953 whole months between, all of December 2029.
    EXPECT_NEAR(m.Terminsfaktor(m.m_arrTerminer[0].m_dtFra, m.m_arrTerminer[0].m_dtTil, 1), 954 + 14.0 / 30, 1e-9);

    // Swapped, the first term lies decades before the start, so there is no irregular row and the
    // twelve rows begin at the first term.
    m.m_dtStart = D(2030, 1, 1);
    m.m_dtFoersteTermin = D(1950, 6, 17);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    ASSERT_EQ(m.m_arrTerminer.size(), 12u);
    EXPECT_EQ(m.m_arrTerminer[0].m_dtFra, D(1950, 6, 17));

    // 200 years of monthly compounding at 10 000 % no longer is a number.
    m.m_bForud = false;
    m.m_dRentesats = 10000;
    m.m_dtStart = D(1800, 1, 1);
    m.m_dtFoersteTermin = D(2000, 1, 1);
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;
    EXPECT_FALSE(m.DanAnnuitetsforloeb());
    // The failed call keeps the previous rows.
    EXPECT_EQ(m.m_arrTerminer, arrFoer);
}

TEST(Graenser, DatesPastTheYear9999)
{
    CBeregning m = Laan(false);
    m.m_nTermin = 4;
    m.m_nAntalTerminer = MAKS_TERMINER;
    // Yearly from 4000 the last row ends on the calendar's last day; a year
    // later runs out of calendar.
    m.m_dtStart = m.m_dtFoersteTermin = D(4000, 1, 1);
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    // The yearly rows reach exactly the last day of 9999.
    EXPECT_EQ(m.m_arrTerminer.back().m_dtTil, D(9999, 12, 31));
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;
    m.m_dtStart = m.m_dtFoersteTermin = D(4001, 1, 1);
    EXPECT_FALSE(m.DanAnnuitetsforloeb());
    EXPECT_EQ(m.m_arrTerminer, arrFoer);

    m.m_nAntalTerminer = 12;
    // An invalid start date is refused, and it is still refused when only the first term is made
    // valid.
    m.m_dtStart = m.m_dtFoersteTermin = CDato(0, CDato::ugyldig);
    EXPECT_FALSE(m.DanAnnuitetsforloeb());
    m.m_dtFoersteTermin = D(2024, 1, 1);
    EXPECT_FALSE(m.DanAnnuitetsforloeb());
}

TEST(Graenser, ExtremeRatesAndAmounts)
{
    CBeregning m = Laan(true);
    m.m_dRentesats = 0;
    // A zero rate with prepaid terms still gives a schedule.
    EXPECT_TRUE(m.DanAnnuitetsforloeb());

    // 10 000 % a year is 8.33 a month: a covering payment still gives a schedule.
    m.m_dRentesats = 10000;
    m.m_dYdelse = 1e6;
    EXPECT_TRUE(m.DanAnnuitetsforloeb());
    // Every row's debt stays finite at this rate.
    for (const CTermin& t : m.m_arrTerminer) EXPECT_TRUE(std::isfinite(t.m_dRestgaeld));

    // A payment far below the interest makes the debt grow past any number.
    m.m_dRentesats = 10000;
    m.m_dYdelse = 1;
    m.m_nAntalTerminer = 1200;
    m.m_bForud = false;
    EXPECT_FALSE(m.DanAnnuitetsforloeb());

    m = Laan(false);
    // An amount of 10³⁰⁰ repaid in ten payments still gives finite rows ending at zero.
    m.m_dBeloeb = 1e300;
    m.m_dYdelse = 1e300 / 10;
    EXPECT_TRUE(m.DanAnnuitetsforloeb());
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0);
    // With 1 200 terms at 100 % and a payment of 1, the debt grows past the largest double, and
    // generation fails.
    m.m_nAntalTerminer = 1200;
    m.m_dYdelse = 1;
    m.m_dRentesats = 100;
    EXPECT_FALSE(m.DanAnnuitetsforloeb());
}

} // namespace
} // namespace forloeb_test
