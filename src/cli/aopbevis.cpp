// aop: the proof of a loan's ÅOP, every cash flow it is computed from.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/kommandoer.h"
#include "cli/svar.h"
#include "cli/udskriv.h"
#include "report/aoptabel.h"

namespace {

using Json = nlohmann::ordered_json;

// Display width of UTF-8 text: continuation bytes take no column.
size_t Bredde(const std::string& s)
{
    size_t n = 0;
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so each character counts once:
    // "ÅOP" is four bytes but three columns.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The header and the rows in columns: the date to the left, the rest to the
// right, two spaces between.
std::string TabelSomTekst(const CAopTabel& t)
{
    // The header goes first among the rows, so each column's width fits both the header and the
    // widest cell below it.
    std::vector<std::vector<std::string>> arr{t.m_arrOverskrifter};
    arr.insert(arr.end(), t.m_arrRaekker.begin(), t.m_arrRaekker.end());
    std::vector<size_t> arrBredder(t.m_arrOverskrifter.size(), 0);
    for (const auto& r : arr)
        for (size_t k = 0; k < r.size(); ++k) arrBredder[k] = std::max(arrBredder[k], Bredde(r[k]));
    std::string s;
    for (const auto& r : arr) {
        std::string l;
        for (size_t k = 0; k < r.size(); ++k) {
            // The padding is the column width minus the cell's width: a column 10 wide holding
            // "12,50" gets 5 spaces.
            std::string strFyld(arrBredder[k] - Bredde(r[k]), ' ');
            // The first column is padded after its text (left-aligned); each later column gets two
            // spaces, then the padding, then the text (right-aligned).
            l += k == 0 ? r[k] + strFyld : "  " + strFyld + r[k];
        }
        s += l + "\n";
    }
    return s;
}

std::string CsvFelt(const std::string& s)
{
    // A field with no semicolon (the separator), quote, CR or LF is written as it is.
    if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
    std::string t = "\"";
    for (char c : s) {
        // Each quote is doubled inside the surrounding quotes: a"b becomes "a""b".
        if (c == '"') t += '"';
        t += c;
    }
    return t + "\"";
}

std::string TabelSomCsv(const CAopTabel& t)
{
    std::vector<std::vector<std::string>> arr{t.m_arrOverskrifter};
    arr.insert(arr.end(), t.m_arrRaekker.begin(), t.m_arrRaekker.end());
    std::string s;
    for (const auto& r : arr) {
        for (size_t k = 0; k < r.size(); ++k) s += (k ? ";" : "") + CsvFelt(r[k]);
        s += "\n";
    }
    return s;
}

} // namespace

int KommandoAop(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::string strFejl;
    Format format;
    if (!LaesArgumenter(arrOrd, {"--format"}, 1, arg, strFejl) ||
        !LaesFormat(arg, {Format::tekst, Format::csv, Format::json}, format, strFejl))
        return ForkertBrug("aop", strFejl);
    CVeboDoc doc;
    if (!LaesDokumentTil(arg.m_arrPositionelle[0], doc)) return afslutFil;
    // Only annuity and serial loans have a proof; anything else ends with afslutIkkeBeregnet
    // before any output.
    if (doc.m_nType != CVeboDoc::annuitet && doc.m_nType != CVeboDoc::serie) {
        std::fprintf(stderr, "kalvo-cli: en leasingkontrakt har ingen ÅOP: restværdien er ingen tilbagebetaling.\n");
        return afslutIkkeBeregnet;
    }
    const CAopBevis bevis = doc.m_nType == CVeboDoc::serie ? DanAopBevis(doc.m_ser) : DanAopBevis(doc.m_ann);
    const CAopTabel t = LavAopTabel(bevis);
    // No rows means no ÅOP could be found, so the command reports it on stderr and prints nothing
    // to stdout, in any format.
    if (t.m_arrRaekker.empty()) {
        std::fprintf(stderr, "kalvo-cli: ÅOP kan ikke bestemmes for dette forløb (intet forløb, eller betalingerne "
                             "tilbagebetaler ikke det udbetalte beløb).\n");
        return afslutIkkeBeregnet;
    }
    if (format == Format::json) {
        Json j;
        // JSON is built again from the document rather than from the table t, which here only
        // decides whether there is anything to print.
        if (!AopBevisSomJson(doc, j, strFejl)) return afslutIkkeBeregnet;
        // Indented by two, with invalid UTF-8 replaced instead of throwing.
        SkrivUd(j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } else if (format == Format::csv) {
        SkrivUd(TabelSomCsv(t));
    } else {
        // The text layout is: amount received, a blank line, the table, the sum, the ÅOP, a blank
        // line, then one explanation per line.
        std::string s = t.m_strModtaget + "\n\n" + TabelSomTekst(t) + "\n" + t.m_strSum + "\n" + t.m_strAop + "\n\n";
        for (const std::string& l : t.m_arrForklaring) s += l + "\n";
        SkrivUd(s);
    }
    return afslutOk;
}
