// The interest arithmetic finds a span's rate changes by halving the rate
// list, so the list must be in date order. The form keeps it so; a file
// written elsewhere may not, and both readers put it in order, changes of
// one day in the order the file gives them.

#include <gtest/gtest.h>

#include "doc/dokumentfil.h"

namespace renteorden_test {
namespace {

TEST(Renteorden, BothReadersPutTheRateListInDateOrder)
{
    struct CFormat {
        const char* strNavn;
        bool (*skriv)(const CVeboDoc&, std::string&, std::string&);
        bool (*laes)(const std::string&, CVeboDoc&, std::string&);
    };
    const CFormat arrFormater[] = {{"kv", SkrivKv, LaesKv}, {"json", SkrivJson, LaesJson}};
    const CDato d1(2010, 1, 1), d2(2011, 1, 1), d3(2012, 1, 1);
    // As a file from elsewhere may hold it (the writers keep the order given).
    const std::vector<CRente> arrUordnet = {{d3, 3}, {d1, 1}, {d2, 20}, {d1, 10}, {d2, 2}};
    const std::vector<CRente> arrOrdnet = {{d1, 1}, {d1, 10}, {d2, 20}, {d2, 2}, {d3, 3}};
    for (int nType : {CVeboDoc::annuitet, CVeboDoc::serie, CVeboDoc::leasing}) {
        CVeboDoc doc;
        doc.m_nType = nType;
        doc.AktivModel()->m_arrRenter = arrUordnet;
        for (const CFormat& f : arrFormater) {
            std::string strBytes, strFejl;
            ASSERT_TRUE(f.skriv(doc, strBytes, strFejl)) << f.strNavn << ": " << strFejl;
            CVeboDoc igen;
            ASSERT_TRUE(f.laes(strBytes, igen, strFejl)) << f.strNavn << ": " << strFejl;
            EXPECT_EQ(igen.AktivModel()->m_arrRenter, arrOrdnet) << f.strNavn << ", type " << nType;
        }
    }
}

} // namespace
} // namespace renteorden_test
