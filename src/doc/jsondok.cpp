// The JSON document: the live model's record with the member names without
// "m_" and type prefix. One table of fields per kind serves the reader and
// the writer, so the two cannot drift apart. Doubles are written in their
// shortest form that reads back as the same double.
// Longer than 500 lines on purpose: the field tables, the writer and the
// reader that share them stay in one file; split apart, a table would sit
// away from one of its two users.

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <variant>

#include <nlohmann/json.hpp>

#include "doc/dokumentfil.h"
#include "doc/graenser.h"

namespace {

using Json = nlohmann::ordered_json;

template <class M>
using Medlem = std::variant<double M::*, int M::*, bool M::*, std::string M::*, CDato M::*>;

template <class M>
struct CFelt {
    const char* m_strNavn;
    Medlem<M> m_medlem;
};

// The members each kind's file record holds, in record order; leasing adds
// its residual value.
template <class M>
const std::vector<CFelt<M>>& Felter();

template <>
const std::vector<CFelt<CAnn>>& Felter<CAnn>()
{
    using M = CAnn;
    static const std::vector<CFelt<M>> felter = {
        {"beskrivelse", &M::m_strBeskrivelse}, {"beloeb", &M::m_dBeloeb},
        {"rentesats", &M::m_dRentesats},       {"ydelse", &M::m_dYdelse},
        {"gebyr", &M::m_dGebyr},               {"startgebyr", &M::m_dStartgebyr},
        {"renteperiode", &M::m_nRenteperiode}, {"termin", &M::m_nTermin},
        {"antalTerminer", &M::m_nAntalTerminer}, {"start", &M::m_dtStart},
        {"foersteTermin", &M::m_dtFoersteTermin}, {"forud", &M::m_bForud},
        {"kreditor", &M::m_strKreditor},       {"debitor", &M::m_strDebitor},
        {"andreOplysninger", &M::m_strAndreOplysninger}, {"bidragPromille", &M::m_dBidragPromille},
        {"regnskabsAar", &M::m_nRegnskabsAar}, {"kurstab", &M::m_dKurstab},
    };
    return felter;
}

template <>
const std::vector<CFelt<CSer>>& Felter<CSer>()
{
    using M = CSer;
    // The serial record holds no payment, and its own accounting year and
    // price loss, not the inherited ones.
    static const std::vector<CFelt<M>> felter = {
        {"beskrivelse", &M::m_strBeskrivelse}, {"beloeb", &M::m_dBeloeb},
        {"rentesats", &M::m_dRentesats},       {"gebyr", &M::m_dGebyr},
        {"startgebyr", &M::m_dStartgebyr},     {"renteperiode", &M::m_nRenteperiode},
        {"termin", &M::m_nTermin},             {"antalTerminer", &M::m_nAntalTerminer},
        {"start", &M::m_dtStart},              {"foersteTermin", &M::m_dtFoersteTermin},
        {"forud", &M::m_bForud},               {"kreditor", &M::m_strKreditor},
        {"debitor", &M::m_strDebitor},         {"andreOplysninger", &M::m_strAndreOplysninger},
        {"bidragPromille", &M::m_dBidragPromille}, {"terminsafdrag", &M::m_dTerminsafdrag},
        {"regnskabsAar", static_cast<int M::*>(&CSer::m_nRegnskabsAar)},
        {"kurstab", static_cast<double M::*>(&CSer::m_dKurstab)},
    };
    return felter;
}

template <>
const std::vector<CFelt<CLeasing>>& Felter<CLeasing>()
{
    using M = CLeasing;
    static const std::vector<CFelt<M>> felter = {
        {"beskrivelse", &M::m_strBeskrivelse}, {"beloeb", &M::m_dBeloeb},
        {"rentesats", &M::m_dRentesats},       {"ydelse", &M::m_dYdelse},
        {"gebyr", &M::m_dGebyr},               {"startgebyr", &M::m_dStartgebyr},
        {"renteperiode", &M::m_nRenteperiode}, {"termin", &M::m_nTermin},
        {"antalTerminer", &M::m_nAntalTerminer}, {"start", &M::m_dtStart},
        {"foersteTermin", &M::m_dtFoersteTermin}, {"forud", &M::m_bForud},
        {"afskrivningMaaneder", &M::m_nAfskrivningMaaneder}, {"lessor", &M::m_strLessor},
        {"lessee", &M::m_strLessee},           {"fabrikat", &M::m_strFabrikat},
        {"andreOplysninger", &M::m_strAndreOplysninger}, {"regnskabsAar", &M::m_nRegnskabsAar},
        {"restvaerdi", &M::m_dRestvaerdi},     {"udbetaling", &M::m_dUdbetaling},
        {"aktivTilSlut", &M::m_dAktivTilSlut},
    };
    return felter;
}

template <>
const std::vector<CFelt<CRente>>& Felter<CRente>()
{
    static const std::vector<CFelt<CRente>> felter = {
        {"gyldigFra", &CRente::m_dtGyldigFra}, {"rentesats", &CRente::m_dRentesats}};
    return felter;
}

template <>
const std::vector<CFelt<CTermin>>& Felter<CTermin>()
{
    using M = CTermin;
    static const std::vector<CFelt<M>> felter = {
        {"skaev", &M::m_bSkaev},         {"fra", &M::m_dtFra},        {"til", &M::m_dtTil},
        {"ydelse", &M::m_dYdelse},       {"afdrag", &M::m_dAfdrag},   {"rente", &M::m_dRente},
        {"restgaeld", &M::m_dRestgaeld}, {"bidrag", &M::m_dBidrag},   {"gebyr", &M::m_dGebyr},
        {"information", &M::m_strInformation},
    };
    return felter;
}

// ---------------------------------------------------------------- writing

struct CSkrivFejl {
    std::string m_strBesked;
};

std::string Cifre(int n, int nBredde)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", nBredde, n);
    return buf;
}

