/*
 * Builds the JSON answers of calc, years, payout and aop from a document that has already been
 * read. For calc, BeregnSomJson calculates the document, asks for the document's own JSON,
 * collects the warnings and hands all of it to BeregningsSvar. For years, AarSomJson dispatches on
 * the document's kind to LaanAarJson or LeasingAarJson. Every date goes through DatoJson, so a day
 * with no exact text is written as its status and value instead. Keys come out in the order they
 * are assigned, because ordered_json keeps insertion order.
 */
#include "cli/svar.h"

#include <cmath>
#include <cstdio>

#include "cli/aopudskrift.h"
#include "cli/efterskatudskrift.h"
#include "doc/dokumentfil.h"
#include "model/aop.h"
#include "model/effektivrentemetode.h"
#include "model/leasingopgoerelse.h"
#include "model/regnskabsaar.h"
#include "report/rapport.h"

using Json = nlohmann::ordered_json;

const char* const UDENFOR_TEKST = "Datoen ligger udenfor lånets løbetid.";
const char* const UENDELIGT_BELOEB_TEKST = "Beløbet kan ikke beregnes: forløbet giver ikke et endeligt tal.";

std::vector<std::string> BeregningsAdvarsler(const CVeboDoc& doc, const CBeregningsresultat& res)
{
    // A calculated schedule that does not fit its payment, or a lease that
    // is never written down: the figures stand, the user is told.
    if (res.m_udfald != Udfald::beregnet) return {};
    return DokumentAdvarsler(doc);
}

Json BeregningsSvar(const CVeboDoc& doc, const CBeregningsresultat& res, const std::vector<std::string>& arrAdvarsler,
                    const CSkattetabel& tabel, bool bTerminer, Json jDok)
{
    const bool bBeregnet = res.m_udfald == Udfald::beregnet;
    std::string strAdvarsel;
    // Joins the warnings with newlines and puts no separator before the first, so {"a","b"} gives
    // "a\nb". An empty list gives an empty string, which becomes null for "advarsel".
    for (const std::string& a : arrAdvarsler) strAdvarsel += (strAdvarsel.empty() ? "" : "\n") + a;
    Json j;
    j["udfald"] = UdfaldsNavn(res.m_udfald);
    // A calculated outcome always has a null "besked"; any other outcome carries the result's
    // message, even when that message is empty.
    j["besked"] = bBeregnet ? Json(nullptr) : Json(res.m_strBesked);
    j["loest"] = res.m_strLoest ? Json(*res.m_strLoest) : Json(nullptr);
    j["advarsel"] = strAdvarsel.empty() ? Json(nullptr) : Json(strAdvarsel);
    TilfoejAopJson(j, doc);
    TilfoejEfterSkatJson(j, doc, tabel, bTerminer);
    j["dokument"] = std::move(jDok);
    return j;
}

bool BeregnSomJson(CVeboDoc& doc, std::optional<double> foersteYdelse, const CSkattetabel& tabel, bool bTerminer,
                   CBeregningsresultat& res, Json& j, std::string& strFejl)
{
    // res is assigned before either failure path, so the caller can read m_bTilgaengelig and
    // m_strBesked whichever way this returns.
    res = BeregnDokument(doc, foersteYdelse);
    if (!res.m_bTilgaengelig) {
        strFejl = res.m_strBesked;
        return false;
    }
    Json jDok;
    // On this failure res still says available, which is how a caller tells a document that cannot
    // be written as JSON from one that was refused.
    if (!JsonForDokument(doc, jDok, strFejl, bTerminer)) return false;
    j = BeregningsSvar(doc, res, BeregningsAdvarsler(doc, res), tabel, bTerminer, std::move(jDok));
    return true;
}

// A day outside the years 100..9999 has no such text: the calendar would
// show a clamped, wrong date for it.
Json DatoJson(const CDato& dt)
{
    // Only a valid, finite, whole day number may get text; a fractional day such as 45000.5 falls
    // through to the status-and-value form.
    if (dt.ErGyldig() && std::isfinite(dt.Dag()) && dt.Dag() == std::floor(dt.Dag())) {
        // Rebuilds the day from its year, month and day of month and requires the same day number
        // back, so a day whose calendar parts would be clamped is not printed under a wrong date.
        CDato igen(dt.Aar(), dt.Maaned(), dt.DagIMaaned());
        if (igen.ErGyldig() && igen.Dag() == dt.Dag()) {
            char buf[16];
            // %04d pads short years, so year 100 is written as "0100"; the 16-byte buffer holds
            // the ten characters and the terminator.
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", dt.Aar(), dt.Maaned(), dt.DagIMaaned());
            return std::string(buf);
        }
    }
    Json j;
    j["status"] = dt.Status();
    j["dag"] = dt.Dag();
    return j;
}

