// The fuzz target's seed corpus (fuzz/corpus) is made by the writer. This
// test checks that the files there are still what the writer makes; run it
// with KALVO_SKRIV_KORPUS=1 to write them anew after a change of the format.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "doc/arkiv.h"
#include "doc/dokumentfil.h"

namespace {

const std::string KORPUS = std::string(KALVO_TEST_DATA) + "/../../fuzz/corpus/";

CVeboDoc Laan(int nType)
{
    CVeboDoc doc;
    doc.m_nType = nType;
    CAnn& m = nType == CVeboDoc::serie ? doc.m_ser : doc.m_ann;
    m.m_strBeskrivelse = "Boliglån på Ærø";
    m.m_dBeloeb = 100000;
    m.m_dRentesats = 6;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 3;
    m.m_strKreditor = "Banken";
    m.m_strAndreOplysninger = std::string(300, '-');   // the 3-byte length prefix
    m.m_arrRenter = {CRente{CDato(2007, 7, 1), 7.5}, CRente{CDato(2008, 1, 1), 8}};
    for (int k = 0; k < 3; ++k) {
        CTermin t;
        t.m_bSkaev = k == 0;
        t.m_dtFra = CDato(2007, 1 + k, 1);
        t.m_dtTil = CDato(2007, 1 + k, 28);
        t.m_dYdelse = 8606.64;
        t.m_dRestgaeld = 100000 - 33333.33 * (k + 1);
        t.m_strInformation = k == 2 ? "sidste €" : "";
        m.m_arrTerminer.push_back(t);
    }
    return doc;
}

CVeboDoc Leasing()
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::leasing;
    CLeasing& m = doc.m_leasing;
    m.m_strBeskrivelse = "Varebil";
    m.m_strFabrikat = "Škoda";
    m.m_dBeloeb = 200000;
    m.m_dRestvaerdi = 50000;
    m.m_dUdbetaling = 10000;
    m.m_dAktivTilSlut = 45000;
    m.m_arrTerminer.resize(2);
    return doc;
}

std::string Skriv(const CVeboDoc& doc)
{
    std::string s, strFejl;
    EXPECT_TRUE(SkrivKv(doc, s, strFejl)) << strFejl;
    return s;
}

// An annuity of version 1 and every form of object reference.
std::string GammeltLaan()
{
    CArkivSkriver ar;
    ar.SkrivInt(2);
    ar.SkrivInt(1);
    ar.SkrivTekstBytes("gammelt");
    for (int k = 0; k < 5; ++k) ar.SkrivDouble(k);
    for (int k = 0; k < 3; ++k) ar.SkrivInt(4);
    ar.SkrivDato(CDato(2000, 1, 1));
    ar.SkrivDato(CDato(2000, 2, 1));
    ar.SkrivBool(true);
    for (int k = 0; k < 3; ++k) ar.SkrivTekstBytes("");
    ar.SkrivDouble(0);
    ar.SkrivAntal(0);
    ar.SkrivAntal(4);
    auto termin = [&ar]() {
        ar.SkrivInt(1);
        ar.SkrivDato(CDato(2000, 1, 1));
        ar.SkrivDato(CDato(2000, 1, 31));
        ar.SkrivBool(false);
        for (int k = 0; k < 6; ++k) ar.SkrivDouble(k);
        ar.SkrivTekstBytes("t");
    };
    ar.SkrivNytObjekt("CTermin");
    termin();
    ar.SkrivWord(0x7FFF);
    ar.SkrivDword(0x80000001);
    termin();
    ar.SkrivTidligereObjekt(2);
    ar.SkrivWord(0x7FFF);
    ar.SkrivDword(3);
    return ar.Bytes();
}

struct CFroe {
    const char* strNavn;
    std::string strBytes;
};

std::vector<CFroe> Froe()
{
    CVeboDoc ny;
    ny.m_nType = CVeboDoc::annuitet;
    return {
        {"ny-annuitet.kv", Skriv(ny)},
        {"annuitet.kv", Skriv(Laan(CVeboDoc::annuitet))},
        {"serie.kv", Skriv(Laan(CVeboDoc::serie))},
        {"leasing.kv", Skriv(Leasing())},
        {"annuitet-v1.kv", GammeltLaan()},
        {"typekode-7.kv", std::string("\x07\x00\x00\x00", 4)},
    };
}

std::string Indhold(const std::string& strSti)
{
    std::ifstream f(strSti, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Korpus, SeedsAreWhatTheWriterMakes)
{
    SaetIDag(CDato(2007, 1, 1));    // new documents are dated today
    bool bSkriv = std::getenv("KALVO_SKRIV_KORPUS") != nullptr;
    for (const CFroe& f : Froe()) {
        CVeboDoc doc;
        std::string strFejl;
        EXPECT_TRUE(LaesKv(f.strBytes, doc, strFejl)) << f.strNavn << ": " << strFejl;
        if (bSkriv) std::ofstream(KORPUS + f.strNavn, std::ios::binary) << f.strBytes;
        EXPECT_EQ(Indhold(KORPUS + f.strNavn), f.strBytes)
            << f.strNavn << " differs from what the writer makes; KALVO_SKRIV_KORPUS=1 writes it anew";
    }
    NulstilIDag();
}

} // namespace
