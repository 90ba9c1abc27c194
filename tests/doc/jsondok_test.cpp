// The JSON document reader on input built to cost far more memory than its
// size: it stops before building it.

#include <gtest/gtest.h>

#include <string>

#include "doc/dokumentfil.h"
#include "doc/graenser.h"

namespace jsondok_test {
namespace {

// Rows of two bytes ("{}"), or with the dates a row read must have.
std::string Raekker(size_t n, bool bDatoer = false)
{
    const std::string strRaekke = bDatoer ? R"({"fra":"2000-01-01","til":"2000-01-01"})" : "{}";
    std::string s = "{\"type\": 2, \"terminer\": [";
    for (size_t k = 0; k < n; ++k) s += (k ? "," : "") + strRaekke;
    return s + "]}";
}

// A row of two bytes costs a few hundred in memory, and a .kv file written
// from it some eighty, so two million of them (6 MB of JSON) used to take well
// over a gigabyte and save as a file too large to open again.
TEST(JsonDok, ListsLongerThanAnyDocumentAreRefused)
{
    const size_t nGraense = MAKS_RAEKKER;
    CVeboDoc doc;
    std::string strFejl;
    ASSERT_TRUE(LaesJson(Raekker(nGraense, true), doc, strFejl)) << strFejl;
    EXPECT_EQ(doc.m_ann.m_arrTerminer.size(), nGraense);

    CVeboDoc uroert;
    EXPECT_FALSE(LaesJson(Raekker(nGraense + 1), uroert, strFejl));
    EXPECT_NE(strFejl.find(std::to_string(nGraense + 1) + " terminer"), std::string::npos) << strFejl;
    EXPECT_EQ(uroert.m_nType, CVeboDoc::ingen);

    // Nested lists count too, though no key takes them; the text is checked
    // before it is parsed, with room for the lists' own limits.
    std::string s = "{\"type\": 2, \"x\": [[";
    for (size_t k = 0; k <= 2 * nGraense; ++k) s += k ? ",0" : "0";
    EXPECT_FALSE(LaesJson(s + "]]}", uroert, strFejl));
    EXPECT_NE(strFejl.find("liste"), std::string::npos) << strFejl;

    // Nesting far deeper than a document's four levels.
    EXPECT_FALSE(LaesJson("{\"type\": 2, \"x\": " + std::string(100000, '[') + "}", uroert, strFejl));
    EXPECT_NE(strFejl.find("niveauer"), std::string::npos) << strFejl;
}

} // namespace
} // namespace jsondok_test