namespace {

// The method's name, and by the effective-interest method the rate, or null
// and the reason when it found none.
void MetodeJson(Json& j, const std::optional<double>& dEffektivRentesats, Kostprismetode metode, bool bRentesats)
{
    j["metode"] = KostprismetodeNavn(metode);
    // With bRentesats false only the method's name is written, and there is no rate key at all.
    if (!bRentesats) return;
    j["effektivRentesats"] = dEffektivRentesats ? Json(*dEffektivRentesats) : Json(nullptr);
    // The reason is added only for the effective-interest method; another method that has no rate
    // just gets a null "effektivRentesats".
    if (!dEffektivRentesats && metode == Kostprismetode::effektivRente) j["besked"] = IngenEffektivRenteTekst(metode);
}

} // namespace

Json LaanAarJson(const CRegnskabsAarArray& arrAar, const std::optional<double>& dEffektivRentesats,
                 Kostprismetode metode, const AarsFilter& medtag)
{
    Json j;
    // Loan answers always pass true, so they always carry "effektivRentesats", null when there is
    // none.
    MetodeJson(j, dEffektivRentesats, metode, true);
    // The array is created up front, so a filter that drops every year still gives an empty "aar"
    // and never a missing key.
    j["aar"] = Json::array();
    for (const CRegnskabsAar& a : arrAar) {
        // An empty std::function keeps every year; a set filter judges each year by its last day.
        if (medtag && !medtag(a.m_dtTil)) continue;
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
    return j;
}

Json LeasingAarJson(const CLeasing& leasing, double dSkattesats, Kostprismetode metode, const AarsFilter& medtag)
{
    CLeasingAarArray arrAar;
    std::optional<double> dEffektivRentesats;
    FordelLeasingPaaRegnskabsAar(leasing, arrAar, dEffektivRentesats, metode);
    // The statements are computed over all years before any filtering, so arrOpg[i] stays aligned
    // with arrAar[i] even when years are skipped.
    const std::vector<CLeasingOpgoerelsesAar> arrOpg = LeasingOpgoerelsesAar(leasing, arrAar, dSkattesats);
    Json j;
    // The rate fields are written only under the effective-interest method.
    MetodeJson(j, dEffektivRentesats, metode, metode == Kostprismetode::effektivRente);
    j["skattesats"] = dSkattesats;
    j["aar"] = Json::array();
    for (size_t i = 0; i < arrAar.size(); ++i) {
        const CLeasingAar& a = arrAar[i];
        if (medtag && !medtag(a.m_dtTil)) continue;
        Json aar;
        aar["fra"] = DatoJson(a.m_dtFra);
        aar["til"] = DatoJson(a.m_dtTil);
        aar["dage"] = a.m_nDage;
        aar["ydelse"] = a.m_dYdelse;
        aar["afskrivning"] = a.m_dAfskrivning;
        aar["rente"] = a.m_dRente;
        // "gaeld" appears only for years that have a value.
        if (a.m_dGaeld) aar["gaeld"] = *a.m_dGaeld;
        // A year beyond the statements' length gets none of the four statement keys.
        if (i < arrOpg.size()) {
            aar["leasingaktiv"] = arrOpg[i].m_dAktiv;
            aar["leasinggaeld"] = arrOpg[i].m_dGaeld;
            aar["udskudtSkat"] = arrOpg[i].m_dSkat;
            aar["reguleretUdskudtSkat"] = arrOpg[i].m_dRegulering;
        }
        j["aar"].push_back(aar);
    }
    return j;
}

bool AarSomJson(const CVeboDoc& doc, double dSkattesats, Json& j, const AarsFilter& medtag, Kostprismetode metode)
{
    CRegnskabsAarArray arrAar;
    std::optional<double> dEffektivRentesats;
    // dSkattesats matters only for a lease; loans ignore it.
    switch (doc.m_nType) {
    case CVeboDoc::annuitet:
        FordelPaaRegnskabsAar(doc.m_ann, arrAar, dEffektivRentesats, metode);
        j = LaanAarJson(arrAar, dEffektivRentesats, metode, medtag);
        return true;
    case CVeboDoc::serie:
        FordelPaaRegnskabsAar(doc.m_ser, arrAar, dEffektivRentesats, metode);
        j = LaanAarJson(arrAar, dEffektivRentesats, metode, medtag);
        return true;
    case CVeboDoc::leasing: j = LeasingAarJson(doc.m_leasing, dSkattesats, metode, medtag); return true;
    // An unknown kind leaves j untouched.
    default: return false;
    }
}

Json UdbetalingSomJson(CVeboDoc& doc, const CDato& dt, bool& bUgyldig)
{
    std::optional<double> x;
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: x = doc.m_ann.BeloebPaaDato(dt); break;
    case CVeboDoc::serie: x = doc.m_ser.BeloebPaaDato(dt); break;
    case CVeboDoc::leasing: x = doc.m_leasing.BeloebPaaDato(dt); break;
    // An unknown kind leaves x empty, so it is reported as outside the loan's term.
    default: break;
    }
    const bool bUdenfor = !x;
    // A damaged schedule can give no finite amount; say so rather than print it.
    bUgyldig = !bUdenfor && !std::isfinite(*x);
    Json j;
    j["dato"] = DatoJson(dt);
    // A NaN amount sets bUgyldig, writes a null "beloeb" and uses UENDELIGT_BELOEB_TEKST; a
    // missing amount writes null with UDENFOR_TEKST.
    j["beloeb"] = bUdenfor || bUgyldig ? Json(nullptr) : Json(*x);
    if (bUdenfor) j["besked"] = UDENFOR_TEKST;
    if (bUgyldig) j["besked"] = UENDELIGT_BELOEB_TEKST;
    return j;
}

