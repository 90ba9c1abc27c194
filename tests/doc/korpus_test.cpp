// The fuzz target's seed corpus (fuzz/corpus) is made by the writer. This
// test checks that the files there are still what the writer makes and that
// the reader takes each of them; it never writes them. After a change of the
// format, `cmake --build build --target korpus` writes them anew.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "korpus.h"

namespace korpus_test {
namespace {

const std::string KORPUS = std::string(KALVO_TEST_DATA) + "/../../fuzz/corpus/";

std::string Indhold(const std::string& strSti)
{
    std::ifstream f(strSti, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Korpus, SeedsAreWhatTheWriterMakes)
{
    for (const korpus::CFroe& f : korpus::Froe()) {
        CVeboDoc doc;
        std::string strFejl;
        // Every file Kalvo wrote opens; the unknown type code is refused.
        EXPECT_EQ(LaesKv(f.strBytes, doc, strFejl), f.bLaesbar) << f.strNavn << ": " << strFejl;
        EXPECT_EQ(Indhold(KORPUS + f.strNavn), f.strBytes)
            << f.strNavn << " differs from what the writer makes; the build target korpus writes it anew";
    }
}

} // namespace
} // namespace korpus_test
