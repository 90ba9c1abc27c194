// The rate searches on contracts where the secant alone gives up: long
// yearly loans, high rates, very long schedules. Each rate is checked
// against a reference found in long double by bisection, and against the
// payment it has to reproduce.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "model/ann.h"
#include "model/rentesoegning.h"

namespace {

// The period rate at which n payments P repay A down to S, in long double:
// in arrears the end debt rises with the rate, prepaid the amount the
// payments repay falls with it; bisection to 1e-15 on [0, 10] per term in
// arrears, on [0, 1] prepaid (the interest in advance stays below the debt).
long double Referencerente(double A, double P, int n, double S, bool bForud)
{
    auto f = [&](long double r) {
        long double v = bForud ? S : A;
        for (int k = 0; k < n; ++k) v = bForud ? v + (P - v * r) : v - (P - v * r);
        return bForud ? A - v : v - S;   // rises with r
    };
    long double lo = 0, hi = bForud ? 1 : 10;
    while (hi - lo > 1e-15L) {
        const long double m = (lo + hi) / 2;
        (f(m) > 0 ? hi : lo) = m;
    }
    return (lo + hi) / 2;
}

struct CKontrakt {
    const char* szNavn;
    double A;
    int n;
    int nTermin;       // code: 1 month, 2 quarter, 3 half-year, 4 year
    double R;          // percent a year: the rate that gives the payment
    bool bForud;
    double P = 0;      // 0: the payment the rate gives, rounded to øre
};

CAnn Laan(const CKontrakt& k)
{
    CAnn m;
    m.m_dBeloeb = k.A;
    m.m_nAntalTerminer = k.n;
    m.m_nTermin = k.nTermin;
    m.m_nRenteperiode = 4;
    m.m_dRentesats = k.R;
    m.m_bForud = k.bForud;
    m.m_dtStart = CDato(2024, 1, 1);
    m.m_dtFoersteTermin = CDato(2024, 1, 1);
    m.m_dYdelse = k.P;
    if (k.P == 0) {
        EXPECT_TRUE(m.BeregnYdelse()) << k.szNavn;
    }
    m.m_dRentesats = 0;
    return m;
}

double Terminsrente(const CBeregning& m, double R)
{
    CBeregning k = m;
    k.SaetTerminsrente(R);
    return k.m_dTerminsrente;
}

// Loans the secant started at 10 % and 15 % per term cannot solve: its new
// point falls below 0, is lifted to 0, and the next slope is 0/0.
const CKontrakt g_arrSekantenGiverOp[] = {
    {"1 000 000 over 30 år til 18 %", 1000000, 30, 4, 18, false, 181264.31},
    {"30 år til 25 %", 250000, 30, 4, 25, false},
    {"60 år til 13,5 %", 1000000, 60, 4, 13.5, false},
    {"60 år til 13,5 %, forud", 1000000, 60, 4, 13.5, true},
    {"100 % om året over 360 måneder", 500000, 360, 1, 100, false},
    {"100 % om året over 360 måneder, forud", 500000, 360, 1, 100, true},
    {"480 kvartaler til 15 %", 2000000, 480, 2, 15, false},
    {"900 måneder til 5 %", 3000000, 900, 1, 5, false},
    {"1 200 måneder til 5 %", 3000000, 1200, 1, 5, false},
    {"1 200 måneder til 5 %, forud", 3000000, 1200, 1, 5, true},
    // Near the root the end debt jumps by some 100 kr. from one double to
    // the next: no rate meets the cents test, the closest double is it.
    {"416 halvår, 11 396 til 908,62", 11396, 416, 3, 0, false, 908.62},
    {"1e300 over 12 måneder", 1e300, 12, 1, 0, false, 1e299},
    {"6 000 måneder, 1 000 000 til 1 000", 1000000, 6000, 1, 0, false, 1000},
};

TEST(Rentesoegning, SekantensOpgivneLaanFaarDenRenteBetalingenGiver)
{
    for (const CKontrakt& k : g_arrSekantenGiverOp) {
        CAnn m = Laan(k);
        const double P = m.m_dYdelse;
        ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet) << k.szNavn;
        const long double r = Referencerente(k.A, P, k.n, 0, k.bForud);
        const double i = Terminsrente(m, m.m_dRentesats);
        EXPECT_NEAR(i, static_cast<double>(r), 1e-8 * static_cast<double>(r)) << k.szNavn;
        // The rate found gives back the payment, to the øre, where a double can.
        if (k.A < 1e15) {
            CAnn y = m;
            y.m_dYdelse = 0;
            ASSERT_TRUE(y.BeregnYdelse()) << k.szNavn;
            EXPECT_NEAR(y.m_dYdelse, P, 0.0100001) << k.szNavn;
        }
        EXPECT_EQ(m.m_arrTerminer.size(), static_cast<size_t>(k.n)) << k.szNavn;
    }
    CAnn m = Laan(g_arrSekantenGiverOp[0]);
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_EQ(CTalFormat().FormatRentesats(m.m_dRentesats), "18,00");
}

