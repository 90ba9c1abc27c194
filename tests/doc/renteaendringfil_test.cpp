// An annuity loan's chosen follow-up of a rate change in the .kv file and in
// JSON: kept both ways, written only when chosen, refused when unknown.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "doc/dokumentfil.h"

namespace renteaendringfil_test {
namespace {

// 100 000 kr. at 6 % over 12 monthly terms with 8 % from 1 July 2007,
// calculated with the follow-up nValg.
CVeboDoc Dokument(int nValg, double dYdelse = 0)
{
    // Builds the loan and runs BeregnAnnuitet on it, so that every case writes a loan whose rows
    // have already been calculated.
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    CAnn& m = doc.m_ann;
    m.m_dBeloeb = 100000;
    m.m_dRentesats = 6;
    m.m_dYdelse = dYdelse;
    m.m_nTermin = 1;
    m.m_nRenteperiode = 4;
    m.m_nAntalTerminer = 12;
    m.m_bForud = false;
    // Start and first term are both 1 January 2007, so the 8 % rate from 1 July falls inside the
    // 12 monthly terms.
    m.m_dtStart = m.m_dtFoersteTermin = CDato(2007, 1, 1);
    CRente r;
    r.m_dtGyldigFra = CDato(2007, 7, 1);
    r.m_dRentesats = 8;
    m.m_arrRenter = {r};
    m.m_nRenteaendring = nValg;
    // EXPECT rather than ASSERT, because an ASSERT cannot stop a function that returns a value; a
    // failed calculation is recorded and the document is still returned.
    EXPECT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    return doc;
}

TEST(RenteaendringIFiler, KvAndJsonKeepTheChoice)
{
    const struct {
        int nValg;
        const char* szJson;
    } tilfaelde[] = {{RENTEAENDRING_YDELSE, "ydelse"}, {RENTEAENDRING_LOEBETID, "loebetid"}};
    for (const auto& c : tilfaelde) {
        const CVeboDoc doc = Dokument(c.nValg);
        // Checks that the calculation kept the chosen follow-up, so the file tests below start
        // from a loan that really carries the choice.
        ASSERT_EQ(doc.m_ann.m_nRenteaendring, c.nValg);
        std::string strKv, strJson, strFejl;
        ASSERT_TRUE(SkrivKv(doc, strKv, strFejl)) << strFejl;
        ASSERT_TRUE(SkrivJson(doc, strJson, strFejl)) << strFejl;
        // A made choice is stored in the .kv file under its own record class, CRentevalg; its
        // presence is what the next test checks is missing when nothing is chosen.
        EXPECT_NE(strKv.find("CRentevalg"), std::string::npos);
        const nlohmann::ordered_json j = nlohmann::ordered_json::parse(strJson);
        EXPECT_EQ(j["renteaendring"], c.szJson);
        CVeboDoc fraKv, fraJson;
        ASSERT_TRUE(LaesKv(strKv, fraKv, strFejl)) << strFejl;
        ASSERT_TRUE(LaesJson(strJson, fraJson, strFejl)) << strFejl;
        // Both read-backs are compared field by field with the original: the choice, the rate list
        // and the calculated rows.
        for (const CVeboDoc* p : {&fraKv, &fraJson}) {
            EXPECT_EQ(p->m_ann.m_nRenteaendring, c.nValg) << c.szJson;
            EXPECT_EQ(p->m_ann.m_arrRenter, doc.m_ann.m_arrRenter) << c.szJson;
            EXPECT_EQ(p->m_ann.m_arrTerminer, doc.m_ann.m_arrTerminer) << c.szJson;
        }
        // Crossing the formats (JSON read, .kv written, and the reverse) must give byte-identical
        // output, so both readers fill these fields the same way.
        std::string strKvIgen, strJsonIgen;
        ASSERT_TRUE(SkrivKv(fraJson, strKvIgen, strFejl)) << strFejl;
        ASSERT_TRUE(SkrivJson(fraKv, strJsonIgen, strFejl)) << strFejl;
        EXPECT_EQ(strKvIgen, strKv);
        EXPECT_EQ(strJsonIgen, strJson);
    }
}

TEST(RenteaendringIFiler, ALoanWithoutTheChoiceIsWrittenAsBefore)
{
    // A given payment and no choice: nothing is recorded.
    CVeboDoc uden = Dokument(RENTEAENDRING_IKKE_VALGT, 8606.64);
    ASSERT_EQ(uden.m_ann.m_nRenteaendring, RENTEAENDRING_IKKE_VALGT);
    std::string strKv, strJson, strFejl;
    ASSERT_TRUE(SkrivKv(uden, strKv, strFejl)) << strFejl;
    ASSERT_TRUE(SkrivJson(uden, strJson, strFejl)) << strFejl;
    EXPECT_EQ(strKv.find("CRentevalg"), std::string::npos);
    EXPECT_EQ(strJson.find("renteaendring"), std::string::npos);
    // The same loan with the choice made and taken away again.
    CVeboDoc med = uden;
    med.m_ann.m_nRenteaendring = RENTEAENDRING_YDELSE;
    std::string strKvMed, strKvIgen;
    ASSERT_TRUE(SkrivKv(med, strKvMed, strFejl)) << strFejl;
    EXPECT_NE(strKvMed, strKv);
    med.m_ann.m_nRenteaendring = RENTEAENDRING_IKKE_VALGT;
    ASSERT_TRUE(SkrivKv(med, strKvIgen, strFejl)) << strFejl;
    EXPECT_EQ(strKvIgen, strKv);
}

TEST(RenteaendringIFiler, AnUnknownChoiceIsRefused)
{
    const struct {
        const char* szJson;
        const char* szIFejl;
    } tilfaelde[] = {
        {R"({"type":2,"renteaendring":"rente"})", "'renteaendring'"},
        {R"({"type":2,"renteaendring":1})", "'renteaendring'"},
        // Only an annuity loan has the choice.
        {R"({"type":3,"renteaendring":"ydelse"})", "'renteaendring'"},
        {R"({"type":1,"renteaendring":"ydelse"})", "'renteaendring'"},
    };
    // Each bad JSON must be refused, and the error must name the key 'renteaendring'.
    for (const auto& c : tilfaelde) {
        CVeboDoc doc;
        std::string strFejl;
        EXPECT_FALSE(LaesJson(c.szJson, doc, strFejl)) << c.szJson;
        EXPECT_NE(strFejl.find(c.szIFejl), std::string::npos) << c.szJson << ": " << strFejl;
    }

    // The .kv record holds its version and the choice, 1 or 2.
    std::string strKv, strFejl;
    ASSERT_TRUE(SkrivKv(Dokument(RENTEAENDRING_LOEBETID), strKv, strFejl)) << strFejl;
    // Skips the class name and four more bytes to reach the choice; the assert two lines below
    // checks that the offset lands on 2, the value written for RENTEAENDRING_LOEBETID.
    const size_t nValg = strKv.find("CRentevalg") + std::string("CRentevalg").size() + 4;
    ASSERT_LT(nValg + 4, strKv.size());
    ASSERT_EQ(strKv[nValg], 2);
    // 0 and 3 lie just outside the allowed 1 and 2; each must be refused with the Danish message
    // about the choice.
    for (char c : {char(0), char(3)}) {
        std::string strForkert = strKv;
        strForkert[nValg] = c;
        CVeboDoc doc;
        EXPECT_FALSE(LaesKv(strForkert, doc, strFejl)) << int(c);
        EXPECT_NE(strFejl.find("valg ved renteændringer"), std::string::npos) << strFejl;
    }
}

} // namespace
} // namespace renteaendringfil_test
