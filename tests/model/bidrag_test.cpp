// Contributions of a loan and the amount that settles a loan or a lease on a
// given day.

#include <gtest/gtest.h>

#include "laanfixtur.h"
#include "model/ann.h"
#include "model/leasing.h"

namespace bidrag_test {
namespace {

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

// 100 000 at 6 % a year, 12 monthly terms of 8 606,64, contribution 0,5 ‰ a term.
template <class T>
T Kontrakt(bool bForud, CDato dtStart = D(2024, 1, 1))
{
    T m = NytLaan<T>({.dYdelse = 8606.64, .dGebyr = 25, .bForud = bForud, .dtStart = dtStart,
                      .dtFoersteTermin = D(2024, 1, 1)});
    EXPECT_TRUE(m.DanAnnuitetsforloeb());
    return m;
}

CAnn Laan(bool bForud, CDato dtStart = D(2024, 1, 1))
{
    CAnn m = Kontrakt<CAnn>(bForud, dtStart);
    m.m_dBidragPromille = 0.5;
    m.BeregnBidrag();
    return m;
}

TEST(BidragForPeriode, PerMillePerTerm)
{
    CAnn m;
    m.m_nTermin = 1;
    m.m_dBidragPromille = 0.5;
    EXPECT_DOUBLE_EQ(m.BidragForPeriode(D(2024, 3, 1), D(2024, 3, 31), 100000), 50);
    // 17/31 of January and 14/29 of leap February.
    EXPECT_DOUBLE_EQ(m.BidragForPeriode(D(2024, 1, 15), D(2024, 2, 14), 100000),
                     (17.0 / 31 + 14.0 / 29) * 0.5 * 100000 * 0.001);
    m.m_nTermin = 4;    // a month is a twelfth of a yearly term
    EXPECT_NEAR(m.BidragForPeriode(D(2023, 3, 1), D(2023, 3, 31), 100000), 31.0 / 365 * 50, 1e-12);
    EXPECT_EQ(m.BidragForPeriode(D(2024, 3, 2), D(2024, 3, 1), 100000), 0);
}

TEST(BeregnBidrag, PrepaidOnTheDebtAfterTheRowInArrearsOnTheDebtBefore)
{
    for (bool bForud : {true, false}) {
        CAnn m = Laan(bForud, D(2023, 12, 15));
        ASSERT_EQ(m.m_arrTerminer.size(), 13u);
        for (size_t i = 0; i < m.m_arrTerminer.size(); ++i) {
            const CTermin& t = m.m_arrTerminer[i];
            const double dGaeld = bForud ? t.m_dRestgaeld : (i == 0 ? 100000 : m.m_arrTerminer[i - 1].m_dRestgaeld);
            // The irregular row runs 17 of December's 31 days; the others one term.
            const double dAndel = i == 0 ? 17.0 / 31 : 1.0;
            EXPECT_NEAR(t.m_dBidrag, dAndel * 0.5 * dGaeld * 0.001, 1e-9) << bForud << " row " << i;
        }
        EXPECT_NEAR(m.m_arrTerminer[1].Samlet(), m.m_arrTerminer[1].m_dYdelse + 25 + m.m_arrTerminer[1].m_dBidrag, 1e-12);
    }
}

TEST(BeregnBidrag, ZeroPerMilleClearsEveryRow)
{
    CAnn m = Laan(true);
    ASSERT_GT(m.m_arrTerminer[0].m_dBidrag, 0);
    m.m_dBidragPromille = 0;
    m.BeregnBidrag();
    for (const CTermin& t : m.m_arrTerminer) EXPECT_EQ(t.m_dBidrag, 0);
}

// 1 000 000 kr. at 4 % over 120 monthly terms from 1 January 2025 with an
// extra repayment of 200 000 on 15 December 2025: the amount that settles
// the loan counts the repayment from its day on, not from the next term.
TEST(BeloebPaaDato, AnExtraRepaymentCountsFromItsDay)
{
    for (bool bForud : {false, true}) {
        CAnn m = NytLaan<CAnn>({.dBeloeb = 1000000, .nAntalTerminer = 120, .dRentesats = 4, .bForud = bForud,
                                .dtStart = D(2025, 1, 1)});
        CHaendelse h;
        h.m_dtFra = h.m_dtTil = D(2025, 12, 15);
        h.m_dBeloeb = 200000;
        m.m_arrHaendelser = {h};
        ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet) << bForud;
        const double i = 0.04 / 12;
        const std::optional<double> dFoer = m.BeloebPaaDato(D(2025, 12, 10));
        const std::optional<double> dEfter = m.BeloebPaaDato(D(2025, 12, 20));
        ASSERT_TRUE(dFoer && dEfter) << bForud;
        if (!bForud) {
            // By hand: the debt before December with 20 of its 31 days'
            // interest, less the repayment with the interest of its 6 days.
            const double D0 = m.m_arrTerminer[10].m_dRestgaeld;
            EXPECT_NEAR(*dEfter, D0 * (1 + 20.0 / 31 * i) - 200000 * (1 + 6.0 / 31 * i), 0.005);
            EXPECT_NEAR(*dFoer, D0 * (1 + 10.0 / 31 * i), 0.005);
        } else {
            // Prepaid: December's debt after its payment has the repayment
            // off; before its day it is still owed.
            const double D1 = m.m_arrTerminer[11].m_dRestgaeld;
            EXPECT_NEAR(*dEfter, D1 * (1 - 12.0 / 31 * i), 0.005);
            EXPECT_NEAR(*dFoer, D1 + 200000 - D1 * 22.0 / 31 * i, 0.005);
        }
        EXPECT_GT(*dFoer - *dEfter, 199000) << bForud;
    }
}

TEST(BeloebPaaDato, OutsideTheScheduleGivesNoAmount)
{
    CAnn tom;
    EXPECT_EQ(tom.BeloebPaaDato(D(2024, 5, 1)), std::nullopt);

    CAnn m = Laan(false);
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;
    EXPECT_EQ(m.BeloebPaaDato(D(2023, 12, 31)), std::nullopt);         // before the start
    EXPECT_EQ(m.BeloebPaaDato(D(2024, 12, 31)), std::nullopt);         // the last row's last day
    EXPECT_EQ(m.BeloebPaaDato(D(2025, 6, 1)), std::nullopt);
    EXPECT_NE(m.BeloebPaaDato(D(2024, 12, 30)), std::nullopt);
    EXPECT_EQ(m.m_arrTerminer, arrFoer);

    // A first term before the start: days between are in a row but before the start.
    m.m_dtStart = D(2024, 1, 10);
    EXPECT_EQ(m.BeloebPaaDato(D(2024, 1, 5)), std::nullopt);
}

TEST(BeloebPaaDato, InArrearsTheDebtBeforeTheRowPlusWhatRanUp)
{
    CAnn m = Laan(false);
    // On the start date: one of January's 31 days of interest (0,5 %) and contribution.
    EXPECT_NEAR(m.BeloebPaaDato(D(2024, 1, 1)).value(), 100000 + 100000 * (0.005 + 0.0005) / 31, 1e-8);
    // 10 March: the debt after two rows, 10 of 31 days.
    const double dGaeld = m.m_arrTerminer[1].m_dRestgaeld;
    EXPECT_NEAR(m.BeloebPaaDato(D(2024, 3, 10)).value(), dGaeld * (1 + 10.0 / 31 * 0.0055), 1e-8);

    CLeasing l = Kontrakt<CLeasing>(false);
    EXPECT_NEAR(l.BeloebPaaDato(D(2024, 3, 10)).value(), dGaeld * (1 + 10.0 / 31 * 0.005), 1e-8);
}

TEST(BeloebPaaDato, PrepaidTheDebtAfterTheRowLessWhatWasPaidAhead)
{
    CAnn m = Laan(true);
    const double dGaeld = m.m_arrTerminer[1].m_dRestgaeld;
    // On a row's first day the whole row's interest and contribution come off.
    EXPECT_NEAR(m.BeloebPaaDato(D(2024, 2, 1)).value(), dGaeld * (1 - 0.0055), 1e-8);
    // 20 February: 10 of leap February's 29 days remain.
    EXPECT_NEAR(m.BeloebPaaDato(D(2024, 2, 20)).value(), dGaeld * (1 - 10.0 / 29 * 0.0055), 1e-8);

    CLeasing l = Kontrakt<CLeasing>(true);
    EXPECT_NEAR(l.BeloebPaaDato(D(2024, 2, 20)).value(), dGaeld * (1 - 10.0 / 29 * 0.005), 1e-8);
}

TEST(BeloebPaaDato, TheIrregularRowIsUsedLikeAnyOther)
{
    CAnn m = Laan(false, D(2023, 12, 15));
    // 15 to 20 December: 6 of 31 days on the whole amount.
    EXPECT_NEAR(m.BeloebPaaDato(D(2023, 12, 20)).value(), 100000 * (1 + 6.0 / 31 * 0.0055), 1e-8);
    m = Laan(true, D(2023, 12, 15));
    const double dGaeld = m.m_arrTerminer[0].m_dRestgaeld;
    // 20 to 31 December: 12 days paid ahead.
    EXPECT_NEAR(m.BeloebPaaDato(D(2023, 12, 20)).value(), dGaeld * (1 - 12.0 / 31 * 0.0055), 1e-8);
}

TEST(BeloebPaaDato, StartingRateIgnoresLaterChangesButTheSpanFollowsThem)
{
    CLeasing l = Kontrakt<CLeasing>(true);
    const double dGaeld = l.m_arrTerminer[1].m_dRestgaeld;
    // A change after the span does not count.
    l.m_arrRenter = {{D(2024, 3, 1), 12}};
    EXPECT_NEAR(l.BeloebPaaDato(D(2024, 2, 20)).value(), dGaeld * (1 - 10.0 / 29 * 0.005), 1e-8);
    // A change on the day itself sets the starting rate.
    l.m_arrRenter = {{D(2024, 2, 20), 12}};
    EXPECT_NEAR(l.BeloebPaaDato(D(2024, 2, 20)).value(), dGaeld * (1 - 10.0 / 29 * 0.01), 1e-8);
    // A change inside the span: 5 days at 0,5 %, then 5 at 1 %.
    l.m_arrRenter = {{D(2024, 2, 25), 12}};
    EXPECT_NEAR(l.BeloebPaaDato(D(2024, 2, 20)).value(), dGaeld * (1 - 5.0 / 29 * 0.005 - 5.0 / 29 * 0.01), 1e-8);

    // In arrears the rate at the row's start counts, not a change after it.
    CLeasing b = Kontrakt<CLeasing>(false);
    const double dFoer = b.m_arrTerminer[0].m_dRestgaeld;
    b.m_arrRenter = {{D(2024, 2, 15), 12}};
    // 1 to 14 February at 0,5 %, 15 to 20 February at 1 % (of 29 days).
    EXPECT_NEAR(b.BeloebPaaDato(D(2024, 2, 20)).value(), dFoer * (1 + 14.0 / 29 * 0.005 + 6.0 / 29 * 0.01), 1e-8);
}

} // namespace
} // namespace bidrag_test