TEST(Rentesoegning, RestvaerdiSoegesMedSammeGaranti)
{
    // A lease-like end value, in arrears and prepaid, over 600 months at
    // 60 % a year: the secant's points overflow, the bracket finds it.
    for (bool bForud : {false, true}) {
        CAnn m = Laan({"restværdi", 500000, 600, 1, 60, bForud});
        m.m_dRestvaerdi = 100000;
        m.m_dRentesats = 60;
        ASSERT_TRUE(m.BeregnYdelse());
        m.m_dRentesats = 0;
        const double P = m.m_dYdelse;
        ASSERT_TRUE(m.BeregnRentesats()) << bForud;
        const long double r = Referencerente(500000, P, 600, 100000, bForud);
        EXPECT_NEAR(Terminsrente(m, m.m_dRentesats), static_cast<double>(r), 1e-8 * static_cast<double>(r)) << bForud;
    }
}

// Where the secant gives up, the rate is not found only where no rate from 0
// up to 1 000 % per term (in arrears) or below 100 % (prepaid) brings the
// debt to its end value; the model's rate is then as it was.
TEST(Rentesoegning, IngenRenteIndenForGraensenGiverIkkeFundet)
{
    struct {
        const char* szNavn;
        double A, P;
        int n;
        bool bForud;
    } const arr[] = {
        {"negativt beløb", -100000, 1000, 12, false},
        {"negativt beløb, forud", -100000, 1000, 12, true},
    };
    for (const auto& c : arr) {
        CAnn m = Laan({c.szNavn, c.A, c.n, 1, 0, c.bForud, c.P});
        m.m_dRentesats = 7;
        EXPECT_FALSE(m.BeregnRentesats()) << c.szNavn;
        EXPECT_EQ(m.m_dRentesats, 7) << c.szNavn;
    }
}

// The secant's answer, where it settles, is the one the search gives; the
// bracket only takes over where it gave up.
TEST(Rentesoegning, SekantensSvarBeholdesHvorDenFinderRenten)
{
    CAnn m = Laan({"100 000 over 12 måneder", 100000, 12, 1, 0, false, 8606.64});
    const CTerminsrentesoegning s = SoegTerminsrente(m);
    ASSERT_TRUE(s.m_bFundet);
    EXPECT_FALSE(s.m_bInterval);
    EXPECT_LT(s.m_nSekantGennemloeb, 10);

    const CTerminsrentesoegning t = SoegTerminsrente(Laan(g_arrSekantenGiverOp[0]));
    ASSERT_TRUE(t.m_bFundet);
    EXPECT_TRUE(t.m_bInterval);
    EXPECT_GT(t.m_nIntervalGennemloeb, 0);
}

} // namespace
