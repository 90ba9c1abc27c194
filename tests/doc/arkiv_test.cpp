/*
 * Checks the binary archive: CArkivSkriver builds a byte string and CArkivLaeser reads it back
 * through Bytes(). It covers little-endian primitives, bit-exact doubles, text and count prefixes
 * that grow with their value, Windows-1252 text, and object and class references numbered from one
 * shared index table. Expected bytes come from CBytes and are compared through Hex, so a mismatch
 * shows the bytes. Malformed or truncated input must throw CArkivFejl.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "doc/arkiv.h"
#include "kvbytes.h"

namespace arkiv_test {
namespace {

TEST(Arkiv, PrimitivesAreLittleEndian)
{
    CArkivSkriver ar;
    ar.SkrivInt(-2);
    ar.SkrivInt(0x01020304);
    ar.SkrivDouble(1.5);
    ar.SkrivBool(true);
    ar.SkrivBool(false);
    ar.SkrivDato(CDato(39083.0, CDato::null));
    // -2 is two's complement FE FF FF FF and 1.5 ends F8 3F. Each bool takes four bytes, and a
    // date is a 4-byte int (2 here) followed by its double.
    std::string forventet = CBytes()
        .b(0xFE).b(0xFF).b(0xFF).b(0xFF)
        .b(0x04).b(0x03).b(0x02).b(0x01)
        .b(0).b(0).b(0).b(0).b(0).b(0).b(0xF8).b(0x3F)
        .b(1).b(0).b(0).b(0)
        .b(0).b(0).b(0).b(0)
        .i(2).d(39083.0);
    EXPECT_EQ(Hex(ar.Bytes()), Hex(forventet));
}

TEST(Arkiv, DoublesKeepEveryBit)
{
    // memcmp rather than == is used below, because -0.0 == 0.0 would hide a lost sign bit; the
    // denormal and the extremes test the exponent edges.
    const double tal[] = {0.1 + 0.2, -0.0, std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::max(), 1e-300, 8606.6400000000001};
    CArkivSkriver ar;
    for (double d : tal) ar.SkrivDouble(d);
    CArkivLaeser laes(ar.Bytes());
    for (double d : tal) {
        double r = laes.LaesDouble();
        EXPECT_EQ(std::memcmp(&r, &d, sizeof d), 0) << d;
    }
    EXPECT_EQ(laes.Rest(), 0u);
}

// The length prefix changes form at 255 and at 0xFFFE bytes.
TEST(Arkiv, TextLengthPrefixes)
{
    // Below 255 the length is one byte. Up to 0xFFFD it is 0xFF plus two bytes, and from 0xFFFE it
    // is 0xFF, 0xFFFF and four bytes, since 0xFFFE in the 2-byte field marks UTF-16 text.
    struct {
        size_t n;
        std::string strPrefiks;
    } tilfaelde[] = {
        {0, CBytes().b(0)},
        {254, CBytes().b(254)},
        {255, CBytes().b(0xFF).w(255)},
        {0xFFFD, CBytes().b(0xFF).w(0xFFFD)},
        {0xFFFE, CBytes().b(0xFF).w(0xFFFF).dw(0xFFFE)},
        {70000, CBytes().b(0xFF).w(0xFFFF).dw(70000)},
    };
    for (const auto& t : tilfaelde) {
        std::string strTekst(t.n, 'x');
        CArkivSkriver ar;
        ar.SkrivTekst(strTekst, "Felt");
        EXPECT_EQ(ar.Bytes().size(), t.strPrefiks.size() + t.n) << t.n;
        EXPECT_EQ(Hex(ar.Bytes().substr(0, t.strPrefiks.size())), Hex(t.strPrefiks)) << t.n;
        CArkivLaeser laes(ar.Bytes());
        EXPECT_EQ(laes.LaesTekst(), strTekst) << t.n;
        EXPECT_EQ(laes.Rest(), 0u) << t.n;
    }
}

TEST(Arkiv, TextIsWindows1252InTheFile)
{
    CArkivSkriver ar;
    ar.SkrivTekst("Rødgrød med fløde, 5 €", "Felt");
    // "ø" becomes the single byte F8 and "€" becomes 80, and reading turns them back into UTF-8.
    EXPECT_EQ(Hex(ar.Bytes()), Hex(CBytes().tekst("R\xF8" "dgr\xF8" "d med fl\xF8" "de, 5 \x80")));
    CArkivLaeser laes(ar.Bytes());
    EXPECT_EQ(laes.LaesTekst(), "Rødgrød med fløde, 5 €");
}

TEST(Arkiv, ATextWindows1252CannotHoldNamesItsFieldAndWritesNothing)
{
    CArkivSkriver ar;
    ar.SkrivInt(7);
    try {
        ar.SkrivTekst("Lån i zł", "Beskrivelse af lån");
        FAIL() << "no error";
    } catch (const CArkivFejl& e) {
        EXPECT_STREQ(e.what(), "Feltet \"Beskrivelse af lån\" indeholder tegn, der ikke kan gemmes: \"ł\" (U+0142)."
                               " Ret teksten og gem igen.");
    }
    // Only the 4 bytes of SkrivInt remain, so a refused text adds no prefix or partial text.
    EXPECT_EQ(ar.Bytes().size(), 4u);
}

// A reader also takes the long forms a writer uses only when it must, e.g. a
// 2-byte length below 255.
TEST(Arkiv, ReaderTakesLongPrefixesForShortTexts)
{
    // A 2-byte length of 3 and a 4-byte length of 2 are both accepted.
    std::string strFil = CBytes().b(0xFF).w(3).raa("abc").b(0xFF).w(0xFFFF).dw(2).raa("de");
    CArkivLaeser laes(strFil);
    EXPECT_EQ(laes.LaesTekst(), "abc");
    EXPECT_EQ(laes.LaesTekst(), "de");
}

TEST(Arkiv, ListCounts)
{
    struct {
        uint32_t n;
        std::string strBytes;
    } tilfaelde[] = {
        {0, CBytes().w(0)},
        {0xFFFE, CBytes().w(0xFFFE)},
        {0xFFFF, CBytes().w(0xFFFF).dw(0xFFFF)},
        {100000, CBytes().w(0xFFFF).dw(100000)},
    };
    for (const auto& t : tilfaelde) {
        CArkivSkriver ar;
        // Counts below 0xFFFF take two bytes, and 0xFFFF announces a 4-byte count.
        ar.SkrivAntal(t.n);
        EXPECT_EQ(Hex(ar.Bytes()), Hex(t.strBytes)) << t.n;
        // Followed by room for that many 1-byte elements, so the count is plausible.
        std::string strFil = ar.Bytes() + std::string(t.n, '\0');
        CArkivLaeser laes(strFil);
        // LaesAntal takes the element size and checks that count times size fits in the rest of
        // the file.
        EXPECT_EQ(laes.LaesAntal(1), t.n);
    }
}

TEST(Arkiv, ObjectReferencesShareOneIndexTable)
{
    CArkivSkriver ar;
    // Classes and objects share one index sequence from 1. A repeated class is written as 0x8000
    // plus its class index, so the second CRente is 0x8001; null is 0 and an earlier object is its
    // plain index.
    ar.SkrivNytObjekt("CRente");    // class 1, object 2
    ar.SkrivNytObjekt("CRente");    // object 3
    ar.SkrivNytObjekt("CTermin");   // class 4, object 5
    ar.SkrivNytObjekt("CTermin");   // object 6
    ar.SkrivNulObjekt();
    ar.SkrivTidligereObjekt(3);
    std::string forventet = CBytes().nyKlasse("CRente").w(0x8001).nyKlasse("CTermin").w(0x8004).w(0).w(3);
    EXPECT_EQ(Hex(ar.Bytes()), Hex(forventet));

    CArkivLaeser laes(ar.Bytes());
    using H = CArkivLaeser::CHenvisning;
    struct {
        H::Art art;
        const char* strKlasse;
        uint32_t nIndeks;
    } forventes[] = {
        {H::nyt, "CRente", 2}, {H::nyt, "CRente", 3}, {H::nyt, "CTermin", 5},
        {H::nyt, "CTermin", 6}, {H::nul, "", 0}, {H::tidligere, "CRente", 3},
    };
    for (const auto& f : forventes) {
        H h = laes.LaesHenvisning();
        EXPECT_EQ(h.art, f.art);
        EXPECT_EQ(h.strKlasse, f.strKlasse);
        EXPECT_EQ(h.nIndeks, f.nIndeks);
    }
    EXPECT_EQ(laes.Rest(), 0u);
}

// Indices from 0x7FFF on need the 0x7FFF tag and four bytes; bit 31 marks a class.
TEST(Arkiv, BigIndices)
{
    CArkivSkriver ar;
    // 0x7FFE fits the 2-byte form as 0xFFFE. 0x7FFF becomes tag 0x7FFF plus 0x80007FFF, where bit
    // 31 marks a class.
    ar.SkrivNytObjektAfKlasse(0x7FFE);
    ar.SkrivNytObjektAfKlasse(0x7FFF);
    ar.SkrivTidligereObjekt(0x7FFE);
    ar.SkrivTidligereObjekt(0x12345);
    std::string forventet = CBytes().w(0xFFFE).w(0x7FFF).dw(0x80007FFF).w(0x7FFE).w(0x7FFF).dw(0x12345);
    EXPECT_EQ(Hex(ar.Bytes()), Hex(forventet));

    // A reader resolves the long forms like the short ones.
    CBytes fil;
    // The new class takes index 1 and its object 2, 0x80000001 is a new object of class 1 and so
    // gets index 3, dw(2) refers back to object 2, and dw(0) is null.
    fil.nyKlasse("CRente").w(0x7FFF).dw(0x80000001).w(0x7FFF).dw(2).w(0x7FFF).dw(0);
    CArkivLaeser laes(fil.str());
    using H = CArkivLaeser::CHenvisning;
    EXPECT_EQ(laes.LaesHenvisning().nIndeks, 2u);
    H h = laes.LaesHenvisning();
    EXPECT_EQ(h.art, H::nyt);
    EXPECT_EQ(h.nIndeks, 3u);
    h = laes.LaesHenvisning();
    EXPECT_EQ(h.art, H::tidligere);
    EXPECT_EQ(h.nIndeks, 2u);
    EXPECT_EQ(laes.LaesHenvisning().art, H::nul);
}

TEST(Arkiv, ReferencesToIndicesNeverWrittenAreErrors)
{
    const std::string efterKlasse = CBytes().nyKlasse("CRente");   // class 1, object 2
    struct {
        const char* strHvad;
        std::string strBytes;
    } tilfaelde[] = {
        {"object index never written", CBytes().raa(efterKlasse).w(0x0003)},
        {"object index that is a class", CBytes().raa(efterKlasse).w(0x0001)},
        {"class index 0", CBytes().w(0x8000)},
        {"class index never written", CBytes().raa(efterKlasse).w(0x8003)},
        {"class index that is an object", CBytes().raa(efterKlasse).w(0x8002)},
        {"big object index never written", CBytes().raa(efterKlasse).w(0x7FFF).dw(0x7FFFFFFF)},
        {"big class index never written", CBytes().raa(efterKlasse).w(0x7FFF).dw(0xFFFFFFFF)},
        {"class name cut", CBytes().w(0xFFFF).w(1).w(200).raa("CRente")},
        {"class name too long", CBytes().w(0xFFFF).w(1).w(64).raa(std::string(64, 'C'))},
        {"tag cut", CBytes().b(0xFF)},
    };
    for (const auto& t : tilfaelde) {
        // Each case must throw on the first or second LaesHenvisning: an index that is missing or
        // of the wrong kind, class index 0, a class name longer than the file or 64 bytes long, or
        // a cut-off tag.
        CArkivLaeser laes(t.strBytes);
        EXPECT_THROW(
            {
                laes.LaesHenvisning();
                laes.LaesHenvisning();
            },
            CArkivFejl)
            << t.strHvad;
    }
}

TEST(Arkiv, LengthsAndCountsPastTheEndAreErrorsBeforeAllocating)
{
    struct {
        const char* strHvad;
        std::string strBytes;
    } tilfaelde[] = {
        {"1-byte text length", CBytes().b(10).raa("abc")},
        {"2-byte text length", CBytes().b(0xFF).w(0xFFFD)},
        {"4-byte text length", CBytes().b(0xFF).w(0xFFFF).dw(0xFFFFFFFF)},
        {"UTF-16 text", CBytes().b(0xFF).w(0xFFFE).b(1).w('a')},
        {"count of 4 000 000 000", CBytes().w(0xFFFF).dw(4000000000u).w(0)},
        {"count of 2", CBytes().w(2).w(0)},
        {"cut double", CBytes().b(0).b(0)},
    };
    for (size_t k = 0; k < std::size(tilfaelde); ++k) {
        CArkivLaeser laes(tilfaelde[k].strBytes);
        // The first four cases are read as texts, the next two as counts of 2-byte elements and
        // the last as a double. A count of 2 with two bytes left fails, because 2 × 2 > 2.
        EXPECT_THROW(k < 4 ? (void)laes.LaesTekst() : k < 6 ? (void)laes.LaesAntal(2) : (void)laes.LaesDouble(),
                     CArkivFejl)
            << tilfaelde[k].strHvad;
    }
}

TEST(Arkiv, ErrorsTellWhereTheyHappened)
{
    std::string strFil = CBytes().i(1).b(9).raa("ab");
    CArkivLaeser laes(strFil);
    laes.LaesInt();
    try {
        laes.LaesTekst();
        FAIL() << "no error";
    } catch (const CArkivFejl& e) {
        // Nine bytes are asked for with only "ab" left, and the message carries that length and a
        // byte position in the file.
        EXPECT_STREQ(e.what(), "en tekst på 9 tegn går ud over filens slutning (byte 5)");
    }
}

} // namespace
} // namespace arkiv_test
