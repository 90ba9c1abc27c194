// ÅOP, total amount repayable and total cost of credit of a calculated loan.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/talformat.h"
#include "model/aop.h"
#include "model/ann.h"
#include "model/leasing.h"
#include "model/ser.h"

namespace aop_test {
namespace {

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

struct CLaanInput {
    double dRentesats = 6;      // percent a year
    bool bForud = false;
    double dStartgebyr = 0;
    double dGebyr = 0;          // per term
    double dKurstab = 0;
    double dBidragPromille = 0;
    CDato dtStart = D(2024, 1, 1);
    CDato dtFoersteTermin = D(2024, 1, 1);
};

// 100 000 kr. over 12 monthly terms, the payment solved.
CAnn Laan(const CLaanInput& in)
{
    CAnn m;
    m.m_dBeloeb = 100000;
    m.m_dRentesats = in.dRentesats;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 12;
    m.m_bForud = in.bForud;
    m.m_dStartgebyr = in.dStartgebyr;
    m.m_dGebyr = in.dGebyr;
    m.m_dKurstab = in.dKurstab;
    m.m_dBidragPromille = in.dBidragPromille;
    m.m_dtStart = in.dtStart;
    m.m_dtFoersteTermin = in.dtFoersteTermin;
    EXPECT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    return m;
}

// The reference: the rate X at which Σ amount × (1 + X)^−t is 0, by plain
// halving in long double, independent of the engine's search and its
// double arithmetic. Amounts the borrower pays are positive.
using Stroemme = std::vector<std::pair<long double, long double>>;   // (years, amount)

long double ReferenceAop(const Stroemme& arr)
{
    auto Nv = [&arr](long double x) {
        long double s = 0;
        for (auto [t, b] : arr) s += b * std::pow(1.0L + x, -t);
        return s;
    };
    long double lo = 0, hi = 100;
    for (int i = 0; i < 200; ++i) {
        long double mid = (lo + hi) / 2;
        (Nv(mid) > 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Rows paid on the 1st of the month after the start on the 1st of a month:
// row i falls exactly (i + 1) / 12 years after the start in arrears, i / 12
// prepaid, counted by hand rather than by the engine's date rule.
Stroemme StroemmePaaDenFoerste(const CBeregning& m, double dNetto)
{
    Stroemme arr{{0.0L, -static_cast<long double>(dNetto)}};
    for (size_t i = 0; i < m.m_arrTerminer.size(); ++i)
        arr.push_back({(i + (m.m_bForud ? 0 : 1)) / 12.0L, m.m_arrTerminer[i].Samlet()});
    return arr;
}

// The rows' totals as the schedule shows them, added up.
double Vist(double x) { return LaesBeloeb(FormatBeloeb(x)); }

double Sum(const CBeregning& m)
{
    double s = 0;
    for (const CTermin& t : m.m_arrTerminer) s += Vist(t.Samlet());
    return s;
}

// Whole months counted back from the flow, then days over the days of the
// complete year that ends on the last of them (366 when it holds a
// 29 February).
TEST(AarMellem, WholeMonthsCountedBackThenDaysOfTheYearBack)
{
    struct {
        CDato dtStart, dt;
        double dAar;
        const char* strTekst;
    } arrTilfaelde[] = {
        {D(2024, 1, 1), D(2024, 1, 1), 0, "0"},
        {D(2024, 1, 1), D(2024, 2, 1), 1.0 / 12, "1/12"},
        {D(2024, 1, 1), D(2025, 1, 1), 1, "12/12"},                  // a leap year is still 12 months
        {D(2024, 1, 15), D(2024, 2, 1), 17.0 / 365, "17/365"},       // the year back ends before 29/2
        // 1 March back one month is 1 February; the 17 days to 15 January are left.
        {D(2023, 1, 15), D(2023, 3, 1), 1.0 / 12 + 17.0 / 365, "1/12 + 17/365"},
        // The examples of the rules: the days end on 15 January, whose year
        // back holds 29 February 2012 only when it is 15 January 2013.
        {D(2012, 1, 12), D(2012, 2, 15), 1.0 / 12 + 3.0 / 365, "1/12 + 3/365"},
        {D(2013, 1, 12), D(2013, 2, 15), 1.0 / 12 + 3.0 / 366, "1/12 + 3/366"},
        {D(2024, 12, 31), D(2025, 2, 28), 2.0 / 12, "2/12"},
        // Leap days: the days end on 29 February or 1 March 2024, or on
        // 28 February 2025, whose year back starts on 28 February 2024.
        {D(2024, 2, 20), D(2024, 2, 29), 9.0 / 366, "9/366"},
        {D(2024, 2, 20), D(2024, 3, 1), 10.0 / 366, "10/366"},
        {D(2025, 2, 20), D(2025, 2, 28), 8.0 / 366, "8/366"},
        {D(2025, 2, 27), D(2025, 3, 1), 2.0 / 365, "2/365"},         // 1 March 2025: 2024-03-01 on
        // Counted from the last of the days, not from the payment: a payment
        // in March of a leap year whose days end on 5 February, and one
        // whose days end on 5 March.
        {D(2024, 1, 10), D(2028, 3, 5), 49.0 / 12 + 26.0 / 365, "49/12 + 26/365"},
        {D(2024, 2, 10), D(2024, 4, 5), 1.0 / 12 + 24.0 / 366, "1/12 + 24/366"},
        // Month ends count back to month ends.
        {D(2023, 1, 31), D(2023, 2, 28), 1.0 / 12, "1/12"},
        {D(2023, 1, 31), D(2023, 4, 30), 3.0 / 12, "3/12"},
        {D(2024, 2, 29), D(2025, 2, 28), 1, "12/12"},
        {D(2024, 1, 31), D(2024, 2, 29), 1.0 / 12, "1/12"},
        // 28 February back one month is 31 January, one day after the start.
        {D(2023, 1, 30), D(2023, 2, 28), 1.0 / 12 + 1.0 / 365, "1/12 + 1/365"},
        {D(2024, 1, 30), D(2024, 2, 28), 29.0 / 365, "29/365"},     // 29/2 comes after
        // The 31st of a month back to a shorter month is that month's end.
        {D(2023, 4, 30), D(2023, 5, 31), 1.0 / 12, "1/12"},
        // Before the start, counted as the same span the other way.
        {D(2024, 3, 10), D(2024, 3, 5), -5.0 / 366, "-(5/366)"},
        {D(2023, 3, 10), D(2023, 3, 5), -5.0 / 365, "-(5/365)"},
    };
    for (const auto& c : arrTilfaelde) {
        const std::string strNavn = c.dtStart.Format("%d/%m-%Y") + " → " + c.dt.Format("%d/%m-%Y");
        std::optional<double> t = AarMellem(c.dtStart, c.dt);
        ASSERT_TRUE(t) << strNavn;
        EXPECT_NEAR(*t, c.dAar, 1e-15) << strNavn;
        std::optional<CAarsbroek> b = AarsbroekMellem(c.dtStart, c.dt);
        ASSERT_TRUE(b) << strNavn;
        EXPECT_EQ(b->Tekst(), c.strTekst) << strNavn;
        EXPECT_EQ(b->Aar(), *t) << strNavn;
    }
    EXPECT_FALSE(AarMellem(D(2024, 1, 1), CDato(45000, CDato::ugyldig)));
    EXPECT_FALSE(AarMellem(D(2024, 1, 1), CDato(45000.5, CDato::gyldig)));
    EXPECT_FALSE(AarMellem(CDato(NAN, CDato::gyldig), D(2024, 1, 1)));
}

TEST(Aop, PlainMonthlyLoanIsTheMonthlyRateCompounded)
{
    // No fee, contribution or price loss, monthly terms from the 1st: in
    // arrears the ÅOP is (1 + r/12)^12 − 1. Prepaid, each term's interest
    // is paid in advance on the debt after the payment, a discount rate g
    // that costs g / (1 − g) a month: (1 − r/12)^−12 − 1. Only nearly, as
    // the payment is rounded to øre.
    for (double r : {6.0, 3.5, 12.0, 0.5}) {
        const double g = r / 1200;
        for (bool bForud : {false, true}) {
            CAop aop = BeregnAop(Laan({.dRentesats = r, .bForud = bForud}));
            ASSERT_TRUE(aop.m_dAop) << r << " " << bForud;
            EXPECT_NEAR(*aop.m_dAop, bForud ? std::pow(1 - g, -12) - 1 : std::pow(1 + g, 12) - 1, 5e-6)
                << r << " " << bForud;
        }
    }
    CAop aop = BeregnAop(Laan({}));
    EXPECT_EQ(AopTekst(aop), "6,2 %");
    EXPECT_FALSE(ErOverLoftet(aop));
}

TEST(Aop, FeesContributionAndPriceLossRaiseIt)
{
    const double dNominel = *BeregnAop(Laan({})).m_dAop;
    const std::optional<double> dAlle =
        BeregnAop(Laan({.dStartgebyr = 1000, .dGebyr = 25, .dKurstab = 500, .dBidragPromille = 0.5})).m_dAop;
    ASSERT_TRUE(dAlle);
    for (const CLaanInput& in : {CLaanInput{.dStartgebyr = 1000}, CLaanInput{.dGebyr = 25},
                                 CLaanInput{.dKurstab = 500}, CLaanInput{.dBidragPromille = 0.5}}) {
        std::optional<double> x = BeregnAop(Laan(in)).m_dAop;
        ASSERT_TRUE(x);
        EXPECT_GT(*x, dNominel + 1e-4) << in.dStartgebyr << " " << in.dGebyr << " " << in.dKurstab;
        EXPECT_GT(*dAlle, *x + 1e-4) << in.dStartgebyr << " " << in.dGebyr << " " << in.dKurstab;
    }
}

TEST(Aop, AgreesWithAnIndependentComputation)
{
    // Start fee and monthly fee, in arrears and prepaid, and the serial loan
    // with its own price loss (the one it inherits is set differently).
    for (bool bForud : {false, true}) {
        CAnn m = Laan({.bForud = bForud, .dStartgebyr = 1000, .dGebyr = 25});
        CAop aop = BeregnAop(m);
        ASSERT_TRUE(aop.m_dAop);
        EXPECT_NEAR(*aop.m_dAop, static_cast<double>(ReferenceAop(StroemmePaaDenFoerste(m, 100000))), 1e-10)
            << bForud;
        EXPECT_NEAR(*aop.m_dSamletTilbagebetaling, Sum(m), 1e-9);
        EXPECT_NEAR(*aop.m_dKreditomkostninger, Sum(m) - 100000, 1e-9);
    }

    CSer s;
    s.m_dBeloeb = 60000;
    s.m_nAntalTerminer = 24;
    s.m_dRentesats = 9;
    s.m_nRenteperiode = 4;
    s.m_nTermin = 1;
    s.m_bForud = false;
    s.m_dStartgebyr = 750;
    s.m_dGebyr = 15;
    s.m_dBidragPromille = 0.3;
    s.m_dtStart = s.m_dtFoersteTermin = D(2024, 3, 1);
    s.CAnn::m_dKurstab = 20000;
    s.m_dKurstab = 1200;
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    CAop aop = BeregnAop(s);
    ASSERT_TRUE(aop.m_dAop);
    EXPECT_NEAR(*aop.m_dAop, static_cast<double>(ReferenceAop(StroemmePaaDenFoerste(s, 60000 - 1200))), 1e-10);
    EXPECT_NEAR(*aop.m_dKreditomkostninger, Sum(s) - (60000 - 1200), 1e-9);
}

TEST(Aop, IrregularFirstTermCountsItsDays)
{
    // Start on 15 January, terms from 1 February, prepaid: the irregular row
    // is paid on the start date, row k ≥ 1 on the 1st of month k, that is
    // (k − 1) months and 17 days after the start.
    CAnn m = Laan({.bForud = true, .dStartgebyr = 400, .dGebyr = 10, .dKurstab = 300, .dBidragPromille = 0.4,
                   .dtStart = D(2024, 1, 15), .dtFoersteTermin = D(2024, 2, 1)});
    ASSERT_TRUE(m.m_arrTerminer[0].m_bSkaev);
    Stroemme arr{{0.0L, -(100000.0L - 300)}, {0.0L, m.m_arrTerminer[0].Samlet()}};
    for (size_t k = 1; k < m.m_arrTerminer.size(); ++k)
        arr.push_back({(k - 1) / 12.0L + 17.0L / 365, m.m_arrTerminer[k].Samlet()});
    std::optional<double> x = BeregnAop(m).m_dAop;
    ASSERT_TRUE(x);
    EXPECT_NEAR(*x, static_cast<double>(ReferenceAop(arr)), 1e-10);
}

// A schedule written by hand: amount received on 1 January 1994, payments
// in arrears on the day after each row's last day.
CAnn HaandlavetLaan(double dBeloeb, double dKurstab, const std::vector<std::pair<CDato, double>>& arrBetalinger)
{
    CAnn m;
    m.m_dBeloeb = dBeloeb;
    m.m_dKurstab = dKurstab;
    m.m_bForud = false;
    m.m_dtStart = D(1994, 1, 1);
    CDato dtFra = m.m_dtStart;
    for (auto [dtBetaling, dBeloebBetalt] : arrBetalinger) {
        CTermin t;
        t.m_dtFra = dtFra;
        t.m_dtTil = dtBetaling - 1;
        t.m_dYdelse = dBeloebBetalt;
        m.m_arrTerminer.push_back(t);
        dtFra = dtBetaling;
    }
    return m;
}

// A person adds the column "samlet ydelse" as the schedule shows it: the
// total repayable is that sum to the øre, not the sum of the fractions
// behind it (three rows of 100,004 show 100,00 each: 300,00, not 300,01).
TEST(Aop, TheTotalRepayableIsTheSumOfTheRowsAsShown)
{
    const struct {
        const char* szNavn;
        std::vector<std::pair<CDato, double>> arrBetalinger;
        double dSum;
    } tilfaelde[] = {
        {"fractions below half an øre", {{D(1994, 2, 1), 100.004}, {D(1994, 3, 1), 100.004}, {D(1994, 4, 1), 100.004}},
         300},
        {"fractions of half an øre or more",
         {{D(1994, 2, 1), 100.006}, {D(1994, 3, 1), 100.006}, {D(1994, 4, 1), 100.006}},
         300.03},
    };
    for (const auto& c : tilfaelde) {
        const CAop aop = BeregnAop(HaandlavetLaan(290, 0, c.arrBetalinger));
        ASSERT_TRUE(aop.m_dSamletTilbagebetaling) << c.szNavn;
        EXPECT_EQ(FormatBeloeb(*aop.m_dSamletTilbagebetaling), FormatBeloeb(c.dSum)) << c.szNavn;
        EXPECT_NEAR(*aop.m_dKreditomkostninger, c.dSum - 290, 1e-9) << c.szNavn;
    }
}

TEST(Aop, WorkedExamplesOfTheConsumerCreditRules)
{
    // The examples the European consumer-credit rules illustrate the formula
    // with. Their first two count 546 calendar days; with equal months
    // 1 January 1994 to 1 July 1995 is 1,5 years exactly, so the figures are
    // 1,2^(1/1,5) − 1 and (1200/950)^(1/1,5) − 1 rather than the calendar
    // basis's 12,96 %.
    struct {
        const char* strNavn;
        CAnn m;
        double dAop;
        const char* strTekst;
    } arrTilfaelde[] = {
        {"1200 after 1,5 years", HaandlavetLaan(1000, 0, {{D(1995, 7, 1), 1200}}), std::pow(1.2, 1 / 1.5) - 1,
         "12,9 %"},
        {"50 retained", HaandlavetLaan(1000, 50, {{D(1995, 7, 1), 1200}}), std::pow(1200.0 / 950, 1 / 1.5) - 1,
         "16,9 %"},
        {"600 after one and two years", HaandlavetLaan(1000, 0, {{D(1995, 1, 1), 600}, {D(1996, 1, 1), 600}}),
         // 1000 = 600 v + 600 v²; the rules print 0,1306623.
         1 / ((std::sqrt(600.0 * 600 + 4 * 600 * 1000) - 600) / 1200) - 1, "13,1 %"},
        {"272, 272, 544 after 3, 6, 12 months",
         HaandlavetLaan(1000, 0, {{D(1994, 4, 1), 272}, {D(1994, 7, 1), 272}, {D(1995, 1, 1), 544}}),
         static_cast<double>(ReferenceAop({{0, -1000}, {0.25L, 272}, {0.5L, 272}, {1, 544}})), "13,2 %"},
    };
    for (const auto& c : arrTilfaelde) {
        CAop aop = BeregnAop(c.m);
        ASSERT_TRUE(aop.m_dAop) << c.strNavn;
        EXPECT_NEAR(*aop.m_dAop, c.dAop, 5e-8) << c.strNavn;
        EXPECT_EQ(AopTekst(aop), c.strTekst) << c.strNavn;
    }
    // The figure the rules print for two yearly terms of 600, 13,06623 %,
    // cut after five decimals (13,0662386 %).
    std::optional<double> x = BeregnAop(arrTilfaelde[2].m).m_dAop;
    ASSERT_TRUE(x);
    EXPECT_EQ(std::floor(*x * 1e7) / 1e5, 13.06623);
}

TEST(Aop, DegenerateInputCannotBeDetermined)
{
    CAnn tom = Laan({});
    tom.m_arrTerminer.clear();

    CAnn alleOmkostninger = Laan({.dKurstab = 100000});    // nothing received

    // Payments lowered after the calculation: together more than the
    // amount, yet too little to repay it with interest.
    CAnn ikkeAfdraget = Laan({});
    for (CTermin& t : ikkeAfdraget.m_arrTerminer) t.m_dYdelse = 8400;
    ikkeAfdraget.GenberegnFra(0);


    CAnn ugyldigt = Laan({});
    ugyldigt.m_arrTerminer[3].m_dGebyr = NAN;

    CAnn ugyldigDato = Laan({});
    ugyldigDato.m_arrTerminer[5].m_dtTil = CDato(45000, CDato::ugyldig);

    // 1 000 % of the amount as a fee for one month's credit: the rate is far
    // past the search's bound.
    CAnn aager = HaandlavetLaan(1000, 0, {{D(1994, 2, 1), 11000}});

    struct {
        const char* strNavn;
        const CAnn& m;
        bool bSummer;
    } arrTilfaelde[] = {
        {"no schedule", tom, false},           {"nothing received", alleOmkostninger, true},
        {"debt left", ikkeAfdraget, false},
        {"a fee that is nan", ugyldigt, false}, {"an invalid date", ugyldigDato, true},
        {"beyond the bound", aager, true},
    };
    for (const auto& c : arrTilfaelde) {
        CAop aop = BeregnAop(c.m);
        EXPECT_TRUE(aop.m_bGaelder) << c.strNavn;
        EXPECT_FALSE(aop.m_dAop) << c.strNavn;
        EXPECT_EQ(AopTekst(aop), "kan ikke bestemmes") << c.strNavn;
        EXPECT_FALSE(ErOverLoftet(aop)) << c.strNavn;
        EXPECT_EQ(aop.m_dSamletTilbagebetaling.has_value(), c.bSummer) << c.strNavn;
        EXPECT_EQ(aop.m_dKreditomkostninger.has_value(), c.bSummer) << c.strNavn;
        if (c.bSummer) {
            EXPECT_TRUE(std::isfinite(*aop.m_dKreditomkostninger)) << c.strNavn;
        }
    }
    // Paying back exactly what was received costs 0 %.
    EXPECT_EQ(BeregnAop(HaandlavetLaan(1000, 0, {{D(1995, 1, 1), 1000}})).m_dAop, 0.0);
}

TEST(Aop, LeasesHaveNone)
{
    CLeasing l;
    l.m_dBeloeb = 100000;
    l.m_dRentesats = 6;
    l.m_nAntalTerminer = 36;
    l.m_dRestvaerdi = 20000;
    l.m_dtStart = l.m_dtFoersteTermin = D(2024, 1, 1);
    ASSERT_EQ(l.BeregnLeasing({}), Udfald::beregnet);
    CAop aop = BeregnAop(l);
    EXPECT_FALSE(aop.m_bGaelder);
    EXPECT_FALSE(aop.m_dAop);
    EXPECT_FALSE(aop.m_dSamletTilbagebetaling);
}

// The proof lists every flow the ÅOP uses with what it consists of; its
// discounted payments add up to the amount received, to the øre. Loans of
// every shape: fees, a start fee, a contribution, price loss, prepaid, an
// irregular first row whose days end across a 29 February, a serial loan.
TEST(AopBevis, FlowsAddUpToTheAmountReceived)
{
    CSer ser;
    ser.m_dBeloeb = 250000;
    ser.m_dRentesats = 5;
    ser.m_nRenteperiode = 4;
    ser.m_nTermin = 2;
    ser.m_nAntalTerminer = 40;
    ser.m_dStartgebyr = 2500;
    ser.m_dGebyr = 40;
    ser.CSer::m_dKurstab = 1500;
    ser.m_dtStart = ser.m_dtFoersteTermin = D(2024, 2, 29);
    ASSERT_EQ(ser.BeregnSerie(), Udfald::beregnet);
    struct {
        const char* strNavn;
        CAopBevis bevis;
        double dStartgebyr;
        double dKurstab;
    } arrTilfaelde[] = {
        {"plain", DanAopBevis(Laan({})), 0, 0},
        {"all costs", DanAopBevis(Laan({.dStartgebyr = 1000, .dGebyr = 25, .dKurstab = 500, .dBidragPromille = 0.5})),
         1000, 500},
        {"prepaid, irregular across 29/2",
         DanAopBevis(Laan({.bForud = true, .dStartgebyr = 400, .dGebyr = 10, .dBidragPromille = 0.4,
                           .dtStart = D(2024, 2, 15), .dtFoersteTermin = D(2024, 3, 1)})),
         400, 0},
        {"in arrears, irregular across 29/2",
         DanAopBevis(Laan({.dStartgebyr = 400, .dtStart = D(2024, 2, 15), .dtFoersteTermin = D(2024, 3, 1)})), 400,
         0},
        {"serial", DanAopBevis(ser), 2500, 1500},
    };
    for (const auto& c : arrTilfaelde) {
        const CAopBevis& b = c.bevis;
        ASSERT_TRUE(b.m_aop.m_dAop) << c.strNavn;
        ASSERT_GE(b.m_arrPoster.size(), 2u) << c.strNavn;
        const CAopPost& modtaget = b.m_arrPoster.front();
        EXPECT_TRUE(modtaget.m_bModtaget) << c.strNavn;
        EXPECT_EQ(modtaget.m_dBeloeb, modtaget.m_dLaan - modtaget.m_dKurstab) << c.strNavn;
        EXPECT_EQ(modtaget.m_dKurstab, c.dKurstab) << c.strNavn;
        EXPECT_EQ(b.m_dModtaget, modtaget.m_dBeloeb) << c.strNavn;
        EXPECT_EQ(modtaget.m_tid.Aar(), 0) << c.strNavn;

        // Each payment is its parts; all of them together are what the
        // borrower repays in all; each is discounted by its own time.
        double dSum = 0, dNutid = 0, dStartgebyr = 0;
        const double q = 1 + *b.m_aop.m_dAop;
        for (size_t k = 1; k < b.m_arrPoster.size(); ++k) {
            const CAopPost& p = b.m_arrPoster[k];
            EXPECT_FALSE(p.m_bModtaget) << c.strNavn << " " << k;
            EXPECT_NEAR(p.m_dBeloeb, p.m_dYdelse + p.m_dGebyr + p.m_dStartgebyr + p.m_dBidrag, 1e-9)
                << c.strNavn << " " << k;
            EXPECT_NEAR(p.m_dNutidsvaerdi, p.m_dBeloeb * std::pow(q, -p.m_tid.Aar()), 1e-9) << c.strNavn << " " << k;
            dSum += Vist(p.m_dBeloeb);
            dNutid += p.m_dNutidsvaerdi;
            dStartgebyr += p.m_dStartgebyr;
        }
        EXPECT_NEAR(dSum, *b.m_aop.m_dSamletTilbagebetaling, 1e-6) << c.strNavn;
        // The start fee once, on the first row.
        EXPECT_EQ(dStartgebyr, c.dStartgebyr) << c.strNavn;
        EXPECT_EQ(b.m_arrPoster[1].m_dStartgebyr, c.dStartgebyr) << c.strNavn;
        EXPECT_EQ(dNutid, b.m_dSumNutidsvaerdi) << c.strNavn;
        EXPECT_EQ(CTalFormat::Afrund(b.m_dSumNutidsvaerdi), CTalFormat::Afrund(b.m_dModtaget)) << c.strNavn;
    }
    // The irregular rows are paid on 1 March 2024 (in arrears) or on the
    // start date (prepaid); the later ones whole months after that. Their
    // days end on 1 March 2024, whose year back holds 29 February.
    const CAopBevis& bagud = arrTilfaelde[3].bevis;
    EXPECT_EQ(bagud.m_arrPoster[1].m_tid.Tekst(), "15/366");
    EXPECT_EQ(bagud.m_arrPoster[2].m_tid.Tekst(), "1/12 + 15/366");
    EXPECT_EQ(arrTilfaelde[2].bevis.m_arrPoster[1].m_tid.Tekst(), "0");
    EXPECT_EQ(arrTilfaelde[2].bevis.m_arrPoster[2].m_tid.Tekst(), "15/366");
    EXPECT_EQ(arrTilfaelde[0].bevis.m_arrPoster.size(), 13u);
    EXPECT_EQ(arrTilfaelde[0].bevis.m_arrPoster[12].m_tid.Tekst(), "12/12");
}

// Paying back less than was received costs a negative rate: 999 a year
// after 1 000 is −0,1 %; a mortgage bought above par likewise.
TEST(Aop, LessPaidBackThanReceivedIsANegativeRate)
{
    const CAop aop = BeregnAop(HaandlavetLaan(1000, 0, {{D(1995, 1, 1), 999}}));
    ASSERT_TRUE(aop.m_dAop);
    EXPECT_NEAR(*aop.m_dAop, -0.001, 1e-9);
    EXPECT_EQ(AopTekst(aop), "-0,1 %");
    // Two payments of 490 after one and two years: 1000 = 490 v + 490 v².
    const CAop to = BeregnAop(HaandlavetLaan(1000, 0, {{D(1995, 1, 1), 490}, {D(1996, 1, 1), 490}}));
    ASSERT_TRUE(to.m_dAop);
    const double v = 1 / (1 + *to.m_dAop);
    EXPECT_NEAR(490 * v + 490 * v * v, 1000, 1e-6);
    EXPECT_LT(*to.m_dAop, 0);
}

TEST(AopBevis, NoneWithoutAnAop)
{
    // Nothing received has no rate: the flows are listed, nothing is
    // discounted.
    CAnn kort = Laan({.dKurstab = 100000});
    const CAopBevis b = DanAopBevis(kort);
    EXPECT_FALSE(b.m_aop.m_dAop);
    EXPECT_EQ(b.m_arrPoster.size(), 13u);
    for (const CAopPost& p : b.m_arrPoster) EXPECT_EQ(p.m_dNutidsvaerdi, 0);
}

TEST(AopTekst, OneDecimalDanishAndTheCeiling)
{
    struct {
        double dAop;
        const char* strTekst;
        bool bOverLoftet;
    } arrTilfaelde[] = {
        {0.0616778, "6,2 %", false}, {0.06149, "6,1 %", false},     {0, "0,0 %", false},
        {0.35049, "35,0 %", false},  {0.35051, "35,1 %", true},     {0.41, "41,0 %", true},
        {12.3451, "1.234,5 %", true},
    };
    for (const auto& c : arrTilfaelde) {
        CAop aop;
        aop.m_dAop = c.dAop;
        EXPECT_EQ(AopTekst(aop), c.strTekst) << c.dAop;
        EXPECT_EQ(ErOverLoftet(aop), c.bOverLoftet) << c.dAop;
    }
}

} // namespace
} // namespace aop_test
