// A loan's events in the .kv file and in JSON: kept whole both ways, written
// only when there are any, and refused by a reader that does not take them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "doc/dokumentfil.h"

namespace haendelser_test {
namespace {

// A calculated loan of each kind with both events and a rate change.
CVeboDoc Dokument(int nType)
{
    CVeboDoc doc;
    doc.m_nType = nType;
    CAnn& m = nType == CVeboDoc::serie ? static_cast<CAnn&>(doc.m_ser) : doc.m_ann;
    m.m_dBeloeb = 2000000;
    m.m_dRentesats = 4;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 360;
    m.m_bForud = false;
    m.m_dtStart = CDato(2025, 1, 1);
    m.m_dtFoersteTermin = CDato(2025, 1, 1);
    CRente r;
    r.m_dtGyldigFra = CDato(2031, 1, 1);
    r.m_dRentesats = 5.25;
    m.m_arrRenter = {r};
    m.m_arrHaendelser = {CHaendelse::Afdragsfri(CDato(2025, 1, 1), CDato(2034, 12, 31)),
                         CHaendelse::Ekstra(CDato(2040, 3, 17), 100000.5, false), CHaendelse::Ekstra(CDato(2045, 6, 1), 250000, true)};
    const Udfald u = nType == CVeboDoc::serie ? doc.m_ser.BeregnSerie() : doc.m_ann.BeregnAnnuitet();
    EXPECT_EQ(u, Udfald::beregnet) << m.m_strHaendelsesFejl;
    return doc;
}

TEST(HaendelserIFiler, KvAndJsonKeepEveryEvent)
{
    for (int nType : {CVeboDoc::annuitet, CVeboDoc::serie}) {
        const CVeboDoc doc = Dokument(nType);
        const CBeregning& m = *doc.AktivModel();
        std::string strKv, strJson, strFejl;
        ASSERT_TRUE(SkrivKv(doc, strKv, strFejl)) << strFejl;
        ASSERT_TRUE(SkrivJson(doc, strJson, strFejl)) << strFejl;

        CVeboDoc fraKv, fraJson;
        ASSERT_TRUE(LaesKv(strKv, fraKv, strFejl)) << strFejl;
        ASSERT_TRUE(LaesJson(strJson, fraJson, strFejl)) << strFejl;
        for (const CVeboDoc* p : {&fraKv, &fraJson}) {
            EXPECT_EQ(p->m_nType, nType);
            EXPECT_EQ(p->AktivModel()->m_arrHaendelser, m.m_arrHaendelser) << nType;
            EXPECT_EQ(p->AktivModel()->m_arrRenter, m.m_arrRenter) << nType;
            EXPECT_EQ(p->AktivModel()->m_arrTerminer, m.m_arrTerminer) << nType;
        }
        // Each format converts into the other and back to the same bytes.
        std::string strKvIgen, strJsonIgen;
        ASSERT_TRUE(SkrivKv(fraJson, strKvIgen, strFejl)) << strFejl;
        ASSERT_TRUE(SkrivJson(fraKv, strJsonIgen, strFejl)) << strFejl;
        EXPECT_EQ(strKvIgen, strKv);
        EXPECT_EQ(strJsonIgen, strJson);
    }
}

TEST(HaendelserIFiler, JsonKeyAsDocumented)
{
    const CVeboDoc doc = Dokument(CVeboDoc::annuitet);
    std::string strJson, strFejl;
    ASSERT_TRUE(SkrivJson(doc, strJson, strFejl)) << strFejl;
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(strJson);
    const nlohmann::ordered_json forventet = nlohmann::ordered_json::parse(R"([
        {"type": "afdragsfrihed", "fra": "2025-01-01", "til": "2034-12-31"},
        {"type": "ekstraAfdrag", "dato": "2040-03-17", "beloeb": 100000.5, "behold": "loebetid"},
        {"type": "ekstraAfdrag", "dato": "2045-06-01", "beloeb": 250000, "behold": "ydelse"}])");
    EXPECT_EQ(j["haendelser"], forventet);
    // Beside the rate changes.
    std::vector<std::string> arrNoegler;
    for (const auto& el : j.items()) arrNoegler.push_back(el.key());
    const auto it = std::find(arrNoegler.begin(), arrNoegler.end(), "renter");
    ASSERT_NE(it, arrNoegler.end());
    EXPECT_EQ(*(it + 1), "haendelser");

    // A loan without events has no such key.
    CVeboDoc uden = doc;
    uden.m_ann.m_arrHaendelser.clear();
    ASSERT_TRUE(SkrivJson(uden, strJson, strFejl)) << strFejl;
    EXPECT_EQ(strJson.find("haendelser"), std::string::npos);
}

TEST(HaendelserIFiler, WrongJsonEventsAreRefusedByKey)
{
    struct {
        const char* szJson;
        const char* szIFejl;
    } cases[] = {
        {R"({"type":2,"haendelser":[{"type":"ekstra","dato":"2030-01-01"}]})", "haendelser[0].type"},
        {R"({"type":2,"haendelser":[{"dato":"2030-01-01"}]})", "haendelser[0].type"},
        {R"({"type":2,"haendelser":[{"type":"ekstraAfdrag","dato":"2030-01-01","behold":"begge"}]})",
         "haendelser[0].behold"},
        {R"({"type":3,"haendelser":[{"type":"afdragsfrihed","fra":"2030-01-01","dato":"2030-02-01"}]})",
         "haendelser[0].dato"},
        {R"({"type":2,"haendelser":[{"type":"ekstraAfdrag","beloeb":"100"}]})", "haendelser[0].beloeb"},
        {R"({"type":2,"haendelser":{}})", "haendelser"},
        // Leases have no events.
        {R"({"type":1,"haendelser":[]})", "haendelser"},
    };
    for (const auto& c : cases) {
        CVeboDoc doc;
        std::string strFejl;
        EXPECT_FALSE(LaesJson(c.szJson, doc, strFejl)) << c.szJson;
        EXPECT_NE(strFejl.find(std::string("'") + c.szIFejl), std::string::npos) << c.szJson << ": " << strFejl;
        EXPECT_EQ(doc.m_nType, CVeboDoc::ingen) << c.szJson;
    }
}

// The events travel as objects of their own class in the rate-change list,
// so a reader that takes only rate changes there stops at them with a
// message instead of opening the loan without them. The leasing record is
// such a reader.
TEST(HaendelserIFiler, AReaderWithoutEventsRefusesTheFile)
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::leasing;
    doc.m_leasing.m_arrHaendelser = {CHaendelse::Ekstra(CDato(2030, 1, 1), 1000, true)};
    std::string strKv, strFejl;
    ASSERT_TRUE(SkrivKv(doc, strKv, strFejl)) << strFejl;
    CVeboDoc laest;
    EXPECT_FALSE(LaesKv(strKv, laest, strFejl));
    EXPECT_NE(strFejl.find("CHaendelse"), std::string::npos) << strFejl;
    EXPECT_EQ(laest.m_nType, CVeboDoc::ingen);
}

} // namespace
} // namespace haendelser_test
