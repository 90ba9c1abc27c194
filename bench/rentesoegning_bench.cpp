// The rate search by Newton's method: a regular loan of 360 terms, a loan
// whose first term is irregular, the worst case of 1 200 terms at 40 % per
// term, the slowest of 2 000 random loans of 1 200 terms, the share of
// random loans that need more than the closed form, and how far the answers
// lie from the root bisected in long double. The floor beside them: a tight
// Newton loop on the closed form of one loan.
//
// Targets: regular 360 terms ≤ 5 µs; irregular first term ≤ 50 µs; the
// worst case ≤ 50 µs; every answer within 1e-9 procentpoint of the root.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/ann.h"
#include "model/rentesoegning.h"

namespace {

struct CTilfaeldig {
    std::uint64_t x = 0x2545f4914f6cdd1dULL;
    std::uint64_t Naeste()
    {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    }
    double Lige(double a, double b) { return a + (b - a) * static_cast<double>(Naeste() % 1000000) / 1e6; }
};

// A loan with its payment solved from the rate and rounded to øre: of every
// frequency, 0,1..30 % a year (one in ten 30..150 %), amounts 1 000..1e8,
// in arrears or prepaid; nTerminer 0 gives up to 50 years (at most 1 200
// terms).
CAnn TilfaeldigtLaan(CTilfaeldig& t, int nTerminer)
{
    CAnn m;
    m.m_nTermin = 1 + static_cast<int>(t.Naeste() % 4);
    m.m_nRenteperiode = m.m_nTermin;
    const int nPrAar = 12 / MaanederForKode(m.m_nTermin);
    m.m_nAntalTerminer = nTerminer > 0 ? nTerminer
                                       : std::min(1200, 1 + static_cast<int>(t.Naeste() % (50 * nPrAar)));
    m.m_dRentesats = t.Naeste() % 10 == 0 ? t.Lige(30, 150) : t.Lige(0.1, 30);
    m.m_dBeloeb = CTalFormat::Afrund(std::exp(t.Lige(std::log(1000.0), std::log(1e8))));
    m.m_bForud = t.Naeste() % 2 == 0;
    m.BeregnYdelse();
    return m;
}

int Evalueringer(const CTerminsrentesoegning& s) { return s.m_nNewtonSkridt + s.m_nIntervalGennemloeb; }

// The slowest search among 2 000 random loans of 1 200 monthly, quarterly,
// half-yearly or yearly terms, by the count of end values it computes.
void BM_Rentesoegning1200VaerstTilfaelde(benchmark::State& state)
{
    CTilfaeldig t;
    CAnn vaerst;
    int nVaerst = -1;
    for (int k = 0; k < 2000; ++k) {
        CAnn m = TilfaeldigtLaan(t, 1200);
        const int n = Evalueringer(SoegTerminsrente(m));
        if (n > nVaerst) {
            nVaerst = n;
            vaerst = m;
        }
    }
    const CTerminsrentesoegning s = SoegTerminsrente(vaerst);
    for (auto _ : state) {
        CTerminsrentesoegning r = SoegTerminsrente(vaerst);
        benchmark::DoNotOptimize(r);
    }
    state.counters["newton"] = s.m_nNewtonSkridt;
    state.counters["raekkevis"] = s.m_bRaekkevis;
    state.counters["interval"] = s.m_nIntervalGennemloeb;
    state.counters["fundet"] = s.m_bFundet;
}

// Long loans at 5 % a year (where the secant of earlier versions gave up),
// through BeregnRentesats.
void BM_RentesoegningMedInterval(benchmark::State& state)
{
    CAnn m;
    m.m_nTermin = 1;
    m.m_nRenteperiode = 4;
    m.m_nAntalTerminer = static_cast<int>(state.range(0));
    m.m_dBeloeb = 3000000;
    m.m_dRentesats = 5;
    m.m_bForud = false;
    m.BeregnYdelse();
    const CTerminsrentesoegning s = SoegTerminsrente(m);
    for (auto _ : state) {
        m.m_dRentesats = 0;
        bool b = m.BeregnRentesats();
        benchmark::DoNotOptimize(b);
    }
    state.counters["interval"] = s.m_bInterval;
    state.counters["evalueringer"] = Evalueringer(s);
}

// The share of 20 000 random loans (up to 50 years, at most 1 200 terms)
// whose closed-form root misses the cents test so that Newton runs on the
// rows, of those that reach the bracketing search, and of those not found
// at all; and the largest distance in procentpoint (of the rate per rate
// period) between an answer and the root bisected in long double.
long double Referencerente(const CBeregning& m)
{
    const long double A = m.m_dBeloeb, P = m.m_dYdelse;
    auto f = [&](long double r) {
        long double v = m.m_bForud ? 0 : A;
        for (int k = 0; k < m.m_nAntalTerminer; ++k) v = m.m_bForud ? v + (P - v * r) : v - (P - v * r);
        return m.m_bForud ? A - v : v;
    };
    long double lo = 0, hi = m.m_bForud ? 1 : 10;
    for (int k = 0; k < 200 && hi - lo > 1e-19L * hi; ++k) {
        const long double mid = (lo + hi) / 2;
        (f(mid) > 0 ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

void BM_AndelMedInterval(benchmark::State& state)
{
    double dRaekkevis = 0, dAndel = 0, dIkkeFundet = 0, dStoersteAfstand = 0;
    const int nAntal = 20000;
    for (auto _ : state) {
        CTilfaeldig t;
        int nRaekkevis = 0, nInterval = 0, nIkke = 0;
        for (int k = 0; k < nAntal; ++k) {
            const CAnn m = TilfaeldigtLaan(t, 0);
            const CTerminsrentesoegning s = SoegTerminsrente(m);
            nRaekkevis += s.m_bRaekkevis;
            nInterval += s.m_bInterval;
            nIkke += !s.m_bFundet;
            // The bisection's bracket holds one root: prepaid below 100 %
            // per term, and more than one term (one prepaid term repays the
            // amount at any rate).
            if (!s.m_bFundet || (m.m_bForud && (s.m_dTerminsrente >= 1 || m.m_nAntalTerminer == 1))) continue;
            CBeregning a = m, b = m;
            a.RentesatsFraTerminsrente(s.m_dTerminsrente * 100);
            b.RentesatsFraTerminsrente(static_cast<double>(Referencerente(m) * 100));
            dStoersteAfstand = std::max(dStoersteAfstand, std::fabs(a.m_dTerminsrente - b.m_dTerminsrente) * 100);
        }
        dRaekkevis = static_cast<double>(nRaekkevis) / nAntal;
        dAndel = static_cast<double>(nInterval) / nAntal;
        dIkkeFundet = static_cast<double>(nIkke) / nAntal;
    }
    state.counters["andel_raekkevis"] = dRaekkevis;
    state.counters["andel_interval"] = dAndel;
    state.counters["andel_ikke_fundet"] = dIkkeFundet;
    state.counters["stoerste_afstand_pp"] = dStoersteAfstand;
}

// A regular loan: 2 000 000 at 4 % a year over 360 monthly terms, in arrears
// and prepaid, through BeregnRentesats from the rate 0.
void BM_Rentesoegning360(benchmark::State& state)
{
    CAnn m;
    m.m_dBeloeb = 2000000;
    m.m_dRentesats = 4;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 360;
    m.m_bForud = state.range(0) != 0;
    m.BeregnYdelse();
    const CTerminsrentesoegning s = SoegTerminsrente(m);
    for (auto _ : state) {
        m.m_dRentesats = 0;
        bool b = m.BeregnRentesats();
        benchmark::DoNotOptimize(b);
    }
    state.counters["newton"] = s.m_nNewtonSkridt;
    state.counters["raekkevis"] = s.m_bRaekkevis;
}

// The worst case: 1 000 000 over 1 200 monthly terms at 40 % per term
// (480 % a year), in arrears: no double passes the cents test (the end
// debt moves by far more than an øre from one double to the next), so
// Newton on the rows ends on the two doubles around the root.
void BM_Rentesoegning1200Ved40Procent(benchmark::State& state)
{
    CAnn m;
    m.m_dBeloeb = 1000000;
    m.m_dRentesats = 480;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 1200;
    m.m_bForud = state.range(0) != 0;
    m.BeregnYdelse();
    const CTerminsrentesoegning s = SoegTerminsrente(m);
    for (auto _ : state) {
        m.m_dRentesats = 0;
        bool b = m.BeregnRentesats();
        benchmark::DoNotOptimize(b);
    }
    state.counters["newton"] = s.m_nNewtonSkridt;
    state.counters["raekkevis"] = s.m_bRaekkevis;
    state.counters["interval"] = s.m_bInterval;
}

// The search around a first row of its own, alone: 2 000 000 at 4 % a year
// over 360 monthly terms, started 15 January with the first term 1
// February (annuitet_bench's loan), in arrears and prepaid.
struct CAaben : CAnn {
    using CBeregning::SoegRenteEfterFoersteRaekke;
};

void BM_RentesoegningSkaev(benchmark::State& state)
{
    CAaben m;
    m.m_dBeloeb = 2000000;
    m.m_dRentesats = 4;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 360;
    m.m_dtStart = CDato(2024, 1, 15);
    m.m_dtFoersteTermin = CDato(2024, 2, 1);
    m.m_bForud = state.range(0) != 0;
    m.BeregnYdelse();
    m.DanAnnuitetsforloeb();
    const CTermin t0 = m.m_arrTerminer.at(0);
    const double FP = m.Terminsfaktor(t0.m_dtFra, t0.m_dtTil, 1) * m.m_dYdelse;
    for (auto _ : state) {
        m.m_dRentesats = 0;
        Udfald u = m.SoegRenteEfterFoersteRaekke(t0.m_dtFra, t0.m_dtTil, t0.m_bSkaev, FP);
        benchmark::DoNotOptimize(u);
    }
    state.counters["rentesats"] = m.m_dRentesats;
}

// The tight limit of a regular rate search: Newton's method on the closed
// form of the annuity (A·r = P·(1 − (1 + r)^−n)) for the loan of
// annuitet_bench's BM_BeregnRentesats (2 000 000, 360 monthly terms, 4 % a
// year), to the last bits of the rate, without the bracket or the cents
// test on the rows: the floor a search of this loan can reach.
void BM_NewtonGraense360(benchmark::State& state)
{
    CAnn m;
    m.m_dBeloeb = 2000000;
    m.m_dRentesats = 4;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 360;
    m.BeregnYdelse();
    const double A = m.m_dBeloeb, P = m.m_dYdelse;
    const int n = m.m_nAntalTerminer;
    int nSkridt = 0;
    for (auto _ : state) {
        double r = P / A;
        for (nSkridt = 0; nSkridt < 50; ++nSkridt) {
            const double v = std::pow(1 + r, -n);
            const double f = A * r - P * (1 - v);
            const double df = A - P * n * v / (1 + r);
            const double dr = f / df;
            r -= dr;
            if (std::fabs(dr) <= 1e-15 * r) break;
        }
        benchmark::DoNotOptimize(r);
    }
    state.counters["skridt"] = nSkridt;
}

BENCHMARK(BM_Rentesoegning1200VaerstTilfaelde)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RentesoegningMedInterval)->ArgName("terminer")->Arg(360)->Arg(900)->Arg(1200)->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_AndelMedInterval)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewtonGraense360)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rentesoegning360)->ArgName("forud")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rentesoegning1200Ved40Procent)->ArgName("forud")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RentesoegningSkaev)->ArgName("forud")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
