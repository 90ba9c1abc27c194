// The rate searches on hard contracts (long yearly loans, high rates, very
// long schedules), on contracts with a first row of their own, and on random
// contracts of every kind. Each rate is checked against a reference found in
// long double by bisection, and against the payment or the schedule it has
// to reproduce.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/ann.h"
#include "model/leasing.h"
#include "model/rentesoegning.h"

namespace rentesoegning_test {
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

// The rate per rate period for a period rate r of the model's frequencies.
double Rentesats(const CBeregning& m, long double r)
{
    CBeregning k = m;
    k.RentesatsFraTerminsrente(static_cast<double>(r * 100));
    return k.m_dTerminsrente * 100;
}

// The answer is the root itself: within 1e-9 procentpoint of the one
// bisected in long double, found by a few Newton steps on the closed form;
// the rows as the schedule runs them need no second search.
TEST(Rentesoegning, NewtonFinderDenEksakteRod)
{
    const CKontrakt arr[] = {
        {"100 000 over 12 måneder", 100000, 12, 1, 0, false, 8606.64},
        {"100 000 over 12 måneder, forud", 100000, 12, 1, 0, true, 8564.99},
        {"2 000 000 over 360 måneder til 4 %", 2000000, 360, 1, 4, false},
        {"1 200 måneder til 40 % pr. termin", 1000000, 1200, 1, 480, false},
        {"1 200 måneder til 40 % pr. termin, forud", 1000000, 1200, 1, 480, true},
        {"30 år til 25 %", 250000, 30, 4, 25, false},
        {"60 år til 13,5 %, forud", 1000000, 60, 4, 13.5, true},
        {"0,05 % om året over 300 kvartaler", 500000, 300, 2, 0.05, false},
    };
    for (const CKontrakt& k : arr) {
        CAnn m = Laan(k);
        const CTerminsrentesoegning s = SoegTerminsrente(m);
        ASSERT_TRUE(s.m_bFundet) << k.szNavn;
        EXPECT_FALSE(s.m_bInterval) << k.szNavn;
        EXPECT_LE(s.m_nNewtonSkridt, 30) << k.szNavn;
        const long double r = Referencerente(k.A, m.m_dYdelse, k.n, 0, k.bForud);
        ASSERT_TRUE(m.BeregnRentesats()) << k.szNavn;
        EXPECT_NEAR(m.m_dRentesats, Rentesats(m, r), 1e-9) << k.szNavn;
    }

    // The secant's answer lay anywhere within the cents test; this one is
    // the same in all its digits whatever the test would allow.
    CAnn m = Laan({"100 000 over 12 måneder", 100000, 12, 1, 0, false, 8606.64});
    ASSERT_TRUE(m.BeregnRentesats());
    const double R = m.m_dRentesats;
    EXPECT_NEAR(R, Rentesats(m, Referencerente(100000, 8606.64, 12, 0, false)), 1e-12);
    // 5,99993536774… by bisection in exact fractions.
    EXPECT_EQ(CTalFormat().FormatRentesats(R), "5,999935");

    // Where the payments add up to the amount exactly, the root is 0.
    CAnn nul = Laan({"1 200 over 12 måneder til 100", 1200, 12, 1, 0, false, 100});
    const CTerminsrentesoegning t = SoegTerminsrente(nul);
    ASSERT_TRUE(t.m_bFundet);
    EXPECT_EQ(t.m_dTerminsrente, 0);
}

// The rate per rate period at which row 0 paying FP and the later rows
// paying P bring the debt to S: the end value of the whole schedule in long
// double (row 0's interest from the model's calendar arithmetic), rising
// with the rate, bisected to 1e-13.
long double ReferenceMedFoersteRaekke(CBeregning m, double FP)
{
    CBeregning k = m;
    EXPECT_TRUE(k.DanAnnuitetsforloeb());
    const CTermin t0 = k.m_arrTerminer.at(0);
    const int nEfter = t0.m_bSkaev ? m.m_nAntalTerminer : m.m_nAntalTerminer - 1;
    const long double A = m.m_dBeloeb, P = m.m_dYdelse, S = m.m_dRestvaerdi;
    auto f = [&](long double R) {
        m.m_dRentesats = static_cast<double>(R);
        m.SaetTerminsrente(m.m_dRentesats);
        const double i = m.m_dTerminsrente;
        auto I0 = [&](double x) {
            return t0.m_bSkaev ? m.RenteForPeriode(t0.m_dtFra, t0.m_dtTil, x, i) : x * i;
        };
        if (m.m_bForud) {
            // The debt after row 0, (A − FP) / (1 − f0), less what the later
            // payments repay, times 1 − f0: no pole where f0 reaches 1.
            const long double f0 = I0(100000) * 0.00001L;
            long double v = S;
            for (int j = 0; j < nEfter; ++j) v = v + (P - v * i);
            return (A - FP) - (1 - f0) * v;
        }
        long double v = A - (FP - I0(m.m_dBeloeb));
        for (int j = 0; j < nEfter; ++j) v = v - (P - v * i);
        return v - S;
    };
    long double lo = 0, hi = 1;
    while (f(hi) < 0) hi *= 2;
    while (hi - lo > 1e-13L * hi) {
        const long double mid = (lo + hi) / 2;
        (f(mid) > 0 ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

struct CSkaevKontrakt {
    const char* szNavn;
    double A;
    int n;
    int nTermin;
    double R;          // percent a year, the rate that gives the payment
    bool bForud;
    CDato dtFoerste;   // the start is 1 January 2024
    double S = 0;
    double F = 0;      // a lease's confirmed first payment; 0: an annuity loan
};

CLeasing SomLeasing(const CSkaevKontrakt& k)
{
    CLeasing l;
    l.m_dBeloeb = k.A;
    l.m_nAntalTerminer = k.n;
    l.m_nTermin = k.nTermin;
    l.m_nRenteperiode = 4;
    l.m_dRentesats = k.R;
    l.m_dRestvaerdi = k.S;
    l.m_bForud = k.bForud;
    l.m_dtStart = CDato(2024, 1, 1);
    l.m_dtFoersteTermin = k.dtFoerste;
    EXPECT_TRUE(l.BeregnYdelse()) << k.szNavn;
    return l;
}

const CSkaevKontrakt g_arrSkaeve[] = {
    {"30 år til 22 %, første termin 1/7", 1000000, 30, 4, 22, false, CDato(2024, 7, 1)},
    {"30 år til 22 %, første termin 1/7, forud", 1000000, 30, 4, 22, true, CDato(2024, 7, 1)},
    {"40 år til 20 %, første termin før start", 800000, 40, 4, 20, false, CDato(2023, 12, 1)},
    {"360 måneder til 25 %, første termin 15/1", 2000000, 360, 1, 25, false, CDato(2024, 1, 15)},
    {"360 måneder til 25 %, første termin 15/1, forud", 2000000, 360, 1, 25, true, CDato(2024, 1, 15)},
    {"leasing 60 måneder til 24 %, første ydelse 50 000", 500000, 60, 1, 24, false, CDato(2024, 2, 20), 100000,
     50000},
    {"leasing forud, første termin 20/2", 500000, 60, 1, 24, true, CDato(2024, 2, 20), 100000, 50000},
    {"leasing 120 måneder til 30 %", 500000, 120, 1, 30, false, CDato(2024, 1, 1), 100000, 30000},
    {"leasing 120 kvartaler til 15 %, forud", 2000000, 120, 2, 15, true, CDato(2024, 1, 1), 500000, 100000},
};

TEST(Rentesoegning, FoersteRaekkeForSigFaarDenRenteBetalingenGiver)
{
    for (const CSkaevKontrakt& k : g_arrSkaeve) {
        CLeasing l = SomLeasing(k);
        const double P = l.m_dYdelse;
        l.m_dRentesats = 0;
        double FP, dSlut;
        if (k.F != 0) {
            ASSERT_EQ(l.BeregnLeasing([&](double, double) { return k.F; }), Udfald::beregnet) << k.szNavn;
            FP = k.F;
            dSlut = k.S;
        } else {
            CAnn a;
            static_cast<CBeregning&>(a) = l;
            ASSERT_EQ(a.BeregnAnnuitet(), Udfald::beregnet) << k.szNavn;
            static_cast<CBeregning&>(l) = a;
            FP = l.m_arrTerminer[0].m_dYdelse;
            dSlut = 0;
        }
        CBeregning ref = l;
        ref.m_dRentesats = 0;
        const long double R = ReferenceMedFoersteRaekke(ref, FP);
        EXPECT_NEAR(l.m_dRentesats, static_cast<double>(R), 1e-5 * static_cast<double>(R) + 1e-9) << k.szNavn;
        EXPECT_EQ(l.m_dYdelse, P) << k.szNavn;
        EXPECT_NEAR(l.m_arrTerminer[0].m_dYdelse, FP, 1e-6) << k.szNavn;
        // The schedule the rate gives ends at the end value: to a few øre in
        // arrears; prepaid the cents test is on the debt after row 0, and an
        // øre there grows by 1 / (1 − i) a term.
        ref.SaetTerminsrente(l.m_dRentesats);
        const double dTol = k.bForud ? 0.01 * std::pow(1 - ref.m_dTerminsrente, -k.n) : 0.05;
        EXPECT_NEAR(l.m_arrTerminer.back().m_dRestgaeld, dSlut, dTol) << k.szNavn;
    }
}

// A first term before the start: row 0 is a regular row paying its span's
// share of the payment (467,92 kr.), and one row after it pays 477,16 kr. At
// the rate 0 the two leave 0,0046 kr. unpaid, within the cents test; the
// root of the whole schedule is the small rate whose interest on row 0's
// debt makes up for it, and the schedule ends at 0.
TEST(Rentesoegning, EnTerminEfterRaekke0FaarHeleForloebetsRod)
{
    CAnn m;
    m.m_dBeloeb = 945.08;
    m.m_dYdelse = 477.16;
    m.m_nAntalTerminer = 2;
    m.m_nTermin = 1;
    m.m_nRenteperiode = 4;
    m.m_bForud = true;
    m.m_dtStart = CDato(2010, 9, 21);
    m.m_dtFoersteTermin = CDato(2010, 9, 19);
    CBeregning ref = m;
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    ASSERT_EQ(m.m_arrTerminer.size(), 2u);
    const double FP = m.m_arrTerminer[0].m_dYdelse;
    EXPECT_NEAR(FP, 467.9246, 1e-4);
    EXPECT_GT(m.m_dRentesats, 0);
    EXPECT_NEAR(m.m_dRentesats, static_cast<double>(ReferenceMedFoersteRaekke(ref, FP)), 1e-9);
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0);
}

// Every kind of contract whose rate is solved: random loans in arrears and
// prepaid, with an irregular first term after the start or a first term
// before it, with later rate changes, and leases with a residual value and
// a first term of their own. The payment is the one a random rate gives,
// rounded to øre. The rate found is within 1e-9 procentpoint of the root
// bisected in long double, and the schedule built from it ends within the
// cents bound: what the last row leaves (before the last row pays a
// remainder with its payment) is the end value to the øre.
TEST(Rentesoegning, LoestRenteGiverForloebDerEnderIndenForOeret)
{
    enum class Art { annuitet, skaev, foerStart, renteaendringer, leasing };
    std::uint64_t x = 0xd1b54a32d192ed03ULL;
    auto Naeste = [&] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    auto Lige = [&](double a, double b) { return a + (b - a) * static_cast<double>(Naeste() % 1000000) / 1e6; };
    int nAfArt[5] = {};
    for (int k = 0; k < 1000; ++k) {
        const Art art = static_cast<Art>(k % 5);
        CLeasing m;
        m.m_nTermin = 1 + static_cast<int>(Naeste() % 4);
        m.m_nRenteperiode = 1 + static_cast<int>(Naeste() % 4);
        m.m_nAntalTerminer = 1 + static_cast<int>(Naeste() % (40 * 12 / MaanederForKode(m.m_nTermin)));
        // 0,5..25 % a year, stated per rate period.
        m.m_dRentesats = Lige(0.5, 25) * MaanederForKode(m.m_nRenteperiode) / 12;
        m.m_dBeloeb = CTalFormat::Afrund(std::exp(Lige(std::log(1000.0), std::log(1e7))));
        m.m_bForud = Naeste() % 2 == 0;
        m.m_dtStart = CDato(2024, 1, 1);
        m.m_dtFoersteTermin = m.m_dtStart;
        if (art == Art::skaev || (art != Art::annuitet && Naeste() % 2 == 0))
            m.m_dtFoersteTermin = m.m_dtStart + 1 + static_cast<int>(Naeste() % 200);
        if (art == Art::foerStart) m.m_dtFoersteTermin = m.m_dtStart - 1 - static_cast<int>(Naeste() % 25);
        // A first row of its own and one term after it, prepaid, has its
        // root at 100 % per term (row 0's interest in advance is its share
        // of the one payment): at least two terms then.
        if (m.m_dtFoersteTermin != m.m_dtStart) m.m_nAntalTerminer = std::max(m.m_nAntalTerminer, 2);
        if (art == Art::leasing) m.m_dRestvaerdi = CTalFormat::Afrund(m.m_dBeloeb * Lige(0.05, 0.4));
        ASSERT_TRUE(m.BeregnYdelse());
        const double P = m.m_dYdelse;
        std::string strNavn = "nr. " + std::to_string(k) + ": " + std::to_string(m.m_dBeloeb) + " over " +
                              std::to_string(m.m_nAntalTerminer) + " terminer (" + std::to_string(m.m_nTermin) +
                              "/" + std::to_string(m.m_nRenteperiode) + "), " + std::to_string(m.m_dRentesats) +
                              " %" + (m.m_bForud ? ", forud" : "") + ", første termin " +
                              std::to_string(m.m_dtFoersteTermin.Dag() - m.m_dtStart.Dag());
        m.m_dRentesats = 0;
        // Rate changes after the first two years; the rate is solved at the
        // starting rate as if it held throughout, so they do not move it.
        CLeasing uden = m;
        if (art == Art::renteaendringer) {
            for (int j = 0; j < 2; ++j) {
                CRente r;
                r.m_dtGyldigFra = m.m_dtStart + 730 + 365 * j + static_cast<int>(Naeste() % 300);
                r.m_dRentesats = Lige(1, 15);
                m.m_arrRenter.push_back(r);
            }
        }

        double FP = 0;
        if (art == Art::leasing) {
            ASSERT_EQ(m.BeregnLeasing(nullptr), Udfald::beregnet) << strNavn;
            FP = m.m_arrTerminer.front().m_dYdelse;
        } else {
            CAnn a;
            static_cast<CBeregning&>(a) = m;
            ASSERT_EQ(a.BeregnAnnuitet(), Udfald::beregnet) << strNavn;
            static_cast<CBeregning&>(m) = a;
            FP = m.m_arrTerminer.front().m_dYdelse;
        }
        ++nAfArt[static_cast<int>(art)];

        // The root, of the whole schedule where row 0 is a row of its own.
        const bool bFoersteForSig = uden.m_dtStart != uden.m_dtFoersteTermin;
        const double dRod = bFoersteForSig
                                ? static_cast<double>(ReferenceMedFoersteRaekke(uden, FP))
                                : Rentesats(uden, Referencerente(uden.m_dBeloeb, P, uden.m_nAntalTerminer,
                                                                 uden.m_dRestvaerdi, uden.m_bForud));
        // Prepaid, one term and no residual value repay the amount at any
        // rate: the rate 0 then.
        if (m.m_bForud && !bFoersteForSig && uden.m_nAntalTerminer == 1 && uden.m_dRestvaerdi == 0)
            EXPECT_EQ(m.m_dRentesats, 0) << strNavn;
        else
            EXPECT_NEAR(m.m_dRentesats, dRod, 1e-9) << strNavn;

        // The schedule at the starting rate throughout.
        if (art == Art::renteaendringer) {
            uden.m_dRentesats = m.m_dRentesats;
            ASSERT_TRUE(uden.DanAnnuitetsforloeb()) << strNavn;
            for (CTermin& t : uden.m_arrTerminer) t.m_dYdelse = P;
            if (bFoersteForSig) uden.m_arrTerminer.front().m_dYdelse = FP;
            uden.GenberegnFra(0);
            static_cast<CBeregning&>(m) = uden;
        }
        const CTermin& t = m.m_arrTerminer.back();
        const double dFoer = t.m_dRestgaeld + (t.m_dYdelse - (m.m_arrTerminer.size() == 1 ? FP : P));
        EXPECT_NEAR(dFoer, m.m_dRestvaerdi, 0.01) << strNavn;
    }
    for (int n : nAfArt) EXPECT_EQ(n, 200);
}

// Prepaid, what the payments repay creeps towards P / i; a payment no more
// than the interest on the amount never repays it, whatever the count. The
// lease and the annuity loan then both say the term count cannot be found
// and keep their schedule.
TEST(AntalTerminerForud, YdelseUnderRentenGiverUbestemtLoebetid)
{
    struct {
        const char* szNavn;
        double P;
        Udfald udfald;
        int nTerminer;
    } const arr[] = {
        {"1 500 mod 18 000 i rente", 1500, Udfald::loebetidUbestemt, 0},
        {"præcis renten", 18000, Udfald::loebetidUbestemt, 0},
        {"over renten", 20000, Udfald::beregnet, 38},
    };
    for (const auto& c : arr) {
        CLeasing l;
        l.m_dBeloeb = 300000;
        l.m_dRentesats = 6;
        l.m_nRenteperiode = 1;
        l.m_nTermin = 1;
        l.m_dYdelse = c.P;
        l.m_bForud = true;
        l.m_dtStart = l.m_dtFoersteTermin = CDato(2024, 1, 1);
        CTermin t;
        t.m_strInformation = "fra før";
        l.m_arrTerminer = {t};
        CAnn a;
        static_cast<CBeregning&>(a) = l;
        EXPECT_EQ(l.BeregnLeasing(nullptr), c.udfald) << c.szNavn;
        EXPECT_EQ(a.BeregnAnnuitet(), c.udfald) << c.szNavn;
        EXPECT_EQ(l.m_nAntalTerminer, c.nTerminer) << c.szNavn;
        EXPECT_EQ(a.m_nAntalTerminer, c.nTerminer) << c.szNavn;
        if (c.udfald != Udfald::beregnet) {
            EXPECT_EQ(l.m_arrTerminer, std::vector<CTermin>{t}) << c.szNavn;
            EXPECT_EQ(a.m_arrTerminer, std::vector<CTermin>{t}) << c.szNavn;
        }
    }
}

// A solved payment is rounded to øre; the remainder that leaves after the
// last term is paid with it, so every solved loan ends at 0,00. Random
// loans of every frequency over up to 50 years, 0,5..30 % a year, in arrears and
// prepaid, the first term on or before the start date. (An irregular first
// row is not part of the payment's formula: row 0 pays its share of the
// payment after its own interest, and the schedule is the Part's.)
TEST(SidsteTermin, LoesteLaanEnderINul)
{
    std::uint64_t x = 0x9e3779b97f4a7c15ULL;
    auto Naeste = [&] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    auto Lige = [&](double a, double b) { return a + (b - a) * static_cast<double>(Naeste() % 1000000) / 1e6; };
    int nFoldetOver1 = 0;
    for (int k = 0; k < 400; ++k) {
        CAnn m;
        m.m_nTermin = 1 + static_cast<int>(Naeste() % 4);
        m.m_nRenteperiode = 4;
        // Up to 50 years.
        m.m_nAntalTerminer = 1 + static_cast<int>(Naeste() % (50 * 12 / MaanederForKode(m.m_nTermin)));
        m.m_dRentesats = Lige(0.5, 30);
        m.m_dBeloeb = CTalFormat::Afrund(std::exp(Lige(std::log(1000.0), std::log(1e7))));
        m.m_bForud = Naeste() % 2 == 0;
        m.m_dtStart = CDato(2024, 1, 1);
        // The first term before the start: the first row is a regular one.
        m.m_dtFoersteTermin = CDato(2024, 1, 1) - (Naeste() % 3 == 0 ? static_cast<int>(Naeste() % 60) : 0);
        const std::string strNavn = std::to_string(m.m_dBeloeb) + " over " + std::to_string(m.m_nAntalTerminer) +
                                    " terminer (" + std::to_string(m.m_nTermin) + "), " +
                                    std::to_string(m.m_dRentesats) + " %" + (m.m_bForud ? ", forud" : "");
        ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet) << strNavn;
        const CTermin& t = m.m_arrTerminer.back();
        EXPECT_EQ(t.m_dRestgaeld, 0) << strNavn;
        // What was folded is the rounding's: the last payment has at most
        // the bound (or the krone of every contract) on top.
        EXPECT_LE(t.m_dYdelse, m.m_dYdelse + std::max(1.0, m.AfrundingsRest())) << strNavn;
        if (t.m_dYdelse > m.m_dYdelse + 1) ++nFoldetOver1;
    }
    // The fold above one krone is what this is about: long, dear loans need it.
    EXPECT_GT(nFoldetOver1, 0);
}

// A remainder more than the rounding can explain stays: values that do not
// fit together, given by the user.
TEST(SidsteTermin, StoerreRestBliverStaaende)
{
    CAnn m;
    m.m_dBeloeb = 1000000;
    m.m_dRentesats = 4.5;
    m.m_nTermin = 1;
    m.m_nRenteperiode = 4;
    m.m_nAntalTerminer = 360;
    m.m_bForud = false;
    m.m_dtStart = m.m_dtFoersteTermin = CDato(2024, 1, 1);

    // A residual value keeps the rule of one krone: 2,35 kr. stays.
    CBeregning l = m;
    l.m_dYdelse = 5066.85;
    l.m_dRestvaerdi = 1;
    ASSERT_TRUE(l.DanAnnuitetsforloeb());
    const double dRest = l.m_arrTerminer.back().m_dRestgaeld;
    EXPECT_NEAR(dRest, 2.35, 0.005);

    // Without it, the rounding of the solved payment explains up to 3,79 kr.
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_EQ(m.m_dYdelse, 5066.85);
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0);
    EXPECT_NEAR(m.m_arrTerminer.back().m_dYdelse, 5066.85 + dRest, 1e-6);
    const double dVaekst = (std::pow(1.00375, 360) - 1) / 0.00375;
    EXPECT_NEAR(m.AfrundingsRest(), 0.005 * dVaekst, 1e-9);

    // One øre less a month leaves that øre grown over 360 months on top:
    // more than the rounding explains, so it is the user's and stays.
    m.m_dYdelse = 5066.84;
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_NEAR(m.m_arrTerminer.back().m_dRestgaeld, dRest + 0.01 * dVaekst, 1e-6);
}

// A payment of 35 kr. a year that never covers the interest: over 189
// prepaid yearly terms the debt grows to about 1,7 mio. kr., faster after
// a late rise of the rate. The bound of the fold used to grow every row's
// half øre at the contract's highest rate over every row, so that the
// whole debt was paid in the last row and the loan shown as repaid.
CAnn VoksendeGaeld()
{
    CAnn m;
    m.m_dBeloeb = 1185;
    m.m_dRentesats = 3.403298;
    m.m_dYdelse = 35;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 4;
    m.m_nAntalTerminer = 189;
    m.m_dtStart = m.m_dtFoersteTermin = CDato(2035, 7, 31);
    m.m_bForud = true;
    CRente r1, r2;
    r1.m_dtGyldigFra = CDato(2073, 10, 17);
    r1.m_dRentesats = 12.9215;
    r2.m_dtGyldigFra = CDato(2076, 12, 1);
    r2.m_dRentesats = 4.6158;
    m.m_arrRenter = {r1, r2};
    return m;
}

TEST(SidsteTermin, VoksendeGaeldVisesISidsteRaekke)
{
    CAnn m = VoksendeGaeld();
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    const CTermin& t = m.m_arrTerminer.back();
    EXPECT_GT(t.m_dRestgaeld, 1e6);
    EXPECT_NEAR(t.m_dYdelse, 35, 1e-9);
    // The bound follows the rates of the rows after each: far below the
    // debt, where the highest rate over all 189 rows gave 0,005 × 1,148^189.
    EXPECT_LT(m.AfrundingsRest(), 1e4);
}

// The same contract with one of the values left to the calculation. The
// amount and the rate are solved as if the starting rate held throughout;
// the later rates then let the debt grow, and the last row shows it. The
// term count cannot be found at all: the debt grows from the start.
TEST(SidsteTermin, VoksendeGaeldMedEnVaerdiLoest)
{
    struct {
        const char* szNavn;
        void (*nulstil)(CAnn&);
        Udfald udfald;
    } arrTilfaelde[] = {
        {"beløb", [](CAnn& m) { m.m_dBeloeb = 0; }, Udfald::beregnet},
        {"rentesats", [](CAnn& m) { m.m_dRentesats = 0; }, Udfald::beregnet},
        {"antal terminer", [](CAnn& m) { m.m_nAntalTerminer = 0; }, Udfald::loebetidUbestemt},
    };
    for (const auto& c : arrTilfaelde) {
        CAnn m = VoksendeGaeld();
        c.nulstil(m);
        ASSERT_EQ(m.BeregnAnnuitet(), c.udfald) << c.szNavn;
        if (c.udfald != Udfald::beregnet) continue;
        ASSERT_EQ(m.m_arrTerminer.size(), 189u) << c.szNavn;
        const CTermin& t = m.m_arrTerminer.back();
        EXPECT_GT(t.m_dRestgaeld, 1e5) << c.szNavn;
        EXPECT_NEAR(t.m_dYdelse, 35, 1e-9) << c.szNavn;
    }
}

} // namespace
} // namespace rentesoegning_test
