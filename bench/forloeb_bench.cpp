// The schedule engine on a long contract: 100 years of monthly terms with a
// rate change every two years.

#include <benchmark/benchmark.h>

#include "model/beregning.h"

namespace {

CBeregning LangtLaan()
{
    CBeregning m;
    m.m_dBeloeb = 2000000;
    m.m_dRentesats = 4;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 1200;
    m.m_dYdelse = 7000;
    m.m_dGebyr = 25;
    m.m_dtStart = CDato(2024, 1, 15);
    m.m_dtFoersteTermin = CDato(2024, 2, 1);
    // 50 changes, on the 10th of a month so that each cuts a row in two.
    for (int i = 0; i < 50; ++i) m.m_arrRenter.push_back({CDato(2025 + 2 * i, 3, 10), 3.0 + (i % 7) * 0.5});
    return m;
}

void BM_DanAnnuitetsforloeb(benchmark::State& state)
{
    CBeregning m = LangtLaan();
    m.m_bForud = state.range(0) != 0;
    for (auto _ : state) {
        bool bOk = m.DanAnnuitetsforloeb();
        benchmark::DoNotOptimize(bOk);
        benchmark::DoNotOptimize(m.m_arrTerminer.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(m.m_arrTerminer.size()));
}
BENCHMARK(BM_DanAnnuitetsforloeb)->ArgName("forud")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_GenberegnFra0(benchmark::State& state)
{
    CBeregning m = LangtLaan();
    m.m_bForud = state.range(0) != 0;
    m.DanAnnuitetsforloeb();
    for (auto _ : state) {
        m.GenberegnFra(0);
        benchmark::DoNotOptimize(m.m_arrTerminer.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(m.m_arrTerminer.size()));
}
BENCHMARK(BM_GenberegnFra0)->ArgName("forud")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