// "YYYY-MM-DD" only when that text reads back as exactly the same date;
// anything else (another status, a time of day, a day outside the years
// 100..9999) keeps its status and day value.
Json DatoTilJson(const CDato& dt, const std::string& strNavn)
{
    double dag = dt.Dag();
    if (!std::isfinite(dag))
        throw CSkrivFejl{"Datoen i '" + strNavn + "' har ingen gyldig dagsværdi og kan ikke skrives som JSON."};
    if (dt.ErGyldig() && dag == std::floor(dag) && std::fabs(dag) < 3000000) {
        CDato igen(dt.Aar(), dt.Maaned(), dt.DagIMaaned());
        if (igen.ErGyldig() && std::bit_cast<std::uint64_t>(igen.Dag()) == std::bit_cast<std::uint64_t>(dag))
            return Cifre(dt.Aar(), 4) + "-" + Cifre(dt.Maaned(), 2) + "-" + Cifre(dt.DagIMaaned(), 2);
    }
    Json j;
    j["status"] = dt.Status();
    j["dag"] = dag;
    return j;
}

template <class M>
Json SkrivFelter(const M& m, const std::string& strSti)
{
    Json j = Json::object();
    for (const CFelt<M>& felt : Felter<M>()) {
        std::string strNavn = strSti + felt.m_strNavn;
        std::visit(
            [&](auto p) {
                using T = std::decay_t<decltype(m.*p)>;
                if constexpr (std::is_same_v<T, CDato>) {
                    j[felt.m_strNavn] = DatoTilJson(m.*p, strNavn);
                } else if constexpr (std::is_same_v<T, double>) {
                    // JSON has no infinity or NaN; writing null would not read back.
                    if (!std::isfinite(m.*p))
                        throw CSkrivFejl{"Feltet '" + strNavn + "' er ikke et endeligt tal og kan ikke skrives som JSON."};
                    j[felt.m_strNavn] = m.*p;
                } else {
                    j[felt.m_strNavn] = m.*p;
                }
            },
            felt.m_medlem);
    }
    return j;
}

template <class T>
Json SkrivListe(const std::vector<T>& liste, const std::string& strNavn)
{
    Json j = Json::array();
    for (size_t k = 0; k < liste.size(); ++k)
        j.push_back(SkrivFelter(liste[k], strNavn + "[" + std::to_string(k) + "]."));
    return j;
}

// The key names of the events, shared by the writer and the reader.
constexpr char HAENDELSE_EKSTRA[] = "ekstraAfdrag";
constexpr char HAENDELSE_FRI[] = "afdragsfrihed";

