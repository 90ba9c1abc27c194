#pragma once
// Expected file bytes spelled out by hand, independent of CArkivSkriver, so
// that the encoding tests compare the writer with the format and not with itself.

#include <cstdint>
#include <cstring>
#include <string>

class CBytes {
public:
    CBytes& b(uint8_t n) { m_s += static_cast<char>(n); return *this; }
    CBytes& w(uint16_t n) { return b(n & 0xFF).b(n >> 8); }
    CBytes& dw(uint32_t n) { return w(n & 0xFFFF).w(n >> 16); }
    CBytes& i(int32_t n) { return dw(static_cast<uint32_t>(n)); }
    CBytes& d(double x)
    {
        uint64_t n;
        std::memcpy(&n, &x, 8);
        return dw(static_cast<uint32_t>(n)).dw(static_cast<uint32_t>(n >> 32));
    }
    CBytes& raa(const std::string& s) { m_s += s; return *this; }
    CBytes& tekst(const std::string& strCp1252)   // only below 255 bytes
    {
        return b(static_cast<uint8_t>(strCp1252.size())).raa(strCp1252);
    }
    CBytes& dato(int status, double dag) { return i(status).d(dag); }
    CBytes& nyKlasse(const std::string& navn)
    {
        return w(0xFFFF).w(1).w(static_cast<uint16_t>(navn.size())).raa(navn);
    }
    const std::string& str() const { return m_s; }
    operator const std::string&() const { return m_s; }

private:
    std::string m_s;
};

// The bytes as a hex dump, for failure messages that show where two files part.
inline std::string Hex(const std::string& s)
{
    static const char* cifre = "0123456789abcdef";
    std::string r;
    for (size_t k = 0; k < s.size(); ++k) {
        unsigned char c = static_cast<unsigned char>(s[k]);
        r += cifre[c >> 4];
        r += cifre[c & 15];
        r += (k % 16 == 15) ? '\n' : ' ';
    }
    return r;
}
