#pragma once
// The fuzz target's seed corpus (fuzz/corpus) as the writer makes it: a new
// annuity, a loan of each kind with Danish letters, rate changes and a text
// long enough for the 3-byte length prefix, a lease, an annuity of version 1
// with every form of object reference, and an unknown type code (refused:
// it is no Kalvo document). The doc
// tests check the files against these; the build target `korpus` writes
// them anew after a change of the format.

#include <string>
#include <vector>

#include "core/dato.h"
#include "doc/arkiv.h"
#include "doc/dokumentfil.h"

namespace korpus {

inline CVeboDoc Laan(int nType)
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

inline CVeboDoc Leasing()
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

// The bytes of doc; empty when the writer refuses it.
inline std::string Skriv(const CVeboDoc& doc)
{
    std::string s, strFejl;
    return SkrivKv(doc, s, strFejl) ? s : std::string();
}

// An annuity of version 1 and every form of object reference.
inline std::string GammeltLaan()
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
    bool bLaesbar = true;   // a file Kalvo wrote; false for one the reader refuses
};

// Made on a fixed today, 1 January 2007, since a new document is dated today.
inline std::vector<CFroe> Froe()
{
    SaetIDag(CDato(2007, 1, 1));
    CVeboDoc ny;
    ny.m_nType = CVeboDoc::annuitet;
    std::vector<CFroe> arr = {
        {"ny-annuitet.kv", Skriv(ny)},
        {"annuitet.kv", Skriv(Laan(CVeboDoc::annuitet))},
        {"serie.kv", Skriv(Laan(CVeboDoc::serie))},
        {"leasing.kv", Skriv(Leasing())},
        {"annuitet-v1.kv", GammeltLaan()},
        {"typekode-7.kv", std::string("\x07\x00\x00\x00", 4), false},
    };
    NulstilIDag();
    return arr;
}

} // namespace korpus
