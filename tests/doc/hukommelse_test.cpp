// How much memory the reader takes for its input. A counting operator new
// records the peak of live bytes while LaesKv runs; every file, whole or
// hostile, must stay within a small multiple of its size.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <random>

#include "doc/arkiv.h"
#include "doc/dokumentfil.h"

namespace hukommelse_test {
namespace {

bool g_bTaeller = false;
size_t g_nLevende = 0;
size_t g_nTop = 0;

// Each block carries its size and whether it was counted, so a block freed
// after counting stopped (or allocated before it began) keeps the figures right.
constexpr size_t HOVED = 16;

void* Tildel(size_t n)
{
    char* p = static_cast<char*>(std::malloc(n + HOVED));
    if (!p) throw std::bad_alloc();
    reinterpret_cast<size_t*>(p)[0] = n;
    reinterpret_cast<size_t*>(p)[1] = g_bTaeller;
    if (g_bTaeller) {
        g_nLevende += n;
        if (g_nLevende > g_nTop) g_nTop = g_nLevende;
    }
    return p + HOVED;
}

void Frigiv(void* q)
{
    if (!q) return;
    char* p = static_cast<char*>(q) - HOVED;
    if (reinterpret_cast<size_t*>(p)[1]) g_nLevende -= reinterpret_cast<size_t*>(p)[0];
    std::free(p);
}

} // namespace
} // namespace hukommelse_test

// The replacements are global, as the language asks.
void* operator new(size_t n) { return hukommelse_test::Tildel(n); }
void* operator new[](size_t n) { return hukommelse_test::Tildel(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept
{
    try { return hukommelse_test::Tildel(n); } catch (...) { return nullptr; }
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept
{
    try { return hukommelse_test::Tildel(n); } catch (...) { return nullptr; }
}
void operator delete(void* p) noexcept { hukommelse_test::Frigiv(p); }
void operator delete[](void* p) noexcept { hukommelse_test::Frigiv(p); }
void operator delete(void* p, size_t) noexcept { hukommelse_test::Frigiv(p); }
void operator delete[](void* p, size_t) noexcept { hukommelse_test::Frigiv(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { hukommelse_test::Frigiv(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { hukommelse_test::Frigiv(p); }

namespace hukommelse_test {
namespace {

// Peak live bytes while the file is read (the input itself not counted).
size_t TopVedLaesning(const std::string& strFil)
{
    CVeboDoc doc;
    std::string strFejl;
    strFejl.reserve(1024);
    g_nLevende = g_nTop = 0;
    g_bTaeller = true;
    LaesKv(strFil, doc, strFejl);
    g_bTaeller = false;
    return g_nTop;
}

// Three times the input covers a text of nothing but "€" (one byte in the
// file, three in UTF-8) and the rows' larger size in memory; the constant
// covers messages and the models' own small allocations.
constexpr size_t GANGE = 4;
constexpr size_t FAST = 16 * 1024;

std::string Dokument(size_t nTerminer, size_t nTekst, const std::string& strTegn)
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::leasing;
    for (size_t k = 0; k < nTekst; ++k) doc.m_leasing.m_strAndreOplysninger += strTegn;
    doc.m_leasing.m_arrRenter.resize(nTerminer / 10);
    doc.m_leasing.m_arrTerminer.resize(nTerminer);
    for (size_t k = 0; k < nTerminer; ++k) doc.m_leasing.m_arrTerminer[k].m_strInformation = "række " + std::to_string(k);
    std::string strBytes, strFejl;
    EXPECT_TRUE(SkrivKv(doc, strBytes, strFejl)) << strFejl;
    return strBytes;
}

struct CTilfaelde {
    std::string strNavn;
    std::string strFil;
};

std::vector<CTilfaelde> Tilfaelde()
{
    std::vector<CTilfaelde> t;
    t.push_back({"empty leasing", Dokument(0, 0, "x")});
    t.push_back({"6000 rows", Dokument(6000, 100, "x")});
    t.push_back({"1 MB of euro signs", Dokument(0, 1 << 20, "€")});
    {
        // Back-references to a row with a long text, as many as fit.
        std::string strHoved = Dokument(0, 0, "x");
        std::string s = strHoved.substr(0, strHoved.size() - 4 - 24);   // up to the lists
        CArkivSkriver lister;
        lister.SkrivAntal(0);
        lister.SkrivAntal(100001);
        lister.SkrivNytObjekt("CTermin");
        lister.SkrivInt(1);
        lister.SkrivDato(CDato());
        lister.SkrivDato(CDato());
        lister.SkrivBool(false);
        for (int k = 0; k < 6; ++k) lister.SkrivDouble(0);
        lister.SkrivTekstBytes(std::string(100000, 'y'));
        for (int k = 0; k < 100000; ++k) lister.SkrivTidligereObjekt(2);
        t.push_back({"back-references", s + lister.Bytes()});
    }
    {
        std::string s = Dokument(200, 20, "x");
        std::mt19937 tilfaeldig(4);
        for (int k = 0; k < 200; ++k) {
            std::string m = s;
            for (int j = 0; j < 4; ++j) m[tilfaeldig() % m.size()] = static_cast<char>(tilfaeldig());
            t.push_back({"mutation " + std::to_string(k), m});
        }
    }
    return t;
}

TEST(Hukommelse, ReaderStaysWithinASmallMultipleOfItsInput)
{
    double dStoerst = 0;
    std::string strStoerst;
    for (const CTilfaelde& t : Tilfaelde()) {
        size_t nTop = TopVedLaesning(t.strFil);
        EXPECT_LE(nTop, GANGE * t.strFil.size() + FAST)
            << t.strNavn << ": " << nTop << " bytes for a file of " << t.strFil.size();
        double dForhold = static_cast<double>(nTop) / t.strFil.size();
        if (t.strNavn.rfind("mutation", 0) != 0)
            std::printf("%-20s %9zu bytes read with a peak of %9zu (%.2f times)\n", t.strNavn.c_str(), t.strFil.size(),
                        nTop, dForhold);
        if (t.strFil.size() > 100000 && dForhold > dStoerst) {
            dStoerst = dForhold;
            strStoerst = t.strNavn;
        }
    }
    // The figure for large inputs, where the constant no longer counts.
    RecordProperty("largest_ratio", std::to_string(dStoerst));
    std::printf("largest peak / input for inputs over 100 kB: %.2f (%s)\n", dStoerst, strStoerst.c_str());
}

} // namespace
} // namespace hukommelse_test
