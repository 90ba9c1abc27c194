/*
 * Encodes and decodes the .kv archive. CArkivSkriver appends little-endian values to m_strBytes,
 * building each wide value from narrower ones. CArkivLaeser consumes a view from m_nPos, checks
 * the remaining length before every read, and throws CArkivFejl with the byte position. Object
 * references share one numbering: the writer counts with m_nNaesteIndeks and the reader appends to
 * m_tabel, each giving a new class its index before its first object, so the two stay in step only
 * when both see classes and objects in the same order.
 */
#include "doc/arkiv.h"

#include <cstring>

#include "doc/arkivtags.h"
#include "doc/tegnsaet.h"

using namespace arkiv;

namespace {

// Bytes of a class name as the user may see them in a message.
std::string Laeseligt(std::string_view s)
{
    std::string r;
    // Class names come from the file, so any byte outside printable ASCII becomes '?' before it
    // can reach a message.
    for (char c : s) r += (c >= 0x20 && c < 0x7F) ? c : '?';
    return r;
}

} // namespace

// ---------------------------------------------------------------- writing

void CArkivSkriver::SkrivByte(uint8_t n)
{
    m_strBytes += static_cast<char>(n);
}

void CArkivSkriver::SkrivWord(uint16_t n)
{
    // Low byte first: 0x1234 is written as 0x34, 0x12.
    SkrivByte(static_cast<uint8_t>(n));
    SkrivByte(static_cast<uint8_t>(n >> 8));
}

void CArkivSkriver::SkrivDword(uint32_t n)
{
    SkrivWord(static_cast<uint16_t>(n));
    SkrivWord(static_cast<uint16_t>(n >> 16));
}

void CArkivSkriver::SkrivInt(int32_t n)
{
    SkrivDword(static_cast<uint32_t>(n));
}

void CArkivSkriver::SkrivDouble(double d)
{
    uint64_t n;
    // memcpy copies the bit pattern without breaking aliasing rules, so NaN and -0 come back
    // unchanged.
    std::memcpy(&n, &d, sizeof n);
    SkrivDword(static_cast<uint32_t>(n));
    SkrivDword(static_cast<uint32_t>(n >> 32));
}

void CArkivSkriver::SkrivBool(bool b)
{
    SkrivInt(b ? 1 : 0);
}

void CArkivSkriver::SkrivDato(const CDato& dt)
{
    SkrivInt(dt.Status());
    SkrivDouble(dt.Dag());
}

void CArkivSkriver::SkrivTekst(std::string_view strUtf8, const std::string& strFelt)
{
    std::string strBytes, strProblem;
    // The conversion runs before any byte is appended, so a refused text leaves the output as it
    // was.
    if (!Utf8TilWindows1252(strUtf8, strBytes, strProblem))
        throw CArkivFejl("Feltet \"" + strFelt + "\" indeholder tegn, der ikke kan gemmes: " + strProblem
                         + ". Ret teksten og gem igen.");
    SkrivTekstBytes(strBytes);
}

void CArkivSkriver::SkrivTekstBytes(std::string_view strBytes)
{
    size_t n = strBytes.size();
    // Example: 300 bytes give 0xFF and then the word 300. A length of exactly 0xFFFE takes the
    // 4-byte form, because that word would read back as the UTF-16 mark.
    if (n < TEKST_LANG) {
        SkrivByte(static_cast<uint8_t>(n));
    } else if (n < TEKST_UNICODE) {
        SkrivByte(TEKST_LANG);
        SkrivWord(static_cast<uint16_t>(n));
    } else {
        SkrivByte(TEKST_LANG);
        SkrivWord(TEKST_MEGET_LANG);
        SkrivDword(static_cast<uint32_t>(n));
    }
    m_strBytes.append(strBytes);
}

