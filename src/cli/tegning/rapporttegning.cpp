// report in kalvo-tegn: the printed report of a document as PDF, drawn
// with Qt on the offscreen platform so that it runs with no display.

#include <cstdio>
#include <optional>

#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>

#include "cli/kommandoer.h"
#include "core/indstillingsnoegler.h"
#include "tegn/rapportindstillinger.h"
#include "tegn/rapportpdf.h"

int TegnRapport(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::optional<double> dSkattesats;
    std::optional<Kostprismetode> metode;
    if (const int nKode = LaesRapportArgumenter(arrOrd, arg, dSkattesats, metode); nKode != afslutOk) return nKode;
    const std::string& strInd = arg.m_arrPositionelle[0];
    const std::string strUd = arg.Vaerdi("-o");
    CVeboDoc doc;
    if (!LaesDokumentTil(strInd, doc)) return afslutFil;
    if (!doc.AktivModel()) {
        std::fprintf(stderr, "kalvo-cli: %s: dokumentet har ingen kendt type.\n", strInd.c_str());
        return afslutFil;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notices (no runtime folder, no session) are no business of a
    // script; this command reports its failures itself.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int nArgc = 1;
    static char szNavn[] = "kalvo-cli";
    static char* arrArgv[] = {szNavn, nullptr};
    QGuiApplication app(nArgc, arrArgv);

    // The report names the file as the desktop program does: its full path.
    doc.m_strSti = QFileInfo(QString::fromStdString(strInd)).absoluteFilePath().toStdString();
    QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
    CRapportIndstillinger ind = LaesRapportIndstillinger(s);
    if (dSkattesats) ind.m_dSkattesats = *dSkattesats;
    if (metode) ind.m_kostprismetode = *metode;
    const CRapport rapport(doc, ind.m_kostprismetode);
    QString fejl;
    if (!SkrivRapportPdf(rapport, ind, QString::fromStdString(doc.Titel()),
                         QString::fromStdString(strUd), fejl)) {
        std::fprintf(stderr, "kalvo-cli: %s\n", fejl.toUtf8().constData());
        return afslutFil;
    }
    return afslutOk;
}
