#pragma once
// The archive encoding of a .kv file: primitives, texts, dates, list counts
// and object references (the tags are in arkivtags.h). The writer builds the
// bytes in memory; the reader takes untrusted bytes and throws CArkivFejl on
// anything it cannot read, before allocating for it.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/dato.h"

// A file that cannot be read, or a document that cannot be written. what()
// is a Danish sentence fragment for the user.
class CArkivFejl : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CArkivSkriver {
public:
    void SkrivByte(uint8_t n);
    void SkrivWord(uint16_t n);
    void SkrivDword(uint32_t n);
    void SkrivInt(int32_t n);
    void SkrivDouble(double d);         // the 8 bytes as they are, NaN included
    void SkrivBool(bool b);             // as int 0 or 1
    void SkrivDato(const CDato& dt);    // int status, then double day

    // Converts to Windows-1252; throws CArkivFejl naming strFelt when the text
    // holds a character that cannot be stored. Nothing is written then.
    void SkrivTekst(std::string_view strUtf8, const std::string& strFelt);
    // Windows-1252 bytes with their length prefix.
    void SkrivTekstBytes(std::string_view strBytes);

    void SkrivAntal(uint32_t n);

    // A new object of the class: the class in full the first time, by index
    // after; the caller writes the object's record next.
    void SkrivNytObjekt(const std::string& strKlasse);

    // Forms a document never uses (every element of its lists is a new
    // object), for building every form a reader must accept.
    void SkrivNulObjekt();
    void SkrivTidligereObjekt(uint32_t nIndeks);
    void SkrivNytObjektAfKlasse(uint32_t nKlasseIndeks);

    const std::string& Bytes() const { return m_strBytes; }
    std::string TagBytes() { return std::move(m_strBytes); }

private:
    void SkrivIndeks(uint32_t nIndeks, bool bKlasse);

    std::string m_strBytes;
    uint32_t m_nNaesteIndeks = 1;       // 0 is "no object"
    std::map<std::string, uint32_t> m_klasser;
};

class CArkivLaeser {
public:
    // Keeps a view: the bytes must outlive the reader.
    explicit CArkivLaeser(std::string_view bytes) : m_bytes(bytes) {}
    explicit CArkivLaeser(std::string&&) = delete;

    uint8_t LaesByte();
    uint16_t LaesWord();
    uint32_t LaesDword();
    int32_t LaesInt();
    double LaesDouble();
    bool LaesBool();                    // true for any int but 0
    CDato LaesDato();
    std::string LaesTekst();            // as UTF-8

    // A list count; throws when the rest of the input cannot hold that many
    // elements of at least nMindsteElement bytes each, so a hostile count is
    // caught before anything is allocated for it. REQUIRES: nMindsteElement >= 1.
    uint32_t LaesAntal(size_t nMindsteElement);

    struct CHenvisning {
        enum Art { nul, nyt, tidligere } art = nul;
        std::string strKlasse;          // nyt: the class of the new object; tidligere: of the object
        uint32_t nIndeks = 0;           // the object's index in the table
    };
    // One object reference. A new object is entered in the table before this
    // returns, so its record (read by the caller) comes after it. A reference
    // to an index that is not an object seen before throws.
    CHenvisning LaesHenvisning();

    // What the caller keeps with an object, to find it again through a later
    // reference (e.g. its position in a list).
    void SaetData(uint32_t nIndeks, uint64_t nData) { m_tabel.at(nIndeks).nData = nData; }
    uint64_t Data(uint32_t nIndeks) const { return m_tabel.at(nIndeks).nData; }

    size_t Rest() const { return m_bytes.size() - m_nPos; }
    size_t Position() const { return m_nPos; }

    [[noreturn]] void Fejl(const std::string& strAarsag) const;

private:
    void Kraev(size_t n, const char* strHvad);
    std::string_view Tag(size_t n, const char* strHvad);

    struct CIndgang {
        bool bKlasse = false;
        uint32_t nKlasse = 0;           // index into m_klassenavne
        uint64_t nData = 0;
    };

    std::string_view m_bytes;
    size_t m_nPos = 0;
    std::vector<CIndgang> m_tabel = {CIndgang{}};  // entry 0: no object
    std::vector<std::string> m_klassenavne;
};
