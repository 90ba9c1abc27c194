#include "eksport/zipkontrol.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>

#ifdef KALVO_XLSXWRITER_SONAME
#include <dlfcn.h>
#endif

namespace {

#ifdef KALVO_XLSXWRITER_SONAME
// zlib comes with the workbook library, which is opened only to write a
// workbook; its functions are looked up there rather than linked, so that
// a program that writes no workbook starts without it.
struct CZlib {
    decltype(&::inflateInit2_) init = nullptr;
    decltype(&::inflate) pak_ud = nullptr;
    decltype(&::inflateEnd) slut = nullptr;
    decltype(&::crc32) crc = nullptr;
};

const CZlib* Zlib()
{
    static const CZlib z = [] {
        CZlib f;
        if (void* p = dlopen(KALVO_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL)) {
            f.init = reinterpret_cast<decltype(f.init)>(dlsym(p, "inflateInit2_"));
            f.pak_ud = reinterpret_cast<decltype(f.pak_ud)>(dlsym(p, "inflate"));
            f.slut = reinterpret_cast<decltype(f.slut)>(dlsym(p, "inflateEnd"));
            f.crc = reinterpret_cast<decltype(f.crc)>(dlsym(p, "crc32"));
        }
        return f;
    }();
    return z.init && z.pak_ud && z.slut && z.crc ? &z : nullptr;
}

int PakUdStart(z_stream* z) { return Zlib()->init(z, -MAX_WBITS, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))); }
int PakUd(z_stream* z) { return Zlib()->pak_ud(z, Z_FINISH); }
void PakUdSlut(z_stream* z) { Zlib()->slut(z); }
uLong Crc32(const Bytef* p, uInt n) { return Zlib()->crc(0L, p, n); }
bool HarZlib() { return Zlib() != nullptr; }
#else
int PakUdStart(z_stream* z) { return inflateInit2(z, -MAX_WBITS); }
int PakUd(z_stream* z) { return inflate(z, Z_FINISH); }
void PakUdSlut(z_stream* z) { inflateEnd(z); }
uLong Crc32(const Bytef* p, uInt n) { return crc32(0L, p, n); }
bool HarZlib() { return true; }
#endif

// The zip records this check reads (little-endian, as every zip writes them).
constexpr std::uint32_t SIG_SLUT = 0x06054b50;          // end of the central directory
constexpr std::uint32_t SIG_KATALOG = 0x02014b50;       // one member in the central directory
constexpr std::uint32_t SIG_LOKAL = 0x04034b50;         // a member's own header before its data
constexpr size_t SLUT_STOERRELSE = 22;
constexpr size_t KATALOG_STOERRELSE = 46;
constexpr size_t LOKAL_STOERRELSE = 30;
constexpr size_t MAKS_KOMMENTAR = 0xFFFF;
// A member larger than this is no sheet of a schedule.
constexpr std::uint32_t MAKS_MEDLEM = 1u << 30;

class CLaeser {
public:
    explicit CLaeser(std::string_view s) : m_s(s) {}
    bool Har(size_t nPos, size_t nAntal) const { return nPos <= m_s.size() && nAntal <= m_s.size() - nPos; }
    std::uint32_t U16(size_t nPos) const
    {
        return static_cast<std::uint32_t>(Byte(nPos)) | static_cast<std::uint32_t>(Byte(nPos + 1)) << 8;
    }
    std::uint32_t U32(size_t nPos) const { return U16(nPos) | U16(nPos + 2) << 16; }
    std::string_view Del(size_t nPos, size_t nAntal) const { return m_s.substr(nPos, nAntal); }

private:
    unsigned char Byte(size_t nPos) const { return static_cast<unsigned char>(m_s[nPos]); }
    std::string_view m_s;
};

bool Slutter(std::string_view s, std::string_view endelse)
{
    return s.size() >= endelse.size() && s.substr(s.size() - endelse.size()) == endelse;
}

bool ErBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The XML text ends where its root element closes: "</root>" last, or the
// root itself closed with "/>".
bool XmlErHel(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && ErBlank(s[i])) ++i;
    if (s.substr(i, 2) == "<?") {
        const size_t nSlut = s.find("?>", i);
        if (nSlut == std::string_view::npos) return false;
        i = nSlut + 2;
        while (i < s.size() && ErBlank(s[i])) ++i;
    }
    if (i >= s.size() || s[i] != '<') return false;
    size_t nNavn = i + 1;
    while (nNavn < s.size() && !ErBlank(s[nNavn]) && s[nNavn] != '>' && s[nNavn] != '/') ++nNavn;
    const std::string_view navn = s.substr(i + 1, nNavn - i - 1);
    if (navn.empty()) return false;
    size_t nEnde = s.size();
    while (nEnde > 0 && ErBlank(s[nEnde - 1])) --nEnde;
    const std::string_view krop = s.substr(0, nEnde);
    if (Slutter(krop, "</" + std::string(navn) + ">")) return true;
    // A root with nothing in it, closed in its own tag.
    const size_t nTagSlut = s.find('>', i);
    return nTagSlut != std::string_view::npos && nTagSlut + 1 == nEnde && s[nTagSlut - 1] == '/';
}

