// The interest arithmetic: period rate, calendar period split, interest at a
// fixed rate and along the rate timeline.

#include <cmath>

#include <gtest/gtest.h>

#include "model/beregning.h"

namespace beregning_test {
namespace {

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

CBeregning Model(int nTermin, int nRenteperiode, double dRentesats = 0)
{
    CBeregning m;
    m.m_nTermin = nTermin;
    m.m_nRenteperiode = nRenteperiode;
    m.m_dRentesats = dRentesats;
    return m;
}

TEST(Terminsrente, ProportionalBetweenTermAndRatePeriod)
{
    struct Tilfaelde { int nTermin, nRenteperiode; double dSats, dForventet; };
    // Hand figures: months of a term × rate ÷ months of a rate period.
    const Tilfaelde arr[] = {
        {1, 4, 12, 0.01},   // 12 % a year, monthly terms
        {2, 4, 6, 0.015},   // 6 % a year, quarterly terms
        {4, 1, 1, 0.12},    // 1 % a month, yearly terms
        {3, 2, 2, 0.04},    // 2 % a quarter, half-yearly terms
        {1, 1, 0.5, 0.005}, // equal codes: no month ratio
        {4, 4, 7, 0.07},
    };
    for (const Tilfaelde& t : arr) {
        CBeregning m = Model(t.nTermin, t.nRenteperiode);
        m.SaetTerminsrente(t.dSats);
        if (std::abs(m.m_dTerminsrente - t.dForventet) > 1e-15)
            ADD_FAILURE() << "termin " << t.nTermin << ", renteperiode " << t.nRenteperiode << ", sats "
                          << t.dSats << ": " << m.m_dTerminsrente << ", expected " << t.dForventet;
    }
}

TEST(Terminsrente, BackConversionGivesRatePerRatePeriod)
{
    CBeregning m = Model(1, 4);
    m.RentesatsFraTerminsrente(1);      // 1 % a month is 12 % a year
    EXPECT_DOUBLE_EQ(m.m_dTerminsrente, 0.12);
    m = Model(4, 1);
    m.RentesatsFraTerminsrente(12);     // 12 % a year is 1 % a month
    EXPECT_DOUBLE_EQ(m.m_dTerminsrente, 0.01);
    m = Model(2, 2);
    m.RentesatsFraTerminsrente(1.5);
    EXPECT_EQ(m.m_dTerminsrente, 1.5 * 0.01);
}

struct OpdelingsTilfaelde {
    const char* strNavn;
    int nTermin;
    CDato a, b;
    double n, f1, f2;
};

TEST(OpdelPeriode, CalendarPeriodsOfEachKind)
{
    // Hand-counted days; 2023 is an ordinary year, 2020 and 2024 leap years.
    const OpdelingsTilfaelde arr[] = {
        {"month split", 1, D(2023, 1, 15), D(2023, 2, 14), 0, 17.0 / 31, 14.0 / 28},
        {"three whole months", 1, D(2023, 1, 1), D(2023, 3, 31), 1, 1, 1},
        {"two whole months", 1, D(2023, 2, 1), D(2023, 3, 31), 0, 1, 1},
        {"one day", 1, D(2023, 3, 10), D(2023, 3, 10), 0, 1.0 / 31, 0},
        {"leap February", 1, D(2024, 2, 1), D(2024, 2, 29), 0, 1, 0},
        {"end before start", 1, D(2023, 3, 10), D(2023, 3, 9), 0, 0, 0},
        {"leap Q1 day", 2, D(2024, 1, 1), D(2024, 1, 1), 0, 1.0 / 91, 0},
        {"Q1 day", 2, D(2023, 1, 1), D(2023, 1, 1), 0, 1.0 / 90, 0},
        {"leap Q2 day", 2, D(2024, 4, 1), D(2024, 4, 1), 0, 1.0 / 91, 0},
        {"leap Q3 day", 2, D(2024, 7, 1), D(2024, 7, 1), 0, 1.0 / 92, 0},
        {"leap Q4 day", 2, D(2024, 12, 31), D(2024, 12, 31), 0, 1.0 / 92, 0},
        {"whole leap Q1", 2, D(2024, 1, 1), D(2024, 3, 31), 0, 1, 0},
        // 15 Feb is day 46 of a 91-day Q1; 10 May is day 131 of the year, 40 of Q2.
        {"quarter split", 2, D(2024, 2, 15), D(2024, 5, 10), 0, 46.0 / 91, 40.0 / 91},
        {"quarters between", 2, D(2023, 12, 1), D(2024, 10, 1), 3, 31.0 / 92, 1.0 / 92},
        {"leap H1 day", 3, D(2024, 1, 1), D(2024, 1, 1), 0, 1.0 / 182, 0},
        {"H1 day", 3, D(2023, 6, 30), D(2023, 6, 30), 0, 1.0 / 181, 0},
        {"H2 day", 3, D(2024, 7, 1), D(2024, 7, 1), 0, 1.0 / 184, 0},
        // 1 Mar 2023 is day 60 of H1 (181 days); 31 Aug is day 62 of H2.
        {"half-year split", 3, D(2023, 3, 1), D(2023, 8, 31), 0, 122.0 / 181, 62.0 / 184},
        {"whole year", 4, D(2023, 1, 1), D(2023, 12, 31), 0, 1, 0},
        // 1 Jul 2020 is day 183 of 366; 30 Jun 2025 is day 181 of 365.
        {"years between", 4, D(2020, 7, 1), D(2025, 6, 30), 4, 184.0 / 366, 181.0 / 365},
        {"month code 0 means year", 0, D(2023, 1, 1), D(2023, 12, 31), 0, 1, 0},
        // The widest span the calendar holds, monthly: 9999·12+11 − 100·12 − 1 months between.
        {"year 100 to 9999", 1, D(100, 1, 1), D(9999, 12, 31), 118798, 1, 1},
    };
    for (const OpdelingsTilfaelde& t : arr) {
        CBeregning m = Model(t.nTermin, 4);
        const CBeregning::Opdeling o = m.OpdelPeriode(t.a, t.b);
        if (o.n != t.n || std::abs(o.f1 - t.f1) > 1e-15 || std::abs(o.f2 - t.f2) > 1e-15)
            ADD_FAILURE() << t.strNavn << ": n " << o.n << ", f1 " << o.f1 << ", f2 " << o.f2
                          << "; expected " << t.n << ", " << t.f1 << ", " << t.f2;
    }
}

TEST(Terminsfaktor, SpanCountedInTerms)
{
    CBeregning m = Model(4, 4);
    EXPECT_DOUBLE_EQ(m.Terminsfaktor(D(2023, 1, 1), D(2023, 12, 31), 5.0), 5.0);
    m = Model(1, 4);
    EXPECT_DOUBLE_EQ(m.Terminsfaktor(D(2023, 1, 15), D(2023, 2, 14), 2.0), 2 * (17.0 / 31 + 14.0 / 28));
    EXPECT_EQ(m.Terminsfaktor(D(2023, 2, 14), D(2023, 1, 15), 2.0), 0);
}

TEST(RenteForPeriode, SimpleBrokenPiecesCompoundWholePeriods)
{
    CBeregning m = Model(1, 1);
    // (1 + 17/31 · 0.01)(1 + 14/28 · 0.01) − 1 on 100 000.
    EXPECT_NEAR(m.RenteForPeriode(D(2023, 1, 15), D(2023, 2, 14), 100000, 0.01), 1051.1290322580, 1e-8);
    m = Model(4, 4);
    // Four whole years at 10 %: 1.1^4 − 1.
    EXPECT_NEAR(m.RenteForPeriode(D(2020, 1, 1), D(2023, 12, 31), 1000, 0.1), 464.1, 1e-9);
    EXPECT_EQ(m.RenteForPeriode(D(2023, 1, 2), D(2023, 1, 1), 1000, 0.1), 0);
}

TEST(RenteForPeriode, OnlyChangesAfterTheFirstDayAndUpToTheLastUseTheTimeline)
{
    CBeregning m = Model(1, 1, 1);
    const CDato a = D(2023, 3, 1), b = D(2023, 3, 31);
    const double dFast = m.RenteForPeriode(a, b, 31000, 0.01);
    EXPECT_NEAR(dFast, 310, 1e-9);

    m.m_arrRenter = {{D(2023, 4, 1), 5}};           // after the span
    EXPECT_EQ(m.RenteForPeriode(a, b, 31000, 0.01), dFast);
    m.m_arrRenter = {{D(2023, 3, 1), 5}};           // on its first day
    EXPECT_EQ(m.RenteForPeriode(a, b, 31000, 0.01), dFast);
    m.m_arrRenter = {{D(2023, 3, 31), 5}};          // on its last day: delegated
    // 30 days at the 1 % start rate, one day at 5 %.
    EXPECT_NEAR(m.RenteForPeriode(a, b, 31000, 0.01), 300 + 50, 1e-9);
}

TEST(RenteMedRenteforloeb, OneTermsInterestWhateverTheLength)
{
    CBeregning m = Model(1, 4, 6);
    // 45 days with monthly terms and no change: exactly one term at 0.5 %.
    EXPECT_DOUBLE_EQ(m.RenteMedRenteforloeb(D(2023, 1, 15), D(2023, 2, 28), 100000), 500);
    EXPECT_DOUBLE_EQ(m.m_dTerminsrente, 0.005);
}

TEST(RenteMedRenteforloeb, RateInEffectAtTheStart)
{
    CBeregning m = Model(1, 1, 1);
    m.m_arrRenter = {{D(2023, 1, 1), 2}, {D(2023, 2, 1), 3}, {D(2023, 2, 1), 4}};
    // The latest change before the span; of two on one day the last listed.
    EXPECT_DOUBLE_EQ(m.RenteMedRenteforloeb(D(2023, 4, 1), D(2023, 4, 30), 1000), 40);
    EXPECT_DOUBLE_EQ(m.RenteMedRenteforloeb(D(2023, 1, 15), D(2023, 1, 31), 1000), 20);
    EXPECT_DOUBLE_EQ(m.RenteMedRenteforloeb(D(2022, 12, 1), D(2022, 12, 31), 1000), 10);
}

TEST(RenteMedRenteforloeb, ChangeOnTheFirstDayUsesCalendarFractions)
{
    CBeregning m = Model(1, 4, 6);
    m.m_arrRenter = {{D(2023, 3, 15), 12}};
    // 15 Mar to 14 Apr at 1 % a month by fractions: (1 + 17/31 %)(1 + 14/30 %) − 1,
    // not the flat 1 000 of one term.
    EXPECT_NEAR(m.RenteMedRenteforloeb(D(2023, 3, 15), D(2023, 4, 14), 100000), 1017.6129032258, 1e-8);
}

TEST(RenteMedRenteforloeb, ChangesInsideCutTheSpanIntoPieces)
{
    CBeregning m = Model(1, 1, 1);
    m.m_arrRenter = {{D(2023, 3, 11), 2}, {D(2023, 3, 21), 3}};
    // 10 days at 1 %, 10 at 2 %, 11 at 3 % of a 31-day month, on 31 000.
    EXPECT_NEAR(m.RenteMedRenteforloeb(D(2023, 3, 1), D(2023, 3, 31), 31000), 100 + 200 + 330, 1e-9);
    // The pieces earn interest on the same amount, without compounding, and
    // the last rate used is left in the period rate.
    EXPECT_DOUBLE_EQ(m.m_dTerminsrente, 0.03);
}

TEST(RenteMedRenteforloeb, TwoChangesOnOneDayInsideTheFirstListedApplies)
{
    CBeregning m = Model(1, 1, 1);
    m.m_arrRenter = {{D(2023, 3, 11), 2}, {D(2023, 3, 11), 5}};
    // 10 days at 1 %, 21 days at 2 %.
    EXPECT_NEAR(m.RenteMedRenteforloeb(D(2023, 3, 1), D(2023, 3, 31), 31000), 100 + 420, 1e-9);
}

TEST(RenteMedRenteforloeb, ChangeInsideAMultiMonthSpanCompoundsEachPiece)
{
    CBeregning m = Model(1, 1, 1);
    m.m_arrRenter = {{D(2023, 3, 1), 2}};
    // Jan–Feb at 1 %: two whole months (f1 = f2 = 1); Mar–Apr at 2 %.
    const double dForventet = 1000 * (1.01 * 1.01 - 1) + 1000 * (1.02 * 1.02 - 1);
    EXPECT_NEAR(m.RenteMedRenteforloeb(D(2023, 1, 1), D(2023, 4, 30), 1000), dForventet, 1e-9);
}

TEST(RenteForPeriode, ExtremeInputsStayBoundedAndFinite)
{
    CBeregning m = Model(1, 4, 10000);
    m.SaetTerminsrente(10000);
    // 9 900 years of monthly compounding at 10 000 % overflows, but returns.
    const double dStor = m.RenteForPeriode(D(100, 1, 1), D(9999, 12, 31), 100, m.m_dTerminsrente);
    EXPECT_TRUE(std::isinf(dStor));
    // A zero rate over the same span earns nothing.
    EXPECT_EQ(m.RenteForPeriode(D(100, 1, 1), D(9999, 12, 31), 1e300, 0), 0);
    // Invalid dates (a corrupted file) are clamped by the calendar, not looped over.
    const CDato dtUgyldig(1e15, CDato::ugyldig);
    EXPECT_EQ(m.RenteForPeriode(D(2023, 1, 1), dtUgyldig, 100, 0), 0);
}

} // namespace
} // namespace beregning_test
