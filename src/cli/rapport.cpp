// report: the printed report of a document as PDF, drawn with Qt on the
// offscreen platform so that it runs with no display. Qt starts only here;
// every other command stays free of it at run time.

#include <cstdio>
#include <optional>

#include "cli/kommandoer.h"

#ifdef KALVO_RAPPORT
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>

#include "tegn/rapportpdf.h"
#endif

namespace {

bool ErPdfNavn(const std::string& s)
{
    if (s.size() < 5) return false;
    std::string strEndelse = s.substr(s.size() - 4);
    for (char& c : strEndelse) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return strEndelse == ".pdf";
}

} // namespace

int KommandoReport(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::string strFejl;
    if (!LaesArgumenter(arrOrd, {"-o", "--skattesats"}, 1, arg, strFejl)) return ForkertBrug("report", strFejl);
    std::optional<double> dSkattesats;
    if (arg.Har("--skattesats")) {
        double d = 0;
        if (!LaesSkattesats(arg, d, strFejl)) return ForkertBrug("report", strFejl);
        dSkattesats = d;
    }
    if (!arg.Har("-o")) return ForkertBrug("report", "der mangler -o UDFIL.pdf.");
    const std::string strUd = arg.Vaerdi("-o");
    if (!ErPdfNavn(strUd)) return ForkertBrug("report", "'" + strUd + "' er ikke et filnavn der ender på .pdf.");
#ifndef KALVO_RAPPORT
    (void)dSkattesats;
    std::fputs("kalvo-cli: kommandoen 'report' er ikke med i denne udgave (bygget uden Qt).\n", stderr);
    return afslutBrug;
#else
    const std::string& strInd = arg.m_arrPositionelle[0];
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
    QSettings s(QStringLiteral("Mavro"), QStringLiteral("Kalvo"));
    const CRapport rapport(doc);
    CRapportIndstillinger ind = LaesRapportIndstillinger(s);
    if (dSkattesats) ind.m_dSkattesats = *dSkattesats;
    QString fejl;
    if (!SkrivRapportPdf(rapport, ind, QString::fromStdString(doc.Titel()),
                         QString::fromStdString(strUd), fejl)) {
        std::fprintf(stderr, "kalvo-cli: %s\n", fejl.toUtf8().constData());
        return afslutFil;
    }
    return afslutOk;
#endif
}
