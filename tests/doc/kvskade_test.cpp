// Damaged and hostile .kv files: each is reported as unreadable with a Danish
// message, and the document it was to be read into stays as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "doc/arkiv.h"
#include "doc/dokumentfil.h"
#include "kvbytes.h"

namespace kvskade_test {
namespace {

class KvSkade : public ::testing::Test {
protected:
    void SetUp() override
    {
        SaetIDag(CDato(2007, 1, 1));
        m_doc.m_nType = CVeboDoc::serie;
        m_doc.m_ser.m_dBeloeb = 4711;
    }
    void TearDown() override { NulstilIDag(); }

    // A whole annuity with one rate change and two rows.
    void Skriv()
    {
        CVeboDoc doc;
        doc.m_nType = CVeboDoc::annuitet;
        doc.m_ann.m_strBeskrivelse = "Lån";
        doc.m_ann.m_arrRenter.push_back(CRente{CDato(2007, 6, 1), 7});
        doc.m_ann.m_arrTerminer.resize(2);
        doc.m_ann.m_arrTerminer[1].m_strInformation = "ekstra";
        std::string strFejl;
        ASSERT_TRUE(SkrivKv(doc, m_strFil, strFejl)) << strFejl;
    }

    // Fields 1..18 of an annuity, version 2, without its lists; a case
    // appends the lists it needs.
    CArkivSkriver& Hoved()
    {
        m_ar.SkrivInt(CVeboDoc::annuitet);
        m_ar.SkrivInt(2);
        m_ar.SkrivTekstBytes("");
        for (int k = 0; k < 5; ++k) m_ar.SkrivDouble(0);
        for (int k = 0; k < 3; ++k) m_ar.SkrivInt(4);
        m_ar.SkrivDato(CDato(2007, 1, 1));
        m_ar.SkrivDato(CDato(2007, 1, 1));
        m_ar.SkrivBool(true);
        for (int k = 0; k < 3; ++k) m_ar.SkrivTekstBytes("");
        m_ar.SkrivDouble(0);
        return m_ar;
    }
    // The record of a rate change or a row after its tag.
    void Rente(int nVersion = 1)
    {
        m_ar.SkrivInt(nVersion);
        m_ar.SkrivDato(CDato(2007, 6, 1));
        m_ar.SkrivDouble(7);
    }
    void Termin(std::string_view strInfo = "", int nVersion = 1)
    {
        m_ar.SkrivInt(nVersion);
        m_ar.SkrivDato(CDato(2007, 1, 1));
        m_ar.SkrivDato(CDato(2007, 1, 31));
        m_ar.SkrivBool(false);
        for (int k = 0; k < 6; ++k) m_ar.SkrivDouble(k);
        m_ar.SkrivTekstBytes(strInfo);
    }
    void Slut()
    {
        m_ar.SkrivInt(0);
        m_ar.SkrivDouble(0);
        m_strFil = m_ar.Bytes();
    }

    void KorruptByte(size_t n, uint8_t b) { m_strFil.at(n) = static_cast<char>(b); }
    void Afkort(size_t n) { m_strFil.resize(n); }

    bool Laes()
    {
        m_strFejl.clear();
        return LaesKv(m_strFil, m_doc, m_strFejl);
    }

    // Unreadable, said in Danish with the reason, and the document untouched.
    void ForventUlaeselig(const char* strAarsag)
    {
        EXPECT_FALSE(Laes());
        EXPECT_EQ(m_strFejl.rfind("Dokumentet kan ikke læses: ", 0), 0u) << m_strFejl;
        EXPECT_NE(m_strFejl.find(strAarsag), std::string::npos) << m_strFejl;
        EXPECT_NE(m_strFejl.find("Filen er beskadiget eller ikke et Kalvo-dokument."), std::string::npos);
        EXPECT_EQ(m_doc.m_nType, CVeboDoc::serie);
        EXPECT_EQ(m_doc.m_ser.m_dBeloeb, 4711);
    }

