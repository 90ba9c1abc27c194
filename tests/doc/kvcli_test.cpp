// kalvo-cli reads and writes .kv through the same reader and writer: a
// document converted to .kv and back keeps every stored field, and a damaged
// file is refused with exit code 4.

#include <gtest/gtest.h>

#ifdef KALVO_CLI

#include <fstream>

#include "../cli/clikoersel.h"

namespace kvcli_test {
namespace {

class KvCli : public CCliKoersel {};

TEST_F(KvCli, ConvertToKvAndBackKeepsTheDocument)
{
    // A calculated loan, so the file holds rows.
    ASSERT_EQ(Koer("calc " + std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json -o " + Fil("a.kv")), 0);
    ASSERT_EQ(Koer("convert " + Fil("a.kv") + " " + Fil("a.json")), 0);
    ASSERT_EQ(Koer("convert " + Fil("a.json") + " " + Fil("b.kv")), 0);
    ASSERT_EQ(Koer("convert " + Fil("b.kv") + " " + Fil("b.json")), 0);
    std::string strKv = Laes(Fil("a.kv"));
    EXPECT_GT(strKv.size(), 500u);
    EXPECT_EQ(Laes(Fil("b.kv")), strKv);
    EXPECT_EQ(Laes(Fil("b.json")), Laes(Fil("a.json")));
    EXPECT_EQ(Koer("show " + Fil("a.kv")), 0);
    EXPECT_EQ(Koer("calc " + Fil("a.kv")), 0);
}

TEST_F(KvCli, ADamagedKvFileIsRefusedWithExitCodeFour)
{
    ASSERT_EQ(Koer("calc " + std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json -o " + Fil("a.kv")), 0);
    std::string strKv = Laes(Fil("a.kv"));
    std::ofstream(Fil("kort.kv"), std::ios::binary) << strKv.substr(0, strKv.size() / 2);
    EXPECT_EQ(Koer("show " + Fil("kort.kv")), 4);
    EXPECT_EQ(Koer("convert " + Fil("kort.kv") + " " + Fil("kort.json")), 4);
    EXPECT_FALSE(std::ifstream(Fil("kort.json")).good());
}

#endif

} // namespace
} // namespace kvcli_test
