// Annuity solving on a 30-year monthly loan whose first term starts two
// weeks after the start date: the four solving operations and the
// irregular-first-term rate search, in arrears and prepaid.

#include <benchmark/benchmark.h>

#include "model/ann.h"

namespace {

// 2 000 000 at 4 % a year, 360 monthly terms from 1 February 2024,
// started 15 January 2024; the payment is the one that fits.
CAnn Laan(bool bForud)
{
    CAnn m;
    m.m_dBeloeb = 2000000;
    m.m_dRentesats = 4;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 360;
    m.m_dtStart = CDato(2024, 1, 15);
    m.m_dtFoersteTermin = CDato(2024, 2, 1);
    m.m_bForud = bForud;
    m.BeregnYdelse();
    return m;
}

// Each operation writes only the member it solves, never one it reads, so
// it can run again on the same model; the rate search from the form
// starts from the rate 0 each time.
template <class Loes>
void Maal(benchmark::State& state, Loes loes)
{
    CAnn m = Laan(state.range(0) != 0);
    if (!loes(m)) {
        state.SkipWithError("the loan did not solve");
        return;
    }
    for (auto _ : state) {
        bool bOk = loes(m);
        benchmark::DoNotOptimize(bOk);
    }
}

void BM_BeregnYdelse(benchmark::State& state) { Maal(state, [](CAnn& m) { return m.BeregnYdelse(); }); }
void BM_BeregnHovedstol(benchmark::State& state) { Maal(state, [](CAnn& m) { return m.BeregnHovedstol(); }); }
void BM_BeregnAntalTerminer(benchmark::State& state) { Maal(state, [](CAnn& m) { return m.BeregnAntalTerminer(); }); }
void BM_BeregnRentesats(benchmark::State& state) { Maal(state, [](CAnn& m) { return m.BeregnRentesats(); }); }

// The whole "&Beregn låneforløb" with the rate missing: the irregular-term
// search, the schedule and its recalculation.
void BM_BeregnSkaevRente(benchmark::State& state)
{
    Maal(state, [](CAnn& m) {
        m.m_dRentesats = 0;
        return m.BeregnAnnuitet() == Udfald::beregnet;
    });
}

BENCHMARK(BM_BeregnYdelse)->ArgName("forud")->Arg(0)->Arg(1);
BENCHMARK(BM_BeregnHovedstol)->ArgName("forud")->Arg(0)->Arg(1);
BENCHMARK(BM_BeregnAntalTerminer)->ArgName("forud")->Arg(0)->Arg(1);
BENCHMARK(BM_BeregnRentesats)->ArgName("forud")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeregnSkaevRente)->ArgName("forud")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
