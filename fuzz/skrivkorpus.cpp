// Writes the .kv reader's seed corpus anew into the folder given (the build
// target `korpus` passes fuzz/corpus), after a change of the format.

#include <cstdio>
#include <fstream>
#include <string>

#include "korpus.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "brug: %s MAPPE\n", argv[0]);
        return 2;
    }
    for (const korpus::CFroe& f : korpus::Froe()) {
        const std::string strSti = std::string(argv[1]) + "/" + f.strNavn;
        if (f.strBytes.empty()) {
            std::fprintf(stderr, "%s: skriveren afviste dokumentet\n", f.strNavn);
            return 1;
        }
        std::ofstream ud(strSti, std::ios::binary);
        ud << f.strBytes;
        ud.close();
        if (!ud) {
            std::fprintf(stderr, "%s kunne ikke skrives\n", strSti.c_str());
            return 1;
        }
        std::printf("%s\n", strSti.c_str());
    }
    return 0;
}