    CArkivSkriver m_ar;
    std::string m_strFil;
    std::string m_strFejl;
    CVeboDoc m_doc;
};

TEST_F(KvSkade, CutAnywhere)
{
    Skriv();
    std::string strHel = m_strFil;
    for (size_t n = 0; n < strHel.size(); ++n) {
        m_strFil = strHel.substr(0, n);
        ForventUlaeselig("(byte ");
        if (HasFailure()) {
            ADD_FAILURE() << "cut at " << n << " of " << strHel.size();
            return;
        }
    }
    m_strFil = strHel;
    EXPECT_TRUE(Laes()) << m_strFejl;
}

TEST_F(KvSkade, TextLengthPastTheEnd)
{
    Hoved();
    Slut();
    KorruptByte(8, 250);    // the description's 1-byte length
    ForventUlaeselig("en tekst på 250 tegn går ud over filens slutning (byte 9)");
}

TEST_F(KvSkade, HugeTextLength)
{
    Hoved();
    Slut();
    m_strFil.replace(8, 1, CBytes().b(0xFF).w(0xFFFF).dw(0xFFFFFFF0).str());
    ForventUlaeselig("en tekst på 4294967280 tegn");
}

TEST_F(KvSkade, CountOfFourBillion)
{
    Hoved().SkrivAntal(4000000000u);
    Slut();
    ForventUlaeselig("en liste på 4000000000 elementer er større, end resten af filen kan rumme");
}

TEST_F(KvSkade, WrongTagInPlaceOfANewClass)
{
    Skriv();
    size_t n = m_strFil.find("CRente") - 6;
    KorruptByte(n, 0x05);       // 0xFFFF becomes 0xFF05: class index 0x7F05
    ForventUlaeselig("en henvisning til klasse nr. 32517, som ikke findes");
}

TEST_F(KvSkade, BackReferenceToAnIndexNeverWritten)
{
    Hoved().SkrivAntal(1);
    m_ar.SkrivNytObjekt("CRente");
    Rente();
    m_ar.SkrivAntal(1);
    m_ar.SkrivTidligereObjekt(9);
    Slut();
    ForventUlaeselig("en henvisning til objekt nr. 9, som ikke findes");
}

TEST_F(KvSkade, BigBackReferenceToAnIndexNeverWritten)
{
    Hoved().SkrivAntal(1);
    m_ar.SkrivTidligereObjekt(0x7FFFFFFF);
    m_ar.SkrivAntal(0);
    Slut();
    ForventUlaeselig("en henvisning til objekt nr. 2147483647, som ikke findes");
}

TEST_F(KvSkade, UnknownClassName)
{
    Hoved().SkrivAntal(1);
    m_ar.SkrivNytObjekt("CFoo\x01");
    Rente();
    m_ar.SkrivAntal(0);
    Slut();
    ForventUlaeselig("den ukendte klasse \"CFoo?\"");
}

TEST_F(KvSkade, ObjectOfAnotherClassInAList)
{
    Hoved().SkrivAntal(1);
    m_ar.SkrivNytObjekt("CRente");
    Rente();
    m_ar.SkrivAntal(1);
    m_ar.SkrivTidligereObjekt(2);   // the rate change, in the list of rows
    Slut();
    ForventUlaeselig("et objekt af klassen CRente i listen over terminer");

    m_ar = CArkivSkriver();
    Hoved().SkrivAntal(1);
    m_ar.SkrivNytObjekt("CAnn");
    Slut();
    ForventUlaeselig("et objekt af klassen CAnn i listen over renteændringer");
}

TEST_F(KvSkade, NoObjectInAList)
{
    Hoved().SkrivAntal(1);
    m_ar.SkrivNulObjekt();
    m_ar.SkrivAntal(0);
    Slut();
    ForventUlaeselig("et tomt element i listen over renteændringer");
}

TEST_F(KvSkade, RateChangeOrRowOfAnUnknownVersion)
{
    Hoved().SkrivAntal(1);
    m_ar.SkrivNytObjekt("CRente");
    Rente(2);
    m_ar.SkrivAntal(0);
    Slut();
    ForventUlaeselig("en renteændring af ukendt version 2");

    m_ar = CArkivSkriver();
    Hoved().SkrivAntal(0);
    m_ar.SkrivAntal(1);
    m_ar.SkrivNytObjekt("CTermin");
    Termin("", 0);
    Slut();
    ForventUlaeselig("en termin af ukendt version 0");
}

TEST_F(KvSkade, NumberThatIsNotFinite)
{
    Hoved().SkrivAntal(0);
    m_ar.SkrivAntal(1);
    m_ar.SkrivNytObjekt("CTermin");
    Termin();
    Slut();
    size_t nYdelse = m_strFil.size() - 12 - 1 - 8;  // the row's payment, before its text
    double dNan = std::nan("");
    std::memcpy(&m_strFil[nYdelse], &dNan, 8);
    ForventUlaeselig("et tal, der ikke er endeligt");
}

TEST_F(KvSkade, TooShortForATypeCode)
{
    m_strFil = "\x02";
    ForventUlaeselig("filen slutter midt i et tal (byte 0)");
}

// Every form of reference a reader must take, in one file: new class, class
// tag, big class index, back-references short and long.
TEST_F(KvSkade, EveryReferenceFormIsRead)
{
    Hoved().SkrivAntal(0);
    m_ar.SkrivAntal(5);
    m_ar.SkrivNytObjekt("CTermin");     // class 1, object 2
    Termin("a");
    m_ar.SkrivNytObjektAfKlasse(1);     // object 3
    Termin("b");
    m_ar.SkrivWord(0x7FFF);             // object 4, class by its long form
    m_ar.SkrivDword(0x80000001);
    Termin("c");
    m_ar.SkrivTidligereObjekt(3);
    m_ar.SkrivWord(0x7FFF);
    m_ar.SkrivDword(2);
    Slut();
    ASSERT_TRUE(Laes()) << m_strFejl;
    std::string strInfo;
    for (const CTermin& t : m_doc.m_ann.m_arrTerminer) strInfo += t.m_strInformation;
    EXPECT_EQ(strInfo, "abcba");
}

// A back-reference costs two bytes but copies a whole row; many of them to a
// row with a long text would turn a small file into gigabytes.
TEST_F(KvSkade, BackReferencesCannotMultiplyTheFile)
{
    Hoved().SkrivAntal(0);
    const uint32_t nGange = 20000;
    m_ar.SkrivAntal(nGange + 1);
    m_ar.SkrivNytObjekt("CTermin");
    Termin(std::string(50000, 'x'));
    for (uint32_t k = 0; k < nGange; ++k) m_ar.SkrivTidligereObjekt(2);
    Slut();
    ForventUlaeselig("for mange gentagelser i listen over terminer");
}

// Bytes after a whole record are not looked at.
TEST_F(KvSkade, TrailingBytesAreIgnored)
{
    Skriv();
    m_strFil += "efterskrift";
    EXPECT_TRUE(Laes()) << m_strFejl;
    EXPECT_EQ(m_doc.m_ann.m_arrTerminer.size(), 2u);
}

// Every single byte changed to every value: some files still read, none crashes.
TEST_F(KvSkade, EveryByteFlipped)
{
    Skriv();
    std::string strHel = m_strFil;
    int nLaest = 0, nAfvist = 0;
    for (size_t n = 0; n < strHel.size(); ++n) {
        for (int b : {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF}) {
            m_strFil = strHel;
            KorruptByte(n, static_cast<uint8_t>(b));
            CVeboDoc doc;
            std::string strFejl;
            if (LaesKv(m_strFil, doc, strFejl)) {
                ++nLaest;
            } else {
                ++nAfvist;
                EXPECT_EQ(strFejl.rfind("Dokumentet kan ikke læses: ", 0), 0u) << strFejl;
            }
        }
    }
    EXPECT_GT(nLaest, 0);
    EXPECT_GT(nAfvist, 0);
}

} // namespace
} // namespace kvskade_test