Json SkrivHaendelser(const std::vector<CHaendelse>& arr)
{
    Json j = Json::array();
    for (size_t k = 0; k < arr.size(); ++k) {
        const CHaendelse& h = arr[k];
        const std::string strNavn = "haendelser[" + std::to_string(k) + "].";
        Json e = Json::object();
        if (h.m_nType == HAENDELSE_AFDRAGSFRIHED) {
            e["type"] = HAENDELSE_FRI;
            e["fra"] = DatoTilJson(h.m_dtFra, strNavn + "fra");
            e["til"] = DatoTilJson(h.m_dtTil, strNavn + "til");
        } else {
            if (!std::isfinite(h.m_dBeloeb))
                throw CSkrivFejl{"Feltet '" + strNavn + "beloeb' er ikke et endeligt tal og kan ikke skrives som JSON."};
            e["type"] = HAENDELSE_EKSTRA;
            e["dato"] = DatoTilJson(h.m_dtFra, strNavn + "dato");
            e["beloeb"] = h.m_dBeloeb;
            e["behold"] = h.m_bBeholdYdelse ? "ydelse" : "loebetid";
        }
        j.push_back(std::move(e));
    }
    return j;
}

// The keys of a loan's price data, shared by the writer and the reader.
constexpr char KURS_KURS[] = "kurs";
constexpr char KURS_SKAERING[] = "kursskaering";
constexpr char KURS_KURTAGE[] = "kurtage";
constexpr char KURS_FASTE[] = "fasteOmkostninger";
constexpr char KURS_ETABLERING[] = "etableringsgebyr";
constexpr char KURS_TINGLYSNING[] = "tinglysning";
constexpr char KURS_PROVENU[] = "provenu";
// Read only: the yearly contribution rate, stored as the per-term per mille.
constexpr char KURS_BIDRAGSSATS[] = "bidragssatsAar";

double Endelig(double d, const std::string& strNavn)
{
    if (!std::isfinite(d))
        throw CSkrivFejl{"Feltet '" + strNavn + "' er ikke et endeligt tal og kan ikke skrives som JSON."};
    return d;
}

// A loan without price data is written as before they existed.
void SkrivKurs(Json& j, const CKurs& k)
{
    if (!k.ErAngivet()) return;
    j[KURS_KURS] = Endelig(k.m_dKurs, KURS_KURS);
    j[KURS_SKAERING] = Endelig(k.m_dKursskaering, KURS_SKAERING);
    j[KURS_KURTAGE] = Endelig(k.m_dKurtage, KURS_KURTAGE);
    Json faste = Json::object();
    faste[KURS_ETABLERING] = Endelig(k.m_dEtableringsgebyr, std::string(KURS_FASTE) + "." + KURS_ETABLERING);
    faste[KURS_TINGLYSNING] = Endelig(k.m_dTinglysning, std::string(KURS_FASTE) + "." + KURS_TINGLYSNING);
    j[KURS_FASTE] = std::move(faste);
    j[KURS_PROVENU] = Endelig(k.m_dProvenu, KURS_PROVENU);
}

// What follows a rate change, when chosen; a loan without the choice is
// written as before it existed.
constexpr char RENTEAENDRING[] = "renteaendring";

void SkrivRenteaendring(Json& j, int nValg)
{
    if (nValg == RENTEAENDRING_YDELSE) j[RENTEAENDRING] = "ydelse";
    else if (nValg == RENTEAENDRING_LOEBETID) j[RENTEAENDRING] = "loebetid";
}

template <class M>
Json SkrivModel(const M& m, int nType, bool bTerminer = true)
{
    Json j = Json::object();
    j["type"] = nType;
    j.update(SkrivFelter(m, ""));
    if constexpr (std::is_base_of_v<CAnn, M>) SkrivKurs(j, m.m_kurs);
    if constexpr (std::is_same_v<CAnn, M>) SkrivRenteaendring(j, m.m_nRenteaendring);
    j["renter"] = SkrivListe(m.m_arrRenter, "renter");
    // A document without events is written as before they existed.
    if (!m.m_arrHaendelser.empty()) j["haendelser"] = SkrivHaendelser(m.m_arrHaendelser);
    if (bTerminer) j["terminer"] = SkrivListe(m.m_arrTerminer, "terminer");
    return j;
}

// ---------------------------------------------------------------- reading

struct CLaesFejl {
    std::string m_strBesked;
    std::string m_strNoegle;    // the key it is about, where there is one
};

[[noreturn]] void Forkert(const std::string& strNavn, const char* strSkalVaere)
{
    throw CLaesFejl{"Nøglen '" + strNavn + "' skal være " + strSkalVaere + ".", strNavn};
}

bool LaesCifre(const std::string& s, size_t fra, size_t antal, int& n)
{
    n = 0;
    for (size_t k = fra; k < fra + antal; ++k) {
        if (s[k] < '0' || s[k] > '9') return false;
        n = n * 10 + (s[k] - '0');
    }
    return true;
}

