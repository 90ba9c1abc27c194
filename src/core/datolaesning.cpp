/*
 * Parses a date as typed. Spaces around it are trimmed. Digits are split into parts at each
 * separator, and a run of 4, 6 or 8 digits is split by position. A missing month or year comes
 * from the date the field held. Any text that is only digits and separators but no valid day comes
 * back as ufaerdig.
 */
#include "core/datolaesning.h"

#include <vector>

namespace {

bool ErSkilletegn(char c) { return c == '-' || c == '/' || c == '.' || c == ' '; }

int Tal(const std::string& str)
{
    int n = 0;
    // Only parts of one to four digits reach here, so the value stays small.
    for (char c : str) n = n * 10 + (c - '0');
    return n;
}

} // namespace

SLaestDato LaesDato(const std::string& strTekst, const CDato& dtFoer)
{
    SLaestDato res;
    // One empty part to start, so digits before any separator have a place; two separators in a
    // row leave an empty part, refused below.
    std::vector<std::string> arrDele(1);
    std::size_t a = 0, b = strTekst.size();
    while (a < b && strTekst[a] == ' ') ++a;
    while (b > a && strTekst[b - 1] == ' ') --b;
    for (std::size_t i = a; i < b; ++i) {
        const char c = strTekst[i];
        if (c >= '0' && c <= '9') arrDele.back() += c;
        else if (ErSkilletegn(c)) arrDele.emplace_back();
        else return res;
    }
    res.m_tilstand = SLaestDato::ufaerdig;
    if (arrDele.size() == 1) {
        // Digits alone: dd, ddmm, ddmmyy or ddmmyyyy.
        const std::string s = arrDele[0];
        if (s.size() == 8) arrDele = {s.substr(0, 2), s.substr(2, 2), s.substr(4)};
        else if (s.size() == 6) arrDele = {s.substr(0, 2), s.substr(2, 2), s.substr(4)};
        else if (s.size() == 4) arrDele = {s.substr(0, 2), s.substr(2)};
        else if (s.size() > 2) return res;
    }
    if (arrDele.size() > 3) return res;
    for (const std::string& s : arrDele)
        if (s.empty() || s.size() > 4) return res;
    if (arrDele[0].size() > 2 || (arrDele.size() > 1 && arrDele[1].size() > 2)) return res;
    // With no valid earlier date there is nothing to fill a missing month or year from.
    if ((arrDele.size() < 3) && !dtFoer.ErGyldig()) return res;
    const int nDag = Tal(arrDele[0]);
    const int nMaaned = arrDele.size() > 1 ? Tal(arrDele[1]) : dtFoer.Maaned();
    int nAar = dtFoer.ErGyldig() ? dtFoer.Aar() : 0;
    if (arrDele.size() == 3) {
        const std::string& s = arrDele[2];
        // 27 becomes 2027.
        if (s.size() == 2) nAar = 2000 + Tal(s);
        else if (s.size() == 4) nAar = Tal(s);
        else return res;
    }
    if (nAar < 100 || nAar > 9999 || nMaaned < 1 || nMaaned > 12 || nDag < 1) return res;
    const CDato dt(nAar, nMaaned, nDag);
    // The constructor catches a day past the month's end: 31-02-2027 stays ufaerdig.
    if (!dt.ErGyldig()) return res;
    res.m_tilstand = SLaestDato::dato;
    res.m_dt = dt;
    return res;
}
