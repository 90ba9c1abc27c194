// calc, show and convert.

#include <charconv>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "cli/aopudskrift.h"
#include "cli/beregn.h"
#include "cli/efterskatudskrift.h"
#include "cli/kommandoer.h"
#include "cli/svar.h"
#include "cli/udskriv.h"
#include "doc/dokumentfil.h"
#include "eksport/eksporttabel.h"
#include "report/rapport.h"

namespace {

using Json = nlohmann::ordered_json;

// Every write goes through SkrivUd, so the errno of the first failed write is kept for main's
// single check at the end.
void Skriv(const std::string& s) { SkrivUd(s); }

// Text and CSV output, with the control characters of a document's texts
// made visible; JSON escapes them itself.
void SkrivSynligt(const std::string& s) { Skriv(SynligeStyretegn(s)); }

// The document as the JSON writer gives it, or a message on stderr.
bool DokumentJson(const CVeboDoc& doc, std::string& strTekst)
{
    std::string strFejl;
    if (SkrivJson(doc, strTekst, strFejl)) return true;
    std::fprintf(stderr, "kalvo-cli: %s\n", strFejl.c_str());
    return false;
}

} // namespace

// A comma becomes the decimal point only when there is no period, and only the first comma. "22,5"
// becomes 22.5. "1.234,5" keeps its comma, so from_chars stops there and the res.ptr check refuses
// it.
bool LaesBeloebArgument(std::string s, double& d)
{
    if (s.find('.') == std::string::npos) {
        size_t komma = s.find(',');
        if (komma != std::string::npos) s[komma] = '.';
    }
    const char* slut = s.data() + s.size();
    // std::from_chars is locale-independent. It takes no leading spaces or '+'. The whole string
    // must be used, and "inf" or "nan" parse but are refused by isfinite.
    auto res = std::from_chars(s.data(), slut, d);
    return res.ec == std::errc() && res.ptr == slut && std::isfinite(d);
}

bool LaesSkattesats(const CArgumenter& arg, double& dSats, std::string& strFejl)
{
    if (!arg.Har("--skattesats")) return true;
    double d = 0;
    // Both bounds are inclusive. On any failure dSats is left as it was.
    if (!LaesBeloebArgument(arg.Vaerdi("--skattesats"), d) || d < 0 || d > 100) {
        strFejl = "'" + arg.Vaerdi("--skattesats") + "' er ikke en skattesats i procent (0 til 100).";
        return false;
    }
    dSats = d;
    return true;
}

bool LaesMetode(const CArgumenter& arg, Kostprismetode& metode, std::string& strFejl)
{
    if (!arg.Har("--metode")) return true;
    // Any word LaesKostprismetode does not know is refused; metode keeps its value then.
    const std::optional<Kostprismetode> m = LaesKostprismetode(arg.Vaerdi("--metode"));
    if (!m) {
        strFejl = "'" + arg.Vaerdi("--metode") + "' er ingen metode: skriv aarlig (som hidtil) eller effektiv "
                  "(den effektive rentes metode).";
        return false;
    }
    metode = *m;
    return true;
}

bool LaesSkattevaerdi(const CArgumenter& arg, CSkattetabel& tabel, std::string& strFejl)
{
    if (!arg.Har("--skattevaerdi")) return true;
    const std::optional<CSkattetabel> t = LaesSkattetabel(arg.Vaerdi("--skattevaerdi"));
    if (!t) {
        strFejl = "'" + arg.Vaerdi("--skattevaerdi")
                  + "' er ikke en skattetabel som 33:50000,25 (33 % op til 50.000 kr. om året, 25 % derover).";
        return false;
    }
    tabel = *t;
    return true;
}