int LaesHeltal(const Json& v, const std::string& strNavn)
{
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(v.get<std::uint64_t>());
    } else if (v.is_number_integer()) {
        std::int64_t n = v.get<std::int64_t>();
        if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
    } else {
        Forkert(strNavn, "et heltal");
    }
    Forkert(strNavn, "et heltal mellem -2147483648 og 2147483647");
}

double LaesTal(const Json& v, const std::string& strNavn)
{
    if (!v.is_number()) Forkert(strNavn, "et tal");
    double d = v.get<double>();
    if (!std::isfinite(d)) Forkert(strNavn, "et endeligt tal");
    return d;
}

template <class M>
void LaesFelter(const Json& j, M& m, const std::string& strSti, bool bModel);

CDato LaesDato(const Json& v, const std::string& strNavn)
{
    if (v.is_object()) {
        // A date of another status than valid, as the writer puts it.
        struct CRaaDato {
            int m_nStatus = CDato::gyldig;
            double m_dDag = 0;
        } raa;
        for (const auto& [strNoegle, w] : v.items()) {
            if (strNoegle == "status") raa.m_nStatus = LaesHeltal(w, strNavn + ".status");
            else if (strNoegle == "dag") raa.m_dDag = LaesTal(w, strNavn + ".dag");
            else throw CLaesFejl{"Ukendt nøgle '" + strNavn + "." + strNoegle + "'.", strNavn + "." + strNoegle};
        }
        return CDato(raa.m_dDag, raa.m_nStatus);
    }
    if (!v.is_string()) Forkert(strNavn, "en dato (\"ÅÅÅÅ-MM-DD\")");
    const std::string& s = v.get_ref<const std::string&>();
    int aar = 0, maaned = 0, dag = 0;
    if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !LaesCifre(s, 0, 4, aar) || !LaesCifre(s, 5, 2, maaned) ||
        !LaesCifre(s, 8, 2, dag))
        Forkert(strNavn, "en dato (\"ÅÅÅÅ-MM-DD\")");
    CDato dt(aar, maaned, dag);
    if (!dt.ErGyldig()) throw CLaesFejl{"Datoen '" + s + "' i nøglen '" + strNavn + "' findes ikke.", strNavn};
    return dt;
}

// An element's date that has no default: without it the element means
// nothing, and today would date it differently every day.
void KraevDato(const Json& v, const std::string& strNavn, const char* strDato)
{
    if (!v.contains(strDato))
        throw CLaesFejl{"Nøglen '" + strNavn + "." + strDato + "' mangler. Angiv datoen som \"ÅÅÅÅ-MM-DD\".",
                        strNavn + "." + strDato};
}

template <class T>
const std::vector<const char*>& KraevedeDatoer();
template <>
const std::vector<const char*>& KraevedeDatoer<CRente>()
{
    static const std::vector<const char*> arr = {"gyldigFra"};
    return arr;
}
template <>
const std::vector<const char*>& KraevedeDatoer<CTermin>()
{
    static const std::vector<const char*> arr = {"fra", "til"};
    return arr;
}

CHaendelse LaesHaendelse(const Json& v, const std::string& strNavn)
{
    if (!v.is_object()) Forkert(strNavn, "et objekt");
    if (!v.contains("type") || !v["type"].is_string())
        throw CLaesFejl{"Nøglen '" + strNavn + ".type' skal være \"" + HAENDELSE_EKSTRA + "\" eller \"" + HAENDELSE_FRI
                        + "\".", strNavn + ".type"};
    const std::string strType = v["type"].get<std::string>();
    CHaendelse h;
    if (strType == HAENDELSE_EKSTRA) h.m_nType = HAENDELSE_EKSTRA_AFDRAG;
    else if (strType == HAENDELSE_FRI) h.m_nType = HAENDELSE_AFDRAGSFRIHED;
    else
        throw CLaesFejl{"Nøglen '" + strNavn + ".type' skal være \"" + HAENDELSE_EKSTRA + "\" eller \"" + HAENDELSE_FRI
                        + "\".", strNavn + ".type"};
    const bool bFri = h.m_nType == HAENDELSE_AFDRAGSFRIHED;
    for (const auto& par : v.items()) {
        const std::string& strNoegle = par.key();
        const Json& w = par.value();
        const std::string strFelt = strNavn + "." + strNoegle;
        if (strNoegle == "type") continue;
        if (bFri && strNoegle == "fra") h.m_dtFra = LaesDato(w, strFelt);
        else if (bFri && strNoegle == "til") h.m_dtTil = LaesDato(w, strFelt);
        else if (!bFri && strNoegle == "dato") h.m_dtFra = LaesDato(w, strFelt);
        else if (!bFri && strNoegle == "beloeb") h.m_dBeloeb = LaesTal(w, strFelt);
        else if (!bFri && strNoegle == "behold") {
            if (w == "ydelse") h.m_bBeholdYdelse = true;
            else if (w == "loebetid") h.m_bBeholdYdelse = false;
            else Forkert(strFelt, "\"ydelse\" eller \"loebetid\"");
        } else {
            throw CLaesFejl{"Ukendt nøgle '" + strFelt + "'.", strFelt};
        }
    }
    // A date left out was once today: the same file gave another schedule
    // the next day.
    if (bFri) {
        KraevDato(v, strNavn, "fra");
        KraevDato(v, strNavn, "til");
    } else {
        KraevDato(v, strNavn, "dato");
    }
    // An extra repayment has one day.
    if (!bFri) h.m_dtTil = h.m_dtFra;
    return h;
}

