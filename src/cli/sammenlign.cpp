// compare and refinance: two to four documents side by side, and the
// weighing of a move from one loan to another. Both read the stored
// schedules and calculate nothing, as payout and years do.

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "cli/kommandoer.h"
#include "cli/udskriv.h"
#include "model/omlaegning.h"
#include "report/sammenligning.h"

namespace {

using Json = nlohmann::ordered_json;

// Uses the same dump as calc: two-space indent, invalid UTF-8 replaced, and a trailing newline.
void SkrivJson(const Json& j) { SkrivUd(j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"); }

// "YYYY-MM-DD", a day that exists.
bool LaesDato(const std::string& s, CDato& dt)
{
    // The shape and digit checks run first, so std::stoi never sees a non-digit. dt is assigned
    // even when ErGyldig then fails, for example for month 13 or day 31 of a 30-day month.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (s[i] < '0' || s[i] > '9') return false;
    dt = CDato(std::stoi(s.substr(0, 4)), std::stoi(s.substr(5, 2)), std::stoi(s.substr(8, 2)));
    return dt.ErGyldig();
}

Json DatoJson(const CDato& dt)
{
    // A date that is not valid becomes JSON null rather than a formatted string.
    if (!dt.ErGyldig()) return nullptr;
    return dt.Format("%Y-%m-%d");
}

// JSON has no NaN or infinity, so an absent or non-finite figure becomes null.
Json Tal(const std::optional<double>& x) { return x && std::isfinite(*x) ? Json(*x) : Json(nullptr); }

// The figures under the keys kalvo-cli uses elsewhere: ÅOP in percent as
// calc prints it, the effective rate as a fraction as years prints it.
Json NoegletalJson(const CNoegletal& n)
{
    Json j;
    j["type"] = n.m_nType;
    j["art"] = n.m_strArt;
    j["beloeb"] = n.m_dBeloeb;
    j["provenu"] = n.m_dProvenu;
    // Without a schedule (m_bForloeb false), every figure drawn from it is null rather than zero.
    const bool b = n.m_bForloeb;
    j["foersteYdelse"] = b ? Json(n.m_dFoersteYdelse) : Json(nullptr);
    j["sidsteYdelse"] = b ? Json(n.m_dSidsteYdelse) : Json(nullptr);
    j["antalTerminer"] = b ? Json(n.m_nTerminer) : Json(nullptr);
    j["slut"] = b ? DatoJson(n.m_dtSlut) : Json(nullptr);
    j["renter"] = b ? Json(n.m_dRenter) : Json(nullptr);
    j["bidragOgGebyr"] = b ? Json(n.m_dBidragOgGebyr) : Json(nullptr);
    j["tilbagebetalt"] = b ? Json(n.m_dTilbagebetalt) : Json(nullptr);
    j["aop"] = n.m_dAop ? Json(*n.m_dAop * 100) : Json(nullptr);
    j["effektivRentesats"] = Tal(n.m_dEffektivRente);
    j["restgaeld"] = Tal(n.m_dGaeldPaaDato);
    j["indfrielse"] = Tal(n.m_dIndfrielsePaaDato);
    // Only for a loan with a price, so other documents' output stays as it was.
    if (n.m_dBetaltEfterSkat) j["betaltEfterSkat"] = *n.m_dBetaltEfterSkat;
    return j;
}

// The differences of each later document against the first, by key.
Json ForskelJson(const Json& a, const Json& b)
{
    Json j;
    // Walks the later document's keys, so its key order is kept. "type", "art" and "slut" are
    // identities, not amounts. Any other non-numeric key, such as "fil", gets null.
    for (const auto& [k, v] : b.items()) {
        if (k == "type" || k == "art" || k == "slut") continue;
        // A figure the first document lacks (the total after tax of a loan
        // without a price) has no difference.
        const bool bBegge = v.is_number() && a.contains(k) && a[k].is_number();
        // Integer members such as antalTerminer are also read as double. For example, beloeb
        // 1200000 against 1000000 gives 200000.
        j[k] = bBegge ? Json(v.get<double>() - a[k].get<double>()) : Json(nullptr);
    }
    return j;
}

bool ErLaan(const CVeboDoc& doc) { return doc.m_nType == CVeboDoc::annuitet || doc.m_nType == CVeboDoc::serie; }

const CAnn& LaanModel(const CVeboDoc& doc)
{
    // The series is used through its CAnn base, so both loan kinds share one model type
    // downstream.
    return doc.m_nType == CVeboDoc::serie ? static_cast<const CAnn&>(doc.m_ser) : doc.m_ann;
}

double LaanKurstab(const CVeboDoc& doc)
{
    // The price loss is read from the member the document's kind makes live.
    return doc.m_nType == CVeboDoc::serie ? doc.m_ser.m_dKurstab : doc.m_ann.m_dKurstab;
}

std::string Linje(const std::string& strEtiket, const std::string& strVaerdi)
{
    std::string s = "  " + strEtiket;
    size_t nBredde = 0;
    // Label width is counted in characters from UTF-8 lead bytes. Values then start after 2 + 44
    // columns, so "Ydelse pr. år før" (17 characters) gets 27 spaces. A label of 44 or more gets a
    // single space.
    for (unsigned char c : strEtiket) nBredde += (c & 0xC0) != 0x80;
    s += std::string(nBredde < 44 ? 44 - nBredde : 1, ' ');
    return s + strVaerdi + "\n";
}

std::string OmlaegningSomTekst(const COmlaegning& o, const COmlaegningsValg& v, const std::string& strGammel,
                               const std::string& strNy)
{
    // The heading shows the date with a four-digit year; the end date further down uses two
    // digits.
    std::string s = "Omlægning " + v.m_dtDato.Format("%d/%m-%Y") + " fra " + strGammel + " til " + strNy + "\n";
    s += Linje("Restgæld på det gamle lån", TekstBeloeb(o.m_dRestgaeld));
    // With --kurs the label names the price used for the buy-back; otherwise it is the plain
    // redemption amount.
    s += Linje(v.m_dKurs ? "Indfrielse ved opkøb til kurs " + TekstSats(*v.m_dKurs) : std::string("Indfrielsesbeløb"),
               TekstBeloeb(o.m_dIndfrielse));
    s += Linje("Omkostninger ved omlægningen", TekstBeloeb(v.m_dOmkostninger));
    s += Linje("Det nye låns hovedstol", TekstBeloeb(o.m_dNytBeloeb));
    s += Linje("Det nye låns provenu", TekstBeloeb(o.m_dNytProvenu));
    // The sign picks the label and the amount is printed without its sign. Exactly zero reads as
    // left over.
    s += Linje(o.m_dOverskud >= 0 ? "Til overs efter indfrielsen" : "Mangler til indfrielsen",
               TekstBeloeb(std::fabs(o.m_dOverskud)));
    s += Linje("Ydelse pr. termin før", TekstBeloeb(o.m_dYdelseFoer));
    s += Linje("Ydelse pr. termin efter", TekstBeloeb(o.m_dYdelseEfter));
    // The change is after minus before, so a negative amount means a lower payment.
    s += Linje("Ændring pr. termin", TekstBeloeb(o.m_dYdelseEfter - o.m_dYdelseFoer));
    s += Linje("Ydelse pr. år før", TekstBeloeb(o.m_dAarFoer));
    s += Linje("Ydelse pr. år efter", TekstBeloeb(o.m_dAarEfter));
    s += Linje("Ændring pr. år", TekstBeloeb(o.m_dAarEfter - o.m_dAarFoer));
    s += Linje("Omkostninger der skal tjenes hjem", TekstBeloeb(o.m_dOmkostninger));
    s += Linje("Tjent hjem", TilbagebetalingsTekst(o));
    // The after-tax lines appear only when BeregnOmlaegning set m_bEfterSkat.
    if (o.m_bEfterSkat) {
        s += Linje("Ydelse pr. termin før, efter skat", TekstBeloeb(o.m_dYdelseFoerEfterSkat));
        s += Linje("Ydelse pr. termin efter, efter skat", TekstBeloeb(o.m_dYdelseEfterEfterSkat));
        s += Linje("Tjent hjem efter skat", TilbagebetalingsTekst(o, true));
    }
    const std::string strSlut = o.m_dtGammelSlut.Format("%d/%m-%y");
    s += Linje("Restgæld " + strSlut + " uden omlægning", TekstBeloeb(o.m_dGaeldGammelSlut));
    s += Linje("Restgæld " + strSlut + " med omlægning", TekstBeloeb(o.m_dGaeldNySlut));
    s += Linje("Forskel i restgæld", TekstBeloeb(o.m_dGaeldNySlut - o.m_dGaeldGammelSlut));
    return s;
}

Json OmlaegningSomJson(const COmlaegning& o, const COmlaegningsValg& v)
{
    Json j;
    j["dato"] = DatoJson(v.m_dtDato);
    j["kurs"] = v.m_dKurs ? Json(*v.m_dKurs) : Json(nullptr);
    j["omkostninger"] = v.m_dOmkostninger;
    j["restgaeld"] = o.m_dRestgaeld;
    j["indfrielse"] = o.m_dIndfrielse;
    j["nytBeloeb"] = o.m_dNytBeloeb;
    j["nytProvenu"] = o.m_dNytProvenu;
    j["overskud"] = o.m_dOverskud;
    j["ydelseFoer"] = o.m_dYdelseFoer;
    j["ydelseEfter"] = o.m_dYdelseEfter;
    j["aarFoer"] = o.m_dAarFoer;
    j["aarEfter"] = o.m_dAarEfter;
    j["omkostningerIAlt"] = o.m_dOmkostninger;
    // A payback that never happens becomes null; otherwise it is the date, itself null if that
    // date is not valid.
    j["tjentHjem"] = o.m_tilbage == Tilbagebetaling::aldrig ? Json(nullptr)
                                                            : DatoJson(o.m_dtTilbagebetalt);
    j["gammelSlut"] = DatoJson(o.m_dtGammelSlut);
    j["gaeldGammelSlut"] = o.m_dGaeldGammelSlut;
    j["gaeldNySlut"] = o.m_dGaeldNySlut;
    if (o.m_bEfterSkat)
        j["efterSkat"] = {{"ydelseFoer", o.m_dYdelseFoerEfterSkat},
                          {"ydelseEfter", o.m_dYdelseEfterEfterSkat},
                          {"tjentHjem", o.m_tilbageEfterSkat == Tilbagebetaling::aldrig
                                            ? Json(nullptr) : DatoJson(o.m_dtTilbagebetaltEfterSkat)}};
    return j;
}

} // namespace

int KommandoCompare(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::string strFejl;
    Format format;
    // Two to four files: the first count that fits; the message of four
    // says what is wrong (a file too few or too many, or an option).
    bool bLaest = false;
    // Counts are tried in rising order and the first that fits wins. When none fits, strFejl holds
    // the message of the last try.
    for (size_t n = MIN_SAMMENLIGNING; n <= MAKS_SAMMENLIGNING && !bLaest; ++n)
        bLaest = LaesArgumenter(arrOrd, {"--dato", "--format", "--skattevaerdi"}, n, arg, strFejl);
    CSkattetabel skattetabel = StandardSkattetabel();
    // Format and tax table are read only once the argument count has been settled.
    if (!bLaest || !LaesFormat(arg, {Format::tekst, Format::csv, Format::json}, format, strFejl) ||
        !LaesSkattevaerdi(arg, skattetabel, strFejl))
        return ForkertBrug("compare", strFejl);
    const size_t n = arg.m_arrPositionelle.size();
    // Without --dato, the debt and redemption figures are taken as of today.
    CDato dt = IDag();
    if (arg.Har("--dato") && !LaesDato(arg.Vaerdi("--dato"), dt))
        return ForkertBrug("compare", "'" + arg.Vaerdi("--dato") + "' er ikke en dato på formen ÅÅÅÅ-MM-DD.");
    // arrDok is sized once and never grows, so the pointers pushed into arrPeg stay valid.
    std::vector<CVeboDoc> arrDok(n);
    std::vector<const CVeboDoc*> arrPeg;
    std::vector<std::string> arrTitler;
    for (size_t i = 0; i < n; ++i) {
        if (!LaesDokumentTil(arg.m_arrPositionelle[i], arrDok[i])) return afslutFil;
        arrDok[i].m_strSti = arg.m_arrPositionelle[i];
        arrPeg.push_back(&arrDok[i]);
        // Control characters in the titles are made visible before any format prints them.
        arrTitler.push_back(SynligeStyretegn(arrDok[i].Titel()));
    }
    // compare always passes the tax table, given or default.
    const CSammenligning s = Sammenlign(arrPeg, arrTitler, dt, &skattetabel);
    if (format == Format::json) {
        Json j;
        j["dato"] = DatoJson(dt);
        j["dokumenter"] = Json::array();
        for (size_t i = 0; i < n; ++i) {
            Json d = NoegletalJson(s.m_arrNoegletal[i]);
            d["fil"] = arg.m_arrPositionelle[i];
            // The difference is taken against the first entry as already stored, "fil" included;
            // the first document itself gets no "forskel".
            if (i > 0) d["forskel"] = ForskelJson(j["dokumenter"][0], d);
            j["dokumenter"].push_back(d);
        }
        SkrivJson(j);
    } else if (format == Format::csv) {
        SkrivUd(SammenligningSomCsv(s));
    } else {
        SkrivUd(SammenligningSomTekst(s, false));
    }
    return afslutOk;
}

int KommandoRefinance(const std::vector<std::string>& arrOrd)
{
    CArgumenter arg;
    std::string strFejl;
    Format format;
    CSkattetabel skattetabel = StandardSkattetabel();
    // Exactly two positional arguments: the old loan first, the new one second.
    if (!LaesArgumenter(arrOrd, {"--dato", "--kurs", "--omkostninger", "--format", "--skattevaerdi"}, 2, arg, strFejl) ||
        !LaesFormat(arg, {Format::tekst, Format::json}, format, strFejl) || !LaesSkattevaerdi(arg, skattetabel, strFejl))
        return ForkertBrug("refinance", strFejl);
    COmlaegningsValg v;
    if (!arg.Har("--dato")) return ForkertBrug("refinance", "der mangler --dato ÅÅÅÅ-MM-DD.");
    if (!LaesDato(arg.Vaerdi("--dato"), v.m_dtDato))
        return ForkertBrug("refinance", "'" + arg.Vaerdi("--dato") + "' er ikke en dato på formen ÅÅÅÅ-MM-DD.");
    if (arg.Har("--kurs")) {
        double d = 0;
        // !(d > 0) also refuses NaN; zero and negative prices are usage errors.
        if (!LaesBeloebArgument(arg.Vaerdi("--kurs"), d) || !(d > 0) || !std::isfinite(d))
            return ForkertBrug("refinance", "kursen skal være et tal over 0.");
        v.m_dKurs = d;
    }
    // The costs are parsed straight into v. Zero is allowed; a negative, non-finite or unreadable
    // value exits 2.
    if (arg.Har("--omkostninger") &&
        (!LaesBeloebArgument(arg.Vaerdi("--omkostninger"), v.m_dOmkostninger) ||
         !std::isfinite(v.m_dOmkostninger) || v.m_dOmkostninger < 0))
        return ForkertBrug("refinance", "omkostningerne skal være et beløb på 0 eller mere.");
    CVeboDoc gammel, ny;
    // The new loan is read only after the old one; the first failure exits 4.
    if (!LaesDokumentTil(arg.m_arrPositionelle[0], gammel) || !LaesDokumentTil(arg.m_arrPositionelle[1], ny))
        return afslutFil;
    // The old document is checked first. Only the first one that is not a loan is reported, with
    // its own path.
    for (size_t i = 0; i < 2; ++i) {
        if (ErLaan(i == 0 ? gammel : ny)) continue;
        std::fprintf(stderr, "kalvo-cli: %s: en omlægning vejer to lån; dokumentet er ikke et lån.\n",
                     arg.m_arrPositionelle[i].c_str());
        return afslutIkkeBeregnet;
    }
    // After tax when a loan has a price or a tax table is given.
    if (arg.Har("--skattevaerdi") || LaanModel(gammel).m_kurs.ErAngivet() || LaanModel(ny).m_kurs.ErAngivet())
        v.m_pSkattetabel = &skattetabel;
    // Only the new loan's price loss is passed.
    const COmlaegning o = BeregnOmlaegning(LaanModel(gammel), LaanModel(ny), LaanKurstab(ny), v);
    // An invalid weighing still writes its message to stdout, as JSON with "dato" and "besked" or
    // as a plain line, and also to stderr; the exit code is 3.
    if (!o.m_bGyldig) {
        if (format == Format::json) {
            Json j;
            j["dato"] = DatoJson(v.m_dtDato);
            j["besked"] = o.m_strFejl;
            SkrivJson(j);
        } else {
            SkrivUd(o.m_strFejl + "\n");
        }
        std::fprintf(stderr, "kalvo-cli: %s\n", o.m_strFejl.c_str());
        return afslutIkkeBeregnet;
    }
    // The paths are set before the titles are taken for the text output.
    gammel.m_strSti = arg.m_arrPositionelle[0];
    ny.m_strSti = arg.m_arrPositionelle[1];
    if (format == Format::json) SkrivJson(OmlaegningSomJson(o, v));
    else SkrivUd(OmlaegningSomTekst(o, v, SynligeStyretegn(gammel.Titel()), SynligeStyretegn(ny.Titel())));
    return afslutOk;
}
