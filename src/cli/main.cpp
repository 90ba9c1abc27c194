// kalvo-cli: runs Kalvo's engine and document formats without a display.

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/kommandoer.h"
#include "core/platform.h"
#include "doc/dokumentfil.h"

const std::vector<CKommando>& Kommandoer()
{
    static const std::vector<CKommando> kommandoer = {
        {"calc", KommandoCalc, "calc INPUT [-o OUTPUT] [--first-payment F] [--renteaendring ydelse|loebetid] "
                                "[--skattevaerdi 33:50000,25] [--format text|csv|json|xlsx]"},
        {"calc", KommandoCalc, "calc --batch [FILE|-] [--schedule] [--first-payment F] [--format json]"},
        {"show", KommandoShow, "show FILE [--format text|csv|json]"},
        {"convert", KommandoConvert, "convert INPUT OUTPUT"},
        {"payout", KommandoPayout, "payout FILE --date YYYY-MM-DD [--format text|json]"},
        {"years", KommandoYears, "years FILE [--metode aarlig|effektiv] [--skattesats P] [--format text|json|csv|xlsx] [-o OUTPUT.xlsx]"},
        {"report", KommandoReport, "report FILE -o OUTPUT.pdf [--metode aarlig|effektiv] [--skattesats P]"},
        {"aop", KommandoAop, "aop FILE [--format text|csv|json]"},
        {"compare", KommandoCompare, "compare A B [C [D]] [--dato YYYY-MM-DD] [--skattevaerdi 33:50000,25] [--format text|csv|json]"},
        {"refinance", KommandoRefinance,
         "refinance OLD NEW --dato YYYY-MM-DD [--kurs K] [--omkostninger X] [--skattevaerdi 33:50000,25] "
         "[--format text|json]"},
        {"chart", KommandoChart, "chart FILE -o OUTPUT.pdf|svg|png"},
    };
    return kommandoer;
}

namespace {

void SkrivBrug(FILE* f)
{
    std::fputs("Brug:\n", f);
    for (const CKommando& k : Kommandoer()) std::fprintf(f, "  kalvo-cli %s\n", k.m_strBrug);
}

// Everything a command prints on standard output is checked once, at the
// end: a full disk, a file-size limit or a closed output must not leave a
// script with a cut file and exit 0. The output that could not be written
// outweighs the command's own outcome.
int MedUdskriftKontrolleret(int nKode)
{
    errno = 0;
    const bool bTomt = std::fflush(stdout) == 0;
    const int nFejl = UdskriftFejl() != 0 ? UdskriftFejl() : errno;
    if (UdskriftFejl() == 0 && bTomt && !std::ferror(stdout)) return nKode;
    std::string strAarsag;
    if (nFejl == EBADF) strAarsag = "standardoutput er lukket.";
    else if (nFejl != 0) strAarsag = FejlAarsag(nFejl);
    else strAarsag = "skrivningen mislykkedes.";
    std::fprintf(stderr, "kalvo-cli: udskriften kunne ikke skrives: %s\n", strAarsag.c_str());
    return afslutFil;
}

int KoerKommando(int argc, char** argv)
{
    std::vector<std::string> arrArgumenter = platform::ProgramArgumenter(argc, argv);
    if (arrArgumenter.empty()) {
        SkrivBrug(stderr);
        return afslutBrug;
    }
    std::string strKommando = arrArgumenter[0];
    if (strKommando == "--help" || strKommando == "-h" || strKommando == "help") {
        SkrivBrug(stdout);
        return afslutOk;
    }
    std::vector<std::string> arrOrd(arrArgumenter.begin() + 1, arrArgumenter.end());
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

} // namespace

int main(int argc, char** argv)
{
    platform::SpaerLukkedeStandardstroemme();
    // Output redirected into a file under a size limit fails with EFBIG and
    // is reported, rather than killing the program by signal.
    platform::IgnorerFilstoerrelsesSignal();
    return MedUdskriftKontrolleret(KoerKommando(argc, argv));
}
