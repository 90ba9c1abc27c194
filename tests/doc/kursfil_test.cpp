// A loan's price data (bond price, costs, proceeds asked for) in the .kv file
// and in JSON: kept whole both ways, written only when the loan has any.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "doc/dokumentfil.h"
#include "model/kurs.h"

namespace kursfil_test {
namespace {

// Price data with every field set and none of them zero, so a round trip that dropped or swapped a
// field would no longer equal a fresh Kurs().
CKurs Kurs()
{
    CKurs k;
    k.m_dKurs = 99.47;
    k.m_dKursskaering = 0.2;
    k.m_dKurtage = 0.15;
    k.m_dEtableringsgebyr = 3500;
    k.m_dTinglysning = 1825.5;
    k.m_dProvenu = 1000000;
    return k;
}

// A calculated loan of each kind with price data, an event and a rate change.
CVeboDoc Dokument(int nType, const CKurs& k = Kurs())
{
    CVeboDoc doc;
    doc.m_nType = nType;
    // A serial loan is filled through its CAnn base, so one set of assignments serves both kinds.
    CAnn& m = nType == CVeboDoc::serie ? static_cast<CAnn&>(doc.m_ser) : doc.m_ann;
    m.m_dRentesats = 5;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 2;
    m.m_nAntalTerminer = 120;
    m.m_dBeloeb = 1000000;
    m.m_bForud = false;
    m.m_dtStart = CDato(2025, 1, 1);
    m.m_dtFoersteTermin = CDato(2025, 1, 1);
    m.m_dBidragPromille = 1.85;
    CRente r;
    r.m_dtGyldigFra = CDato(2031, 1, 1);
    r.m_dRentesats = 5.25;
    m.m_arrRenter = {r};
    // One event whose from and to dates are the same day, with an amount; the rest of CHaendelse
    // keeps its defaults.
    CHaendelse h;
    h.m_dtFra = h.m_dtTil = CDato(2040, 3, 17);
    h.m_dBeloeb = 100000;
    m.m_arrHaendelser = {h};
    m.m_kurs = k;
    // BeregnMedKurs calculates the rows with the price data included; the tests below rely on this
    // giving a price loss above zero.
    const Udfald u = nType == CVeboDoc::serie ? BeregnMedKurs(doc.m_ser) : BeregnMedKurs(doc.m_ann);
    EXPECT_EQ(u, Udfald::beregnet) << m.m_strHaendelsesFejl;
    return doc;
}

double Kurstab(const CVeboDoc& doc)
{
    // The serial model has its own m_dKurstab beside the one in its CAnn base, so the name is
    // qualified to read the serial one.
    return doc.m_nType == CVeboDoc::serie ? doc.m_ser.CSer::m_dKurstab : doc.m_ann.m_dKurstab;
}

const CKurs& KursAf(const CVeboDoc& doc)
{
    // Picks the live model's price data the same way Kurstab picks its price loss.
    return doc.m_nType == CVeboDoc::serie ? doc.m_ser.m_kurs : doc.m_ann.m_kurs;
}

TEST(KursIFiler, KvAndJsonKeepThePriceData)
{
    for (int nType : {CVeboDoc::annuitet, CVeboDoc::serie}) {
        const CVeboDoc doc = Dokument(nType);
        // A positive price loss shows the price data took part in the calculation, so comparing it
        // after reading is not a comparison of two zeros.
        EXPECT_GT(Kurstab(doc), 0);
        std::string strKv, strJson, strFejl;
        ASSERT_TRUE(SkrivKv(doc, strKv, strFejl)) << strFejl;
        ASSERT_TRUE(SkrivJson(doc, strJson, strFejl)) << strFejl;
        CVeboDoc fraKv, fraJson;
        ASSERT_TRUE(LaesKv(strKv, fraKv, strFejl)) << strFejl;
        ASSERT_TRUE(LaesJson(strJson, fraJson, strFejl)) << strFejl;
        for (const CVeboDoc* p : {&fraKv, &fraJson}) {
            // Both readers must give back exactly the values set, together with the calculated
            // price loss and the rows.
            EXPECT_EQ(KursAf(*p), Kurs()) << nType;
            EXPECT_EQ(Kurstab(*p), Kurstab(doc)) << nType;
            EXPECT_EQ(p->AktivModel()->m_arrHaendelser, doc.AktivModel()->m_arrHaendelser) << nType;
            EXPECT_EQ(p->AktivModel()->m_arrRenter, doc.AktivModel()->m_arrRenter) << nType;
            EXPECT_EQ(p->AktivModel()->m_arrTerminer, doc.AktivModel()->m_arrTerminer) << nType;
        }
        // Crossing formats (JSON to .kv, .kv to JSON) and writing again must reproduce the first
        // bytes, so neither format loses anything the other holds.
        std::string strKvIgen, strJsonIgen;
        ASSERT_TRUE(SkrivKv(fraJson, strKvIgen, strFejl)) << strFejl;
        ASSERT_TRUE(SkrivJson(fraKv, strJsonIgen, strFejl)) << strFejl;
        EXPECT_EQ(strKvIgen, strKv);
        EXPECT_EQ(strJsonIgen, strJson);
    }
}

TEST(KursIFiler, ALoanWithoutPriceDataIsWrittenAsBefore)
{
    for (int nType : {CVeboDoc::annuitet, CVeboDoc::serie}) {
        // CKurs{} is empty price data; the loan is still calculated, so its rows are there and
        // only the price part is missing.
        CVeboDoc uden = Dokument(nType, CKurs{});
        std::string strKv, strJson, strFejl;
        ASSERT_TRUE(SkrivKv(uden, strKv, strFejl)) << strFejl;
        ASSERT_TRUE(SkrivJson(uden, strJson, strFejl)) << strFejl;
        // Without price data the .kv file has no CKurs class name at all, and the JSON has none of
        // the price keys, the yearly contribution rate included.
        EXPECT_EQ(strKv.find("CKurs"), std::string::npos);
        for (const char* sz : {"\"kurs\"", "kursskaering", "kurtage", "fasteOmkostninger", "provenu", "bidragssatsAar"})
            EXPECT_EQ(strJson.find(sz), std::string::npos) << sz;
        // The same loan with price data given and taken away again.
        CVeboDoc med = uden;
        (nType == CVeboDoc::serie ? med.m_ser.m_kurs : med.m_ann.m_kurs) = Kurs();
        std::string strKvMed, strKvIgen;
        ASSERT_TRUE(SkrivKv(med, strKvMed, strFejl)) << strFejl;
        // Setting price data changes the bytes, and clearing it restores them exactly, so what is
        // written depends only on the present value.
        EXPECT_NE(strKvMed, strKv);
        (nType == CVeboDoc::serie ? med.m_ser.m_kurs : med.m_ann.m_kurs) = CKurs{};
        ASSERT_TRUE(SkrivKv(med, strKvIgen, strFejl)) << strFejl;
        EXPECT_EQ(strKvIgen, strKv);
    }
}

TEST(KursIFiler, JsonKeysAsDocumented)
{
    const CVeboDoc doc = Dokument(CVeboDoc::annuitet);
    std::string strJson, strFejl;
    ASSERT_TRUE(SkrivJson(doc, strJson, strFejl)) << strFejl;
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(strJson);
    // Exact comparisons: the numbers must come back from the JSON text unchanged.
    EXPECT_EQ(j["kurs"], 99.47);
    EXPECT_EQ(j["kursskaering"], 0.2);
    EXPECT_EQ(j["kurtage"], 0.15);
    // The establishment fee and the registration cost sit together in one nested object.
    EXPECT_EQ(j["fasteOmkostninger"], nlohmann::ordered_json::parse(R"({"etableringsgebyr": 3500, "tinglysning": 1825.5})"));
    EXPECT_EQ(j["provenu"], 1000000);
    // After today's keys, before the rate changes.
    std::vector<std::string> arrNoegler;
    for (const auto& el : j.items()) arrNoegler.push_back(el.key());
    const auto it = std::find(arrNoegler.begin(), arrNoegler.end(), "kurstab");
    ASSERT_NE(it, arrNoegler.end());
    // kurs comes right after kurstab, and renter six places after it, which leaves five places
    // between them.
    EXPECT_EQ(*(it + 1), "kurs");
    EXPECT_EQ(*(it + 6), "renter");
}

TEST(KursIFiler, YearlyContributionRateIsReadAsPerMillePerTerm)
{
    // The yearly rate is in percent; the expected per-mille values are ten times it, scaled by the
    // term's share of a year: termin 2 gives 0.74 × 10 × 3/12 = 1.85, termin 1 gives 0.74 × 10/12
    // and termin 4 gives 0.5 × 10. A bidragPromille that agrees may stand beside it.
    const struct {
        const char* szJson;
        double dPromille;
    } tilfaelde[] = {
        {R"({"type":2,"termin":2,"bidragssatsAar":0.74})", 1.85},
        {R"({"type":2,"bidragssatsAar":0.74,"termin":1})", 0.74 * 10 / 12},   // the term length may come later
        {R"({"type":3,"termin":4,"bidragssatsAar":0.5})", 5},
        {R"({"type":2,"termin":2,"bidragPromille":1.85,"bidragssatsAar":0.74})", 1.85},
    };
    for (const auto& c : tilfaelde) {
        CVeboDoc doc;
        std::string strFejl;
        ASSERT_TRUE(LaesJson(c.szJson, doc, strFejl)) << c.szJson << ": " << strFejl;
        const CAnn& m = doc.m_nType == CVeboDoc::serie ? static_cast<const CAnn&>(doc.m_ser) : doc.m_ann;
        // A tolerance, because the conversion divides and need not give exactly the bits of the
        // expected decimal.
        EXPECT_NEAR(m.m_dBidragPromille, c.dPromille, 1e-12) << c.szJson;
    }
}

TEST(KursIFiler, WrongJsonPriceDataAreRefusedByKey)
{
    // Each wrong value is refused with a message quoting the key, with nested keys as a dotted
    // path. A bidragPromille of 2 disagrees with the 1.85 that 0.74 a year gives at termin 2, so
    // the message names bidragssatsAar.
    const struct {
        const char* szJson;
        const char* szIFejl;
    } tilfaelde[] = {
        {R"({"type":2,"kurs":"99,47"})", "'kurs'"},
        {R"({"type":2,"provenu":null})", "'provenu'"},
        {R"({"type":2,"fasteOmkostninger":5})", "'fasteOmkostninger'"},
        {R"({"type":2,"fasteOmkostninger":{"gebyr":5}})", "'fasteOmkostninger.gebyr'"},
        {R"({"type":3,"fasteOmkostninger":{"tinglysning":"1825"}})", "'fasteOmkostninger.tinglysning'"},
        {R"({"type":2,"termin":2,"bidragPromille":2,"bidragssatsAar":0.74})", "'bidragssatsAar'"},
        // Leases have no price data.
        {R"({"type":1,"kurs":99})", "'kurs'"},
        {R"({"type":1,"bidragssatsAar":0.74})", "'bidragssatsAar'"},
    };
    for (const auto& c : tilfaelde) {
        CVeboDoc doc;
        std::string strFejl;
        EXPECT_FALSE(LaesJson(c.szJson, doc, strFejl)) << c.szJson;
        EXPECT_NE(strFejl.find(c.szIFejl), std::string::npos) << c.szJson << ": " << strFejl;
        // A refused file leaves nothing half read: the document keeps the kind ingen it started
        // with.
        EXPECT_EQ(doc.m_nType, CVeboDoc::ingen) << c.szJson;
    }
}

} // namespace
} // namespace kursfil_test