std::vector<CHaendelse> LaesHaendelser(const Json& v, const std::string& strNavn)
{
    if (!v.is_array()) Forkert(strNavn, "en liste");
    if (v.size() > MAKS_HAENDELSER) throw CLaesFejl{ForMangeBesked("hændelser", v.size(), MAKS_HAENDELSER)};
    std::vector<CHaendelse> arr;
    for (size_t k = 0; k < v.size(); ++k) arr.push_back(LaesHaendelse(v[k], strNavn + "[" + std::to_string(k) + "]"));
    OrdnHaendelser(arr);
    return arr;
}

// Takes a loan's price-data keys out of the document j and reads them into
// k; the yearly contribution rate, when given, comes back to be converted
// once the term length is known.
std::optional<double> LaesKurs(Json& j, CKurs& k)
{
    const struct {
        const char* szNoegle;
        double* pd;
    } tal[] = {{KURS_KURS, &k.m_dKurs}, {KURS_SKAERING, &k.m_dKursskaering}, {KURS_KURTAGE, &k.m_dKurtage},
               {KURS_PROVENU, &k.m_dProvenu}};
    for (const auto& t : tal) {
        if (!j.contains(t.szNoegle)) continue;
        *t.pd = LaesTal(j[t.szNoegle], t.szNoegle);
        j.erase(t.szNoegle);
    }
    if (j.contains(KURS_FASTE)) {
        const Json& v = j[KURS_FASTE];
        if (!v.is_object()) Forkert(KURS_FASTE, "et objekt med \"etableringsgebyr\" og \"tinglysning\"");
        for (const auto& par : v.items()) {
            const std::string strNavn = std::string(KURS_FASTE) + "." + par.key();
            if (par.key() == KURS_ETABLERING) k.m_dEtableringsgebyr = LaesTal(par.value(), strNavn);
            else if (par.key() == KURS_TINGLYSNING) k.m_dTinglysning = LaesTal(par.value(), strNavn);
            else throw CLaesFejl{"Ukendt nøgle '" + strNavn + "'.", strNavn};
        }
        j.erase(KURS_FASTE);
    }
    std::optional<double> dSats;
    if (j.contains(KURS_BIDRAGSSATS)) {
        dSats = LaesTal(j[KURS_BIDRAGSSATS], KURS_BIDRAGSSATS);
        j.erase(KURS_BIDRAGSSATS);
    }
    return dSats;
}

// Takes the rate-change follow-up out of the document j.
int LaesRenteaendring(Json& j)
{
    if (!j.contains(RENTEAENDRING)) return RENTEAENDRING_IKKE_VALGT;
    const Json& v = j[RENTEAENDRING];
    int nValg = RENTEAENDRING_IKKE_VALGT;
    if (v.is_string() && v.get<std::string>() == "ydelse") nValg = RENTEAENDRING_YDELSE;
    else if (v.is_string() && v.get<std::string>() == "loebetid") nValg = RENTEAENDRING_LOEBETID;
    else Forkert(RENTEAENDRING, "\"ydelse\" eller \"loebetid\"");
    j.erase(RENTEAENDRING);
    return nValg;
}

