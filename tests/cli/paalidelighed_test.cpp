// kalvo-cli where the system pushes back: writes that fail, limits on the
// file size, and texts made to upset a terminal.

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "clikoersel.h"

namespace paalidelighed_test {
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

// Standard output that cannot take the output: every command that prints
// must say so and exit 4, whatever its own outcome was; a command that
// prints nothing on stdout is not disturbed.
TEST_F(Paalidelighed, AFailedWriteToStandardOutputIsReported)
{
    const std::string strEksempel = std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json";
    ASSERT_EQ(Koer("calc '" + strEksempel + "' -o '" + Fil("laan.json") + "'"), 0) << m_strFejl;
    const std::string strLaan = "'" + Fil("laan.json") + "'";
    // Too little to calculate: exit 3 on its own.
    const std::string strTom = "'" + Skriv("tom.json", R"({"type": 2, "beloeb": 0, "antalTerminer": 0})") + "'";

    struct Tilfaelde {
        std::string strArgumenter;
        int nKode;      // with stdout on a full disk
    };
    const Tilfaelde arrTilfaelde[] = {
        {"--help", 4},
        {"show " + strLaan, 4},
        {"show " + strLaan + " --format csv", 4},
        {"show " + strLaan + " --format json", 4},
        {"calc " + strLaan, 4},
        {"calc " + strLaan + " --format csv", 4},
        {"calc " + strLaan + " --format json", 4},
        {"calc " + strTom, 4},
        {"years " + strLaan, 4},
        {"years " + strLaan + " --format json", 4},
        {"payout " + strLaan + " --date 2007-06-15", 4},
        {"payout " + strLaan + " --date 2007-06-15 --format json", 4},
        {"convert " + strLaan + " '" + Fil("kopi.kv") + "'", 0},
    };
    for (const Tilfaelde& t : arrTilfaelde) {
        EXPECT_EQ(Koer(t.strArgumenter, "", "/dev/full"), t.nKode) << t.strArgumenter << "\n" << m_strFejl;
        if (t.nKode == 4)
            EXPECT_NE(m_strFejl.find("kalvo-cli: udskriften kunne ikke skrives: der er ikke plads nok på drevet."),
                      std::string::npos)
                << t.strArgumenter << "\n" << m_strFejl;
        else
            EXPECT_EQ(m_strFejl, "") << t.strArgumenter;
    }
    // The same commands with room to write succeed as before.
    EXPECT_EQ(Koer("show " + strLaan), 0);
    EXPECT_NE(m_strUd, "");
    EXPECT_EQ(Koer("calc " + strTom), 3) << m_strFejl;
}

// A closed standard output fails the same way; the file the command saves
// holds the document and nothing of the printed output.
TEST_F(Paalidelighed, AClosedStandardOutputIsReported)
{
    const std::string strEksempel = std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json";
    const std::string strKopi = Skriv("laan.json", Laes(strEksempel));
    EXPECT_EQ(Koer("calc '" + strKopi + "' -o '" + Fil("ud.json") + "'", "", "&-"), 4) << m_strFejl;
    EXPECT_NE(m_strFejl.find("kalvo-cli: udskriften kunne ikke skrives: standardoutput er lukket."), std::string::npos)
        << m_strFejl;
    // The saved result is the document alone, as when stdout is open.
    EXPECT_EQ(Laes(Fil("ud.json")).find("Udfald"), std::string::npos);
    EXPECT_EQ(Laes(Fil("ud.json")).front(), '{');
}

// A file-size limit on redirected output ends the command with its message
// instead of killing it by signal.
TEST_F(Paalidelighed, AFileSizeLimitOnStandardOutputIsReported)
{
    const std::string strInd = Skriv("stor.json", LaanJson(std::string(200000, 'x')));
    EXPECT_EQ(Koer("show '" + strInd + "'", "ulimit -f 64;", "'" + Fil("ud.txt") + "'"), 4) << m_strFejl;
    EXPECT_NE(m_strFejl.find("kalvo-cli: udskriften kunne ikke skrives: filen bliver større, end drevet tillader."),
              std::string::npos)
        << m_strFejl;
}

// A document someone sent with escape sequences in its texts: printed as
// text or CSV they show as visible escapes and never reach the terminal
// raw; JSON escapes them itself; a line break written "\r\n" stays one.
TEST_F(Paalidelighed, ControlCharactersInTextsAreShownVisibly)
{
    const std::string strDok = Skriv("fjendtlig.json", R"({"type": 2,
        "beskrivelse": "Lån\u001b]0;ny titel\u0007 efter",
        "andreOplysninger": "linje 1\r\nlinje 2\rskjult\u009b31m\u007f\tfane",
        "beloeb": 1000, "rentesats": 6, "termin": 1, "antalTerminer": 1,
        "start": "2007-01-01", "foersteTermin": "2007-01-01", "forud": false,
        "terminer": [{"skaev": false, "fra": "2007-01-01", "til": "2007-01-31", "ydelse": 1005,
                      "afdrag": 1000, "rente": 5, "restgaeld": 0, "bidrag": 0, "gebyr": 0,
                      "information": "ryd\u001b[2J\u0000skærm"}]})");
    const std::string arrRaa[] = {"\x1b", "\x07", "\x7f", std::string(1, '\0'), "\xc2\x9b", "\rskjult"};