int KommandoCalc(const std::vector<std::string>& arrOrd)
{
    // Batch words are recognised before the ordinary parse, because calc --batch takes different
    // options.
    if (ErBatch(arrOrd)) return KommandoCalcBatch(arrOrd);
    CArgumenter arg;
    std::string strFejl;
    Format format;
    // Exactly one positional argument is required: the input document.
    if (!LaesArgumenter(arrOrd, {"-o", "--first-payment", "--format", "--skattevaerdi", "--renteaendring"}, 1, arg,
                        strFejl) ||
        !LaesFormat(arg, {Format::tekst, Format::csv, Format::json, Format::xlsx}, format, strFejl))
        return ForkertBrug("calc", strFejl);
    std::string strUd = arg.Vaerdi("-o");
    // With --format xlsx, -o names the workbook; the document is not saved.
    if (format == Format::xlsx) {
        // LaesXlsxUdfil may set strUd to the workbook path; any nonzero return is already the exit
        // code.
        if (int nKode = LaesXlsxUdfil("calc", arg, strUd)) return nKode;
    } else if (arg.Har("-o") && FilformatForSti(strUd) == Filformat::ukendt) {
        return ForkertBrug("calc", "filen " + strUd + " skal have endelsen .kv eller .json.");
    }
    CSkattetabel skattetabel = StandardSkattetabel();
    if (!LaesSkattevaerdi(arg, skattetabel, strFejl)) return ForkertBrug("calc", strFejl);
    std::optional<double> foersteYdelse;
    if (arg.Har("--first-payment")) {
        double d = 0;
        // Any finite number is taken, including zero or a negative one; BeregnDokument decides
        // what it means.
        if (!LaesBeloebArgument(arg.Vaerdi("--first-payment"), d))
            return ForkertBrug("calc", "'" + arg.Vaerdi("--first-payment") + "' er ikke et beløb.");
        foersteYdelse = d;
    }

    // What follows a rate change: the payments from then on, or the length.
    int nRenteaendring = RENTEAENDRING_IKKE_VALGT;
    if (arg.Har("--renteaendring")) {
        const std::string& strValg = arg.Vaerdi("--renteaendring");
        if (strValg == "ydelse") nRenteaendring = RENTEAENDRING_YDELSE;
        else if (strValg == "loebetid") nRenteaendring = RENTEAENDRING_LOEBETID;
        else return ForkertBrug("calc", "--renteaendring skal være ydelse eller loebetid, ikke '" + strValg + "'.");
    }

    CVeboDoc doc;
    // Passing json makes a read failure also print the refusal as JSON on stdout.
    if (!LaesDokumentTil(arg.m_arrPositionelle[0], doc, format == Format::json)) return afslutFil;
    // Applied after reading, so the option overrides what the file stored. Any other document kind
    // is a usage error.
    if (nRenteaendring != RENTEAENDRING_IKKE_VALGT) {
        if (doc.m_nType != CVeboDoc::annuitet)
            return ForkertBrug("calc", "--renteaendring gælder kun annuitetslån.");
        doc.m_ann.m_nRenteaendring = nRenteaendring;
    }
    CBeregningsresultat res = BeregnDokument(doc, foersteYdelse);
    // A kind that cannot be calculated exits 3 with nothing saved, and with json only the refusal
    // object on stdout.
    if (!res.m_bTilgaengelig) {
        std::fprintf(stderr, "kalvo-cli: %s\n", res.m_strBesked.c_str());
        if (format == Format::json) Skriv(AfvisningSomJson(res.m_strBesked, res.m_strNoegle));
        return afslutIkkeBeregnet;
    }
    bool bBeregnet = res.m_udfald == Udfald::beregnet;
    // Only a calculated document is saved; the others are as they were read.
    if (format == Format::xlsx) {
        if (bBeregnet) {
            if (int nKode = SkrivXlsxUd(LaaneforloebsTabel(doc), strUd)) return nKode;
        }
    } else if (bBeregnet && !strUd.empty() && !GemDokument(strUd, doc, strFejl)) {
        std::fprintf(stderr, "kalvo-cli: %s\n", strFejl.c_str());
        return afslutFil;
    }

    const std::vector<std::string> arrAdvarsler = BeregningsAdvarsler(doc, res);

    if (format == Format::json) {
        std::string strDok;
        if (!DokumentJson(doc, strDok)) return afslutFil;
        // The writer's text is parsed back, so the document is embedded as a JSON value rather
        // than a string.
        Json j = BeregningsSvar(doc, res, arrAdvarsler, skattetabel, true, Json::parse(strDok));
        // error_handler_t::replace substitutes invalid UTF-8 instead of throwing during dump.
        Skriv(j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } else if (format == Format::csv) {
        SkrivSynligt(ForloebSomCsv(doc));
    } else if (format == Format::xlsx) {
        // The workbook is the output; the outcome goes to stderr as always.
    } else {
        std::string s = "Udfald: " + std::string(UdfaldsNavn(res.m_udfald));
        if (res.m_strLoest) s += " (løst: " + *res.m_strLoest + ")";
        for (const std::string& a : arrAdvarsler) s += "\nAdvarsel: " + a;
        const std::string strEfterSkat = EfterSkatSomTekst(doc, skattetabel);
        // The after-tax block is appended only when EfterSkatSomTekst returned something, with a
        // blank line before it.
        SkrivSynligt(s + "\n\n" + DokumentSomTekst(doc) + (strEfterSkat.empty() ? "" : "\n" + strEfterSkat));
    }
    // Warnings go to stderr in every format, including xlsx, whose stdout is empty.
    for (const std::string& a : arrAdvarsler) std::fprintf(stderr, "kalvo-cli: Advarsel: %s\n", a.c_str());
    // The output above is printed even when the outcome is not calculated; the exit code is still
    // 3.
    if (!bBeregnet) {
        std::fprintf(stderr, "kalvo-cli: %s: %s\n", res.m_strOverskrift.c_str(), res.m_strBesked.c_str());
        return afslutIkkeBeregnet;
    }
    return afslutOk;
}

int KommandoShow(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::string strFejl;
    Format format;
    if (!LaesArgumenter(arrOrd, {"--format"}, 1, arg, strFejl) ||
        !LaesFormat(arg, {Format::tekst, Format::csv, Format::json}, format, strFejl))
        return ForkertBrug("show", strFejl);
    CVeboDoc doc;
    // show only reads and prints. It calculates nothing, and its JSON is the writer's text as is.
    if (!LaesDokumentTil(arg.m_arrPositionelle[0], doc, format == Format::json)) return afslutFil;
    if (format == Format::json) {
        std::string strDok;
        if (!DokumentJson(doc, strDok)) return afslutFil;
        Skriv(strDok);
    } else if (format == Format::csv) {
        SkrivSynligt(ForloebSomCsv(doc));
    } else {
        SkrivSynligt(DokumentSomTekst(doc));
    }
    return afslutOk;
}

int KommandoConvert(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::string strFejl;
    if (!LaesArgumenter(arrOrd, {}, 2, arg, strFejl)) return ForkertBrug("convert", strFejl);
    const std::string& strUd = arg.m_arrPositionelle[1];
    // The output name is checked before the input is read, so a bad name costs no file access.
    if (FilformatForSti(strUd) == Filformat::ukendt)
        return ForkertBrug("convert", "filen " + strUd + " skal have endelsen .kv eller .json.");
    CVeboDoc doc;
    // There is no bJson here, because convert has no --format.
    if (!LaesDokumentTil(arg.m_arrPositionelle[0], doc)) return afslutFil;
    if (!GemDokument(strUd, doc, strFejl)) {
        std::fprintf(stderr, "kalvo-cli: %s\n", strFejl.c_str());
        return afslutFil;
    }
    return afslutOk;
}
