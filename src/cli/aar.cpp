// years and payout: the accounting-year distribution and the payout amount
// of a stored schedule, calculating nothing first.

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "cli/kommandoer.h"
#include "cli/udskriv.h"
#include "model/regnskabsaar.h"

namespace {

using Json = nlohmann::ordered_json;

void Skriv(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

void SkrivJson(const Json& j)
{
    Skriv(j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

// "YYYY-MM-DD" (four-digit year) when that text names exactly this day;
// otherwise the status and day value, as the document's own dates are written.
// A day outside the years 100..9999 has no such text: the calendar would show
// a clamped, wrong date for it.
Json DatoJson(const CDato& dt)
{
    if (dt.ErGyldig() && std::isfinite(dt.Dag()) && dt.Dag() == std::floor(dt.Dag())) {
        CDato igen(dt.Aar(), dt.Maaned(), dt.DagIMaaned());
        if (igen.ErGyldig() && igen.Dag() == dt.Dag()) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", dt.Aar(), dt.Maaned(), dt.DagIMaaned());
            return std::string(buf);
        }
    }
    Json j;
    j["status"] = dt.Status();
    j["dag"] = dt.Dag();
    return j;
}

std::string TekstDato(const CDato& dt, const char* strMoenster)
{
    return dt.ErGyldig() ? dt.Format(strMoenster) : "(ugyldig dato)";
}

// The report's year label: "2007", or "2006/07" for a year that does not
// start in January.
std::string Aarsetiket(const CDato& dtFra, const CDato& dtTil, int nStart)
{
    if (nStart == 0) return dtFra.Format("%Y");
    return dtFra.Format("%Y") + "/" + dtTil.Format("%y");
}

// Display width of UTF-8 text: continuation bytes take no column.
size_t Bredde(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A table: the label column to the left, amounts to the right.
std::string Tabel(const std::vector<std::vector<std::string>>& arrRaekker)
{
    std::vector<size_t> arrBredder;
    for (const auto& r : arrRaekker) {
        arrBredder.resize(std::max(arrBredder.size(), r.size()));
        for (size_t k = 0; k < r.size(); ++k) arrBredder[k] = std::max(arrBredder[k], Bredde(r[k]));
    }
    std::string s;
    for (const auto& r : arrRaekker) {
        std::string t;
        for (size_t k = 0; k < r.size(); ++k) {
            std::string strFyld(arrBredder[k] - Bredde(r[k]), ' ');
            t += k == 0 ? r[k] + strFyld : "  " + strFyld + r[k];
        }
        while (!t.empty() && t.back() == ' ') t.pop_back();
        s += t + "\n";
    }
    return s;
}

// One column of the year table: its header, its value in a year, and whether
// it has a total.
template <class TAar>
struct CKolonne {
    const char* m_strOverskrift;
    double TAar::*m_pFelt;
    bool m_bTotal;
};

template <class TAar>
std::string AarSomTekst(const std::vector<TAar>& arrAar, int nStart, const std::vector<CKolonne<TAar>>& arrKolonner)
{
    std::vector<std::vector<std::string>> arrRaekker;
    std::vector<std::string> overskrift{"Regnskabsår"};
    for (const auto& k : arrKolonner) overskrift.push_back(k.m_strOverskrift);
    arrRaekker.push_back(overskrift);
    std::vector<double> arrTotal(arrKolonner.size(), 0);
    for (const TAar& a : arrAar) {
        std::vector<std::string> r{Aarsetiket(a.m_dtFra, a.m_dtTil, nStart)};
        for (size_t k = 0; k < arrKolonner.size(); ++k) {
            r.push_back(TekstBeloeb(a.*arrKolonner[k].m_pFelt));
            arrTotal[k] += a.*arrKolonner[k].m_pFelt;
        }
        arrRaekker.push_back(r);
    }
    std::vector<std::string> total{"I alt"};
    for (size_t k = 0; k < arrKolonner.size(); ++k)
        total.push_back(arrKolonner[k].m_bTotal ? TekstBeloeb(arrTotal[k]) : "");
    arrRaekker.push_back(total);
    return Tabel(arrRaekker);
}

const char* const g_arrStartTekster[] = {
    "Regnskabsåret går fra 1. januar til %d. december",   "Regnskabsåret går fra 1. februar til %d. januar",
    "Regnskabsåret går fra 1. marts til %d. februar",     "Regnskabsåret går fra 1. april til %d. marts",
    "Regnskabsåret går fra 1. maj til %d. april",         "Regnskabsåret går fra 1. juni til %d. maj",
    "Regnskabsåret går fra 1. juli til %d. juni",         "Regnskabsåret går fra 1. august til %d. juli",
    "Regnskabsåret går fra 1. september til %d. august", "Regnskabsåret går fra 1. oktober til %d. september",
    "Regnskabsåret går fra 1. november til %d. oktober",  "Regnskabsåret går fra 1. december til %d. november"};

// The month ends of a non-leap year: the report names 28 for February.
std::string StartTekst(int nStart)
{
    static const int arrSidsteDag[] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
    if (nStart < 0 || nStart >= ANTAL_REGNSKABSAAR_STARTER) nStart = 0;
    char buf[128];
    std::snprintf(buf, sizeof buf, g_arrStartTekster[nStart], arrSidsteDag[nStart]);
    return buf;
}

int YearsLaan(const CBeregning& laan, int nStart, const CRegnskabsAarArray& arrAar,
              const std::optional<double>& dEffektivRentesats, Format format)
{
    if (format == Format::json) {
        Json j;
        j["effektivRentesats"] = dEffektivRentesats ? Json(*dEffektivRentesats) : Json(nullptr);
        j["aar"] = Json::array();
        for (const CRegnskabsAar& a : arrAar) {
            Json aar;
            aar["fra"] = DatoJson(a.m_dtFra);
            aar["til"] = DatoJson(a.m_dtTil);
            aar["dage"] = a.m_nDage;
            aar["rente"] = a.m_dRente;
            aar["afdrag"] = a.m_dAfdrag;
            aar["ydelse"] = a.m_dYdelse;
            aar["restgaeld"] = a.m_dRestgaeld;
            aar["effektivRente"] = a.m_dEffektivRente;
            aar["bidrag"] = a.m_dBidrag;
            aar["amortiseretKostpris"] = a.m_dAmortiseretKostpris;
            aar["renteOmk"] = a.m_dRenteOmk;
            j["aar"].push_back(aar);
        }
        SkrivJson(j);
        return afslutOk;
    }
    if (laan.m_arrTerminer.empty()) {
        Skriv("Intet forløb beregnet.\n");
        return afslutOk;
    }
    std::string s = StartTekst(nStart) + "\n";
    s += "Effektiv rentesats: ";
    s += dEffektivRentesats ? TekstSats(100 * *dEffektivRentesats) + "%" : "kunne ikke bestemmes";
    s += "\n\n";
    s += AarSomTekst<CRegnskabsAar>(arrAar, nStart,
                                    {{"Rente", &CRegnskabsAar::m_dRente, true},
                                     {"Afdrag", &CRegnskabsAar::m_dAfdrag, true},
                                     {"Samlet ydelse", &CRegnskabsAar::m_dYdelse, true},
                                     {"Restgæld", &CRegnskabsAar::m_dRestgaeld, false},
                                     {"Effektiv rente", &CRegnskabsAar::m_dEffektivRente, true},
                                     {"Bidrag", &CRegnskabsAar::m_dBidrag, true},
                                     {"Amortiseret kostpris", &CRegnskabsAar::m_dAmortiseretKostpris, false},
                                     {"Rente omk. i alt", &CRegnskabsAar::m_dRenteOmk, true}});
    Skriv(s);
    return afslutOk;
}

int YearsLeasing(const CLeasing& leasing, Format format)
{
    CLeasingAarArray arrAar;
    FordelLeasingPaaRegnskabsAar(leasing, arrAar);
    if (format == Format::json) {
        Json j;
        j["aar"] = Json::array();
        for (const CLeasingAar& a : arrAar) {
            Json aar;
            aar["fra"] = DatoJson(a.m_dtFra);
            aar["til"] = DatoJson(a.m_dtTil);
            aar["dage"] = a.m_nDage;
            aar["ydelse"] = a.m_dYdelse;
            aar["afskrivning"] = a.m_dAfskrivning;
            aar["rente"] = a.m_dRente;
            j["aar"].push_back(aar);
        }
        SkrivJson(j);
        return afslutOk;
    }
    if (leasing.m_arrTerminer.empty()) {
        Skriv("Intet forløb beregnet.\n");
        return afslutOk;
    }
    Skriv(StartTekst(leasing.m_nRegnskabsAar) + "\n\n" +
          AarSomTekst<CLeasingAar>(arrAar, leasing.m_nRegnskabsAar,
                                   {{"Leasingydelse", &CLeasingAar::m_dYdelse, true},
                                    {"Afskrivning", &CLeasingAar::m_dAfskrivning, true},
                                    {"Rente", &CLeasingAar::m_dRente, true}}));
    return afslutOk;
}

// "YYYY-MM-DD", a day that exists.
bool LaesDatoArgument(const std::string& s, CDato& dt)
{
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (s[i] < '0' || s[i] > '9') return false;
    dt = CDato(std::stoi(s.substr(0, 4)), std::stoi(s.substr(5, 2)), std::stoi(s.substr(8, 2)));
    return dt.ErGyldig();
}

const char* const UDENFOR_TEKST = "Datoen ligger udenfor lånets løbetid.";

} // namespace

int KommandoYears(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::string strFejl;
    Format format;
    if (!LaesArgumenter(arrOrd, {"--format"}, 1, arg, strFejl) ||
        !LaesFormat(arg, {Format::tekst, Format::json}, format, strFejl))
        return ForkertBrug("years", strFejl);
    CVeboDoc doc;
    if (!LaesDokumentTil(arg.m_arrPositionelle[0], doc)) return afslutFil;

    CRegnskabsAarArray arrAar;
    std::optional<double> dEffektivRentesats;
    switch (doc.m_nType) {
    case CVeboDoc::annuitet:
        FordelPaaRegnskabsAar(doc.m_ann, arrAar, dEffektivRentesats);
        return YearsLaan(doc.m_ann, doc.m_ann.m_nRegnskabsAar, arrAar, dEffektivRentesats, format);
    case CVeboDoc::serie:
        FordelPaaRegnskabsAar(doc.m_ser, arrAar, dEffektivRentesats);
        return YearsLaan(doc.m_ser, doc.m_ser.m_nRegnskabsAar, arrAar, dEffektivRentesats, format);
    case CVeboDoc::leasing: return YearsLeasing(doc.m_leasing, format);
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
    if (!arg.Har("--date")) return ForkertBrug("payout", "der mangler --date ÅÅÅÅ-MM-DD.");
    CDato dt;
    if (!LaesDatoArgument(arg.Vaerdi("--date"), dt))
        return ForkertBrug("payout", "'" + arg.Vaerdi("--date") + "' er ikke en dato på formen ÅÅÅÅ-MM-DD.");
    CVeboDoc doc;
    if (!LaesDokumentTil(arg.m_arrPositionelle[0], doc)) return afslutFil;

    double x = 0;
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

    const bool bUdenfor = x == UDENFOR_LOEBETID;
    // A damaged schedule can give no finite amount; say so rather than print it.
    const bool bUgyldig = !bUdenfor && !std::isfinite(x);
    const char* strUgyldig = "Beløbet kan ikke beregnes: forløbet giver ikke et endeligt tal.";
    if (format == Format::json) {
        Json j;
        j["dato"] = DatoJson(dt);
        j["beloeb"] = bUdenfor || bUgyldig ? Json(nullptr) : Json(x);
        if (bUdenfor) j["besked"] = UDENFOR_TEKST;
        if (bUgyldig) j["besked"] = strUgyldig;
        SkrivJson(j);
    } else {
        std::string s = std::string(strDatoEtiket) + ": " + TekstDato(dt, "%d/%m-%Y") + "\n";
        s += std::string(strEtiket) + ": ";
        s += bUdenfor ? UDENFOR_TEKST : bUgyldig ? strUgyldig : TekstBeloeb(x);
        Skriv(s + "\n");
    }
    if (bUgyldig) {
        std::fprintf(stderr, "kalvo-cli: %s\n", strUgyldig);
        return afslutIkkeBeregnet;
    }
    return afslutOk;
}
