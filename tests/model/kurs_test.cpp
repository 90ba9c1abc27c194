// Bond price, proceeds and principal; the contribution as a yearly rate; the
// calculation that sets the principal from the proceeds and the price loss
// from the principal.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/talformat.h"
#include "model/aop.h"
#include "model/felter.h"
#include "model/kurs.h"
#include "model/ser.h"

namespace kurs_test {
namespace {

// Builds price data with every omitted field left at zero; leaving dProvenu at 0 means no proceeds
// are asked for, so the principal given is kept, as the second half of the calculation test shows.
CKurs Kurs(double dKurs, double dSkaering = 0, double dKurtage = 0, double dEtablering = 0, double dTinglysning = 0,
           double dProvenu = 0)
{
    CKurs k;
    k.m_dKurs = dKurs;
    k.m_dKursskaering = dSkaering;
    k.m_dKurtage = dKurtage;
    k.m_dEtableringsgebyr = dEtablering;
    k.m_dTinglysning = dTinglysning;
    k.m_dProvenu = dProvenu;
    return k;
}

// What the bonds of a principal pay out, in the test's own long double.
long double Udbetalt(const CKurs& k, long double dHovedstol)
{
    // The price less the cut, both in percent of the principal, then less the brokerage in percent
    // of that, then less both fixed costs. At 99.47 with no costs, 1 005 329 kr. gives 1 005 329 ×
    // 0.9947 = 1 000 000.7563.
    return dHovedstol * (k.m_dKurs - k.m_dKursskaering) / 100.0L * (1.0L - k.m_dKurtage / 100.0L) - k.m_dEtableringsgebyr
        - k.m_dTinglysning;
}

// Rounds half up to whole øre by adding half and taking the floor, so 1 000 000.7563 becomes 1 000
// 000.76.
long double Oere(long double x) { return std::floor(x * 100 + 0.5L) / 100; }

// The loan of the worked case: 5 % a year, quarterly terms in arrears over
// 30 years, contribution 0,74 % a year.
CAnn BoligLaan()
{
    // Quarterly terms (code 2), so 120 terms cover 30 years at 5 / 4 = 1.25 % a term. The first
    // term falls on the start date.
    CAnn m;
    m.m_dRentesats = 5;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 2;
    m.m_nAntalTerminer = 120;
    m.m_bForud = false;
    m.m_dtStart = CDato(2025, 1, 1);
    m.m_dtFoersteTermin = CDato(2025, 1, 1);
    // 0.74 % a year is 7.4 per mille a year, which over four quarters is 1.85 per mille a term.
    m.m_dBidragPromille = BidragPromilleForSats(0.74, m.m_nTermin);
    return m;
}

// For each price case, the whole-krone principal must reach the proceeds, while one krone less
// must not.
TEST(Kurs, ProvenuGivesTheSmallestWholePrincipalThatReachesItAndComesBack)
{
    const struct {
        CKurs k;
        double dProvenu;
    } tilfaelde[] = {
        {Kurs(99.47), 1000000},
        {Kurs(98.5, 0.2), 2500000},
        {Kurs(98.5, 0.2, 0.15), 2500000},
        {Kurs(100), 1000000},                      // at par the principal is the proceeds
        {Kurs(101.25, 0, 0, 4000, 1825), 750000},  // above par, fixed costs
        {Kurs(87.3, 0.5, 0.25, 3500, 13750.5), 1234567.89},
        {Kurs(199.99, 150, 0, 0, 0), 10000},
        {Kurs(0.01), 5},
        {Kurs(95.125, 0.125, 0.2, 0, 0), 0.01},
    };
    for (const auto& c : tilfaelde) {
        // An empty result counts as a failure for this case only; the loop goes on to the next
        // case.
        const std::optional<double> dA = HovedstolForProvenu(c.k, c.dProvenu);
        if (!dA) {
            ADD_FAILURE() << "kurs " << c.k.m_dKurs << " provenu " << c.dProvenu << ": ingen hovedstol";
            continue;
        }
        const std::optional<double> dUafrundet = UafrundetHovedstol(c.k, c.dProvenu);
        ASSERT_TRUE(dUafrundet);
        // The program's own proceeds decide; the test's long double
        // arithmetic may round a half øre the other way, never more.
        const double dTilbage = ProvenuForHovedstol(c.k, *dA);
        EXPECT_EQ(*dA, std::floor(*dA)) << "kurs " << c.k.m_dKurs << ": hovedstolen " << *dA << " er ikke hele kroner";
        // Checks the program's proceeds against the independent long double formula, allowing half
        // an øre plus a little slack for the rounding direction.
        EXPECT_NEAR(dTilbage, static_cast<double>(Udbetalt(c.k, *dA)), 0.005 + 1e-9) << "kurs " << c.k.m_dKurs;
        EXPECT_GE(dTilbage, c.dProvenu) << "kurs " << c.k.m_dKurs << " provenu " << c.dProvenu << " hovedstol " << *dA;
        // Proves minimality. At 99.47, 1 005 328 kr. yields 999 999.76, which is below 1 000 000,
        // so 1 005 329 is the smallest principal that reaches it.
        EXPECT_LT(ProvenuForHovedstol(c.k, *dA - 1), c.dProvenu)
            << "kurs " << c.k.m_dKurs << " provenu " << c.dProvenu << ": " << *dA - 1 << " kr. havde været nok";
        // The unrounded principal is the proceeds plus fixed costs, divided by what one krone pays
        // at the same price, cut and brokerage with no costs: 1 000 000 / 0.9947 = 1 005 328.24.
        EXPECT_NEAR(*dUafrundet, (c.dProvenu + c.k.FasteOmkostninger()) / Udbetalt(Kurs(c.k.m_dKurs, c.k.m_dKursskaering, c.k.m_dKurtage), 1),
                    1e-6 * *dUafrundet);
        // Back: the principal's proceeds are the proceeds asked for, up to
        // what one krone of principal raises.
        EXPECT_LT(dTilbage - c.dProvenu, KursFaktor(c.k) + 0.005) << "kurs " << c.k.m_dKurs;
    }
}

TEST(Kurs, WorkedCaseFirstTermMatchesTheAnnuityFormula)
{
    const CKurs k = Kurs(99.47);
    ASSERT_TRUE(UafrundetHovedstol(k, 1000000));
    EXPECT_NEAR(*UafrundetHovedstol(k, 1000000), 1005328.24, 0.005);
    // The unrounded 1 005 328.24 is raised to the next whole krone.
    EXPECT_EQ(HovedstolForProvenu(k, 1000000), 1005329);

    // First term of a 120-term annuity at 1,25 % a term: with the unrounded
    // principal to øre the figures a Danish lender's calculator shows, and
    // with the whole-kroner principal that the calculation uses.
    const struct {
        double dHovedstol;
        // A lender's figures agree with the formula only for the unrounded principal. The
        // whole-krone row is therefore checked against the formula alone.
        double dYdelse, dAfdrag, dRente, dBidrag;   // from the lender's figures; 0: none given
    } tilfaelde[] = {
        {1005328.24, 16219.46, 3652.86, 12566.60, 1859.86},
        {1005329, 0, 0, 0, 0},
    };
    for (const auto& c : tilfaelde) {
        CAnn m = BoligLaan();
        m.m_dBeloeb = c.dHovedstol;
        ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
        ASSERT_EQ(m.m_arrTerminer.size(), 120u);
        const long double r = 0.0125L;
        // The level annuity payment for 120 terms at rate r.
        const long double dYdelse = c.dHovedstol * r / (1 - std::pow(1 + r, -120.0L));
        const CTermin& t = m.m_arrTerminer.front();
        EXPECT_NEAR(t.m_dYdelse, Oere(dYdelse), 0.006) << c.dHovedstol;
        EXPECT_NEAR(t.m_dRente, Oere(c.dHovedstol * r), 0.006) << c.dHovedstol;
        // The contribution is 1.85 per mille of the principal: 1 005 328.24 × 0.00185 = 1 859.857,
        // which rounds to 1 859.86. The interest is 1 005 328.24 × 0.0125 = 12 566.60, and 16
        // 219.46 − 12 566.60 leaves 3 652.86 as repayment.
        EXPECT_NEAR(t.m_dBidrag, Oere(c.dHovedstol * 1.85L / 1000), 0.006) << c.dHovedstol;
        if (c.dYdelse != 0) {
            EXPECT_NEAR(t.m_dYdelse, c.dYdelse, 0.006);
            EXPECT_NEAR(t.m_dAfdrag, c.dAfdrag, 0.006);
            EXPECT_NEAR(t.m_dRente, c.dRente, 0.006);
            EXPECT_NEAR(t.m_dBidrag, c.dBidrag, 0.006);
        }
    }
}

TEST(Kurs, CalculationSetsPrincipalFromProceedsAndPriceLossFromPrincipal)
{
    CAnn m = BoligLaan();
    m.m_kurs = Kurs(99.47, 0, 0, 0, 0, 1000000);
    unsigned nLoest = 0;
    // With proceeds asked for, the principal is solved first and the payment then follows. Both
    // are reported as bits in nLoest.
    ASSERT_EQ(BeregnMedKurs(m, &nLoest), Udfald::beregnet);
    EXPECT_EQ(m.m_dBeloeb, 1005329);
    EXPECT_TRUE(nLoest & LOEST_BELOEB);
    EXPECT_TRUE(nLoest & LOEST_YDELSE);
    // The price loss is the principal less the proceeds rounded to øre: 1 005 329 − 1 000 000.76 =
    // 5 328.24.
    EXPECT_NEAR(m.m_dKurstab, 1005329 - static_cast<double>(Oere(1005329 * 0.9947L)), 1e-6);

    // The other way: a principal without proceeds asked for gives its own.
    CAnn b = BoligLaan();
    b.m_dBeloeb = 2000000;
    b.m_kurs = Kurs(98, 0.5, 0.1, 3500, 1825);
    ASSERT_EQ(BeregnMedKurs(b, &nLoest), Udfald::beregnet);
    EXPECT_EQ(b.m_dBeloeb, 2000000);
    EXPECT_FALSE(nLoest & LOEST_BELOEB);
    // With costs: 2 000 000 × 0.975 × 0.999 − 3 500 − 1 825 = 1 942 725, so the loss is 57 275.
    EXPECT_NEAR(b.m_dKurstab, 2000000 - static_cast<double>(Oere(Udbetalt(b.m_kurs, 2000000))), 1e-6);
}

TEST(Kurs, SerialLoanKeepsPriceLossInItsOwnMember)
{
    CSer m;
    // Only the base part is assigned, so the members of CSer keep their defaults.
    static_cast<CAnn&>(m) = BoligLaan();
    m.m_kurs = Kurs(97.5, 0, 0, 2000, 0, 500000);
    ASSERT_EQ(BeregnMedKurs(m), Udfald::beregnet);
    const double dHovedstol = m.m_dBeloeb;
    EXPECT_EQ(dHovedstol, *HovedstolForProvenu(m.m_kurs, 500000));
    EXPECT_NEAR(m.CSer::m_dKurstab, dHovedstol - ProvenuForHovedstol(m.m_kurs, dHovedstol), 1e-9);
    // The loss is written to the member of CSer, and the base class member of the same name stays
    // 0.
    EXPECT_EQ(m.CAnn::m_dKurstab, 0);
    // A serial loan repays the principal in equal parts, one 120th a term, rounded to øre.
    EXPECT_NEAR(m.m_arrTerminer.front().m_dAfdrag, CTalFormat::Afrund(dHovedstol / 120), 0.005);
}

TEST(Kurs, AopCountsWhatTheBorrowerReceives)
{
    // The ÅOP is the rate that discounts the payments to the proceeds the
    // borrower actually receives, worked out here from the price data.
    const CKurs kurser[] = {Kurs(99.47, 0, 0, 0, 0, 1000000), Kurs(96.2, 0.3, 0.2, 4000, 1825, 1000000),
                            Kurs(103, 0, 0, 0, 0, 1000000)};
    for (const CKurs& k : kurser) {
        CAnn m = BoligLaan();
        m.m_kurs = k;
        ASSERT_EQ(BeregnMedKurs(m), Udfald::beregnet);
        const CAop aop = BeregnAop(m);
        ASSERT_TRUE(aop.m_dAop) << "kurs " << k.m_dKurs;
        const long double dModtaget = Oere(Udbetalt(k, m.m_dBeloeb));
        long double dNutid = 0;
        for (const CTermin& t : m.m_arrTerminer) {
            // Time is counted in years from the start to the day after each term's last day.
            const std::optional<double> dTid = AarMellem(m.m_dtStart, t.m_dtTil + 1);
            ASSERT_TRUE(dTid);
            // Each term's total payment is discounted at the solved ÅOP. The sum should come back
            // to the rounded proceeds paid out.
            dNutid += t.Samlet() * std::pow(1.0L + *aop.m_dAop, -static_cast<long double>(*dTid));
        }
        EXPECT_NEAR(static_cast<double>(dNutid), static_cast<double>(dModtaget), 0.01) << "kurs " << k.m_dKurs;
        // A whole-krone principal never pays out less than the proceeds asked for.
        EXPECT_GE(dModtaget, 1000000) << "kurs " << k.m_dKurs;
    }
}

TEST(Kurs, BadPriceDataAreRefusedNamingTheFieldAndChangeNothing)
{
    const struct {
        CKurs k;
        double dBeloeb;
        const char* szNoegle;
        const char* szNavn;
    } tilfaelde[] = {
        {Kurs(0, 0, 0, 0, 0, 1000000), 0, "kurs", "\"Kurs\""},
        {Kurs(-98, 0, 0, 0, 0, 1000000), 0, "kurs", "\"Kurs\""},
        {Kurs(200.01, 0, 0, 0, 0, 1000000), 0, "kurs", "\"Kurs\""},
        {Kurs(0, 0, 0, 4000), 1000000, "kurs", "\"Kurs\""},
        {Kurs(98, 98), 1000000, "kursskaering", "\"Kursskæring\""},
        {Kurs(98, 120, 0, 0, 0, 1000000), 0, "kursskaering", "\"Kursskæring\""},
        {Kurs(98, -1), 1000000, "kursskaering", "\"Kursskæring\""},
        {Kurs(98, 0, 100), 1000000, "kurtage", "\"Kurtage i %\""},
        {Kurs(98, 0, -0.1), 1000000, "kurtage", "\"Kurtage i %\""},
        {Kurs(98, 0, 0, 600000, 0, 500000), 0, "etableringsgebyr", "\"Etableringsgebyr\""},
        {Kurs(98, 0, 0, 300000, 200000, 500000), 0, "tinglysning", "\"Tinglysning\""},
        {Kurs(98, 0, 0, 0, 1825, 1000), 0, "tinglysning", "\"Tinglysning\""},
        {Kurs(98, 0, 0, 1000, 0), 1000, "etableringsgebyr", "\"Etableringsgebyr\""},
        {Kurs(98, 0, 0, -5), 1000000, "etableringsgebyr", "\"Etableringsgebyr\""},
        {Kurs(98, 0, 0, 0, 0, -1), 1000000, "provenu", "\"Ønsket provenu\""},
    };
    // Each case must be refused under its own key, with the field's display name in the message.
    // The calculation must then fail with ugyldigtResultat and leave the principal, the loss and
    // the empty schedule as they were.
    for (const auto& c : tilfaelde) {
        CAnn m = BoligLaan();
        m.m_dBeloeb = c.dBeloeb;
        m.m_kurs = c.k;
        // Cases without proceeds carry a principal instead. For example, 1 000 kr. at 98 with a 1
        // 000 kr. fee pays 980 − 1 000, which is below zero.
        const std::optional<SAfvisning> a = AfvisKontrakt(m, AnnuitetsFelter());
        if (!a) {
            ADD_FAILURE() << c.szNoegle << ": kurs " << c.k.m_dKurs << " blev ikke afvist";
            continue;
        }
        EXPECT_EQ(a->m_strNoegle, c.szNoegle) << a->m_strBesked;
        EXPECT_NE(a->m_strBesked.find(c.szNavn), std::string::npos) << a->m_strBesked;
        const CAnn foer = m;
        EXPECT_EQ(BeregnMedKurs(m), Udfald::ugyldigtResultat) << c.szNoegle;
        EXPECT_EQ(m.m_dBeloeb, foer.m_dBeloeb);
        EXPECT_EQ(m.m_dKurstab, foer.m_dKurstab);
        EXPECT_TRUE(m.m_arrTerminer.empty());
    }
    // The limits themselves may stand.
    CAnn m = BoligLaan();
    // The price limit 200 is allowed while 200.01 is not. A cut just under the price and brokerage
    // just under 100 % are also accepted.
    m.m_kurs = Kurs(200, 199.99, 99.9, 0, 0, 1);
    EXPECT_FALSE(AfvisKurs(m));
}

TEST(Kurs, FailedCalculationLeavesThePrincipalAsItWas)
{
    CAnn m = BoligLaan();
    // With both the term count and the payment unknown, the calculation reports
    // manglerOplysninger. The principal is not set from the proceeds.
    m.m_nAntalTerminer = 0;     // two unknowns: term count and payment
    m.m_dBeloeb = 0;
    m.m_kurs = Kurs(99.47, 0, 0, 0, 0, 1000000);
    EXPECT_EQ(BeregnMedKurs(m), Udfald::manglerOplysninger);
    EXPECT_EQ(m.m_dBeloeb, 0);
    EXPECT_EQ(m.m_dKurstab, 0);
}

// Each case checks both directions: yearly percent to per mille a term, and back again.
TEST(Bidragssats, YearlyRateAndPerTermPerMilleAgreeForEachTermLength)
{
    const struct {
        double dSatsAar;
        int nTermin;
        double dPromille;
    } tilfaelde[] = {
        {0.74, 2, 1.85},   // quarterly
        {0.74, 1, 0.74 * 10 / 12},
        {0.74, 3, 3.7},    // half-yearly
        {0.74, 4, 7.4},    // yearly
        {1.2, 2, 3},
        {0, 2, 0},
    };
    for (const auto& c : tilfaelde) {
        // Per mille a term is the yearly percent × 10 divided by the terms per year. Monthly, 0.74
        // gives 7.4 / 12.
        EXPECT_NEAR(BidragPromilleForSats(c.dSatsAar, c.nTermin), c.dPromille, 1e-12)
            << c.dSatsAar << " % p.a., termin " << c.nTermin;
        EXPECT_NEAR(BidragssatsAar(c.dPromille, c.nTermin), c.dSatsAar, 1e-12)
            << c.dPromille << " promille, termin " << c.nTermin;
    }
}

} // namespace
} // namespace kurs_test
