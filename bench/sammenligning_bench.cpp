// Four documents of 1 200 monthly terms side by side: what the compare
// window does after a recalculation (the table's figures, the debt chart's
// points and its drawing), and the chart page of one of them. Target: the
// compare model and its chart together under 100 ms.

#include <benchmark/benchmark.h>

#include "doc/vebodoc.h"
#include "report/graf.h"
#include "report/graftegning.h"
#include "report/sammenligning.h"
#include "report/tegneflade.h"

namespace {

// Measures as a screen would and draws nothing: the arithmetic of the
// drawing without a device's cost.
class CTaellerflade : public CTegneflade {
public:
    long long m_nLinjer = 0;
    void OpretSkrifter(const std::string&, int) override {}
    void VaelgSkrift(bool) override {}
    void GenskabSkrift() override {}
    int Tekstbredde(const std::string& s) override { return static_cast<int>(s.size()) * 7; }
    int Tegnhoejde() override { return 14; }
    int OploesningX() override { return 1200; }
    int OploesningY() override { return 800; }
    int StoerrelseXMm() override { return 317; }
    int StoerrelseYMm() override { return 211; }
    void TegnTekst(int, int, const std::string&) override {}
    void TegnLinje(int, int, int, int) override { ++m_nLinjer; }
};

std::vector<CVeboDoc> FireLaan()
{
    std::vector<CVeboDoc> arr(4);
    for (int i = 0; i < 4; ++i) {
        CVeboDoc& d = arr[i];
        d.m_nType = i % 2 ? CVeboDoc::serie : CVeboDoc::annuitet;
        CAnn& a = i % 2 ? d.m_ser : d.m_ann;
        a.m_dBeloeb = 2000000;
        a.m_dRentesats = 3 + i;
        a.m_nRenteperiode = 4;
        a.m_nTermin = 1;
        a.m_nAntalTerminer = 1200;
        a.m_dtStart = CDato(2026, 1, 1);
        a.m_dtFoersteTermin = CDato(2026, 1, 1);
        a.m_bForud = false;
        a.m_dBidragPromille = 0.6;
        a.m_dGebyr = 25;
        if (i % 2) d.m_ser.BeregnSerie();
        else d.m_ann.BeregnAnnuitet();
    }
    return arr;
}

void BM_SammenligningOgGraf(benchmark::State& state)
{
    const std::vector<CVeboDoc> arr = FireLaan();
    const std::vector<const CVeboDoc*> arrPeg = {&arr[0], &arr[1], &arr[2], &arr[3]};
    const std::vector<const CBeregning*> arrModeller = {arr[0].AktivModel(), arr[1].AktivModel(),
                                                        arr[2].AktivModel(), arr[3].AktivModel()};
    const std::vector<std::string> arrTitler = {"A", "B", "C", "D"};
    CTaellerflade f;
    for (auto _ : state) {
        const CSammenligning s = Sammenlign(arrPeg, arrTitler, CDato(2040, 6, 15));
        const CGraf g = GaeldsGraf(arrModeller, arrTitler);
        TegnGraf(f, g, 0, 0, 1200, 800);
        benchmark::DoNotOptimize(s.m_arrLinjer.data());
    }
    state.counters["linjer"] = static_cast<double>(f.m_nLinjer) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SammenligningOgGraf)->Unit(benchmark::kMillisecond);

void BM_Grafside(benchmark::State& state)
{
    const std::vector<CVeboDoc> arr = FireLaan();
    CTaellerflade f;
    for (auto _ : state) TegnGrafside(f, arr[0], "Graf", "Arial", 10, 0, 0, 1200, 800);
}
BENCHMARK(BM_Grafside)->Unit(benchmark::kMillisecond);

} // namespace
