// The schedule engine on a long contract: 100 years of monthly terms with a
// rate change every two years.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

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

// The tight limit the schedule is measured against: the same 1 200 monthly
// rows with the same 50 rate changes, fee and payment, in a plain loop over
// whole-number dates (year, month, day stepped by hand), the interest of a
// row with a change split by its days, rounded to øre, written to a
// preallocated vector. No validity checks, no events, no settlement columns:
// only the floor a dated schedule of this loan can reach.
void BM_SkemaStramGraense(benchmark::State& state)
{
    struct CRaekke {
        int nFra, nTil;   // yyyymmdd
        double dRente, dAfdrag, dYdelse, dGebyr, dRest;
    };
    struct CSkift {
        int nDato;
        double dSats;
    };
    std::vector<CSkift> arrSkift;
    for (int i = 0; i < 50; ++i) arrSkift.push_back({(2025 + 2 * i) * 10000 + 3 * 100 + 10, 3.0 + (i % 7) * 0.5});
    std::vector<CRaekke> arr(1200);
    const auto Afrund = [](double x) { return std::floor(x * 100 + 0.5) / 100; };
    for (auto _ : state) {
        double D = 2000000, dSats = 4, r = dSats / 1200;
        int y = 2024, m = 2, nSkift = 0;
        for (int i = 0; i < 1200; ++i) {
            const int nFra = y * 10000 + m * 100 + 1;
            const int nTil = y * 10000 + m * 100 + (m == 2 ? 28 + (y % 4 == 0) : 30 + ((m + (m > 7)) & 1));
            double dRente;
            if (nSkift < 50 && arrSkift[nSkift].nDato <= nTil) {
                const int nDage = nTil % 100, nFoer = arrSkift[nSkift].nDato % 100 - 1;
                const double dNy = arrSkift[nSkift].dSats;
                dRente = D * (dSats * nFoer + dNy * (nDage - nFoer)) / nDage / 1200;
                dSats = dNy;
                r = dSats / 1200;
                ++nSkift;
            } else {
                dRente = D * r;
            }
            dRente = Afrund(dRente);
            const double dAfdrag = 7000 - dRente;
            D -= dAfdrag;
            arr[i] = {nFra, nTil, dRente, dAfdrag, 7000, 25, D};
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
        benchmark::DoNotOptimize(arr.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1200);
}
BENCHMARK(BM_SkemaStramGraense)->Unit(benchmark::kMicrosecond);

} // namespace