void CArkivSkriver::SkrivAntal(uint32_t n)
{
    if (n < ANTAL_STORT) {
        SkrivWord(static_cast<uint16_t>(n));
    } else {
        SkrivWord(ANTAL_STORT);
        SkrivDword(n);
    }
}

void CArkivSkriver::SkrivIndeks(uint32_t nIndeks, bool bKlasse)
{
    if (nIndeks < STORT_INDEKS) {
        SkrivWord(static_cast<uint16_t>(bKlasse ? (KLASSE_BIT | nIndeks) : nIndeks));
    } else {
        SkrivWord(STORT_INDEKS);
        SkrivDword(bKlasse ? (STORT_KLASSE_BIT | nIndeks) : nIndeks);
    }
}

void CArkivSkriver::SkrivNytObjekt(const std::string& strKlasse)
{
    auto it = m_klasser.find(strKlasse);
    if (it != m_klasser.end()) {
        SkrivNytObjektAfKlasse(it->second);
        return;
    }
    // For the first object of a class, the class takes the next index and the object the one after
    // it; in a fresh writer the class is 1 and the object 2.
    SkrivWord(NY_KLASSE);
    SkrivWord(SKEMA);
    SkrivWord(static_cast<uint16_t>(strKlasse.size()));
    m_strBytes.append(strKlasse);
    m_klasser.emplace(strKlasse, m_nNaesteIndeks++);
    ++m_nNaesteIndeks;  // the object
}

void CArkivSkriver::SkrivNytObjektAfKlasse(uint32_t nKlasseIndeks)
{
    SkrivIndeks(nKlasseIndeks, true);
    // An object of a known class takes one index, just as the reader's table does.
    ++m_nNaesteIndeks;
}

void CArkivSkriver::SkrivNulObjekt()
{
    SkrivWord(NUL_OBJEKT);
}

void CArkivSkriver::SkrivTidligereObjekt(uint32_t nIndeks)
{
    SkrivIndeks(nIndeks, false);
}

// ---------------------------------------------------------------- reading

void CArkivLaeser::Fejl(const std::string& strAarsag) const
{
    // The position is that of the read that failed, or the start of a value that was checked up
    // front.
    throw CArkivFejl(strAarsag + " (byte " + std::to_string(m_nPos) + ")");
}

void CArkivLaeser::Kraev(size_t n, const char* strHvad)
{
    if (Rest() < n) Fejl(std::string("filen slutter midt i ") + strHvad);
}

std::string_view CArkivLaeser::Tag(size_t n, const char* strHvad)
{
    Kraev(n, strHvad);
    std::string_view s = m_bytes.substr(m_nPos, n);
    m_nPos += n;
    return s;
}

uint8_t CArkivLaeser::LaesByte()
{
    return static_cast<uint8_t>(Tag(1, "et tal")[0]);
}

uint16_t CArkivLaeser::LaesWord()
{
    std::string_view s = Tag(2, "et tal");
    return static_cast<uint16_t>(static_cast<uint8_t>(s[0]) | (static_cast<uint8_t>(s[1]) << 8));
}

uint32_t CArkivLaeser::LaesDword()
{
    // Checking all four bytes first makes a short value fail at its first byte rather than halfway
    // through it.
    Kraev(4, "et tal");
    uint32_t lav = LaesWord();
    return lav | (static_cast<uint32_t>(LaesWord()) << 16);
}

int32_t CArkivLaeser::LaesInt()
{
    return static_cast<int32_t>(LaesDword());
}

double CArkivLaeser::LaesDouble()
{
    Kraev(8, "et tal");
    uint64_t lav = LaesDword();
    uint64_t n = lav | (static_cast<uint64_t>(LaesDword()) << 32);
    double d;
    std::memcpy(&d, &n, sizeof d);
    return d;
}

bool CArkivLaeser::LaesBool()
{
    return LaesInt() != 0;
}