// The yearly contribution rate as the per-term per mille the loan stores;
// given beside a per mille it must say the same.
void SaetBidragssats(CAnn& m, std::optional<double> dSats, bool bPromilleGivet)
{
    if (!dSats) return;
    // Too large a rate turns into a per mille that is no number once it is
    // converted, and the key the person wrote would be lost from the
    // message; it is refused here, by its own name. (A negative rate is
    // refused by the calculation, as a negative per mille.)
    if (!(*dSats < 0))
        if (const std::optional<SAfvisning> a = AfvisVaerdi(KURS_BIDRAGSSATS, *dSats))
            throw CLaesFejl{"Nøglen '" + std::string(KURS_BIDRAGSSATS) + "': " + a->m_strBesked, KURS_BIDRAGSSATS};
    const double dPromille = BidragPromilleForSats(*dSats, m.m_nTermin);
    if (bPromilleGivet && std::fabs(dPromille - m.m_dBidragPromille) > 1e-9 * std::fmax(1, std::fabs(dPromille)))
        throw CLaesFejl{"Nøglerne 'bidragPromille' og 'bidragssatsAar' angiver forskelligt bidrag. Angiv kun den ene.",
                        KURS_BIDRAGSSATS};
    m.m_dBidragPromille = dPromille;
}

template <class T>
std::vector<T> LaesListe(const Json& v, const std::string& strNavn, const char* strListe, size_t nMaks)
{
    if (!v.is_array()) Forkert(strNavn, "en liste");
    if (v.size() > nMaks) throw CLaesFejl{ForMangeBesked(strListe, v.size(), nMaks)};
    std::vector<T> liste;
    for (size_t k = 0; k < v.size(); ++k) {
        T t;
        const std::string strElement = strNavn + "[" + std::to_string(k) + "]";
        LaesFelter(v[k], t, strElement, false);
        for (const char* strDato : KraevedeDatoer<T>()) KraevDato(v[k], strElement, strDato);
        liste.push_back(std::move(t));
    }
    return liste;
}

template <class M>
void LaesFelter(const Json& j, M& m, const std::string& strSti, bool bModel)
{
    if (!j.is_object()) Forkert(strSti.empty() ? std::string("dokumentet") : strSti, "et objekt");
    const std::string strPraefiks = strSti.empty() ? "" : strSti + ".";
    for (const auto& par : j.items()) {
        // Plain references, not a structured binding: a lambda below uses
        // them, which not every compiler takes for a binding.
        const std::string& strNoegle = par.key();
        const Json& v = par.value();
        const std::string strNavn = strPraefiks + strNoegle;
        if constexpr (std::is_base_of_v<CBeregning, M>) {
            if (bModel && strNoegle == "type") continue;
            if (bModel && strNoegle == "renter") {
                m.m_arrRenter = LaesListe<CRente>(v, strNavn, "renteændringer", MAKS_RENTEAENDRINGER);
                OrdnRenter(m.m_arrRenter);
                continue;
            }
            if (bModel && strNoegle == "haendelser" && !std::is_same_v<M, CLeasing>) {
                m.m_arrHaendelser = LaesHaendelser(v, strNavn);
                continue;
            }
            if (bModel && strNoegle == "terminer") {
                m.m_arrTerminer = LaesListe<CTermin>(v, strNavn, "terminer", MAKS_RAEKKER);
                continue;
            }
        }
        const CFelt<M>* pFelt = nullptr;
        for (const CFelt<M>& felt : Felter<M>())
            if (strNoegle == felt.m_strNavn) pFelt = &felt;
        if (!pFelt) throw CLaesFejl{"Ukendt nøgle '" + strNavn + "'.", strNavn};
        std::visit(
            [&](auto p) {
                using T = std::decay_t<decltype(m.*p)>;
                if constexpr (std::is_same_v<T, CDato>) {
                    m.*p = LaesDato(v, strNavn);
                } else if constexpr (std::is_same_v<T, double>) {
                    m.*p = LaesTal(v, strNavn);
                } else if constexpr (std::is_same_v<T, int>) {
                    m.*p = LaesHeltal(v, strNavn);
                } else if constexpr (std::is_same_v<T, bool>) {
                    if (!v.is_boolean()) Forkert(strNavn, "true eller false");
                    m.*p = v.template get<bool>();
                } else {
                    if (!v.is_string()) Forkert(strNavn, "en tekst");
                    m.*p = v.template get<std::string>();
                }
            },
            pFelt->m_medlem);
    }
}

