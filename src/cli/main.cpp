// kalvo-cli: runs Kalvo's engine and document formats without a display.

#include <cstdio>
#include <cstring>

#include "cli/kommandoer.h"

const std::vector<CKommando>& Kommandoer()
{
    static const std::vector<CKommando> kommandoer = {
        {"calc", KommandoCalc, "calc INPUT [-o OUTPUT] [--first-payment F] [--format text|csv|json]"},
        {"show", KommandoShow, "show FILE [--format text|csv|json]"},
        {"convert", KommandoConvert, "convert INPUT OUTPUT"},
        {"payout", KommandoPayout, "payout FILE --date YYYY-MM-DD [--format text|json]"},
        {"years", KommandoYears, "years FILE [--format text|json]"},
        {"report", KommandoReport, "report FILE -o OUTPUT.pdf"},
    };
    return kommandoer;
}

namespace {

void SkrivBrug(FILE* f)
{
    std::fputs("Brug:\n", f);
    for (const CKommando& k : Kommandoer()) std::fprintf(f, "  kalvo-cli %s\n", k.m_strBrug);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        SkrivBrug(stderr);
        return afslutBrug;
    }
    std::string strKommando = argv[1];
    if (strKommando == "--help" || strKommando == "-h" || strKommando == "help") {
        SkrivBrug(stdout);
        return afslutOk;
    }
    std::vector<std::string> arrOrd(argv + 2, argv + argc);
    for (const CKommando& k : Kommandoer()) {
        if (strKommando != k.m_strNavn) continue;
        if (!k.m_pFunktion) {
            std::fprintf(stderr, "kalvo-cli: kommandoen '%s' er ikke tilgængelig endnu.\n", k.m_strNavn);
            return afslutBrug;
        }
        return k.m_pFunktion(arrOrd);
    }
    std::fprintf(stderr, "kalvo-cli: ukendt kommando '%s'.\n", strKommando.c_str());
    SkrivBrug(stderr);
    return afslutBrug;
}