// The member's bytes unpacked, exactly nStoerrelse of them.
bool Udpak(std::string_view data, std::uint32_t nMetode, std::uint32_t nStoerrelse, std::string& strUd)
{
    if (nMetode == 0) {
        if (data.size() != nStoerrelse) return false;
        strUd.assign(data);
        return true;
    }
    if (nMetode != Z_DEFLATED || nStoerrelse > MAKS_MEDLEM) return false;
    z_stream z{};
    if (PakUdStart(&z) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    // One spare byte: a member that holds more than its stated size shows.
    std::string strBuf(static_cast<size_t>(nStoerrelse) + 1, '\0');
    z.next_out = reinterpret_cast<Bytef*>(strBuf.data());
    z.avail_out = static_cast<uInt>(strBuf.size());
    const int nSvar = PakUd(&z);
    const bool bOk = nSvar == Z_STREAM_END && z.total_out == nStoerrelse;
    PakUdSlut(&z);
    if (!bOk) return false;
    strUd.assign(strBuf.data(), nStoerrelse);
    return true;
}

} // namespace

bool ErHeltRegneark(const std::string& strBytes)
{
    const CLaeser z(strBytes);
    if (!HarZlib() || strBytes.size() < SLUT_STOERRELSE) return false;
    // The end record sits last, before a comment of at most 64 KiB.
    size_t nSlut = strBytes.size() - SLUT_STOERRELSE;
    const size_t nGraense = nSlut > MAKS_KOMMENTAR ? nSlut - MAKS_KOMMENTAR : 0;
    while (z.U32(nSlut) != SIG_SLUT) {
        if (nSlut == nGraense) return false;
        --nSlut;
    }
    const std::uint32_t nMedlemmer = z.U16(nSlut + 10);
    size_t nPos = z.U32(nSlut + 16);
    if (nMedlemmer == 0 || !z.Har(nPos, z.U32(nSlut + 12)) || nPos + z.U32(nSlut + 12) > nSlut) return false;
    bool bArbejdsbog = false, bArk = false;
    std::string strIndhold;
    for (std::uint32_t k = 0; k < nMedlemmer; ++k) {
        if (!z.Har(nPos, KATALOG_STOERRELSE) || z.U32(nPos) != SIG_KATALOG) return false;
        const std::uint32_t nMetode = z.U16(nPos + 10);
        const std::uint32_t nCrc = z.U32(nPos + 16);
        const std::uint32_t nPakket = z.U32(nPos + 20);
        const std::uint32_t nStoerrelse = z.U32(nPos + 24);
        const size_t nNavn = z.U16(nPos + 28);
        const size_t nEkstra = z.U16(nPos + 30);
        const size_t nKommentar = z.U16(nPos + 32);
        const size_t nLokal = z.U32(nPos + 42);
        if (!z.Har(nPos + KATALOG_STOERRELSE, nNavn)) return false;
        const std::string_view navn = z.Del(nPos + KATALOG_STOERRELSE, nNavn);
        nPos += KATALOG_STOERRELSE + nNavn + nEkstra + nKommentar;

        if (!z.Har(nLokal, LOKAL_STOERRELSE) || z.U32(nLokal) != SIG_LOKAL) return false;
        const size_t nData = nLokal + LOKAL_STOERRELSE + z.U16(nLokal + 26) + z.U16(nLokal + 28);
        if (!z.Har(nData, nPakket)) return false;
        if (!Udpak(z.Del(nData, nPakket), nMetode, nStoerrelse, strIndhold)) return false;
        if (Crc32(reinterpret_cast<const Bytef*>(strIndhold.data()), static_cast<uInt>(strIndhold.size())) != nCrc)
            return false;
        if ((Slutter(navn, ".xml") || Slutter(navn, ".rels")) && !XmlErHel(strIndhold)) return false;
        bArbejdsbog = bArbejdsbog || navn == "xl/workbook.xml";
        bArk = bArk || navn.substr(0, 14) == "xl/worksheets/";
    }
    return bArbejdsbog && bArk;
}
