// The compare window on four documents of 1 200 monthly terms: a
// recalculation of one of them to the refreshed window (its table, its
// debt chart and the chart's table), with the window drawn. Target: under
// 100 ms. Runs on the offscreen platform unless another is chosen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include "doc/vebodoc.h"
#include "views/sammenligningsvindue.h"

namespace {

QApplication& App()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char szNavn[] = "bench_sammenligningsvindue";
    static char* argv[] = {szNavn, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void BM_SammenligningsvindueEfterGenberegning(benchmark::State& state)
{
    App();
    std::vector<CVeboDoc> arr(4);
    for (int i = 0; i < 4; ++i) {
        CVeboDoc& d = arr[static_cast<size_t>(i)];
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
        if (i % 2) d.m_ser.BeregnSerie();
        else d.m_ann.BeregnAnnuitet();
    }
    CSammenligningsvindue v;
    v.SaetDokumenter({&arr[0], &arr[1], &arr[2], &arr[3]},
                     {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    v.resize(1280, 900);
    v.show();
    QApplication::processEvents();
    for (auto _ : state) {
        v.Opdater();
        v.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SammenligningsvindueEfterGenberegning)->Unit(benchmark::kMillisecond);

} // namespace
