// Figures after tax: the tax value of a year's deductions by the user's
// brackets, per row and per calendar year, and the effective rate after tax.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/talformat.h"
#include "laanfixtur.h"
#include "model/aop.h"
#include "model/efterskat.h"
#include "model/kurs.h"
#include "model/ser.h"

namespace efterskat_test {
namespace {

// 1 005 329 kr. at 5 % a year over 30 years of quarterly terms in arrears,
// contribution 0,74 % a year: interest and contribution pass 50 000 kr. in
// the fourth quarter of the early years.
CAnn BoligLaan(CDato dtStart = CDato(2025, 1, 1))
{
    CAnn m;
    m.m_dBeloeb = 1005329;
    m.m_dRentesats = 5;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 2;
    m.m_nAntalTerminer = 120;
    m.m_bForud = false;
    m.m_dtStart = dtStart;
    m.m_dtFoersteTermin = dtStart;
    // 0,74 % a year spread over four quarters is 0,185 % a term, written here as 1,85 per mille.
    m.m_dBidragPromille = 1.85;
    // At kurs 99,47 the amount comes to 1 005 329 × 0,9947 ≈ 1 000 000,76.
    m.m_kurs.m_dKurs = 99.47;
    // This is an EXPECT and not an ASSERT because gtest's ASSERT macros only work in functions
    // returning void, so a failed calculation is reported and the loan is still returned.
    EXPECT_EQ(BeregnMedKurs(m), Udfald::beregnet);
    return m;
}

// Each step is {lower bound of the year's deduction, percent}. For example, 25 000 in the
// three-step table below is taxed 40 % on the first 10 000, 30 % on the next 10 000 and 10 % on
// the last 5 000.
CSkattetabel Tabel(std::initializer_list<CSkattetrin> trin) { return CSkattetabel{trin}; }

TEST(EfterSkat, TaxValueOfAYearsDeductionFillsTheBracketsInOrder)
{
    // The standard table is 33 % up to 50 000 kr. and 25 % above, so 60 000 gives 16 500 + 2 500 =
    // 19 000.
    const CSkattetabel standard = StandardSkattetabel();
    // A deduction exactly at a bound, 10 000, stays wholly in the lower step and gives 4 000.
    const CSkattetabel tre = Tabel({{0, 40}, {10000, 30}, {20000, 10}});
    const struct {
        const CSkattetabel* pTabel;
        double dFradrag, dVaerdi;
    } tilfaelde[] = {
        {&standard, 0, 0},
        {&standard, 30000, 0.33 * 30000},
        {&standard, 50000, 0.33 * 50000},
        {&standard, 60000, 0.33 * 50000 + 0.25 * 10000},
        {&standard, -1000, -0.33 * 1000},   // negative interest is taxed at the first rate
        {&tre, 25000, 0.4 * 10000 + 0.3 * 10000 + 0.1 * 5000},
        {&tre, 10000, 4000},
    };
    // The message gives the table in its text form, so a failing case shows which table was used.
    for (const auto& c : tilfaelde)
        EXPECT_NEAR(Skattevaerdi(*c.pTabel, c.dFradrag), c.dVaerdi, 1e-9)
            << SkattetabelTekst(*c.pTabel) << ", fradrag " << c.dFradrag;
}

TEST(EfterSkat, YearsSumTheirRowsAndTotalsAreThePreTaxTotalsLessTheTaxValues)
{
    const CSkattetabel tabel = StandardSkattetabel();
    // The checks must hold for a start on 1 January and for a start on 15 February alike.
    for (CDato dtStart : {CDato(2025, 1, 1), CDato(2025, 2, 15)}) {
        const CAnn m = BoligLaan(dtStart);
        const CEfterSkat e = BeregnEfterSkat(m, tabel);
        // There is one after-tax row per schedule row, in the same order, and later tests index
        // both arrays with the same i.
        ASSERT_EQ(e.m_arrRaekker.size(), m.m_arrTerminer.size());

        // The test's own grouping of the rows by the year of their last day.
        std::map<int, double> fradrag, betalt;
        double dBetaltIAlt = 0;
        for (const CTermin& t : m.m_arrTerminer) {
            // A row counts in the calendar year of its last day, and its deduction is interest
            // plus contribution, without principal.
            fradrag[t.m_dtTil.Aar()] += t.m_dRente + t.m_dBidrag;
            betalt[t.m_dtTil.Aar()] += t.Samlet();
            // What was paid in all is the rows' totals as shown, added up.
            dBetaltIAlt += LaesBeloeb(FormatBeloeb(t.Samlet()));
        }
        // There is exactly one year entry per calendar year in which a row ends.
        ASSERT_EQ(e.m_arrAar.size(), fradrag.size());
        double dVaerdiIAlt = 0;
        for (const CEfterSkatAar& a : e.m_arrAar) {
            const double dFradrag = fradrag[a.m_nAar];
            // The brackets apply to each year's deduction afresh, so a year with 64 000 gives 16
            // 500 + 0,25 × 14 000 = 20 000.
            const double dVaerdi = dFradrag <= 50000 ? 0.33 * dFradrag : 0.33 * 50000 + 0.25 * (dFradrag - 50000);
            EXPECT_NEAR(a.m_dFradrag, dFradrag, 1e-6) << a.m_nAar;
            EXPECT_NEAR(a.m_dSkattevaerdi, dVaerdi, 1e-6) << a.m_nAar;
            // Year figures are checked against the rows' unrounded totals, while the overall total
            // below is checked against the rounded ones.
            EXPECT_NEAR(a.m_dBetaltEfterSkat, betalt[a.m_nAar] - dVaerdi, 1e-6) << a.m_nAar;
            dVaerdiIAlt += dVaerdi;
        }
        EXPECT_NEAR(e.m_dBetalt, dBetaltIAlt, 1e-6);
        EXPECT_NEAR(e.m_dSkattevaerdi, dVaerdiIAlt, 1e-6);
        EXPECT_NEAR(e.m_dBetaltEfterSkat, dBetaltIAlt - dVaerdiIAlt, 1e-6);

        // Each year's rows share out its tax value exactly.
        std::map<int, double> vaerdiPrAar;
        // Every row's after-tax amount is its own payment less its share of the year's tax value.
        for (const CEfterSkatRaekke& r : e.m_arrRaekker) {
            vaerdiPrAar[r.m_nAar] += r.m_dSkattevaerdi;
            EXPECT_NEAR(r.m_dBetaltEfterSkat, r.m_dBetalt - r.m_dSkattevaerdi, 1e-9);
        }
        for (const CEfterSkatAar& a : e.m_arrAar) EXPECT_NEAR(vaerdiPrAar[a.m_nAar], a.m_dSkattevaerdi, 1e-6) << a.m_nAar;
    }
}

TEST(EfterSkat, RowThatPassesTheFirstBracketSplitsAtIt)
{
    const CAnn m = BoligLaan();
    const CEfterSkat e = BeregnEfterSkat(m, StandardSkattetabel());
    // 2025: four quarters of about 12 500 kr. interest and 1 860 kr.
    // contribution; the fourth passes 50 000 kr.
    double dFoer = 0;
    // With a start on 1 January 2025 the first four rows are the quarters of 2025.
    for (size_t i = 0; i < 4; ++i) {
        const CTermin& t = m.m_arrTerminer[i];
        const double dFradrag = t.m_dRente + t.m_dBidrag;
        // This is the part of this row still below 50 000. With about 43 080 deducted in the three
        // earlier quarters and 14 360 in this one, 6 920 is taxed at 33 % and the other 7 440 at
        // 25 %; fmax keeps it at zero once the bracket is full.
        const double dUnder = std::fmax(0, std::fmin(dFradrag, 50000 - dFoer));
        const double dVaerdi = 0.33 * dUnder + 0.25 * (dFradrag - dUnder);
        EXPECT_NEAR(e.m_arrRaekker[i].m_dSkattevaerdi, dVaerdi, 1e-6) << "række " << i;
        // This confirms the fourth row really straddles the bound, so the split itself is tested
        // and not just one of the rates.
        if (i == 3) {
            EXPECT_LT(dFoer, 50000);
            EXPECT_GT(dFoer + dFradrag, 50000);
        }
        dFoer += dFradrag;
    }
}

TEST(EfterSkat, EffectiveRateAfterTaxDiscountsThePaymentsAfterTaxToTheProceeds)
{
    const struct {
        CSkattetabel tabel;
        bool bLigAop;
    } tilfaelde[] = {
        {StandardSkattetabel(), false},
        {Tabel({{0, 25}}), false},
        {Tabel({{0, 0}}), true},   // no tax value: the rate is the ÅOP
    };
    for (const auto& c : tilfaelde) {
        const CAnn m = BoligLaan();
        const CEfterSkat e = BeregnEfterSkat(m, c.tabel);
        // m_dEffektivRente is optional, and empty means no rate was found.
        ASSERT_TRUE(e.m_dEffektivRente) << SkattetabelTekst(c.tabel);
        // The proceeds are the amount less the price loss, the sum that the discounted after-tax
        // payments must equal.
        EXPECT_NEAR(e.m_dProvenu, m.m_dBeloeb - m.m_dKurstab, 1e-9);
        long double dNutid = 0;
        for (size_t i = 0; i < m.m_arrTerminer.size(); ++i) {
            // Each payment is taken as made on the day after its row's last day, counted in years
            // from the start. AarMellem may return nothing.
            const std::optional<double> dTid = AarMellem(m.m_dtStart, m.m_arrTerminer[i].m_dtTil + 1);
            ASSERT_TRUE(dTid);
            // This adds the present value of each after-tax payment at the effective annual rate,
            // summed in long double.
            dNutid += e.m_arrRaekker[i].m_dBetaltEfterSkat * std::pow(1.0L + *e.m_dEffektivRente, -static_cast<long double>(*dTid));
        }
        EXPECT_NEAR(static_cast<double>(dNutid), e.m_dProvenu, 0.01) << SkattetabelTekst(c.tabel);
        const CAop aop = BeregnAop(m);
        ASSERT_TRUE(aop.m_dAop);
        // With a zero tax table the after-tax payments are the pre-tax ones, so the rate must
        // match the ÅOP. With tax it must lie more than half a percentage point (0,005) below it.
        if (c.bLigAop) EXPECT_NEAR(*e.m_dEffektivRente, *aop.m_dAop, 1e-9);
        else EXPECT_LT(*e.m_dEffektivRente, *aop.m_dAop - 0.005) << SkattetabelTekst(c.tabel);
    }
    // Without a schedule there is nothing to discount.
    CAnn tom;
    // A default loan has no rows, so no rate can be found and the optional stays empty.
    EXPECT_FALSE(BeregnEfterSkat(tom, StandardSkattetabel()).m_dEffektivRente);
}

TEST(EfterSkat, SerialLoanCountsItsOwnPriceLoss)
{
    CSer m;
    // Assigning through the base reference copies the computed annuity into the CAnn part of the
    // serial loan.
    static_cast<CAnn&>(m) = BoligLaan();
    m.m_dTerminsafdrag = 0;
    // Clearing the rows and the per-term principal leaves BeregnMedKurs to build the serial
    // schedule itself.
    m.m_arrTerminer.clear();
    // This sets the wanted proceeds to 1 000 000, and the result is checked below to reach at
    // least that.
    m.m_kurs.m_dProvenu = 1000000;
    ASSERT_EQ(BeregnMedKurs(m), Udfald::beregnet);
    const CEfterSkat e = BeregnEfterSkat(m, StandardSkattetabel());
    // CSer has its own m_dKurstab beside the one in CAnn, and the proceeds must use the serial
    // loan's.
    EXPECT_NEAR(e.m_dProvenu, m.m_dBeloeb - m.CSer::m_dKurstab, 1e-9);
    EXPECT_GE(e.m_dProvenu, 1000000);
    EXPECT_TRUE(e.m_dEffektivRente);
}

TEST(Skattetabel, TextReadsBackAndBadTablesAreRefused)
{
    const struct {
        const char* szTekst;
        bool bGyldig;
    } tilfaelde[] = {
        {"33:50000,25", true}, {"25", true},         {"40:10000,30:20000,10", true}, {"33.5:50000.5,25", true},
        {"", false},           {"33,25", false},     {"33:50000", false},            {"33:50000,25:40000,20", false},
        {"101", false},        {"-1", false},        {"33:0,25", false},             {"33;50000,25", false},
        {"33:50000,25,", false}, {"33 :50000,25", false},
    };
    // Valid text is a rate followed by pairs of ":" bound and "," rate. Bounds must be positive
    // and rising, rates within 0 to 100, with no spaces, other separators or trailing comma. Valid
    // text must read back unchanged.
    for (const auto& c : tilfaelde) {
        const std::optional<CSkattetabel> t = LaesSkattetabel(c.szTekst);
        EXPECT_EQ(t.has_value(), c.bGyldig) << "\"" << c.szTekst << "\"";
        if (t) {
            EXPECT_EQ(SkattetabelTekst(*t), c.szTekst);
        }
    }
    // Reading the standard text gives a table equal to StandardSkattetabel().
    EXPECT_EQ(LaesSkattetabel("33:50000,25"), StandardSkattetabel());
    // KontrollerSkattetabel returns an empty message for a good table and some text for a bad one,
    // such as an empty table.
    EXPECT_NE(KontrollerSkattetabel(CSkattetabel{}), "");
    EXPECT_EQ(KontrollerSkattetabel(StandardSkattetabel()), "");
}

// 1 % over 120 monthly terms bought at kurs 105: 1 050 000 received,
// 1 034 337,14 paid after tax, so the rate after tax is negative
// (−0,2954 %); at kurs 110 the ÅOP is −0,89 %.
TEST(EfterSkat, LessPaidThanReceivedHasANegativeRate)
{
    CAnn m = NytLaan<CAnn>({.dBeloeb = 1000000, .nAntalTerminer = 120, .dRentesats = 1, .dtStart = CDato(2025, 1, 1)});
    // Bought above par, the loan pays out more than it borrows: 1 000 000 × 1,05 = 1 050 000.
    m.m_kurs.m_dKurs = 105;
    ASSERT_EQ(BeregnMedKurs(m), Udfald::beregnet);
    const CEfterSkat e = BeregnEfterSkat(m, StandardSkattetabel());
    EXPECT_NEAR(e.m_dProvenu, 1050000, 1e-6);
    EXPECT_NEAR(e.m_dBetaltEfterSkat, 1034337.14, 0.01);
    ASSERT_TRUE(e.m_dEffektivRente);
    // The rate is compared in percent, to within 0,00005 percentage points.
    EXPECT_NEAR(*e.m_dEffektivRente * 100, -0.2954, 5e-5);

    // At kurs 110 the proceeds are 1 100 000, enough to make the ÅOP negative too.
    m.m_kurs.m_dKurs = 110;
    ASSERT_EQ(BeregnMedKurs(m), Udfald::beregnet);
    const CAop aop = BeregnAop(m);
    ASSERT_TRUE(aop.m_dAop);
    EXPECT_NEAR(*aop.m_dAop * 100, -0.89, 0.005);
    // The text rounds to one decimal with a comma, so −0,89 % shows as -0,9 %.
    EXPECT_EQ(AopTekst(aop), "-0,9 %");
}

} // namespace
} // namespace efterskat_test