    ASSERT_EQ(Koer("show '" + strDok + "'"), 0) << m_strFejl;
    for (const std::string& r : arrRaa) EXPECT_EQ(m_strUd.find(r), std::string::npos) << m_strUd;
    for (const char* strSynlig : {"Lån\\x1b]0;ny titel\\x07 efter", "linje 1\r\n", "\\x0dskjult\\u009b31m\\x7f\tfane",
                                  "ryd\\x1b[2J\\x00skærm"})
        EXPECT_NE(m_strUd.find(strSynlig), std::string::npos) << strSynlig << "\n" << m_strUd;

    ASSERT_EQ(Koer("show '" + strDok + "' --format csv"), 0) << m_strFejl;
    for (const std::string& r : arrRaa) EXPECT_EQ(m_strUd.find(r), std::string::npos) << m_strUd;
    EXPECT_NE(m_strUd.find(";ryd\\x1b[2J\\x00skærm\n"), std::string::npos) << m_strUd;

    ASSERT_EQ(Koer("calc '" + strDok + "'"), 0) << m_strFejl;
    for (const std::string& r : arrRaa) EXPECT_EQ(m_strUd.find(r), std::string::npos) << m_strUd;
    EXPECT_NE(m_strUd.find("Lån\\x1b]0;ny titel\\x07 efter"), std::string::npos) << m_strUd;

    // JSON keeps the texts as they are, in its own escapes.
    ASSERT_EQ(Koer("show '" + strDok + "' --format json"), 0) << m_strFejl;
    EXPECT_EQ(m_strUd.find('\x1b'), std::string::npos);
    EXPECT_NE(m_strUd.find(R"(Lån\u001b]0;ny titel\u0007 efter)"), std::string::npos) << m_strUd;
    EXPECT_NE(m_strUd.find(R"(ryd\u001b[2J\u0000skærm)"), std::string::npos) << m_strUd;

    // A message quoting the file (an unknown key) is shown the same way.
    const std::string strNoegle = Skriv("noegle.json", R"({"type": 2, "x\u001b]0;titel\u0007": 1})");
    EXPECT_EQ(Koer("show '" + strNoegle + "'"), 4);
    EXPECT_EQ(m_strFejl.find('\x1b'), std::string::npos) << m_strFejl;
    EXPECT_NE(m_strFejl.find("x\\x1b]0;titel\\x07"), std::string::npos) << m_strFejl;
}

// A row and a rate change dated so far out that a day minus one is the day
// itself: the payout inside that row used to ask the rate timeline about the
// same piece until the stack ran out.
TEST_F(Paalidelighed, PayoutInARowReachingFarOutDaysEnds)
{
    const std::string strDok = Skriv("fjern.json", R"({"type": 2, "beloeb": 1000, "rentesats": 6, "termin": 1,
        "antalTerminer": 1, "start": "2007-01-01", "foersteTermin": "2007-01-01", "forud": true,
        "renter": [{"gyldigFra": {"status": 0, "dag": 1e17}, "rentesats": 7}],
        "terminer": [{"skaev": false, "fra": "2007-01-01", "til": {"status": 0, "dag": 1e17}, "ydelse": 1005,
                      "afdrag": 1000, "rente": 5, "restgaeld": 0, "bidrag": 0, "gebyr": 0, "information": ""}]})");
    EXPECT_EQ(Koer("payout '" + strDok + "' --date 2007-06-15 --format json"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find("\"dato\": \"2007-06-15\""), std::string::npos) << m_strUd;
}

} // namespace
} // namespace paalidelighed_test
