// The annuity form on a long loan: "&Beregn låneforløb" to the refreshed
// list for 1 200 monthly terms with 50 rate changes, and the list filled
// with 6 000 rows, each time with the visible rows drawn. Runs on the
// offscreen platform unless another is chosen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include "doc/vebodoc.h"
#include "res/annuitetsform.h"
#include "views/annview.h"

namespace {

QApplication& App()
{
    // Must run before the QApplication below is built, because the platform is read only at
    // construction; a platform already set in the environment is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so they are static and outlive it.
    static int argc = 1;
    static char szNavn[] = "bench_annform";
    static char* argv[] = {szNavn, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void LangtLaan(CAnn& m, int nTerminer)
{
    m.m_dBeloeb = 2000000;
    m.m_dRentesats = 4;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = nTerminer;
    m.m_dYdelse = 0;
    m.m_dGebyr = 25;
    m.m_dBidragPromille = 0.5;
    m.m_bForud = false;
    m.m_dtStart = CDato(2024, 1, 15);
    m.m_dtFoersteTermin = CDato(2024, 2, 1);
    // Fifty rate changes on 10 March of every second year from 2025, with rates cycling 3.0 to 6.0
    // in 0.5 steps; for example, i = 8 gives 2041 at 3.5 %.
    for (int i = 0; i < 50; ++i) m.m_arrRenter.push_back({CDato(2025 + 2 * i, 3, 10), 3.0 + (i % 7) * 0.5});
}

struct CVaert {
    QMdiArea m_mdi;
    CVeboDoc m_doc;
    CAnnView* m_pForm;
    explicit CVaert(int nTerminer)
    {
        LangtLaan(m_doc.m_ann, nTerminer);
        m_mdi.resize(1400, 900);
        m_mdi.show();
        // The subwindow has no parent until addSubWindow, which hands it to the MDI area.
        auto* pRamme = new QMdiSubWindow;
        m_pForm = new CAnnView(m_doc, pRamme);
        pRamme->setWidget(m_pForm);
        m_mdi.addSubWindow(pRamme);
        m_pForm->IndledendeOpdatering();
        pRamme->show();
        // Handles the pending show and layout events before any timing starts.
        QApplication::processEvents();
    }
};

void BM_BeregnTilListe(benchmark::State& state)
{
    App();
    CVaert v(1200);
    auto* pBeregn = v.m_pForm->Kontrol<QPushButton>(ID_ANN_BEREGN);
    for (auto _ : state) {
        // The payment is solved each time.
        v.m_doc.m_ann.m_dYdelse = 0;
        v.m_pForm->Kontrol<QLineEdit>(ID_ANN_YDELSE)->setText(QStringLiteral("0,00"));
        pBeregn->click();
        // repaint draws at once, unlike update, so painting the visible rows falls inside the
        // timed iteration.
        v.m_pForm->Liste()->viewport()->repaint();
        benchmark::DoNotOptimize(v.m_doc.m_ann.m_arrTerminer.data());
    }
    // Checked after timing: fewer than 1 200 terms marks the run as failed.
    if (v.m_doc.m_ann.m_arrTerminer.size() < 1200) state.SkipWithError("the loan was not calculated");
}
BENCHMARK(BM_BeregnTilListe)->Unit(benchmark::kMillisecond);

void BM_FyldListe6000(benchmark::State& state)
{
    App();
    CVaert v(6000);
    // Calculated once, outside the loop, so each iteration times only the refill, the selection
    // and the drawing.
    v.m_doc.m_ann.BeregnAnnuitet();
    if (v.m_doc.m_ann.m_arrTerminer.size() < 6000) state.SkipWithError("the loan was not calculated");
    for (auto _ : state) {
        v.m_pForm->OpdaterListe();
        v.m_pForm->VaelgRaekke(5999);
        v.m_pForm->Liste()->viewport()->repaint();
    }
}
BENCHMARK(BM_FyldListe6000)->Unit(benchmark::kMillisecond);

} // namespace
