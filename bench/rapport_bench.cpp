// The printed report of a 1 200-term loan: the print preview (a counting
// pass, then every page laid out from the top and drawn on its preview
// page), the same pages written as PDF, and `kalvo-cli report` as a whole
// process. Targets: preview under 1 s, kalvo-cli report under 1.5 s.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "doc/dokumentfil.h"
#include "doc/vebodoc.h"
#include "report/rapport.h"
#include "tegn/rapportpdf.h"

namespace {

void Qt()
{
    static int nArgc = 1;
    static char szNavn[] = "bench_rapport";
    static char* arrArgv[] = {szNavn, nullptr};
    if (!qApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(nArgc, arrArgv);
    }
}

// The README's loan over 100 years of monthly terms.
const CVeboDoc& LangtLaan()
{
    static CVeboDoc doc = [] {
        CVeboDoc d;
        d.m_nType = CVeboDoc::annuitet;
        CAnn& a = d.m_ann;
        a.m_dBeloeb = 100000;
        a.m_dRentesats = 6;
        a.m_nRenteperiode = 4;
        a.m_nTermin = 1;
        a.m_nAntalTerminer = 1200;
        a.m_dtStart = CDato(2007, 1, 1);
        a.m_dtFoersteTermin = CDato(2007, 1, 1);
        a.m_strBeskrivelse = "Boliglån";
        a.m_strKreditor = "Eksempel Bank";
        a.m_bForud = false;
        a.BeregnAnnuitet();
        d.m_strSti = "/tmp/boliglaan.kv";
        return d;
    }();
    return doc;
}

void BM_VisUdskrift(benchmark::State& state)
{
    Qt();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [](QPrinter* p) {
        // What the view does: the report of the document, then every page.
        const CRapport rapport(LangtLaan());
        QPainter painter(p);
        TegnRapport(rapport, {}, painter, *p);
    });
    for (auto _ : state) {
        preview.updatePreview();
        benchmark::DoNotOptimize(preview.pageCount());
    }
    state.counters["sider"] = preview.pageCount();
}
BENCHMARK(BM_VisUdskrift)->Unit(benchmark::kMillisecond);

void BM_SkrivRapportPdf(benchmark::State& state)
{
    Qt();
    QTemporaryDir mappe;
    const QString sti = mappe.filePath(QStringLiteral("laan.pdf"));
    for (auto _ : state) {
        const CRapport rapport(LangtLaan());
        QString fejl;
        if (!SkrivRapportPdf(rapport, {}, QStringLiteral("laan"), sti, fejl)) state.SkipWithError("PDF ikke skrevet");
    }
}
BENCHMARK(BM_SkrivRapportPdf)->Unit(benchmark::kMillisecond);

#ifdef KALVO_CLI
// The whole command as a script runs it: start, read, lay out, write.
void BM_KalvoCliReport(benchmark::State& state)
{
    QTemporaryDir mappe;
    const std::string strKv = mappe.filePath(QStringLiteral("laan.kv")).toStdString();
    std::string strFejl;
    if (!GemDokument(strKv, LangtLaan(), strFejl)) {
        state.SkipWithError(strFejl.c_str());
        return;
    }
    const std::string strKommando = "XDG_CONFIG_HOME='" + mappe.path().toStdString() + "' '" KALVO_CLI "' report '" +
                                    strKv + "' -o '" + mappe.filePath(QStringLiteral("laan.pdf")).toStdString() + "'";
    for (auto _ : state)
        if (std::system(strKommando.c_str()) != 0) state.SkipWithError("kalvo-cli report fejlede");
}
BENCHMARK(BM_KalvoCliReport)->Unit(benchmark::kMillisecond);
#endif

} // namespace
