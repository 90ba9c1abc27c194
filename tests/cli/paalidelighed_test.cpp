// kalvo-cli where the system pushes back: writes that fail, limits on the
// file size, and texts made to upset a terminal.

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "clikoersel.h"

namespace {

class Paalidelighed : public CCliKoersel {
protected:
    std::string Skriv(const std::string& strNavn, const std::string& strIndhold) const
    {
        std::ofstream(Fil(strNavn), std::ios::binary) << strIndhold;
        return Fil(strNavn);
    }
    // The test folder's files, without the hidden capture files.
    std::vector<std::string> Filer() const
    {
        std::vector<std::string> navne;
        DIR* d = ::opendir(m_strMappe.c_str());
        while (dirent* e = ::readdir(d)) {
            std::string s = e->d_name;
            if (s != "." && s != ".." && s != ".stdout" && s != ".stderr") navne.push_back(s);
        }
        ::closedir(d);
        std::sort(navne.begin(), navne.end());
        return navne;
    }
};

std::string LaanJson(const std::string& strAndre)
{
    return R"({"type": 2, "beskrivelse": "Boliglån", "beloeb": 100000, "rentesats": 6, "termin": 1,
               "antalTerminer": 12, "start": "2007-01-01", "foersteTermin": "2007-01-01", "forud": false,
               "andreOplysninger": ")" + strAndre + R"("})";
}

// A file-size limit used to kill the save by signal (exit 153) with its
// temporary file left; now the write fails and says so.
TEST_F(Paalidelighed, AFileSizeLimitEndsTheSaveWithItsMessage)
{
    const std::string strInd = Skriv("stor.json", LaanJson(std::string(200000, 'x')));
    const std::string strUd = Skriv("ud.kv", "den gamle udgave");
    EXPECT_EQ(Koer("convert '" + strInd + "' '" + strUd + "'", "ulimit -f 64;"), 4) << m_strFejl;
    EXPECT_NE(m_strFejl.find("kan ikke gemmes: filen bliver større, end drevet tillader. Den gemte fil er uændret."),
              std::string::npos)
        << m_strFejl;
    EXPECT_EQ(Laes(strUd), "den gamle udgave");
    EXPECT_EQ(Filer(), (std::vector<std::string>{"stor.json", "ud.kv"}));
}

} // namespace