bool AopBevisSomJson(const CVeboDoc& doc, Json& j, std::string& strFejl)
{
    if (doc.m_nType != CVeboDoc::annuitet && doc.m_nType != CVeboDoc::serie) {
        strFejl = "en leasingkontrakt har ingen ÅOP: restværdien er ingen tilbagebetaling.";
        return false;
    }
    const CAopBevis b = doc.m_nType == CVeboDoc::serie ? DanAopBevis(doc.m_ser) : DanAopBevis(doc.m_ann);
    // An empty flow list or a missing rate both refuse with the same message.
    if (b.m_arrPoster.empty() || !b.m_aop.m_dAop) {
        strFejl = "ÅOP kan ikke bestemmes for dette forløb (intet forløb, eller betalingerne "
                  "tilbagebetaler ikke det udbetalte beløb).";
        return false;
    }
    // Resets j so that no keys from an earlier value survive.
    j = Json();
    // Written as a percentage: a fraction of 0.0525 becomes 5.25.
    j["aop"] = *b.m_aop.m_dAop * 100;
    j["aopTekst"] = AopTekst(b.m_aop);
    j["modtaget"] = b.m_dModtaget;
    j["sumDiskonteret"] = b.m_dSumNutidsvaerdi;
    j["stroemme"] = Json::array();
    for (const CAopPost& p : b.m_arrPoster) {
        Json s;
        s["dato"] = p.m_dtDato.Format("%Y-%m-%d");
        s["art"] = p.m_bModtaget ? "modtaget" : "betalt";
        s["beloeb"] = p.m_dBeloeb;
        // Money received carries the loan and price-loss parts; money paid carries the payment,
        // fee, start fee and bidrag parts. The time and discounting fields are common to both.
        if (p.m_bModtaget) {
            s["laan"] = p.m_dLaan;
            s["kurstab"] = p.m_dKurstab;
        } else {
            s["ydelse"] = p.m_dYdelse;
            s["gebyr"] = p.m_dGebyr;
            s["startgebyr"] = p.m_dStartgebyr;
            s["bidrag"] = p.m_dBidrag;
        }
        s["maaneder"] = p.m_tid.m_nMaaneder;
        s["dage"] = p.m_tid.m_nDage;
        s["aarsdage"] = p.m_tid.m_nAarsdage;
        s["tid"] = p.m_tid.Tekst();
        s["aar"] = p.m_tid.Aar();
        s["diskonteret"] = p.m_dNutidsvaerdi;
        j["stroemme"].push_back(s);
    }
    return true;
}
