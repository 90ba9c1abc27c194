/*
 * Runs kalvo-tegn from the program's own folder, with the command as its first argument, and
 * passes its exit code through. A start failure or a missing exit code becomes afslutFil, with a
 * message on stderr.
 */
#include "cli/tegneprogram.h"

#include <cstdio>

#include "cli/kommandoer.h"
#include "core/platform.h"
#include "doc/dokumentfil.h"

int KoerTegneprogram(const std::string& strKommando, const std::vector<std::string>& arrOrd)
{
    std::string strSti = platform::ProgramMappe();
    // With no known folder the bare program name is used.
    strSti += strSti.empty() ? "" : "/";
    strSti += TEGNEPROGRAM_NAVN;
#ifdef _WIN32
    strSti += ".exe";
#endif
    std::vector<std::string> arrArgumenter{strKommando};
    arrArgumenter.insert(arrArgumenter.end(), arrOrd.begin(), arrOrd.end());
    // What kalvo-cli has written must come before the drawing program's output.
    std::fflush(stdout);
    int nKode = 0;
    // A nonzero nFejl means the program could not be started, so nKode is not read.
    if (const int nFejl = platform::KoerProgram(strSti, arrArgumenter, nKode); nFejl != 0) {
        std::fprintf(stderr, "kalvo-cli: tegneprogrammet %s kan ikke startes: %s\n", strSti.c_str(),
                     FejlAarsag(nFejl).c_str());
        return afslutFil;
    }
    // A negative code means the program ended without an exit code.
    if (nKode < 0) {
        std::fprintf(stderr, "kalvo-cli: tegneprogrammet %s stoppede uden at blive færdigt.\n", strSti.c_str());
        return afslutFil;
    }
    return nKode;
}
