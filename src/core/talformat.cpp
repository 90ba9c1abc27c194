/*
 * Formats and parses amounts in a Danish style, with '.' between thousands and ',' before the
 * decimals, built on the locale-independent std::to_chars and std::from_chars. The free functions
 * do the work. CTalFormat wraps them and keeps its last formatted text in m_strArbejde, so
 * OmformatBeloeb needs one of its Format calls to come first.
 */
#include "core/talformat.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

bool ErCiffer(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string FormatFast(double x, int nDecimaler)
{
    // Large enough for the longest fixed-point double (about 310 digits).
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, nDecimaler);
    return std::string(buf, res.ptr);
}

// Reads the longest leading number (sign, digits, optional fraction and exponent) and ignores what
// follows, so " -1.5e3x" gives -1500. No digits, an out-of-range value or a failed parse gives 0.
double LaesDecimaltal(const std::string& s)
{
    size_t i = 0, n = s.size();
    while (i < n && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    bool bMinus = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        bMinus = s[i] == '-';
        ++i;
    }
    size_t tal = i;
    size_t nCifre = 0;
    while (i < n && ErCiffer(s[i])) { ++i; ++nCifre; }
    if (i < n && s[i] == '.') {
        size_t j = i + 1;
        size_t nBroek = 0;
        while (j < n && ErCiffer(s[j])) { ++j; ++nBroek; }
        // A lone "." is no number, but "5." and ".5" are.
        if (nCifre + nBroek > 0) { i = j; nCifre += nBroek; }
    }
    if (nCifre == 0) return 0.0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < n && ErCiffer(s[j])) {
            while (j < n && ErCiffer(s[j])) ++j;
            i = j;
        }
    }
    double d = 0.0;
    // from_chars rejects a leading '+', so parsing starts after the sign, which is applied at the
    // end.
    auto res = std::from_chars(s.data() + tal, s.data() + i, d, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0; an overflow is not a usable number either.
        return 0.0;
    }
    if (res.ec != std::errc()) return 0.0;
    return bMinus ? -d : d;
}

std::string FormatBeloeb(double x)
{
    std::string t = FormatFast(x, 2);
    size_t komma = t.find('.');
    if (komma != std::string::npos) t[komma] = ',';
    else komma = t.size();
    // Every group of three digits before the comma gets its separator, so
    // 2 000 000 000 reads "2.000.000.000,00" rather than "2000.000.000,00".
    size_t foerste = (!t.empty() && t[0] == '-') ? 1 : 0;
    // For "1234567,00" a '.' goes in at 4 and then at 1, giving "1.234.567,00"; a leading minus is
    // never followed by a separator.
    for (size_t i = komma; i >= foerste + 4 && ErCiffer(t[i - 4]); i -= 3) t.insert(i - 3, 1, '.');
    if (t == "-0,00") t = "0,00";
    return t;
}

std::string FormatRentesats(double x)
{
    std::string t = FormatFast(x, 6);
    size_t komma = t.find('.');
    if (komma != std::string::npos) t[komma] = ',';
    while (komma != std::string::npos && t.size() - komma - 1 > 2 && t.back() == '0') t.pop_back();
    return t;
}

std::string FormatHeleKroner(double x)
{
    std::string t = FormatBeloeb(x);
    // Drops the comma and both decimals, so 1234.56 gives "1.234", cut rather than rounded.
    if (t.size() >= 3) t.resize(t.size() - 3);
    return t;
}

double LaesBeloeb(const std::string& strTekst)
{
    // "1.234,50" becomes "1234.50" and reads 1234.5.
    std::string t;
    t.reserve(strTekst.size());
    for (char c : strTekst) {
        if (c == '.') continue;
        t += c == ',' ? '.' : c;
    }
    return LaesDecimaltal(t);
}

double OereSomVist(double x)
{
    if (!std::isfinite(x)) return x;
    // The amount in øre exactly as FormatBeloeb shows it, so 12.5 gives 1250.
    return std::round(LaesDecimaltal(FormatFast(x, 2)) * 100);
}

double Afrund(double x)
{
    // Halves go upward, so -0.125 gives -0.12.
    return std::floor(x * 100.0 + 0.5) * 0.01;
}

std::string CTalFormat::FormatBeloeb(double x) { return m_strArbejde = ::FormatBeloeb(x); }
std::string CTalFormat::FormatRentesats(double x) { return m_strArbejde = ::FormatRentesats(x); }
std::string CTalFormat::FormatHeleKroner(double x) { return m_strArbejde = ::FormatHeleKroner(x); }
double CTalFormat::LaesBeloeb(const std::string& strTekst) { return ::LaesBeloeb(strTekst); }
std::string CTalFormat::OmformatBeloeb() { return FormatBeloeb(::LaesBeloeb(m_strArbejde)); }
double CTalFormat::Afrund(double x) { return ::Afrund(x); }
