/*
 * Reads a typed number in one pass: blanks and an optional leading "kr.", a sign, the integer part
 * with its thousands groups, an optional "," and decimals, an optional trailing unit, then blanks.
 * The parts build a plain digit string with "." as the point, which from_chars converts; any
 * character left over refuses the whole text.
 */
#include "core/tallaesning.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

bool ErCiffer(char c) { return c >= '0' && c <= '9'; }

// The length of the blank at s[i] (space, tab, no-break space U+00A0,
// narrow no-break space U+202F), 0 when none.
std::size_t Blank(const std::string& s, std::size_t i)
{
    if (i >= s.size()) return 0;
    if (s[i] == ' ' || s[i] == '\t') return 1;
    if (s.compare(i, 2, "\xC2\xA0") == 0) return 2;
    if (s.compare(i, 3, "\xE2\x80\xAF") == 0) return 3;
    return 0;
}

void SpringBlanke(const std::string& s, std::size_t& i)
{
    while (std::size_t n = Blank(s, i)) i += n;
}

bool LaesOrd(const std::string& s, std::size_t& i, const char* szOrd)
{
    std::size_t j = i;
    for (const char* p = szOrd; *p; ++p, ++j)
        if (j >= s.size() || std::tolower(static_cast<unsigned char>(s[j])) != *p) return false;
    i = j;
    return true;
}

// "kr." or "kr" (rates: "%") with the blanks before it.
bool LaesEnhed(const std::string& s, std::size_t& i, Talart art)
{
    std::size_t j = i;
    SpringBlanke(s, j);
    if (art == Talart::sats) {
        if (!LaesOrd(s, j, "%")) return false;
    } else if (art == Talart::beloeb) {
        if (!LaesOrd(s, j, "kr")) return false;
        LaesOrd(s, j, ".");
    } else {
        return false;
    }
    i = j;
    return true;
}

// The digits before the decimal point, thousands groups joined; false when
// the groups are not 1-3 digits and then exactly 3, or the separators differ.
bool LaesHeltal(const std::string& s, std::size_t& i, std::string& strCifre)
{
    // nGruppe counts only the first group, the only one allowed 1-3 digits; every later group must
    // have exactly 3. Example: "1.234.567" gives "1234567", while "12.34" (last group 2 digits),
    // "1234.567" (first group 4 digits) and "2 500.000" (separators differ) are refused.
    std::size_t nGruppe = 0;
    while (i < s.size() && ErCiffer(s[i])) {
        strCifre += s[i++];
        ++nGruppe;
    }
    if (nGruppe == 0) return false;
    std::string strSkilletegn;
    while (i < s.size()) {
        const std::size_t nSkille = s[i] == '.' ? 1 : Blank(s, i);
        // A separator counts only when a digit follows it, so in "7 kr" the loop stops after "7"
        // and leaves the blank for the unit.
        if (nSkille == 0 || i + nSkille >= s.size() || !ErCiffer(s[i + nSkille])) break;
        const std::string strDette = s.substr(i, nSkille);
        if (strSkilletegn.empty()) {
            if (nGruppe > 3) return false;
            strSkilletegn = strDette;
        } else if (strDette != strSkilletegn) {
            return false;
        }
        std::size_t j = i + nSkille, n = 0;
        while (j < s.size() && ErCiffer(s[j])) {
            strCifre += s[j++];
            ++n;
        }
        if (n != 3) return false;
        i = j;
    }
    // A "." not followed by a group (as in "7.") is no number.
    return i >= s.size() || s[i] != '.';
}

} // namespace

std::optional<double> LaesTal(const std::string& s, Talart art)
{
    std::size_t i = 0;
    SpringBlanke(s, i);
    // Blanks only read as 0 rather than being refused.
    if (i == s.size()) return 0.0;
    std::size_t j = i;
    bool bEnhedFoer = art == Talart::beloeb && LaesOrd(s, j, "kr");
    if (bEnhedFoer) {
        LaesOrd(s, j, ".");
        SpringBlanke(s, j);
        i = j;
    }
    bool bMinus = false;
    // The sign comes after a leading "kr.", so "kr -5" reads as -5 while "-kr 5" is refused.
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) bMinus = s[i++] == '-';
    std::string strTal;
    if (!LaesHeltal(s, i, strTal)) return std::nullopt;
    if (i < s.size() && s[i] == ',') {
        if (art == Talart::antal) return std::nullopt;
        strTal += '.';
        ++i;
        while (i < s.size() && ErCiffer(s[i])) strTal += s[i++];
    }
    // The result is ignored because the unit is optional; anything it leaves unread is caught by
    // the end-of-text check below.
    if (!bEnhedFoer) LaesEnhed(s, i, art);
    SpringBlanke(s, i);
    if (i != s.size()) return std::nullopt;
    double d = 0;
    auto res = std::from_chars(strTal.data(), strTal.data() + strTal.size(), d, std::chars_format::fixed);
    // A digit string beyond a double's range fails here, and the text is refused.
    if (res.ec != std::errc() || !std::isfinite(d)) return std::nullopt;
    return bMinus ? -d : d;
}
