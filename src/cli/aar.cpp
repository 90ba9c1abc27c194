// years and payout: the accounting-year distribution and the payout amount
// of a stored schedule, calculating nothing first.

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "cli/kommandoer.h"
#include "cli/svar.h"
#include "cli/udskriv.h"
#include "eksport/csv.h"
#include "eksport/eksporttabel.h"
#include "model/regnskabsaar.h"
#include "report/aarstabel.h"

namespace {

using Json = nlohmann::ordered_json;

void Skriv(const std::string& s) { SkrivUd(s); }

// Indented by two spaces; invalid UTF-8 is replaced rather than making the dump throw.
void SkrivJson(const Json& j)
{
    Skriv(j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

std::string TekstDato(const CDato& dt, const char* strMoenster)
{
    // An invalid date prints a placeholder instead of being formatted.
    return dt.ErGyldig() ? dt.Format(strMoenster) : "(ugyldig dato)";
}

// Display width of UTF-8 text: continuation bytes take no column.
size_t Bredde(const std::string& s)
{
    // Counts every byte that is not of the form 10xxxxxx, so "Beløb" (6 bytes) is 5 columns wide.
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The report's year table as text: its columns and whole-krone figures,
// the label column to the left, amounts to the right, totals under "I alt".
std::string AarstabelSomTekst(const CAarstabel& t)
{
    // Row 0 is the header, and the widths below are sized by its column count.
    std::vector<std::vector<std::string>> arrRaekker;
    std::vector<std::string> overskrift;
    for (const CAarsKolonne& k : t.m_arrKolonner) overskrift.push_back(Kolonnenavn(k));
    arrRaekker.push_back(overskrift);
    for (size_t i = 0; i < t.m_arrVaerdier.size(); ++i) {
        // Value row i takes label i, so labels and value rows must match by index.
        std::vector<std::string> r{t.m_arrEtiketter[i]};
        for (double x : t.m_arrVaerdier[i]) r.push_back(HeleKroner(x));
        arrRaekker.push_back(r);
    }
    std::vector<std::string> total{"I alt"};
    // A column with no total gets an empty cell.
    for (const auto& x : t.m_arrTotaler) total.push_back(x ? HeleKroner(*x) : "");
    arrRaekker.push_back(total);

    std::vector<size_t> arrBredder(overskrift.size(), 0);
    for (const auto& r : arrRaekker)
        for (size_t k = 0; k < r.size(); ++k) arrBredder[k] = std::max(arrBredder[k], Bredde(r[k]));
    std::string s;
    for (const auto& r : arrRaekker) {
        std::string l;
        for (size_t k = 0; k < r.size(); ++k) {
            std::string strFyld(arrBredder[k] - Bredde(r[k]), ' ');
            // The first column is left-aligned and padded after the text; the others are
            // right-aligned after a two-space gap. With widths 5 and 6, "2024" and "1.234" give
            // "2024 " + "  " + " 1.234".
            l += k == 0 ? r[k] + strFyld : "  " + strFyld + r[k];
        }
        while (!l.empty() && l.back() == ' ') l.pop_back();
        s += l + "\n";
    }
    return s;
}

// "Effektiv rentesats: 4,594%", or why the method found none.
std::string EffektivRentesatsLinje(const std::optional<double>& dEffektivRentesats, Kostprismetode metode)
{
    // Without a rate, the line gives the method's reason in place of a percentage.
    return "Effektiv rentesats: "
           + (dEffektivRentesats ? TekstSats(100 * *dEffektivRentesats) + "%" : IngenEffektivRenteTekst(metode));
}

int YearsLaan(const CBeregning& laan, int nStart, const CRegnskabsAarArray& arrAar,
              const std::optional<double>& dEffektivRentesats, Kostprismetode metode, Format format)
{
    // JSON is written even when there is no schedule; only text reports "Intet forløb beregnet.".
    if (format == Format::json) {
        SkrivJson(LaanAarJson(arrAar, dEffektivRentesats, metode));
        return afslutOk;
    }
    if (laan.m_arrTerminer.empty()) {
        Skriv("Intet forløb beregnet.\n");
        return afslutOk;
    }
    std::string s = RegnskabsAarTekst(nStart) + "\n";
    // The method heading is shown only for the effective-rate method.
    if (metode == Kostprismetode::effektivRente) s += KostprismetodeOverskrift(metode, false) + "\n";
    s += EffektivRentesatsLinje(dEffektivRentesats, metode) + "\n\n";
    s += AarstabelSomTekst(LaanAarstabel(arrAar, nStart));
    Skriv(s);
    return afslutOk;
}

int YearsLeasing(const CLeasing& leasing, double dSkattesats, Kostprismetode metode, Format format)
{
    if (format == Format::json) {
        SkrivJson(LeasingAarJson(leasing, dSkattesats, metode));
        return afslutOk;
    }
    CLeasingAarArray arrAar;
    std::optional<double> dEffektivRentesats;
    // The distribution is computed before the empty check, which only affects what text is
    // printed.
    FordelLeasingPaaRegnskabsAar(leasing, arrAar, dEffektivRentesats, metode);
    const bool bEffektiv = metode == Kostprismetode::effektivRente;
    if (leasing.m_arrTerminer.empty()) {
        Skriv("Intet forløb beregnet.\n");
        return afslutOk;
    }
    // The statement of the leasing report: depreciation, asset, liability
    // and deferred tax by year.
    std::string s = RegnskabsAarTekst(leasing.m_nRegnskabsAar) + "\n";
    if (bEffektiv)
        s += KostprismetodeOverskrift(metode, true) + "\n" + EffektivRentesatsLinje(dEffektivRentesats, metode) + "\n";
    Skriv(s + "\n" + AarstabelSomTekst(LeasingOpgoerelse(leasing, arrAar, dSkattesats)));
    return afslutOk;
}

// "YYYY-MM-DD", a day that exists.
bool LaesDatoArgument(const std::string& s, CDato& dt)
{
    // The shape and digits are checked first, so stoi always gets digits. ErGyldig then rejects
    // dates that do not exist, such as 2023-02-30.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (s[i] < '0' || s[i] > '9') return false;
    dt = CDato(std::stoi(s.substr(0, 4)), std::stoi(s.substr(5, 2)), std::stoi(s.substr(8, 2)));
    return dt.ErGyldig();
}

} // namespace

int KommandoYears(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::string strFejl;
    Format format;
    double dSkattesats = STANDARD_SKATTESATS;
    Kostprismetode metode = Kostprismetode::aarlig;
    // Exactly one positional argument, the document, plus these options. Any failure ends with a
    // usage message for "years".
    if (!LaesArgumenter(arrOrd, {"--format", "--skattesats", "--metode", "-o"}, 1, arg, strFejl) ||
        !LaesFormat(arg, {Format::tekst, Format::json, Format::csv, Format::xlsx}, format, strFejl) ||
        !LaesSkattesats(arg, dSkattesats, strFejl) || !LaesMetode(arg, metode, strFejl))
        return ForkertBrug("years", strFejl);
    std::string strUd;
    if (format == Format::xlsx) {
        // A nonzero code from LaesXlsxUdfil ends the command with that code.
        if (int nKode = LaesXlsxUdfil("years", arg, strUd)) return nKode;
    } else if (arg.Har("-o")) {
        // -o is accepted only with --format xlsx.
        return ForkertBrug("years", "-o hører til --format xlsx.");
    }
    CVeboDoc doc;
    if (!LaesDokumentTil(arg.m_arrPositionelle[0], doc, format == Format::json)) return afslutFil;
    if (format == Format::csv || format == Format::xlsx) {
        // CSV and XLSX use one table for every kind, so an unknown type is refused before it is
        // built.
        if (doc.m_nType != CVeboDoc::annuitet && doc.m_nType != CVeboDoc::serie && doc.m_nType != CVeboDoc::leasing) {
            std::fprintf(stderr, "kalvo-cli: %s: dokumentet har ingen kendt type.\n", arg.m_arrPositionelle[0].c_str());
            return afslutFil;
        }
        const CEksportTabel tabel = RegnskabsaarsTabel(doc, dSkattesats, metode);
        if (format == Format::xlsx) return SkrivXlsxUd(tabel, strUd);
        Skriv(SynligeStyretegn(TabelSomCsv(tabel)));
        return afslutOk;
    }

    CRegnskabsAarArray arrAar;
    std::optional<double> dEffektivRentesats;
    // For text and JSON, loans are distributed here with the settings' method, while leasing is
    // distributed inside YearsLeasing.
    switch (doc.m_nType) {
    case CVeboDoc::annuitet:
        FordelPaaRegnskabsAar(doc.m_ann, arrAar, dEffektivRentesats, metode);
        return YearsLaan(doc.m_ann, doc.m_ann.m_nRegnskabsAar, arrAar, dEffektivRentesats, metode, format);
    case CVeboDoc::serie:
        FordelPaaRegnskabsAar(doc.m_ser, arrAar, dEffektivRentesats, metode);
        return YearsLaan(doc.m_ser, doc.m_ser.m_nRegnskabsAar, arrAar, dEffektivRentesats, metode, format);
    case CVeboDoc::leasing: return YearsLeasing(doc.m_leasing, dSkattesats, metode, format);
    default:
        std::fprintf(stderr, "kalvo-cli: %s: dokumentet har ingen kendt type.\n", arg.m_arrPositionelle[0].c_str());
        return afslutFil;
    }
}

int KommandoPayout(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::string strFejl;
    Format format;
    if (!LaesArgumenter(arrOrd, {"--date", "--format"}, 1, arg, strFejl) ||
        !LaesFormat(arg, {Format::tekst, Format::json}, format, strFejl))
        return ForkertBrug("payout", strFejl);
    // --date has no default and must be given.
    if (!arg.Har("--date")) return ForkertBrug("payout", "der mangler --date ÅÅÅÅ-MM-DD.");
    CDato dt;
    if (!LaesDatoArgument(arg.Vaerdi("--date"), dt))
        return ForkertBrug("payout", "'" + arg.Vaerdi("--date") + "' er ikke en dato på formen ÅÅÅÅ-MM-DD.");
    CVeboDoc doc;
    if (!LaesDokumentTil(arg.m_arrPositionelle[0], doc, format == Format::json)) return afslutFil;

    std::optional<double> x;
    const char* strEtiket = "Beløb inkl. renter og bidrag, men eksl. gebyr";
    const char* strDatoEtiket = "Dato hvor lånet udbetales";
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: x = doc.m_ann.BeloebPaaDato(dt); break;
    case CVeboDoc::serie: x = doc.m_ser.BeloebPaaDato(dt); break;
    case CVeboDoc::leasing:
        x = doc.m_leasing.BeloebPaaDato(dt);
        strEtiket = "Beløb inkl. renter, men eksl. gebyr";
        strDatoEtiket = "Dato hvor leasingen udbetales";
        break;
    default:
        std::fprintf(stderr, "kalvo-cli: %s: dokumentet har ingen kendt type.\n", arg.m_arrPositionelle[0].c_str());
        return afslutFil;
    }

    // No value means the date lies outside the schedule.
    const bool bUdenfor = !x;
    // A damaged schedule can give no finite amount; say so rather than print it.
    const bool bUgyldig = !bUdenfor && !std::isfinite(*x);
    const char* strUgyldig = UENDELIGT_BELOEB_TEKST;
    if (format == Format::json) {
        bool bIkkeEndeligt = false;
        SkrivJson(UdbetalingSomJson(doc, dt, bIkkeEndeligt));
    } else {
        std::string s = std::string(strDatoEtiket) + ": " + TekstDato(dt, "%d/%m-%Y") + "\n";
        s += std::string(strEtiket) + ": ";
        s += bUdenfor ? UDENFOR_TEKST : bUgyldig ? strUgyldig : TekstBeloeb(*x);
        Skriv(s + "\n");
    }
    // A non-finite amount is reported on stderr and ends with afslutIkkeBeregnet, in both formats,
    // after the output has been written.
    if (bUgyldig) {
        std::fprintf(stderr, "kalvo-cli: %s\n", strUgyldig);
        return afslutIkkeBeregnet;
    }
    return afslutOk;
}
