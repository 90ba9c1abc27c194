#include "doc/tegnsaet.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Windows-1252 bytes 0x80..0x9F. The five undefined bytes map to the C1
// control character of the same value, as Windows does; every other byte
// below 0x80 or from 0xA0 on is its own code point (Latin-1).
constexpr std::array<char32_t, 32> k80Til9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t TegnForByte(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? k80Til9F[b - 0x80] : b;
}

// -1 when Windows-1252 has no byte for c.
int ByteForTegn(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (k80Til9F[i] == c) return 0x80 + i;
    return -1;
}

void TilfoejUtf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one character at s[i] and advances i; false on a malformed,
// overlong or surrogate sequence or a code point past U+10FFFF.
bool LaesUtf8(std::string_view s, size_t& i, char32_t& c)
{
    unsigned char b = static_cast<unsigned char>(s[i]);
    int nFoelge;
    char32_t nMindst;
    if (b < 0x80) { c = b; ++i; return true; }
    if (b >= 0xC2 && b <= 0xDF) { c = b & 0x1F; nFoelge = 1; nMindst = 0x80; }
    else if (b >= 0xE0 && b <= 0xEF) { c = b & 0x0F; nFoelge = 2; nMindst = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { c = b & 0x07; nFoelge = 3; nMindst = 0x10000; }
    else return false;
    if (s.size() - i - 1 < static_cast<size_t>(nFoelge)) return false;
    for (int k = 1; k <= nFoelge; ++k) {
        unsigned char f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) return false;
        c = (c << 6) | (f & 0x3F);
    }
    if (c < nMindst || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += 1 + nFoelge;
    return true;
}

std::string Beskriv(char32_t c)
{
    char kode[16];
    std::snprintf(kode, sizeof kode, "U+%04X", static_cast<unsigned>(c));
    std::string s;
    // Control characters would not show; the code point alone says it.
    if (c >= 0x20 && !(c >= 0x7F && c <= 0x9F)) {
        s += "\"";
        TilfoejUtf8(s, c);
        s += "\" ";
    }
    return s + "(" + kode + ")";
}

} // namespace

std::string Windows1252TilUtf8(std::string_view strBytes)
{
    // Sized exactly, so a long text never holds a doubled buffer while it grows.
    size_t n = 0;
    for (char b : strBytes) {
        char32_t c = TegnForByte(static_cast<unsigned char>(b));
        n += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    }
    std::string s;
    s.reserve(n);
    for (char b : strBytes) TilfoejUtf8(s, TegnForByte(static_cast<unsigned char>(b)));
    return s;
}

bool Utf8TilWindows1252(std::string_view strUtf8, std::string& strUd, std::string& strProblem)
{
    strUd.clear();
    strUd.reserve(strUtf8.size());
    std::vector<char32_t> ukendte;
    size_t i = 0;
    while (i < strUtf8.size()) {
        char32_t c;
        if (!LaesUtf8(strUtf8, i, c)) {
            strProblem = "teksten er ikke gyldig UTF-8 (byte " + std::to_string(i + 1) + ")";
            return false;
        }
        int b = ByteForTegn(c);
        if (b >= 0) {
            strUd += static_cast<char>(b);
            continue;
        }
        bool bSet = false;
        for (char32_t u : ukendte) bSet = bSet || u == c;
        if (!bSet) ukendte.push_back(c);
    }
    if (ukendte.empty()) return true;
    // A handful is enough to find them; a pasted foreign text could hold thousands.
    constexpr size_t kMaksNaevnt = 5;
    strProblem.clear();
    for (size_t k = 0; k < ukendte.size() && k < kMaksNaevnt; ++k) {
        if (k > 0) strProblem += ", ";
        strProblem += Beskriv(ukendte[k]);
    }
    if (ukendte.size() > kMaksNaevnt)
        strProblem += " og " + std::to_string(ukendte.size() - kMaksNaevnt) + " andre";
    return false;
}
