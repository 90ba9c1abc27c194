// A solved payment repays the loan as its schedule is built: through each
// rate change (the payment set anew from the change, or the length
// following it, as chosen and kept with the loan) and through an irregular
// first term. A schedule that does not end on its last term is warned about.

#include <gtest/gtest.h>

#include <cmath>

#include "laanfixtur.h"
#include "model/advarsel.h"
#include "model/ann.h"

namespace renteaendring_test {
namespace {

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

CRente Rente(CDato dt, double dSats)
{
    CRente r;
    r.m_dtGyldigFra = dt;
    r.m_dRentesats = dSats;
    return r;
}

// The example loan (100 000 kr., 6 % a year, 12 monthly terms in arrears
// from 1 January 2007) with 8 % from 1 July 2007.
CAnn BoligLaan(int nValg = RENTEAENDRING_IKKE_VALGT)
{
    CAnn m = NytLaan<CAnn>({});
    m.m_arrRenter = {Rente(D(2007, 7, 1), 8)};
    m.m_nRenteaendring = nValg;
    return m;
}

// The bank loan of a home buyer: 2 400 000 kr. at 5,5 % a year over 80
// quarterly terms, 6 % from 1 January 2032.
CAnn BankLaan()
{
    CAnn m = NytLaan<CAnn>({.dBeloeb = 2400000, .nAntalTerminer = 80, .dRentesats = 5.5, .nTermin = 2,
                            .dtStart = D(2025, 1, 1)});
    m.m_arrRenter = {Rente(D(2032, 1, 1), 6)};
    return m;
}

void ForventAfviklet(const CAnn& m, size_t nRaekker, const char* szHvad)
{
    ASSERT_EQ(m.m_arrTerminer.size(), nRaekker) << szHvad;
    for (size_t i = 0; i + 1 < nRaekker; ++i) EXPECT_GT(m.m_arrTerminer[i].m_dRestgaeld, 0) << szHvad << " row " << i;
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0) << szHvad;
    EXPECT_GT(m.m_arrTerminer.back().m_dYdelse, 0) << szHvad;
    EXPECT_TRUE(Advarsler(m).empty()) << szHvad << ": " << Advarsler(m).front();
}

TEST(Renteaendring, ASolvedPaymentIsSetAnewFromTheChangeAndTheLoanEndsOnItsLastTerm)
{
    CAnn m = BoligLaan();
    unsigned nLoest = 0;
    ASSERT_EQ(m.BeregnAnnuitet(&nLoest), Udfald::beregnet);
    EXPECT_EQ(nLoest, LOEST_YDELSE);
    EXPECT_DOUBLE_EQ(m.m_dYdelse, 8606.64);
    ForventAfviklet(m, 12, "solved");
    // Row 7 (July) holds the change and keeps the payment it was set with;
    // the five rows after it pay one new level that repays the debt after
    // row 7 at 8 %: 34 096,35… a month over five months at 8/12 %.
    const auto& arr = m.m_arrTerminer;
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(arr[i].m_dYdelse, 8606.64, 1e-9) << i;
    const double i8 = 0.08 / 12;
    const double dNy = arr[6].m_dRestgaeld * i8 / (1 - std::pow(1 + i8, -5));
    for (size_t i = 7; i < 11; ++i) EXPECT_NEAR(arr[i].m_dYdelse, dNy, 1e-6) << i;
    EXPECT_NEAR(arr[11].m_dYdelse, dNy, 0.01);
    // The default is kept with the loan: calculating again with the payment
    // now given builds the same schedule.
    EXPECT_EQ(m.m_nRenteaendring, RENTEAENDRING_YDELSE);
    CAnn igen = m;
    ASSERT_EQ(igen.BeregnAnnuitet(), Udfald::beregnet);
    ASSERT_EQ(igen.m_arrTerminer.size(), arr.size());
    for (size_t i = 0; i < arr.size(); ++i) {
        EXPECT_DOUBLE_EQ(igen.m_arrTerminer[i].m_dYdelse, arr[i].m_dYdelse) << i;
        EXPECT_DOUBLE_EQ(igen.m_arrTerminer[i].m_dRestgaeld, arr[i].m_dRestgaeld) << i;
    }
}

TEST(Renteaendring, KeepingThePaymentLengthensTheLoanInstead)
{
    CAnn m = BoligLaan(RENTEAENDRING_LOEBETID);
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_DOUBLE_EQ(m.m_dYdelse, 8606.64);
    // At 8 % from July the same payment needs a 13th term for the rest.
    EXPECT_EQ(m.m_nAntalTerminer, 13);
    ForventAfviklet(m, 13, "loebetid");
    for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(m.m_arrTerminer[i].m_dYdelse, 8606.64, 1e-9) << i;
    EXPECT_LT(m.m_arrTerminer.back().m_dYdelse, 8606.64);
    EXPECT_EQ(m.m_nRenteaendring, RENTEAENDRING_LOEBETID);
}

TEST(Renteaendring, TheBankLoanIsRepaidWhenCalculatedAgain)
{
    CAnn m = BankLaan();
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_DOUBLE_EQ(m.m_dYdelse, 49652.06);
    ForventAfviklet(m, 80, "solved");
    // The payment is now a given value; the choice kept with the loan
    // repeats the follow-up instead of putting the level payment back.
    const double dSidste = m.m_arrTerminer.back().m_dYdelse;
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    ForventAfviklet(m, 80, "again");
    EXPECT_DOUBLE_EQ(m.m_arrTerminer.back().m_dYdelse, dSidste);
}

TEST(Renteaendring, AGivenPaymentWithoutAChoiceKeepsItsScheduleAndIsWarnedAbout)
{
    CAnn m = BoligLaan();
    m.m_dYdelse = 8606.64;
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_EQ(m.m_nRenteaendring, RENTEAENDRING_IKKE_VALGT);
    ASSERT_EQ(m.m_arrTerminer.size(), 12u);
    EXPECT_NEAR(m.m_arrTerminer.back().m_dRestgaeld, 303.96, 0.005);
    // Deleting the payment and calculating again repays the loan: the
    // warning says so.
    EXPECT_EQ(Advarsler(m), std::vector<std::string>{"Lånet er ikke afviklet efter sidste termin: restgæld 303,96. "
                                                     "Slet terminsydelsen og beregn igen for at finde ydelsen."});
}

TEST(Renteaendring, ChangesBeforeTheStartSetTheRateTheSolvedPaymentRepays)
{
    // 8 % from a day before the loan: the loan's rate is 8 % throughout.
    CAnn m = NytLaan<CAnn>({});
    m.m_arrRenter = {Rente(D(2006, 6, 1), 8)};
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    const double i8 = 0.08 / 12;
    EXPECT_NEAR(m.m_dYdelse, 100000 * i8 / (1 - std::pow(1 + i8, -12)), 0.005);
    ForventAfviklet(m, 12, "before the start");
    EXPECT_EQ(m.m_nRenteaendring, RENTEAENDRING_IKKE_VALGT);
}

TEST(Renteaendring, TwoChangesEachSetThePaymentFromTheirOwnTerm)
{
    CAnn m = NytLaan<CAnn>({.nAntalTerminer = 24});
    m.m_arrRenter = {Rente(D(2007, 7, 1), 8), Rente(D(2008, 1, 1), 3)};
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    ForventAfviklet(m, 24, "two changes");
    const auto& arr = m.m_arrTerminer;
    // From row 8 on: the level for the rest at 8 %, as known in July.
    const double i8 = 0.08 / 12, i3 = 0.03 / 12;
    EXPECT_NEAR(arr[7].m_dYdelse, arr[6].m_dRestgaeld * i8 / (1 - std::pow(1 + i8, -17)), 1e-6);
    // From row 14 on (after the January row that holds the change): the
    // level for the rest at 3 %.
    EXPECT_NEAR(arr[13].m_dYdelse, arr[12].m_dRestgaeld * i3 / (1 - std::pow(1 + i3, -11)), 1e-6);
    EXPECT_NEAR(arr[12].m_dYdelse, arr[7].m_dYdelse, 1e-9);
}

// 1 000 000 kr. at 5 % a year over 240 monthly terms in arrears from
// 1 January 2026, the loan paid out on 1 November 2025: the first row runs
// two months and pays two payments, its interest out of them.
TEST(Renteaendring, AnIrregularFirstTermIsRepaidByTheSolvedPayment)
{
    for (bool bForud : {false, true}) {
        CAnn m = NytLaan<CAnn>({.dBeloeb = 1000000, .nAntalTerminer = 240, .dRentesats = 5, .bForud = bForud,
                                .dtStart = D(2025, 11, 1), .dtFoersteTermin = D(2026, 1, 1)});
        ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet) << bForud;
        ForventAfviklet(m, 241, bForud ? "prepaid" : "in arrears");
        const CTermin& t = m.m_arrTerminer[0];
        ASSERT_TRUE(t.m_bSkaev);
        EXPECT_NEAR(t.m_dYdelse, 2 * m.m_dYdelse, 1e-6) << bForud;
        EXPECT_NEAR(t.m_dRente + t.m_dAfdrag, t.m_dYdelse, 1e-9) << bForud;
        EXPECT_NEAR(1000000 - t.m_dAfdrag, t.m_dRestgaeld, 1e-6) << bForud;
        if (!bForud) {
            // By hand: two months' interest compounds, (1 + i)² on the
            // amount; the debt left after the 2Y paid is repaid by 240
            // payments Y = D·a with a = i / (1 − (1 + i)^−240), so
            // Y = 1 000 000 (1 + i)² a / (1 + 2a).
            const double i = 0.05 / 12, a = i / (1 - std::pow(1 + i, -240));
            EXPECT_NEAR(m.m_dYdelse, 1000000 * (1 + i) * (1 + i) * a / (1 + 2 * a), 0.005);
            EXPECT_LT(t.m_dRestgaeld, 1000000);
        }
    }
}

TEST(Renteaendring, ALoanThatEndsEarlyOrInDebtIsAlwaysWarnedAbout)
{
    struct {
        const char* szNavn;
        double dYdelse;
        const char* szBegynder;
    } arr[] = {
        {"debt left", 8000, "Lånet er ikke afviklet efter sidste termin: restgæld "},
        {"paid off early", 9500, "Lånet er afviklet før sidste termin: gælden er betalt efter termin 11 af 12."},
    };
    for (const auto& c : arr) {
        CAnn m = NytLaan<CAnn>({.dYdelse = c.dYdelse});
        ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet) << c.szNavn;
        const std::vector<std::string> a = Advarsler(m);
        ASSERT_EQ(a.size(), 1u) << c.szNavn;
        EXPECT_EQ(a[0].rfind(c.szBegynder, 0), 0u) << a[0];
        EXPECT_NE(a[0].find("Slet terminsydelsen og beregn igen for at finde ydelsen."), std::string::npos) << a[0];
    }
}

} // namespace
} // namespace renteaendring_test
