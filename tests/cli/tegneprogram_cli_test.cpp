// The plain commands of kalvo-cli load no Qt; report runs in kalvo-tegn,
// the drawing program beside it, and says so when that is missing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "clikoersel.h"

namespace tegneprogram_cli_test {
namespace {

namespace fs = std::filesystem;

const std::string g_strEksempel = std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json";

class TegneprogramCli : public CCliKoersel {};

#ifndef _WIN32
TEST_F(TegneprogramCli, KalvoCliLinksNoQtLibrary)
{
    if (std::system("command -v ldd >/dev/null 2>&1") != 0) GTEST_SKIP() << "ldd mangler";
    const std::string strListe = Fil("ldd.txt");
    ASSERT_EQ(std::system(("ldd '" + std::string(KALVO_CLI) + "' > '" + strListe + "'").c_str()), 0);
    const std::string s = Laes(strListe);
    ASSERT_NE(s.find("libc.so"), std::string::npos) << s;   // the list was read
    EXPECT_EQ(s.find("libQt"), std::string::npos) << s;
}

TEST_F(TegneprogramCli, ReportWithoutTheDrawingProgramBesideItSaysSo)
{
    const fs::path cli(KALVO_CLI);
    if (!fs::exists(cli.parent_path() / "kalvo-tegn")) GTEST_SKIP() << "bygget uden Qt: report er ikke med";
    // kalvo-cli alone in a folder: the plain commands still work, report
    // names what is missing and writes nothing.
    const std::string strAlene = Fil("kalvo-cli");
    fs::copy_file(cli, strAlene);
    const std::string strUd = Fil("ud.pdf");
    const std::string strKommando = "'" + strAlene + "' report '" + g_strEksempel + "' -o '" + strUd + "' 2>'"
                                    + Fil("fejl.txt") + "'";
    const int nStatus = std::system(strKommando.c_str());
    ASSERT_TRUE(WIFEXITED(nStatus));
    EXPECT_EQ(WEXITSTATUS(nStatus), 4);
    const std::string strFejl = Laes(Fil("fejl.txt"));
    EXPECT_NE(strFejl.find("kalvo-cli: tegneprogrammet " + Fil("kalvo-tegn") + " kan ikke startes"), std::string::npos)
        << strFejl;
    EXPECT_FALSE(fs::exists(strUd));
    EXPECT_EQ(std::system(("'" + strAlene + "' calc '" + g_strEksempel + "' >/dev/null").c_str()), 0);
}
#endif

} // namespace
} // namespace tegneprogram_cli_test
