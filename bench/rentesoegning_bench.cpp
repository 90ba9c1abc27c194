// The rate search with its bracketing fallback: the slowest of 2 000 random
// loans of 1 200 terms (the secant's passes and the bracket's together),
// the loans the secant gives up on, and the share of random loans of every
// length that reach the bracket.

#include <benchmark/benchmark.h>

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

int Evalueringer(const CTerminsrentesoegning& s) { return s.m_nSekantGennemloeb + s.m_nIntervalGennemloeb; }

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
    state.counters["sekant"] = s.m_nSekantGennemloeb;
    state.counters["interval"] = s.m_nIntervalGennemloeb;
    state.counters["fundet"] = s.m_bFundet;
}

// Loans the secant gives up on, through BeregnRentesats.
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
// whose secant gives up so that the bracket finds the rate, and of those
// not found at all.
void BM_AndelMedInterval(benchmark::State& state)
{
    double dAndel = 0, dIkkeFundet = 0;
    for (auto _ : state) {
        CTilfaeldig t;
        int nInterval = 0, nIkke = 0;
        const int nAntal = 20000;
        for (int k = 0; k < nAntal; ++k) {
            const CTerminsrentesoegning s = SoegTerminsrente(TilfaeldigtLaan(t, 0));
            nInterval += s.m_bInterval;
            nIkke += !s.m_bFundet;
        }
        dAndel = static_cast<double>(nInterval) / nAntal;
        dIkkeFundet = static_cast<double>(nIkke) / nAntal;
    }
    state.counters["andel_interval"] = dAndel;
    state.counters["andel_ikke_fundet"] = dIkkeFundet;
}

// The tight limit of a regular rate search: Newton's method on the closed
// form of the annuity (A·r = P·(1 − (1 + r)^−n)) for the loan of
// annuitet_bench's BM_BeregnRentesats (2 000 000, 360 monthly terms, 4 % a
// year), to the last bits of the rate. Not Kalvo's answer, which must stay
// the secant's, only the floor a search of this loan can reach.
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

} // namespace
