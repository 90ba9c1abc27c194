// report: the printed report of a document as PDF. kalvo-cli checks the
// words and hands the drawing to kalvo-tegn, a program of its own beside
// it: Qt is loaded only in that process, so the plain commands start
// without it.

#include <cstdio>

#include "cli/kommandoer.h"
#include "cli/tegneprogram.h"

namespace {

bool ErPdfNavn(const std::string& s)
{
    if (s.size() < 5) return false;
    std::string strEndelse = s.substr(s.size() - 4);
    for (char& c : strEndelse) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return strEndelse == ".pdf";
}

} // namespace

int LaesRapportArgumenter(const std::vector<std::string>& arrOrd, CArgumenter& arg,
                          std::optional<double>& dSkattesats, std::optional<Kostprismetode>& metode)
{
    std::string strFejl;
    if (!LaesArgumenter(arrOrd, {"-o", "--skattesats", "--metode"}, 1, arg, strFejl))
        return ForkertBrug("report", strFejl);
    if (arg.Har("--skattesats")) {
        double d = 0;
        if (!LaesSkattesats(arg, d, strFejl)) return ForkertBrug("report", strFejl);
        dSkattesats = d;
    }
    if (arg.Har("--metode")) {
        Kostprismetode m = Kostprismetode::aarlig;
        if (!LaesMetode(arg, m, strFejl)) return ForkertBrug("report", strFejl);
        metode = m;
    }
    if (!arg.Har("-o")) return ForkertBrug("report", "der mangler -o UDFIL.pdf.");
    const std::string strUd = arg.Vaerdi("-o");
    if (!ErPdfNavn(strUd)) return ForkertBrug("report", "'" + strUd + "' er ikke et filnavn der ender på .pdf.");
    return afslutOk;
}

int KommandoReport(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::optional<double> dSkattesats;
    std::optional<Kostprismetode> metode;
    if (const int nKode = LaesRapportArgumenter(arrOrd, arg, dSkattesats, metode); nKode != afslutOk) return nKode;
#ifndef KALVO_RAPPORT
    std::fputs("kalvo-cli: kommandoen 'report' er ikke med i denne udgave (bygget uden Qt).\n", stderr);
    return afslutBrug;
#else
    return KoerTegneprogram("report", arrOrd);
#endif
}