CDato CArkivLaeser::LaesDato()
{
    Kraev(12, "en dato");
    int nStatus = LaesInt();
    double dDag = LaesDouble();
    return CDato(dDag, nStatus);
}

std::string CArkivLaeser::LaesTekst()
{
    size_t n = LaesByte();
    if (n == TEKST_LANG) {
        n = LaesWord();
        if (n == TEKST_UNICODE) Fejl("en tekst i UTF-16, som programmet ikke gemmer tekster i");
        if (n == TEKST_MEGET_LANG) n = LaesDword();
    }
    // Checked here so the message can name the length, before anything is converted.
    if (n > Rest())
        Fejl("en tekst på " + std::to_string(n) + " tegn går ud over filens slutning");
    return Windows1252TilUtf8(Tag(n, "en tekst"));
}

uint32_t CArkivLaeser::LaesAntal(size_t nMindsteElement)
{
    uint32_t n = LaesWord();
    if (n == ANTAL_STORT) n = LaesDword();
    // Dividing instead of multiplying cannot overflow. Example: with 100 bytes left and elements
    // of at least 4 bytes, 25 are allowed, so a count of 26 throws.
    if (n > Rest() / nMindsteElement)
        Fejl("en liste på " + std::to_string(n) + " elementer er større, end resten af filen kan rumme");
    return n;
}

CArkivLaeser::CHenvisning CArkivLaeser::LaesHenvisning()
{
    CHenvisning h;
    uint16_t w = LaesWord();
    uint32_t nKlasse;
    if (w == NY_KLASSE) {
        LaesWord();  // the schema number; any is accepted
        uint16_t nLaengde = LaesWord();
        std::string_view navn = Tag(nLaengde, "et klassenavn");
        // The name is taken before this check, so a length past the end fails as a short file
        // before the name limit applies.
        if (nLaengde >= MAKS_KLASSENAVN) Fejl("et klassenavn på " + std::to_string(nLaengde) + " tegn");
        nKlasse = static_cast<uint32_t>(m_klassenavne.size());
        m_klassenavne.emplace_back(Laeseligt(navn));
        // The class's table entry comes before its object's entry, which the code after the if
        // adds.
        m_tabel.push_back(CIndgang{true, nKlasse, 0});
    } else {
        uint32_t nTag;
        // The short class form is moved into the 32-bit form so both share one check: 0x8001
        // becomes 0x80000001, which is class index 1.
        if (w == STORT_INDEKS)
            nTag = LaesDword();
        else if (w & KLASSE_BIT)
            nTag = STORT_KLASSE_BIT | (w & ~KLASSE_BIT);
        else
            nTag = w;

        if (nTag & STORT_KLASSE_BIT) {
            uint32_t nIndeks = nTag & ~STORT_KLASSE_BIT;
            // Index 0 and object entries are refused as classes.
            if (nIndeks == 0 || nIndeks >= m_tabel.size() || !m_tabel[nIndeks].bKlasse)
                Fejl("en henvisning til klasse nr. " + std::to_string(nIndeks) + ", som ikke findes");
            nKlasse = m_tabel[nIndeks].nKlasse;
        } else {
            if (nTag == NUL_OBJEKT) return h;
            // An earlier object must be a non-class entry that is already in the table.
            if (nTag >= m_tabel.size() || m_tabel[nTag].bKlasse)
                Fejl("en henvisning til objekt nr. " + std::to_string(nTag) + ", som ikke findes");
            h.art = CHenvisning::tidligere;
            h.strKlasse = m_klassenavne[m_tabel[nTag].nKlasse];
            h.nIndeks = nTag;
            return h;
        }
    }
    h.art = CHenvisning::nyt;
    h.strKlasse = m_klassenavne[nKlasse];
    // The new object's index is the table size before the push, matching the writer's counter.
    h.nIndeks = static_cast<uint32_t>(m_tabel.size());
    m_tabel.push_back(CIndgang{false, nKlasse, 0});
    return h;
}
