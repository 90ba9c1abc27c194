// One set of limits for rows and rate changes: both readers refuse more,
// saving refuses to write more, and what is saved opens again in either
// format. A .kv file used to be bounded only by its size, so 200 000 rows
// opened and converted to a JSON file that the JSON reader then refused.

#include <gtest/gtest.h>

#include "doc/arkiv.h"
#include "doc/dokumentfil.h"
#include "doc/graenser.h"

namespace graenser_test {
namespace {

CVeboDoc Dokument(size_t nRenter, size_t nRaekker)
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    doc.m_ann.m_arrRenter.resize(nRenter);
    for (size_t k = 0; k < nRenter; ++k) doc.m_ann.m_arrRenter[k].m_dtGyldigFra = CDato(2000, 1, 1) + static_cast<double>(k);
    doc.m_ann.m_arrTerminer.resize(nRaekker);
    return doc;
}

struct CFormat {
    const char* strNavn;
    bool (*skriv)(const CVeboDoc&, std::string&, std::string&);
    bool (*laes)(const std::string&, CVeboDoc&, std::string&);
};
const CFormat FORMATER[] = {{"kv", SkrivKv, LaesKv}, {"json", SkrivJson, LaesJson}};

TEST(Graenser, TheLargestDocumentIsWrittenAndReadInBothFormats)
{
    const CVeboDoc doc = Dokument(MAKS_RENTEAENDRINGER, MAKS_RAEKKER);
    for (const CFormat& f : FORMATER) {
        std::string strBytes, strFejl;
        ASSERT_TRUE(f.skriv(doc, strBytes, strFejl)) << f.strNavn << ": " << strFejl;
        CVeboDoc igen;
        ASSERT_TRUE(f.laes(strBytes, igen, strFejl)) << f.strNavn << ": " << strFejl;
        EXPECT_EQ(igen.m_ann.m_arrRenter.size(), MAKS_RENTEAENDRINGER) << f.strNavn;
        EXPECT_EQ(igen.m_ann.m_arrTerminer.size(), MAKS_RAEKKER) << f.strNavn;
    }
}

// A .kv annuity with n new objects of one class in one of its lists, as
// another program could write it.
std::string KvMedListe(bool bRenter, size_t n)
{
    std::string strTom, strFejl;
    EXPECT_TRUE(SkrivKv(Dokument(0, 0), strTom, strFejl)) << strFejl;
    // Up to the two list counts (2 bytes each); the record ends with an int
    // and a double after them.
    std::string s = strTom.substr(0, strTom.size() - 4 - 12);
    CArkivSkriver ar;
    if (!bRenter) ar.SkrivAntal(0);
    ar.SkrivAntal(static_cast<uint32_t>(n));
    for (size_t k = 0; k < n; ++k) {
        ar.SkrivNytObjekt(bRenter ? "CRente" : "CTermin");
        ar.SkrivInt(1);
        ar.SkrivDato(CDato(2000, 1, 1));
        if (bRenter) {
            ar.SkrivDouble(5);
            continue;
        }
        ar.SkrivDato(CDato(2000, 1, 1));
        ar.SkrivBool(false);
        for (int j = 0; j < 6; ++j) ar.SkrivDouble(0);
        ar.SkrivTekstBytes("");
    }
    if (bRenter) ar.SkrivAntal(0);
    ar.SkrivInt(0);
    ar.SkrivDouble(0);
    return s + ar.Bytes();
}

std::string JsonMedListe(bool bRenter, size_t n)
{
    std::string s = std::string("{\"type\": 2, \"") + (bRenter ? "renter" : "terminer") + "\": [";
    // Each element with the dates it cannot be without.
    const std::string strElement = bRenter ? R"({"gyldigFra": "2000-01-01"})" : R"({"fra": "2000-01-01", "til": "2000-01-01"})";
    for (size_t k = 0; k < n; ++k) s += (k ? "," : "") + strElement;
    return s + "]}";
}

TEST(Graenser, OneMoreIsRefusedBySavingAndByBothReaders)
{
    struct {
        bool bRenter;
        size_t nMaks;
        std::string strBesked;
    } tilfaelde[] = {
        {true, MAKS_RENTEAENDRINGER, "Dokumentet har 6001 renteændringer, flere end de 6000, et Kalvo-dokument kan rumme."},
        {false, MAKS_RAEKKER, "Dokumentet har 100001 terminer, flere end de 100000, et Kalvo-dokument kan rumme."},
    };
    for (const auto& t : tilfaelde) {
        const CVeboDoc doc = Dokument(t.bRenter ? t.nMaks + 1 : 0, t.bRenter ? 0 : t.nMaks + 1);
        for (const CFormat& f : FORMATER) {
            std::string strBytes = "uændret", strFejl;
            EXPECT_FALSE(f.skriv(doc, strBytes, strFejl)) << f.strNavn;
            EXPECT_EQ(strFejl, t.strBesked + " Det kan ikke gemmes.") << f.strNavn;
            EXPECT_EQ(strBytes, "uændret") << f.strNavn;
        }
        // The readers, at the limit and one past it.
        for (size_t n : {t.nMaks, t.nMaks + 1}) {
            const std::string arrFiler[] = {KvMedListe(t.bRenter, n), JsonMedListe(t.bRenter, n)};
            for (size_t i = 0; i < 2; ++i) {
                CVeboDoc laest;
                std::string strFejl;
                const bool bOk = FORMATER[i].laes(arrFiler[i], laest, strFejl);
                if (n == t.nMaks) {
                    EXPECT_TRUE(bOk) << FORMATER[i].strNavn << ": " << strFejl;
                    EXPECT_EQ((t.bRenter ? laest.m_ann.m_arrRenter.size() : laest.m_ann.m_arrTerminer.size()), n);
                } else {
                    EXPECT_FALSE(bOk) << FORMATER[i].strNavn;
                    EXPECT_EQ(strFejl, t.strBesked) << FORMATER[i].strNavn;
                    EXPECT_EQ(laest.m_nType, CVeboDoc::ingen);
                }
            }
        }
    }
}

} // namespace
} // namespace graenser_test
