/*
 * Shared command plumbing: reading words into a CArgumenter, picking --format, reporting misuse,
 * loading a document with its error, and checking and writing xlsx output. Standard output goes
 * through SkrivUd, which keeps only the first write failure so UdskriftFejl can report it once the
 * command is done. LaesFormat reads the options LaesArgumenter has parsed, so it must be called
 * after it.
 */
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>

#include "cli/kommandoer.h"
#include "cli/udskriv.h"
#include "doc/dokumentfil.h"
#include "eksport/xlsx.h"

#include <nlohmann/json.hpp>

namespace {

// The errno of the first failed write to stdout; 0 while every write has succeeded, and nothing
// here ever resets it.
int g_nUdskriftFejl = 0;

} // namespace

void SkrivUd(const std::string& s)
{
    // errno is cleared so an old value is not taken for this write's cause; when fwrite falls
    // short without setting errno, EIO is recorded.
    errno = 0;
    if (std::fwrite(s.data(), 1, s.size(), stdout) != s.size() && g_nUdskriftFejl == 0)
        g_nUdskriftFejl = errno != 0 ? errno : EIO;
}

int UdskriftFejl() { return g_nUdskriftFejl; }

std::string CArgumenter::Vaerdi(const std::string& strValg) const
{
    auto it = m_valg.find(strValg);
    // An absent option gives an empty string, the same as an empty value; Har tells the two apart.
    return it == m_valg.end() ? std::string() : it->second;
}

bool LaesArgumenter(const std::vector<std::string>& arrOrd, const std::vector<std::string>& arrValg,
                    size_t nPositionelle, CArgumenter& arg, std::string& strFejl)
{
    // arg is reset so nothing from an earlier call stays in it.
    arg = CArgumenter();
    bool bKunPositionelle = false;
    for (size_t k = 0; k < arrOrd.size(); ++k) {
        const std::string& strOrd = arrOrd[k];
        // An empty word, a word not starting with '-', or a lone "-" is positional, as is every
        // word after "--".
        if (bKunPositionelle || strOrd.empty() || strOrd[0] != '-' || strOrd == "-") {
            arg.m_arrPositionelle.push_back(strOrd);
            continue;
        }
        if (strOrd == "--") {
            bKunPositionelle = true;
            continue;
        }
        std::string strNavn = strOrd, strVaerdi;
        size_t lig = strOrd.find('=');
        // Only a word starting with "--" may carry "=value"; "-o=x" is looked up whole as the name
        // "-o=x".
        bool bMedLig = strOrd.rfind("--", 0) == 0 && lig != std::string::npos;
        if (bMedLig) {
            strNavn = strOrd.substr(0, lig);
            strVaerdi = strOrd.substr(lig + 1);
        }
        if (std::find(arrValg.begin(), arrValg.end(), strNavn) == arrValg.end()) {
            strFejl = "ukendt tilvalg '" + strNavn + "'.";
            return false;
        }
        if (!bMedLig) {
            // Without "=", the next word is the value even if it starts with '-': "--format --x"
            // sets the format to "--x".
            if (k + 1 >= arrOrd.size()) {
                strFejl = "tilvalget '" + strNavn + "' mangler sin værdi.";
                return false;
            }
            strVaerdi = arrOrd[++k];
        }
        // A repeated option keeps its last value.
        arg.m_valg[strNavn] = strVaerdi;
    }
    if (arg.m_arrPositionelle.size() != nPositionelle) {
        strFejl = arg.m_arrPositionelle.size() < nPositionelle ? "der mangler et filnavn." : "for mange argumenter.";
        return false;
    }
    return true;
}

bool LaesFormat(const CArgumenter& arg, const std::vector<Format>& arrTilladte, Format& format, std::string& strFejl)
{
    // Without --format the format is text, whether or not the command allows text.
    format = Format::tekst;
    if (!arg.Har("--format")) return true;
    std::string s = arg.Vaerdi("--format");
    bool bKendt = true;
    if (s == "text") format = Format::tekst;
    else if (s == "csv") format = Format::csv;
    else if (s == "json") format = Format::json;
    else if (s == "xlsx") format = Format::xlsx;
    else bKendt = false;
    // A known name that the command does not allow (xlsx for aop) gets the same message as an
    // unknown one.
    if (!bKendt || std::find(arrTilladte.begin(), arrTilladte.end(), format) == arrTilladte.end()) {
        strFejl = "formatet '" + s + "' kendes ikke her.";
        return false;
    }
    return true;
}

int ForkertBrug(const std::string& strKommando, const std::string& strFejl)
{
    std::fprintf(stderr, "kalvo-cli %s: %s\n", strKommando.c_str(), strFejl.c_str());
    for (const CKommando& k : Kommandoer())
        if (strKommando == k.m_strNavn) std::fprintf(stderr, "Brug: kalvo-cli %s\n", k.m_strBrug);
    return afslutBrug;
}

bool LaesDokumentTil(const std::string& strSti, CVeboDoc& doc, bool bJson)
{
    std::string strFejl, strNoegle;
    if (LaesDokument(strSti, doc, strFejl, &strNoegle)) return true;
    // The path is put before the message only when the message does not already contain it.
    if (strFejl.find(strSti) == std::string::npos) strFejl = strSti + ": " + strFejl;
    // The message may quote the file (an unknown key), so its control
    // characters are shown, not sent to the terminal.
    std::fprintf(stderr, "kalvo-cli: %s\n", SynligeStyretegn(strFejl).c_str());
    // In JSON mode a refusal record also goes to stdout, so a reader of stdout gets an answer too.
    if (bJson) SkrivUd(AfvisningSomJson(strFejl, strNoegle));
    return false;
}

std::string AfvisningSomJson(const std::string& strBesked, const std::string& strNoegle)
{
    nlohmann::ordered_json j;
    j["udfald"] = "ugyldigt-dokument";
    j["besked"] = strBesked;
    // An empty key is written as null, not as "".
    j["noegle"] = strNoegle.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(strNoegle);
    j["loest"] = nullptr;
    j["advarsel"] = nullptr;
    j["dokument"] = nullptr;
    // On one line (indent -1), with invalid UTF-8 replaced.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

int LaesXlsxUdfil(const std::string& strKommando, const CArgumenter& arg, std::string& strSti)
{
    if (!XlsxMulig()) return ForkertBrug(strKommando, XLSX_IKKE_MED);
    strSti = arg.Vaerdi("-o");
    if (!arg.Har("-o") || strSti.empty()) return ForkertBrug(strKommando, "--format xlsx skal have -o FIL.xlsx.");
    const std::string strEndelse = ".xlsx";
    // The last five characters are compared ignoring case, so "Ud.XLSX" passes; a path shorter
    // than ".xlsx" gets an empty suffix and fails.
    std::string strSlut = strSti.size() >= strEndelse.size() ? strSti.substr(strSti.size() - strEndelse.size()) : "";
    for (char& c : strSlut) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (strSlut != strEndelse) return ForkertBrug(strKommando, "filen " + strSti + " skal have endelsen .xlsx.");
    return afslutOk;
}

int SkrivXlsxUd(const CEksportTabel& tabel, const std::string& strSti)
{
    std::string strFejl;
    // On failure the message goes to stderr and the exit code is afslutFil.
    if (SkrivXlsx(tabel, strSti, strFejl)) return afslutOk;
    std::fprintf(stderr, "kalvo-cli: %s\n", strFejl.c_str());
    return afslutFil;
}
