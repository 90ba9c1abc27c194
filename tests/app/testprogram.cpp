// The GUI tests' one program: runs the test named by its first argument.

#include "testprogram.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, GuiTestStart>& Tests()
{
    static std::map<std::string, GuiTestStart> tests;
    return tests;
}

} // namespace

bool RegistrerGuiTest(const char* szNavn, GuiTestStart start)
{
    Tests()[szNavn] = start;
    return true;
}

int main(int argc, char** argv)
{
    if (argc >= 2) {
        const auto it = Tests().find(argv[1]);
        if (it != Tests().end()) {
            // The test sees the program's name and the arguments after its own.
            argv[1] = argv[0];
            return it->second(argc - 1, argv + 1);
        }
    }
    std::fprintf(stderr, "Brug: %s TEST [Qt Test-tilvalg]\nTest:", argv[0]);
    for (const auto& [strNavn, start] : Tests()) std::fprintf(stderr, " %s", strNavn.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}
