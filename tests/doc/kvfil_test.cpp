/*
 * Pins the .kv writer to the byte: expected files are spelled out with CBytes and compared as hex
 * dumps, and what is read back must equal what was written bit for bit, including -0.0, invalid
 * dates and texts over 255 bytes. Saving fails, leaving its output untouched, when a text is
 * outside the file's code page, a number is not finite, the document has no kind or the file would
 * be too large to open. Older file versions, built field by field with CArkivSkriver, open with
 * defaults for the fields they lack. Unknown type codes and versions are refused, and the target
 * document is left as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "doc/arkiv.h"
#include "doc/dokumentfil.h"
#include "kvbytes.h"

namespace kvfil_test {
namespace {

// Compares the bits, because == takes -0.0 and 0.0 as equal, and the round trip must keep the
// sign.
bool BitLige(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Dates match only when the status and the bits of the day number both match, so an invalid date
// with day 12.5 must come back as exactly that.
bool BitLige(const CDato& a, const CDato& b)
{
    return a.Status() == b.Status() && BitLige(a.Dag(), b.Dag());
}

class KvFil : public ::testing::Test {
protected:
    // A new document's dates are today (see NewAnnuityDocument), so today is fixed to give fixed
    // expected bytes; TearDown undoes this so no other test sees the fixed date.
    void SetUp() override { SaetIDag(CDato(2007, 1, 1)); }
    void TearDown() override { NulstilIDag(); }

    // Writes and expects success; on failure the test is marked failed, and whatever strBytes
    // holds is returned.
    std::string Skriv(const CVeboDoc& doc)
    {
        std::string strBytes, strFejl;
        EXPECT_TRUE(SkrivKv(doc, strBytes, strFejl)) << strFejl;
        return strBytes;
    }

    // Reads and expects success; on failure the test is marked failed, and the document is
    // returned as the reader left it.
    CVeboDoc Laes(const std::string& strBytes)
    {
        CVeboDoc doc;
        std::string strFejl;
        EXPECT_TRUE(LaesKv(strBytes, doc, strFejl)) << strFejl;
        return doc;
    }

    // A loan with two rate changes and three rows, the first irregular.
    static CVeboDoc Laan()
    {
        // Boliglån, Ærø and the CRLF text test the code page conversion and that line breaks pass
        // unchanged. The second rate change and the later rows are written as back-references to
        // their class.
        CVeboDoc doc;
        doc.m_nType = CVeboDoc::annuitet;
        CAnn& m = doc.m_ann;
        m.m_strBeskrivelse = "Boliglån";
        m.m_dBeloeb = 100000;
        m.m_dRentesats = 6;
        m.m_dYdelse = 8606.64;
        m.m_dGebyr = 25;
        m.m_dStartgebyr = 500;
        m.m_nRenteperiode = 4;
        m.m_nTermin = 1;
        m.m_nAntalTerminer = 3;
        m.m_dtStart = CDato(2007, 1, 1);
        m.m_dtFoersteTermin = CDato(2007, 1, 15);
        m.m_bForud = false;
        m.m_strKreditor = "Banken";
        m.m_strDebitor = "Ærø";
        m.m_strAndreOplysninger = "linje 1\r\nlinje 2";
        m.m_dBidragPromille = 0.5;
        m.m_nRegnskabsAar = 6;
        m.m_dKurstab = 1234.5;
        m.m_arrRenter = {CRente{CDato(2007, 2, 1), 7.5}, CRente{CDato(2007, 3, 1), 8}};
        for (int k = 0; k < 3; ++k) {
            CTermin t;
            t.m_bSkaev = k == 0;
            t.m_dtFra = CDato(2007, 1 + k, 1);
            t.m_dtTil = CDato(2007, 1 + k, 28);
            t.m_dAfdrag = 33000 + k;
            t.m_dRente = 500.25 - k;
            t.m_dRestgaeld = 67000 - 33000 * k;
            t.m_dBidrag = 0.1 * (k + 1);
            t.m_dGebyr = 25;
            t.m_dYdelse = 33500.25 + k * 0.3;
            t.m_strInformation = k == 1 ? "ændret" : "";
            m.m_arrTerminer.push_back(t);
        }
        return doc;
    }
};

// The bytes of Laan(), spelled out field by field.
std::string LaanBytes()
{
    // Type 2 (annuity), version 2, the description as a length byte followed by code-page bytes,
    // five doubles, three ints, then the two dates (status 0 and the day), m_bForud false as a
    // four-byte int, three texts and the contribution rate. The accounting year and the price loss
    // come after the lists.
    CBytes b;
    b.i(2).i(2).tekst("Boligl\xE5n").d(100000).d(6).d(8606.64).d(25).d(500).i(4).i(1).i(3)
        .dato(0, CDato(2007, 1, 1).Dag()).dato(0, CDato(2007, 1, 15).Dag()).i(0)
        .tekst("Banken").tekst("\xC6r\xF8").tekst("linje 1\r\nlinje 2").d(0.5);
    // Rate changes: class CRente is index 1, its objects 2 and 3.
    b.w(2);
    // The first rate change carries its class: tag 0xFFFF, schema 1, the name's length and the
    // name itself. The class gets index 1 and this object index 2, and the second object refers
    // back as 0x8000 | 1.
    b.nyKlasse("CRente").i(1).dato(0, CDato(2007, 2, 1).Dag()).d(7.5);
    b.w(0x8001).i(1).dato(0, CDato(2007, 3, 1).Dag()).d(8);
    // Rows: class CTermin is index 4, so every further row is tagged 0x8004.
    b.w(3);
    for (int k = 0; k < 3; ++k) {
        // Indices run class CRente 1, its objects 2 and 3, class CTermin 4, so each later row
        // refers back with 0x8000 | 4.
        if (k == 0) b.nyKlasse("CTermin");
        else b.w(0x8004);
        // m_bSkaev is a four-byte int, true only for row 0; the six amounts follow in the order
        // afdrag, rente, restgæld, bidrag, gebyr, ydelse.
        b.i(1).dato(0, CDato(2007, 1 + k, 1).Dag()).dato(0, CDato(2007, 1 + k, 28).Dag()).i(k == 0)
            .d(33000 + k).d(500.25 - k).d(67000 - 33000 * k).d(0.1 * (k + 1)).d(25).d(33500.25 + k * 0.3)
            .tekst(k == 1 ? "\xE6ndret" : "");
    }
    // Accounting year 6 and price loss 1234.5, written after both lists.
    b.i(6).d(1234.5);
    return b;
}

TEST_F(KvFil, LoanWithTwoRateChangesAndThreeRowsByteForByte)
{
    // Hex dumps on both sides, so a mismatch shows where the two files part.
    EXPECT_EQ(Hex(Skriv(Laan())), Hex(LaanBytes()));
}

TEST_F(KvFil, WithoutRateChangesTheRowClassTakesIndexOne)
{
    CVeboDoc doc = Laan();
    doc.m_ann.m_arrRenter.clear();
    std::string s = Skriv(doc);
    // Back from the name: two bytes each for the name length, the schema, the tag, the row count 3
    // and the rate count 0, ten in all.
    size_t nListe = s.find("CTermin") - 10;  // count 0, count 3, tag, schema, name length
    EXPECT_EQ(Hex(s.substr(nListe, 4)), Hex(CBytes().w(0).w(3)));
    // 0x8001 is written little-endian as the bytes 01 80; the later rows refer to class index 1,
    // and no tag 0x8004 appears.
    size_t nAnden = s.find(std::string("\x01\x80", 2));
    EXPECT_NE(nAnden, std::string::npos);
    EXPECT_EQ(s.find(std::string("\x04\x80", 2)), std::string::npos);
}

TEST_F(KvFil, NewAnnuityDocument)
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    double dIDag = CDato(2007, 1, 1).Dag();
    // Defaults of a new annuity: empty texts (a single zero length byte), zero amounts, rate
    // period 4, termin 4, no rows, both dates today with status 0, and m_bForud true as int 1.
    // Then come two empty lists as w(0) each, accounting year 0 and price loss 0.
    std::string forventet = CBytes().i(2).i(2).b(0).d(0).d(0).d(0).d(0).d(0).i(4).i(4).i(0)
        .dato(0, dIDag).dato(0, dIDag).i(1).b(0).b(0).b(0).d(0).w(0).w(0).i(0).d(0);
    EXPECT_EQ(Hex(Skriv(doc)), Hex(forventet));
}

TEST_F(KvFil, RoundTripIsBitForBitAndWritesTheSameBytes)
{
    CVeboDoc ann = Laan();
    // 0.1 + 0.2 has no short decimal form, and -0.0 differs from 0 only in its sign bit; they pass
    // only if each double is stored as its eight bytes.
    ann.m_ann.m_dYdelse = 0.1 + 0.2;
    ann.m_ann.m_dGebyr = -0.0;
    // An invalid date with a fractional day and a null date, each of which must keep its status.
    ann.m_ann.m_dtStart = CDato(12.5, CDato::ugyldig);
    ann.m_ann.m_dtFoersteTermin = CDato(0, CDato::null);
    // 300 bytes is more than one length byte can hold, so a longer length form is needed; €, Š and
    // ž each have a single byte in the code page, so the save succeeds.
    ann.m_ann.m_strBeskrivelse = std::string(300, 'x') + "€Šž";

    CVeboDoc ser = Laan();
    ser.m_nType = CVeboDoc::serie;
    // The serial loan takes the annuity's base fields and then its own. CSer::m_nRegnskabsAar and
    // CSer::m_dKurstab are the serial model's fields, separate from the base's.
    static_cast<CAnn&>(ser.m_ser) = ann.m_ann;
    ser.m_ser.m_dYdelse = 0;
    ser.m_ser.m_dTerminsafdrag = 1.0 / 3;
    ser.m_ser.CSer::m_nRegnskabsAar = 11;
    ser.m_ser.CSer::m_dKurstab = 99.99;

    CVeboDoc lea;
    lea.m_nType = CVeboDoc::leasing;
    // Leasing shares only the CBeregning part with the annuity.
    static_cast<CBeregning&>(lea.m_leasing) = static_cast<const CBeregning&>(ann.m_ann);
    lea.m_leasing.m_dRestvaerdi = 15000.01;
    lea.m_leasing.m_nAfskrivningMaaneder = 36;
    lea.m_leasing.m_strLessor = "Leasing A/S";
    lea.m_leasing.m_strLessee = "Lejer ApS";
    lea.m_leasing.m_strFabrikat = "Škoda";
    lea.m_leasing.m_nRegnskabsAar = 3;
    lea.m_leasing.m_dUdbetaling = 20000;
    // The end value differs from the residual value, so reading one field into the other would
    // show.
    lea.m_leasing.m_dAktivTilSlut = 12000.5;

    for (const CVeboDoc* pDoc : {&ann, &ser, &lea}) {
        std::string s = Skriv(*pDoc);
        CVeboDoc laest = Laes(s);
        ASSERT_EQ(laest.m_nType, pDoc->m_nType);
        // Writing what was read must give the same bytes, so nothing is dropped or altered on the
        // way in.
        EXPECT_EQ(Hex(Skriv(laest)), Hex(s));

        const CBeregning& a = *pDoc->AktivModel();
        const CBeregning& b = *laest.AktivModel();
        EXPECT_EQ(b.m_strBeskrivelse, a.m_strBeskrivelse);
        EXPECT_TRUE(BitLige(b.m_dYdelse, a.m_dYdelse));
        EXPECT_TRUE(BitLige(b.m_dGebyr, a.m_dGebyr));
        EXPECT_TRUE(BitLige(b.m_dtStart, a.m_dtStart));
        EXPECT_TRUE(BitLige(b.m_dtFoersteTermin, a.m_dtFoersteTermin));
        EXPECT_TRUE(BitLige(b.m_dRestvaerdi, a.m_dRestvaerdi));
        EXPECT_EQ(b.m_bForud, a.m_bForud);
        ASSERT_EQ(b.m_arrTerminer.size(), a.m_arrTerminer.size());
        for (size_t k = 0; k < a.m_arrTerminer.size(); ++k) {
            const CTermin& x = a.m_arrTerminer[k];
            const CTermin& y = b.m_arrTerminer[k];
            EXPECT_TRUE(BitLige(y.m_dtFra, x.m_dtFra) && BitLige(y.m_dtTil, x.m_dtTil) && y.m_bSkaev == x.m_bSkaev
                        && BitLige(y.m_dYdelse, x.m_dYdelse) && BitLige(y.m_dAfdrag, x.m_dAfdrag)
                        && BitLige(y.m_dRente, x.m_dRente) && BitLige(y.m_dRestgaeld, x.m_dRestgaeld)
                        && BitLige(y.m_dBidrag, x.m_dBidrag) && BitLige(y.m_dGebyr, x.m_dGebyr)
                        && y.m_strInformation == x.m_strInformation)
                << "row " << k;
        }
        EXPECT_EQ(b.m_arrRenter, a.m_arrRenter);
    }
    CVeboDoc laest = Laes(Skriv(ser));
    EXPECT_EQ(laest.m_ser.CSer::m_nRegnskabsAar, 11);
    // The year is read into the serial model's own field; the base's accounting year stays 0.
    EXPECT_EQ(laest.m_ser.CAnn::m_nRegnskabsAar, 0);
    EXPECT_TRUE(BitLige(laest.m_ser.m_dTerminsafdrag, 1.0 / 3));
    laest = Laes(Skriv(lea));
    EXPECT_EQ(laest.m_leasing.m_strFabrikat, "Škoda");
    EXPECT_EQ(laest.m_leasing.m_dAktivTilSlut, 12000.5);
    EXPECT_EQ(laest.m_leasing.m_dUdbetaling, 20000);
}

// From 0xFFFF elements on, a list count takes the long form.
TEST_F(KvFil, ListsOfMoreThan65534Elements)
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::serie;
    doc.m_ser.m_arrTerminer.resize(70000);
    // Only the last row has a text, which shows that the whole list arrived.
    doc.m_ser.m_arrTerminer.back().m_strInformation = "sidste";
    std::string s = Skriv(doc);
    // Back from the name past its length, the schema and the tag (two bytes each) to the six-byte
    // count: 0xFFFF, then 70000 as four bytes.
    size_t nAntal = s.find("CTermin") - 2 - 2 - 2 - 6;     // before tag, schema, name length
    EXPECT_EQ(Hex(s.substr(nAntal, 6)), Hex(CBytes().w(0xFFFF).dw(70000)));
    CVeboDoc laest = Laes(s);
    ASSERT_EQ(laest.m_ser.m_arrTerminer.size(), 70000u);
    EXPECT_EQ(laest.m_ser.m_arrTerminer.back().m_strInformation, "sidste");
}

// Only the live model is written; the others keep their defaults when read.
TEST_F(KvFil, OnlyTheLiveModelIsStored)
{
    CVeboDoc doc = Laan();
    doc.m_leasing.m_strLessor = "skal ikke med";
    doc.m_ser.m_dBeloeb = 5;
    CVeboDoc laest = Laes(Skriv(doc));
    // Fields set in models other than the live annuity are not in the file, so they read back as
    // defaults.
    EXPECT_EQ(laest.m_leasing.m_strLessor, "");
    EXPECT_EQ(laest.m_ser.m_dBeloeb, 0);
    EXPECT_EQ(laest.m_ann.m_dBeloeb, 100000);
}

TEST_F(KvFil, ATextThatCannotBeStoredFailsTheSaveAndNamesTheField)
{
    struct {
        int nType;
        void (*saet)(CVeboDoc&);
        // Each text is outside the file's code page (an arrow, an Omega, or a lone 0xFF byte,
        // which is never valid UTF-8). The message names the field by its label; a row is named by
        // its number counted from 1, so index 1 is termin 2.
        const char* strFelt;
    } tilfaelde[] = {
        {2, [](CVeboDoc& d) { d.m_ann.m_strBeskrivelse = "Lån → hus"; }, "Beskrivelse af lån"},
        {2, [](CVeboDoc& d) { d.m_ann.m_strDebitor = "Ω"; }, "Låntager"},
        {3, [](CVeboDoc& d) { d.m_ser.m_strKreditor = "Ω"; }, "Långiver"},
        {1, [](CVeboDoc& d) { d.m_leasing.m_strFabrikat = "Ω"; }, "Fabrikat m.v."},
        {1, [](CVeboDoc& d) { d.m_leasing.m_strAndreOplysninger = "\xFF"; }, "Andre oplysninger"},
        {2, [](CVeboDoc& d) { d.m_ann.m_arrTerminer.resize(2); d.m_ann.m_arrTerminer[1].m_strInformation = "Ω"; },
         "Information (termin 2)"},
    };
    for (const auto& t : tilfaelde) {
        CVeboDoc doc;
        doc.m_nType = t.nType;
        t.saet(doc);
        std::string strBytes = "uændret", strFejl;
        EXPECT_FALSE(SkrivKv(doc, strBytes, strFejl));
        // A failed save leaves the output string as it was.
        EXPECT_EQ(strBytes, "uændret");
        EXPECT_EQ(strFejl.rfind(std::string("Feltet \"") + t.strFelt + "\" indeholder ", 0), 0u) << strFejl;
    }
}

TEST_F(KvFil, NumbersThatAreNotFiniteAreNeitherWrittenNorRead)
{
    CVeboDoc doc = Laan();
    doc.m_ann.m_dYdelse = NAN;
    std::string strBytes, strFejl;
    EXPECT_FALSE(SkrivKv(doc, strBytes, strFejl));
    // The field is named by its label, as with texts.
    EXPECT_EQ(strFejl, "Feltet \"Terminsydelse\" indeholder et tal, der ikke kan gemmes.");

    std::string s = LaanBytes();
    double dUendelig = INFINITY;
    // The offset 4 + 4 + 1 + 8 skips the type, the version, the length byte and the eight bytes of
    // the description, landing on the amount. The reader must refuse infinity there.
    std::memcpy(&s[4 + 4 + 1 + 8], &dUendelig, 8);   // the amount, after "Boliglån"
    CVeboDoc laest;
    EXPECT_FALSE(LaesKv(s, laest, strFejl));
}

TEST_F(KvFil, ADocumentWithoutAKindIsNotSaved)
{
    CVeboDoc doc;
    std::string strBytes, strFejl;
    EXPECT_FALSE(SkrivKv(doc, strBytes, strFejl));
    EXPECT_EQ(strFejl, "Dokumentet har ingen låntype og kan ikke gemmes.");
}

// Whatever is saved must open again. A document larger than the reader takes
// (texts of a JSON file can make one) used to be written anyway, and the file
// then could not be opened.
TEST_F(KvFil, ADocumentTooLargeToOpenAgainIsNotSaved)
{
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    // 65 MiB of text: the save is refused, and strBytes stays empty.
    doc.m_ann.m_strAndreOplysninger.assign(65u << 20, 'x');
    std::string strBytes, strFejl;
    EXPECT_FALSE(SkrivKv(doc, strBytes, strFejl));
    EXPECT_NE(strFejl.find("for stort"), std::string::npos) << strFejl;
    EXPECT_TRUE(strBytes.empty());

    // Just below the limit it is saved and opens again.
    doc.m_ann.m_strAndreOplysninger.assign((64u << 20) - 1000, 'x');
    // 64 MiB less 1000 bytes leaves room for the other fields, so the whole file stays just below
    // the limit.
    ASSERT_TRUE(SkrivKv(doc, strBytes, strFejl)) << strFejl;
    CVeboDoc igen;
    EXPECT_TRUE(LaesKv(strBytes, igen, strFejl)) << strFejl;
}

// ------------------------------------------------------------ old versions

// Fields 3..18 (serial: 3..18 with the principal per term, no payment) as a
// file of either version holds them.
void SkrivLaanFelter(CArkivSkriver& ar, bool bSerie)
{
    // The fields in the order both versions share; a serial loan has no payment after the rate and
    // adds its principal per term at the end.
    ar.SkrivTekstBytes("Gammelt l\xE5n");
    ar.SkrivDouble(50000);
    ar.SkrivDouble(5);
    if (!bSerie) ar.SkrivDouble(4500);
    ar.SkrivDouble(10);
    ar.SkrivDouble(100);
    ar.SkrivInt(4);
    ar.SkrivInt(1);
    ar.SkrivInt(12);
    ar.SkrivDato(CDato(1999, 1, 1));
    ar.SkrivDato(CDato(1999, 2, 1));
    ar.SkrivInt(7);     // any int but 0 is true
    ar.SkrivTekstBytes("K");
    ar.SkrivTekstBytes("D");
    ar.SkrivTekstBytes("");
    ar.SkrivDouble(0.25);
    if (bSerie) ar.SkrivDouble(4166.67);
}

void SkrivEnRenteOgEnTermin(CArkivSkriver& ar)
{
    // A count of one and a new CRente class, then one CTermin: a skewed row with the amounts 1 to
    // 6, so each field's position can be checked.
    ar.SkrivAntal(1);
    ar.SkrivNytObjekt("CRente");
    ar.SkrivInt(1);
    ar.SkrivDato(CDato(1999, 6, 1));
    ar.SkrivDouble(6);
    ar.SkrivAntal(1);
    ar.SkrivNytObjekt("CTermin");
    ar.SkrivInt(1);
    ar.SkrivDato(CDato(1999, 1, 1));
    ar.SkrivDato(CDato(1999, 1, 31));
    ar.SkrivBool(true);
    for (double d : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}) ar.SkrivDouble(d);
    ar.SkrivTekstBytes("info");
}

TEST_F(KvFil, AnnuityAndSerialVersionOneOpenWithoutAccountingYearAndPriceLoss)
{
    for (int nType : {CVeboDoc::annuitet, CVeboDoc::serie}) {
        CArkivSkriver ar;
        // Version 1 ends after the lists, with no accounting year or price loss.
        ar.SkrivInt(nType);
        ar.SkrivInt(1);
        SkrivLaanFelter(ar, nType == CVeboDoc::serie);
        SkrivEnRenteOgEnTermin(ar);
        CVeboDoc doc = Laes(ar.Bytes());
        ASSERT_EQ(doc.m_nType, nType);
        const CAnn& m = nType == CVeboDoc::serie ? doc.m_ser : doc.m_ann;
        EXPECT_EQ(m.m_strBeskrivelse, "Gammelt lån");
        EXPECT_EQ(m.m_dBeloeb, 50000);
        // A serial file has no payment, so the payment stays 0.
        EXPECT_EQ(m.m_dYdelse, nType == CVeboDoc::serie ? 0 : 4500);
        EXPECT_EQ(m.m_nAntalTerminer, 12);
        EXPECT_TRUE(m.m_bForud);
        EXPECT_EQ(m.m_dBidragPromille, 0.25);
        // Residual value is not part of a loan file, so it stays 0.
        EXPECT_EQ(m.m_dRestvaerdi, 0);
        ASSERT_EQ(m.m_arrRenter.size(), 1u);
        EXPECT_EQ(m.m_arrRenter[0].m_dRentesats, 6);
        ASSERT_EQ(m.m_arrTerminer.size(), 1u);
        const CTermin& t = m.m_arrTerminer[0];
        EXPECT_TRUE(t.m_bSkaev);
        // Stored afdrag, rente, restgæld, bidrag, gebyr, ydelse.
        EXPECT_EQ(t.m_dAfdrag, 1);
        EXPECT_EQ(t.m_dRestgaeld, 3);
        EXPECT_EQ(t.m_dYdelse, 6);
        EXPECT_EQ(t.m_strInformation, "info");
        if (nType == CVeboDoc::serie) {
            EXPECT_EQ(doc.m_ser.m_dTerminsafdrag, 4166.67);
            EXPECT_EQ(doc.m_ser.CSer::m_nRegnskabsAar, 0);
            EXPECT_EQ(doc.m_ser.CSer::m_dKurstab, 0);
        } else {
            EXPECT_EQ(doc.m_ann.m_nRegnskabsAar, 0);
            EXPECT_EQ(doc.m_ann.m_dKurstab, 0);
        }
    }
}

void SkrivLeasingFelter(CArkivSkriver& ar, int nVersion)
{
    // Type 1 is leasing. The version follows, then the description, five doubles, three ints, two
    // dates and m_bForud as a bool. Then come 48 depreciation months, lessor, lessee, make, an
    // empty text, accounting year 9 and the lists.
    ar.SkrivInt(1);
    ar.SkrivInt(nVersion);
    ar.SkrivTekstBytes("Bil");
    for (double d : {200000.0, 4.5, 3500.0, 50.0, 1000.0}) ar.SkrivDouble(d);
    ar.SkrivInt(1);
    ar.SkrivInt(1);
    ar.SkrivInt(36);
    ar.SkrivDato(CDato(2000, 1, 1));
    ar.SkrivDato(CDato(2000, 2, 1));
    ar.SkrivBool(false);
    ar.SkrivInt(48);
    ar.SkrivTekstBytes("Lessor");
    ar.SkrivTekstBytes("Lessee");
    ar.SkrivTekstBytes("Volvo");
    ar.SkrivTekstBytes("");
    ar.SkrivInt(9);
    SkrivEnRenteOgEnTermin(ar);
}

TEST_F(KvFil, LeasingVersionsOpenWithTheirDefaults)
{
    // Each version adds doubles after the lists: version 2 adds the residual value, and version 3
    // also adds the down payment and the asset's end value. A version-2 file has no end value, so
    // it is read as the residual value, 60000.
    struct {
        int nVersion;
        double dRestvaerdi, dUdbetaling, dAktivTilSlut;
    } tilfaelde[] = {
        {1, 0, 0, 0},
        {2, 60000, 0, 60000},       // the asset ended at the residual value
        {3, 60000, 10000, 55000},
    };
    for (const auto& t : tilfaelde) {
        CArkivSkriver ar;
        SkrivLeasingFelter(ar, t.nVersion);
        if (t.nVersion >= 2) ar.SkrivDouble(60000);
        if (t.nVersion >= 3) {
            ar.SkrivDouble(10000);
            ar.SkrivDouble(55000);
        }
        CVeboDoc doc = Laes(ar.Bytes());
        ASSERT_EQ(doc.m_nType, CVeboDoc::leasing);
        const CLeasing& m = doc.m_leasing;
        EXPECT_EQ(m.m_strFabrikat, "Volvo") << t.nVersion;
        EXPECT_EQ(m.m_nAfskrivningMaaneder, 48) << t.nVersion;
        EXPECT_EQ(m.m_nRegnskabsAar, 9) << t.nVersion;
        EXPECT_FALSE(m.m_bForud) << t.nVersion;
        EXPECT_EQ(m.m_arrTerminer.size(), 1u) << t.nVersion;
        EXPECT_EQ(m.m_dRestvaerdi, t.dRestvaerdi) << t.nVersion;
        EXPECT_EQ(m.m_dUdbetaling, t.dUdbetaling) << t.nVersion;
        EXPECT_EQ(m.m_dAktivTilSlut, t.dAktivTilSlut) << t.nVersion;
    }
}

// What the reader does not know is refused with a message, and the document
// it was to be read into stays as it was. Opening it as an empty document of
// some kind (as random bytes or a damaged type code once did) showed nothing
// wrong, and the next save wrote that empty document over the person's file.
TEST_F(KvFil, UnknownTypeCodeOrModelVersionIsRefused)
{
    // Each case gives the cause that the message must contain.
    const struct {
        std::string strBytes;
        const char* strAarsag;
    } arr[] = {
        {CBytes().i(0).raa("anything").str(), "den ukendte dokumenttype 0"},
        {CBytes().i(-1).raa("anything").str(), "den ukendte dokumenttype -1"},
        {CBytes().i(4).raa("anything").str(), "den ukendte dokumenttype 4"},
        {CBytes().i(7).str(), "den ukendte dokumenttype 7"},
        {CBytes().i(0x7FFFFFFF).str(), "den ukendte dokumenttype 2147483647"},
        // Text, as random bytes: "PK\3\4" of a zip file, "%PDF".
        {std::string("PK\x03\x04 a zip, not a document"), "den ukendte dokumenttype 67324752"},
        {std::string("%PDF-1.4"), "den ukendte dokumenttype"},
        {CBytes().i(1).i(0).raa("\xFF\xFF\xFF\xFF rest").str(), "en leasingaftale af ukendt version 0"},
        {CBytes().i(1).i(4).str(), "en leasingaftale af ukendt version 4"},
        {CBytes().i(2).i(3).str(), "et annuitetslån af ukendt version 3"},
        {CBytes().i(2).i(-1).str(), "et annuitetslån af ukendt version -1"},
        {CBytes().i(3).i(0).str(), "et serielån af ukendt version 0"},
        {CBytes().i(3).i(4).raa("rest").str(), "et serielån af ukendt version 4"},
    };
    for (const auto& t : arr) {
        CVeboDoc doc;
        // A loan already in the document, to show that a refused file leaves it unchanged.
        doc.m_nType = CVeboDoc::annuitet;
        doc.m_ann.m_dBeloeb = 4711;
        std::string strFejl;
        EXPECT_FALSE(LaesKv(t.strBytes, doc, strFejl)) << t.strAarsag;
        // Every refusal has the same opening, then the cause, then the closing sentence checked
        // below.
        EXPECT_EQ(strFejl.rfind("Dokumentet kan ikke læses: ", 0), 0u) << strFejl;
        EXPECT_NE(strFejl.find(t.strAarsag), std::string::npos) << strFejl;
        EXPECT_NE(strFejl.find("Filen er beskadiget eller ikke et Kalvo-dokument."), std::string::npos) << strFejl;
        EXPECT_EQ(doc.m_nType, CVeboDoc::annuitet) << t.strAarsag;
        EXPECT_EQ(doc.m_ann.m_dBeloeb, 4711) << t.strAarsag;
    }
}

// The type peek names the three kinds and nothing else.
TEST_F(KvFil, TypePeekKnowsTheThreeKindsOnly)
{
    // Any unknown code gives ingen rather than some kind; so does input shorter than the four-byte
    // code, such as "abc".
    for (int nType : {0, -1, 4, 7, 0x7FFFFFFF})
        EXPECT_EQ(KvDokumenttype(CBytes().i(nType).raa("anything").str()), CVeboDoc::ingen) << nType;
    EXPECT_EQ(KvDokumenttype(CBytes().i(2).str()), CVeboDoc::annuitet);
    EXPECT_EQ(KvDokumenttype(CBytes().i(3).str()), CVeboDoc::serie);
    EXPECT_EQ(KvDokumenttype(CBytes().i(1).str()), CVeboDoc::leasing);
    EXPECT_EQ(KvDokumenttype("abc"), CVeboDoc::ingen);
}

} // namespace
} // namespace kvfil_test
