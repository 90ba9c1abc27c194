// kalvo-tegn: the drawing commands of kalvo-cli (the report as PDF), in a
// process of their own so that only they load Qt. kalvo-cli starts it with
// the command's name and words; its messages and exit codes are kalvo-cli's.

#include <cstdio>

#include "cli/kommandoer.h"
#include "core/platform.h"

int TegnRapport(const std::vector<std::string>& arrOrd);
int TegnGrafKommando(const std::vector<std::string>& arrOrd);

// The drawing commands, with kalvo-cli's usage lines for their messages.
const std::vector<CKommando>& Kommandoer()
{
    static const std::vector<CKommando> kommandoer = {
        {"report", TegnRapport, "report FILE -o OUTPUT.pdf [--skattesats P]"},
        {"chart", TegnGrafKommando, "chart FILE -o OUTPUT.pdf|svg|png"},
    };
    return kommandoer;
}

int main(int argc, char** argv)
{
    const std::vector<std::string> arrArgumenter = platform::ProgramArgumenter(argc, argv);
    if (!arrArgumenter.empty())
        for (const CKommando& k : Kommandoer())
            if (arrArgumenter[0] == k.m_strNavn)
                return k.m_pFunktion(std::vector<std::string>(arrArgumenter.begin() + 1, arrArgumenter.end()));
    std::fputs("kalvo-tegn: startes af kalvo-cli, fx: kalvo-cli report FILE -o OUTPUT.pdf\n", stderr);
    return afslutBrug;
}
