// kalvo-cli reads and writes .kv through the same reader and writer: a
// document converted to .kv and back keeps every stored field, and a damaged
// file is refused with exit code 4.

#include <gtest/gtest.h>

#ifdef KALVO_CLI

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "doc/dokumentfil.h"

namespace {

class KvCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string strSkabelon = ::testing::TempDir() + "kalvo-kvcli-XXXXXX";
        ASSERT_NE(::mkdtemp(strSkabelon.data()), nullptr);
        m_strMappe = strSkabelon;
    }
    void TearDown() override { std::system(("rm -rf '" + m_strMappe + "'").c_str()); }

    int Koer(const std::string& strArgumenter)
    {
        std::string strKommando = std::string(KALVO_CLI) + " " + strArgumenter + " >/dev/null 2>&1";
        int n = std::system(strKommando.c_str());
        return WIFEXITED(n) ? WEXITSTATUS(n) : -1;
    }
    std::string Sti(const std::string& strNavn) const { return m_strMappe + "/" + strNavn; }
    static std::string Indhold(const std::string& strSti)
    {
        std::ifstream f(strSti, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    std::string m_strMappe;
};

TEST_F(KvCli, ConvertToKvAndBackKeepsTheDocument)
{
    // A calculated loan, so the file holds rows.
    ASSERT_EQ(Koer("calc " + std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json -o " + Sti("a.kv")), 0);
    ASSERT_EQ(Koer("convert " + Sti("a.kv") + " " + Sti("a.json")), 0);
    ASSERT_EQ(Koer("convert " + Sti("a.json") + " " + Sti("b.kv")), 0);
    ASSERT_EQ(Koer("convert " + Sti("b.kv") + " " + Sti("b.json")), 0);
    std::string strKv = Indhold(Sti("a.kv"));
    EXPECT_GT(strKv.size(), 500u);
    EXPECT_EQ(Indhold(Sti("b.kv")), strKv);
    EXPECT_EQ(Indhold(Sti("b.json")), Indhold(Sti("a.json")));
    EXPECT_EQ(Koer("show " + Sti("a.kv")), 0);
    EXPECT_EQ(Koer("calc " + Sti("a.kv")), 0);
}

TEST_F(KvCli, ADamagedKvFileIsRefusedWithExitCodeFour)
{
    ASSERT_EQ(Koer("calc " + std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json -o " + Sti("a.kv")), 0);
    std::string strKv = Indhold(Sti("a.kv"));
    std::ofstream(Sti("kort.kv"), std::ios::binary) << strKv.substr(0, strKv.size() / 2);
    EXPECT_EQ(Koer("show " + Sti("kort.kv")), 4);
    EXPECT_EQ(Koer("convert " + Sti("kort.kv") + " " + Sti("kort.json")), 4);
    EXPECT_FALSE(std::ifstream(Sti("kort.json")).good());
}

} // namespace

#endif
