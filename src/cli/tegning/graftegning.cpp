// chart in kalvo-tegn: a document's chart page as PDF, SVG or PNG, drawn
// with Qt on the offscreen platform so that it runs with no display.

#include <cstdio>

#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>

#include "cli/kommandoer.h"
#include "core/indstillingsnoegler.h"
#include "tegn/grafbillede.h"
#include "tegn/rapportindstillinger.h"

int TegnGrafKommando(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::string strEndelse;
    if (const int nKode = LaesGrafArgumenter(arrOrd, arg, strEndelse); nKode != afslutOk) return nKode;
    const std::string& strInd = arg.m_arrPositionelle[0];
    CVeboDoc doc;
    if (!LaesDokumentTil(strInd, doc)) return afslutFil;
    if (!doc.AktivModel()) {
        std::fprintf(stderr, "kalvo-cli: %s: dokumentet har ingen kendt type.\n", strInd.c_str());
        return afslutFil;
    }

    // Must be set before QGuiApplication is constructed, because the platform is chosen then, so
    // drawing works with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notices are silenced; this command reports its failures itself.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Static because QGuiApplication holds on to argc and argv for as long as it lives.
    static int nArgc = 1;
    static char szNavn[] = "kalvo-cli";
    static char* arrArgv[] = {szNavn, nullptr};
    QGuiApplication app(nArgc, arrArgv);

    // The document carries the input's absolute path, whatever relative path was given.
    doc.m_strSti = QFileInfo(QString::fromStdString(strInd)).absoluteFilePath().toStdString();
    QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
    const CRapportIndstillinger ind = LaesRapportIndstillinger(s);
    QString fejl;
    if (!SkrivGrafFil(doc, ind, QString::fromStdString(doc.Titel()), QString::fromStdString(arg.Vaerdi("-o")), fejl)) {
        std::fprintf(stderr, "kalvo-cli: %s\n", fejl.toUtf8().constData());
        return afslutFil;
    }
    return afslutOk;
}