// Bounds on what the reader builds in memory. A JSON row can be two bytes
// ("{}") where it costs a few hundred here, so the file size alone does not
// bound it; these stop a small file from taking gigabytes before the lists
// are checked against the document's own limits.
constexpr size_t MAKS_JSON_LISTE = 2 * std::max(MAKS_RAEKKER, MAKS_RENTEAENDRINGER);
constexpr size_t MAKS_JSON_VAERDIER = 4'000'000;

constexpr size_t MAKS_JSON_DYBDE = 64;          // a document nests four deep

// Checks the bounds on the raw text, before anything is built: the elements
// of each list are its commas plus one, the values at most the commas plus
// the opening brackets plus one. Malformed text passes here and fails in the
// parser. (nlohmann's parse callback would do this too, but takes quadratic
// time on long lists.)
void KontrollerStoerrelse(const std::string& strTekst)
{
    std::vector<size_t> arrKommaer;     // per open list; SIZE_MAX for an object
    size_t nVaerdier = 1;
    bool bIStreng = false;
    for (size_t i = 0; i < strTekst.size(); ++i) {
        char c = strTekst[i];
        if (bIStreng) {
            if (c == '\\') ++i;
            else if (c == '"') bIStreng = false;
            continue;
        }
        switch (c) {
        case '"': bIStreng = true; break;
        case '[':
        case '{':
            if (arrKommaer.size() >= MAKS_JSON_DYBDE)
                throw CLaesFejl{"Filen har lister og objekter i mere end " + std::to_string(MAKS_JSON_DYBDE)
                                + " niveauer, langt mere end et dokument rummer."};
            arrKommaer.push_back(c == '[' ? 0 : SIZE_MAX);
            ++nVaerdier;
            break;
        case ']':
        case '}':
            if (!arrKommaer.empty()) arrKommaer.pop_back();
            break;
        case ',':
            ++nVaerdier;
            if (!arrKommaer.empty() && arrKommaer.back() != SIZE_MAX && ++arrKommaer.back() >= MAKS_JSON_LISTE)
                throw CLaesFejl{"Filen indeholder en liste med flere end " + std::to_string(MAKS_JSON_LISTE)
                                + " elementer, flere end et Kalvo-dokument kan rumme."};
            break;
        default: break;
        }
        if (nVaerdier > MAKS_JSON_VAERDIER)
            throw CLaesFejl{"Filen indeholder flere end " + std::to_string(MAKS_JSON_VAERDIER)
                            + " værdier, langt mere end et dokument rummer."};
    }
}

// Builds the document as the library's own parser does, and stops at a key
// that stands twice in one object: the library would keep the last of them
// without a word, and the person who wrote the first would never know.
class CParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit CParser(Json& j) : json_sax_dom_parser(j, false) {}

    bool start_object(std::size_t nAntal)
    {
        m_arrNoegler.emplace_back();
        return json_sax_dom_parser::start_object(nAntal);
    }
    bool key(string_t& strNoegle)
    {
        if (!m_arrNoegler.back().insert(strNoegle).second) {
            m_strDublet = strNoegle;
            return false;
        }
        return json_sax_dom_parser::key(strNoegle);
    }
    bool end_object()
    {
        m_arrNoegler.pop_back();
        return json_sax_dom_parser::end_object();
    }
    template <class Fejl>
    bool parse_error(std::size_t nTegn, const std::string&, const Fejl& fejl)
    {
        m_nFejlTegn = nTegn;
        m_nFejlId = fejl.id;
        return false;
    }

    std::string m_strDublet;        // the key that stood twice
    std::size_t m_nFejlTegn = 0;    // where the text stops being JSON
    int m_nFejlId = 0;              // the library's number for why

private:
    std::vector<std::set<std::string>> m_arrNoegler;   // per open object
};

// The library's number for a number beyond the range of a double.
constexpr int JSON_TAL_FOR_STORT = 406;

Json Fortolk(const std::string& strTekst)
{
    Json j;
    CParser parser(j);
    if (Json::sax_parse(strTekst, &parser)) return j;
    if (!parser.m_strDublet.empty())
        throw CLaesFejl{"Nøglen '" + parser.m_strDublet
                        + "' står mere end én gang i det samme objekt. Angiv hver nøgle én gang.", parser.m_strDublet};
    if (parser.m_nFejlId == JSON_TAL_FOR_STORT)
        throw CLaesFejl{"Filen indeholder et tal, der er for stort til at blive læst."};
    throw CLaesFejl{"Filen er ikke gyldig JSON (fejl ved tegn " + std::to_string(parser.m_nFejlTegn) + ")."};
}

} // namespace

