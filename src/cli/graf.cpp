// chart: the charts of a document (the remaining debt, interest and
// principal per accounting year) as PDF, SVG or PNG. kalvo-cli checks the
// words; kalvo-tegn draws, as for report.

#include <cstdio>

#include "cli/kommandoer.h"
#include "cli/tegneprogram.h"

int LaesGrafArgumenter(const std::vector<std::string>& arrOrd, CArgumenter& arg, std::string& strEndelse)
{
    std::string strFejl;
    if (!LaesArgumenter(arrOrd, {"-o"}, 1, arg, strFejl)) return ForkertBrug("chart", strFejl);
    if (!arg.Har("-o")) return ForkertBrug("chart", "der mangler -o UDFIL.pdf, .svg eller .png.");
    const std::string strUd = arg.Vaerdi("-o");
    strEndelse = strUd.size() > 4 ? strUd.substr(strUd.size() - 4) : std::string();
    for (char& c : strEndelse) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (strEndelse != ".pdf" && strEndelse != ".svg" && strEndelse != ".png")
        return ForkertBrug("chart", "'" + strUd + "' er ikke et filnavn der ender på .pdf, .svg eller .png.");
    return afslutOk;
}

int KommandoChart(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::string strEndelse;
    if (const int nKode = LaesGrafArgumenter(arrOrd, arg, strEndelse); nKode != afslutOk) return nKode;
#ifndef KALVO_RAPPORT
    std::fputs("kalvo-cli: kommandoen 'chart' er ikke med i denne udgave (bygget uden Qt).\n", stderr);
    return afslutBrug;
#else
    return KoerTegneprogram("chart", arrOrd);
#endif
}