bool LaesJson(const std::string& strTekst, CVeboDoc& doc, std::string& strFejl, std::string* pNoegle)
{
    Json j;
    try {
        KontrollerStoerrelse(strTekst);
        j = Fortolk(strTekst);
    } catch (const CLaesFejl& e) {
        strFejl = e.m_strBesked;
        if (pNoegle) *pNoegle = e.m_strNoegle;
        return false;
    } catch (const nlohmann::json::exception&) {
        strFejl = "Filen indeholder et tal, der er for stort til at blive læst.";
        return false;
    }
    try {
        if (!j.is_object()) throw CLaesFejl{"Et Kalvo-dokument i JSON skal være et objekt."};
        if (!j.contains("type"))
            throw CLaesFejl{"Nøglen 'type' mangler (1 leasing, 2 annuitetslån, 3 serielån).", "type"};
        const Json& type = j["type"];
        int nType = type.is_number_integer() ? LaesHeltal(type, "type") : 0;
        // A new document's defaults for every key the file leaves out.
        CVeboDoc ny;
        const bool bPromille = j.contains("bidragPromille");
        switch (nType) {
        case CVeboDoc::annuitet: {
            const std::optional<double> dSats = LaesKurs(j, ny.m_ann.m_kurs);
            ny.m_ann.m_nRenteaendring = LaesRenteaendring(j);
            LaesFelter(j, ny.m_ann, "", true);
            SaetBidragssats(ny.m_ann, dSats, bPromille);
            break;
        }
        case CVeboDoc::serie: {
            const std::optional<double> dSats = LaesKurs(j, ny.m_ser.m_kurs);
            LaesFelter(j, ny.m_ser, "", true);
            SaetBidragssats(ny.m_ser, dSats, bPromille);
            break;
        }
        case CVeboDoc::leasing: LaesFelter(j, ny.m_leasing, "", true); break;
        default: throw CLaesFejl{"Nøglen 'type' skal være 1 (leasing), 2 (annuitetslån) eller 3 (serielån).", "type"};
        }
        ny.m_nType = nType;
        doc = std::move(ny);
        return true;
    } catch (const CLaesFejl& e) {
        strFejl = e.m_strBesked;
        if (pNoegle) *pNoegle = e.m_strNoegle;
        return false;
    }
}

bool LaesJson(const std::string& strTekst, CVeboDoc& doc, std::string& strFejl)
{
    return LaesJson(strTekst, doc, strFejl, nullptr);
}

bool JsonForDokument(const CVeboDoc& doc, nlohmann::ordered_json& j, std::string& strFejl, bool bTerminer)
{
    if (const CBeregning* m = doc.AktivModel(); m && !(strFejl = KontrollerGraenser(*m)).empty()) {
        strFejl += " Det kan ikke gemmes.";
        return false;
    }
    try {
        switch (doc.m_nType) {
        case CVeboDoc::annuitet: j = SkrivModel(doc.m_ann, doc.m_nType, bTerminer); break;
        case CVeboDoc::serie: j = SkrivModel(doc.m_ser, doc.m_nType, bTerminer); break;
        case CVeboDoc::leasing: j = SkrivModel(doc.m_leasing, doc.m_nType, bTerminer); break;
        default:
            strFejl = "Dokumentet har ingen type og kan ikke gemmes.";
            return false;
        }
        return true;
    } catch (const CSkrivFejl& e) {
        strFejl = e.m_strBesked;
    } catch (const nlohmann::json::exception&) {
        strFejl = UGYLDIG_UTF8;
    }
    return false;
}

bool SkrivJson(const CVeboDoc& doc, std::string& strTekst, std::string& strFejl)
{
    Json j;
    if (!JsonForDokument(doc, j, strFejl)) return false;
    try {
        std::string strUd = j.dump(2, ' ', false, nlohmann::json::error_handler_t::strict) + "\n";
        // Texts grow in JSON (a Windows-1252 byte may take three in UTF-8,
        // a control character six); a file the reader refuses would lose them.
        if (strUd.size() > MAKS_DOKUMENT_BYTES) {
            strFejl = "Dokumentet fylder " + std::to_string(strUd.size() >> 20)
                      + " MB som JSON og er for stort til at blive gemt som Kalvo-dokument.";
            return false;
        }
        strTekst = std::move(strUd);
        return true;
    } catch (const nlohmann::json::exception&) {
        strFejl = UGYLDIG_UTF8;
    }
    return false;
}
