// kalvo._kalvo: the engine from Python. Each function takes a document as
// kalvo-cli reads it (a dict, or JSON text) and returns what kalvo-cli prints
// with --format json, as dicts, lists and numbers; the answers come from the
// same code as kalvo-cli's (cli/svar.h).

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "cli/svar.h"
#include "doc/dokumentfil.h"
#include "model/efterskat.h"
#include "model/leasingopgoerelse.h"
#include "model/renteliste.h"

namespace py = pybind11;
using Json = nlohmann::ordered_json;

namespace {

// Refused input: the Danish message and the JSON key of the field it names
// (empty when it names none). Raised in Python as kalvo.Afvist.
struct CAfvist {
    std::string m_strBesked;
    std::string m_strFelt;
};

// A Python value as JSON: dict, list, tuple, str, bool, int, float, None.
Json TilJson(const py::handle& h)
{
    if (h.is_none()) return nullptr;
    if (py::isinstance<py::bool_>(h)) return h.cast<bool>();
    if (py::isinstance<py::int_>(h)) {
        try {
            return h.cast<long long>();
        } catch (const py::cast_error&) {
            throw CAfvist{"Tallet " + py::str(h).cast<std::string>() + " er for stort til at blive læst.", ""};
        }
    }
    if (py::isinstance<py::float_>(h)) return h.cast<double>();
    if (py::isinstance<py::str>(h)) return h.cast<std::string>();
    if (py::isinstance<py::dict>(h)) {
        Json j = Json::object();
        for (auto [k, v] : h.cast<py::dict>()) {
            if (!py::isinstance<py::str>(k))
                throw CAfvist{"Nøglen " + py::repr(k).cast<std::string>() + " er ikke en tekst.", ""};
            j[k.cast<std::string>()] = TilJson(v);
        }
        return j;
    }
    if (py::isinstance<py::list>(h) || py::isinstance<py::tuple>(h)) {
        Json j = Json::array();
        for (const py::handle& v : h) j.push_back(TilJson(v));
        return j;
    }
    // A date or anything else that writes itself as ISO text ("2027-01-01").
    if (py::hasattr(h, "isoformat")) return h.attr("isoformat")().cast<std::string>();
    throw CAfvist{"Værdien " + py::repr(h).cast<std::string>() + " kan ikke stå i et dokument.", ""};
}

py::object TilPython(const Json& j)
{
    switch (j.type()) {
    case Json::value_t::null: return py::none();
    case Json::value_t::boolean: return py::bool_(j.get<bool>());
    case Json::value_t::number_integer: return py::int_(j.get<long long>());
    case Json::value_t::number_unsigned: return py::int_(j.get<unsigned long long>());
    case Json::value_t::number_float: return py::float_(j.get<double>());
    case Json::value_t::string: return py::str(j.get_ref<const std::string&>());
    case Json::value_t::array: {
        py::list l;
        for (const Json& v : j) l.append(TilPython(v));
        return l;
    }
    case Json::value_t::object: {
        py::dict d;
        for (auto it = j.begin(); it != j.end(); ++it) d[py::str(it.key())] = TilPython(it.value());
        return d;
    }
    default: return py::none();
    }
}

// The document's JSON text: a str as it is, anything else through TilJson.
std::string DokumentTekst(const py::handle& h)
{
    if (py::isinstance<py::str>(h)) return h.cast<std::string>();
    if (py::isinstance<py::bytes>(h)) return h.cast<std::string>();
    if (!py::isinstance<py::dict>(h))
        throw CAfvist{"Et dokument er en dict eller JSON-tekst, ikke " + py::repr(h.get_type()).cast<std::string>() + ".",
                      ""};
    return TilJson(h).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

CVeboDoc LaesDokument(const py::handle& h)
{
    const std::string strTekst = DokumentTekst(h);
    CVeboDoc doc;
    std::string strFejl, strNoegle;
    bool bOk;
    {
        py::gil_scoped_release frigiv;
        bOk = LaesJson(strTekst, doc, strFejl, &strNoegle);
    }
    if (!bOk) throw CAfvist{strFejl, strNoegle};
    return doc;
}

CSkattetabel Skattetabel(const std::optional<std::string>& strSkattevaerdi)
{
    if (!strSkattevaerdi) return StandardSkattetabel();
    std::optional<CSkattetabel> t = LaesSkattetabel(*strSkattevaerdi);
    if (!t)
        throw CAfvist{"'" + *strSkattevaerdi
                          + "' er ikke en skattetabel som 33:50000,25 (33 % op til 50.000 kr. om året, 25 % derover).",
                      "skattevaerdi"};
    return *t;
}

py::object Calc(const py::handle& hDok, std::optional<double> foersteYdelse, std::optional<std::string> strSkattevaerdi,
                bool bTerminer)
{
    CVeboDoc doc = LaesDokument(hDok);
    const CSkattetabel tabel = Skattetabel(strSkattevaerdi);
    CBeregningsresultat res;
    Json j;
    std::string strFejl;
    bool bOk;
    {
        py::gil_scoped_release frigiv;
        bOk = BeregnSomJson(doc, foersteYdelse, tabel, bTerminer, res, j, strFejl);
    }
    if (!bOk) throw CAfvist{strFejl, res.m_bTilgaengelig ? "" : res.m_strNoegle};
    return TilPython(j);
}

py::object Years(const py::handle& hDok, double dSkattesats)
{
    if (!std::isfinite(dSkattesats) || dSkattesats < 0 || dSkattesats > 100)
        throw CAfvist{"Skattesatsen skal være mellem 0 og 100 %.", "skattesats"};
    CVeboDoc doc = LaesDokument(hDok);
    Json j;
    if (!AarSomJson(doc, dSkattesats, j)) throw CAfvist{"Dokumentet har ingen kendt type.", "type"};
    return TilPython(j);
}

bool LaesDato(const std::string& s, CDato& dt)
{
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (s[i] < '0' || s[i] > '9') return false;
    dt = CDato(std::stoi(s.substr(0, 4)), std::stoi(s.substr(5, 2)), std::stoi(s.substr(8, 2)));
    return dt.ErGyldig();
}

CDato DatoArgument(const py::handle& h, const char* strNavn)
{
    std::string s = py::isinstance<py::str>(h) ? h.cast<std::string>()
                     : py::hasattr(h, "isoformat") ? h.attr("isoformat")().cast<std::string>()
                                                   : std::string();
    CDato dt;
    if (!LaesDato(s, dt))
        throw CAfvist{"'" + py::str(h).cast<std::string>() + "' er ikke en dato på formen ÅÅÅÅ-MM-DD.", strNavn};
    return dt;
}

py::object Payout(const py::handle& hDok, const py::handle& hDato)
{
    const CDato dt = DatoArgument(hDato, "dato");
    CVeboDoc doc = LaesDokument(hDok);
    if (doc.m_nType != CVeboDoc::annuitet && doc.m_nType != CVeboDoc::serie && doc.m_nType != CVeboDoc::leasing)
        throw CAfvist{"Dokumentet har ingen kendt type.", "type"};
    bool bUgyldig = false;
    return TilPython(UdbetalingSomJson(doc, dt, bUgyldig));
}

py::object Aop(const py::handle& hDok)
{
    CVeboDoc doc = LaesDokument(hDok);
    Json j;
    std::string strFejl;
    if (!AopBevisSomJson(doc, j, strFejl)) throw CAfvist{strFejl, ""};
    return TilPython(j);
}

size_t AntalTraade(int nTraade)
{
    if (nTraade > 0) return static_cast<size_t>(nTraade);
    return std::max(1u, std::thread::hardware_concurrency());
}

// Runs fn(i) for i in 0..n on nTraade threads, each taking the next index.
template <class F>
void PaaAlleKerner(size_t n, size_t nTraade, F fn)
{
    std::atomic<size_t> nNaeste{0};
    auto arbejd = [&] {
        for (size_t i; (i = nNaeste.fetch_add(1)) < n;) fn(i);
    };
    std::vector<std::thread> arr;
    for (size_t t = 1; t < std::min(nTraade, n); ++t) arr.emplace_back(arbejd);
    arbejd();
    for (std::thread& t : arr) t.join();
}

// The result of a line that gave no calculation, as calc --batch writes it.
Json Fejlresultat(size_t nLinje, const std::string& strBesked)
{
    Json j;
    j["udfald"] = "ugyldigt-dokument";
    j["besked"] = "Linje " + std::to_string(nLinje) + ": " + strBesked;
    j["loest"] = nullptr;
    j["advarsel"] = nullptr;
    j["dokument"] = nullptr;
    return j;
}

// calc --batch from Python: every document of the iterable calculated on
// every core with the GIL released; one result per document in order, a
// document that cannot be read or calculated gets the batch's
// "ugyldigt-dokument" result with its number (from 1) in the message.
py::list CalcMany(const py::iterable& dokumenter, std::optional<double> foersteYdelse, bool bTerminer, int nTraade)
{
    // Blocks of documents, so that a long iterator is never all in memory
    // as text and results at once.
    constexpr size_t BLOK = 4096;
    const size_t nT = AntalTraade(nTraade);
    const CSkattetabel tabel = StandardSkattetabel();
    py::list ud;
    std::vector<std::string> arrTekst;
    std::vector<std::string> arrIndFejl;
    std::vector<Json> arrRes;
    size_t nFoerste = 1;
    auto koer = [&] {
        arrRes.assign(arrTekst.size(), Json());
        {
            py::gil_scoped_release frigiv;
            PaaAlleKerner(arrTekst.size(), nT, [&](size_t i) {
                const size_t nLinje = nFoerste + i;
                if (!arrIndFejl[i].empty()) {
                    arrRes[i] = Fejlresultat(nLinje, arrIndFejl[i]);
                    return;
                }
                CVeboDoc doc;
                std::string strFejl;
                CBeregningsresultat res;
                if (!LaesJson(arrTekst[i], doc, strFejl)
                    || !BeregnSomJson(doc, foersteYdelse, tabel, bTerminer, res, arrRes[i], strFejl))
                    arrRes[i] = Fejlresultat(nLinje, strFejl);
            });
        }
        for (const Json& j : arrRes) ud.append(TilPython(j));
        nFoerste += arrTekst.size();
        arrTekst.clear();
        arrIndFejl.clear();
    };
    for (const py::handle& h : dokumenter) {
        try {
            arrTekst.push_back(DokumentTekst(h));
            arrIndFejl.emplace_back();
        } catch (const CAfvist& e) {
            arrTekst.emplace_back();
            arrIndFejl.push_back(e.m_strBesked);
        }
        if (arrTekst.size() == BLOK) koer();
    }
    if (!arrTekst.empty()) koer();
    return ud;
}

// ---- The book job's partition ----

// A rate rise of dPoint percentage points a year from dtFra (or over the
// whole contract without one): every rate in force from then is raised by
// the rise for the model's rate period. A rate of 0 is the unknown the
// calculation solves and stays unknown.
void HaevRenten(CBeregning& m, double dPoint, const std::optional<CDato>& dtFra)
{
    if (dPoint == 0) return;
    static const double MAANEDER[] = {12, 1, 3, 6, 12};
    const int nKode = m.m_nRenteperiode >= 1 && m.m_nRenteperiode <= 4 ? m.m_nRenteperiode : 4;
    const double d = dPoint * MAANEDER[nKode] / 12;
    if (!dtFra || !(dtFra->Dag() > m.m_dtStart.Dag())) {
        if (m.m_dRentesats != 0) m.m_dRentesats += d;
        for (CRente& r : m.m_arrRenter) r.m_dRentesats += d;
        return;
    }
    double dGaeldende = m.m_dRentesats;
    bool bPaaDagen = false;
    for (CRente& r : m.m_arrRenter) {
        if (r.m_dtGyldigFra.Dag() < dtFra->Dag()) dGaeldende = r.m_dRentesats;
        else {
            bPaaDagen = bPaaDagen || r.m_dtGyldigFra.Dag() == dtFra->Dag();
            r.m_dRentesats += d;
        }
    }
    if (!bPaaDagen && dGaeldende != 0) {
        CRente r;
        r.m_dtGyldigFra = *dtFra;
        r.m_dRentesats = dGaeldende + d;
        IndsaetRente(m.m_arrRenter, r);
    }
}

struct CScenarie {
    std::string m_strNavn;     // "+2", as the job was asked
    double m_dPoint = 0;
};

// Sums per (scenario, year, kind): the number of contracts and each figure.
using CTotaler = std::map<std::tuple<size_t, int, std::string>, std::map<std::string, double>>;

// One partition of a book: each line calculated in each scenario, the
// years asked for kept. Returns the result lines (JSON Lines text, one line
// per contract and scenario; one line for a contract that cannot be read),
// the bad lines (number, message) and the totals of the calculated
// contracts.
py::tuple BogDel(const std::vector<std::string>& arrLinjer, size_t nFoersteLinje, const std::vector<int>& arrAar,
                 const std::vector<std::pair<std::string, double>>& arrScenarier, std::optional<std::string> strFra,
                 double dSkattesats, int nTraade)
{
    std::optional<CDato> dtFra;
    if (strFra) {
        CDato dt;
        if (!LaesDato(*strFra, dt)) throw CAfvist{"'" + *strFra + "' er ikke en dato på formen ÅÅÅÅ-MM-DD.", "fra"};
        dtFra = dt;
    }
    struct CLinje {
        std::string m_strUd;
        std::optional<std::string> m_strFejl;
        CTotaler m_totaler;
    };
    std::vector<CLinje> arrRes(arrLinjer.size());
    {
        py::gil_scoped_release frigiv;
        const CSkattetabel tabel = StandardSkattetabel();
        PaaAlleKerner(arrLinjer.size(), AntalTraade(nTraade), [&](size_t i) {
            const size_t nLinje = nFoersteLinje + i;
            CLinje& l = arrRes[i];
            const std::string& strLinje = arrLinjer[i];
            // A line of nothing but spaces holds no contract.
            if (strLinje.find_first_not_of(" \t\r") == std::string::npos) return;
            CVeboDoc grund;
            std::string strFejl;
            // A line the reader of the book refused carries its message after a NUL.
            const bool bAfvistLinje = strLinje[0] == '\0';
            if (bAfvistLinje) strFejl = strLinje.substr(1);
            if (bAfvistLinje || !LaesJson(strLinje, grund, strFejl)) {
                l.m_strFejl = "Linje " + std::to_string(nLinje) + ": " + strFejl;
                Json j;
                j["linje"] = nLinje;
                j["udfald"] = "ugyldigt-dokument";
                j["besked"] = *l.m_strFejl;
                l.m_strUd = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
                return;
            }
            const std::string strArt = grund.m_nType == CVeboDoc::leasing ? "leasing"
                                       : grund.m_nType == CVeboDoc::serie ? "serie"
                                                                          : "annuitet";
            for (size_t s = 0; s < arrScenarier.size(); ++s) {
                CVeboDoc doc = grund;
                if (CBeregning* m = doc.AktivModel()) HaevRenten(*m, arrScenarier[s].second, dtFra);
                const CBeregningsresultat res = BeregnDokument(doc, std::nullopt);
                Json j;
                j["linje"] = nLinje;
                j["scenarie"] = arrScenarier[s].first;
                j["type"] = grund.m_nType;
                if (!res.m_bTilgaengelig || res.m_udfald != Udfald::beregnet) {
                    j["udfald"] = res.m_bTilgaengelig ? UdfaldsNavn(res.m_udfald) : "afvist";
                    j["besked"] = "Linje " + std::to_string(nLinje) + ": " + res.m_strBesked;
                    if (!l.m_strFejl) l.m_strFejl = j["besked"].get<std::string>();
                    l.m_strUd += j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
                    continue;
                }
                j["udfald"] = "beregnet";
                Json jAar;
                // Only the years asked for become JSON.
                AarSomJson(doc, dSkattesats, jAar, [&](const CDato& dtTil) {
                    return dtTil.ErGyldig()
                           && (arrAar.empty() || std::find(arrAar.begin(), arrAar.end(), dtTil.Aar()) != arrAar.end());
                });
                Json valgte = Json::array();
                for (Json& a : jAar["aar"]) {
                    if (!a["til"].is_string()) continue;
                    const int nAar = std::stoi(a["til"].get_ref<const std::string&>().substr(0, 4));
                    if (!arrAar.empty() && std::find(arrAar.begin(), arrAar.end(), nAar) == arrAar.end()) continue;
                    std::map<std::string, double>& t = l.m_totaler[{s, nAar, strArt}];
                    t["antal"] += 1;
                    for (auto it = a.begin(); it != a.end(); ++it)
                        if (it.value().is_number() && it.key() != "dage") t[it.key()] += it.value().get<double>();
                    a["aar"] = nAar;
                    valgte.push_back(std::move(a));
                }
                if (jAar.contains("effektivRentesats")) j["effektivRentesats"] = jAar["effektivRentesats"];
                j["aar"] = std::move(valgte);
                l.m_strUd += j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
            }
        });
    }
    std::string strUd;
    py::list fejl;
    CTotaler totaler;
    for (size_t i = 0; i < arrRes.size(); ++i) {
        strUd += arrRes[i].m_strUd;
        if (arrRes[i].m_strFejl) fejl.append(py::make_tuple(nFoersteLinje + i, *arrRes[i].m_strFejl));
        for (const auto& [noegle, felter] : arrRes[i].m_totaler)
            for (const auto& [strFelt, d] : felter) totaler[noegle][strFelt] += d;
    }
    py::dict dTotaler;
    for (const auto& [noegle, felter] : totaler) {
        py::dict d;
        for (const auto& [strFelt, x] : felter) d[py::str(strFelt)] = x;
        dTotaler[py::make_tuple(arrScenarier[std::get<0>(noegle)].first, std::get<1>(noegle), std::get<2>(noegle))] = d;
    }
    return py::make_tuple(py::bytes(strUd), fejl, dTotaler);
}

} // namespace

PYBIND11_MODULE(_kalvo, m)
{
    m.doc() = "Kalvo's engine: annuity, serial and leasing contracts as kalvo-cli calculates them.";
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p) std::rethrow_exception(p);
        } catch (const CAfvist& e) {
            py::object afvist = py::module_::import("kalvo").attr("Afvist");
            py::object felt = e.m_strFelt.empty() ? py::object(py::none()) : py::object(py::str(e.m_strFelt));
            py::object fejl = afvist(e.m_strBesked, felt);
            PyErr_SetObject(afvist.ptr(), fejl.ptr());
        }
    });
    m.def("calc", &Calc, py::arg("doc"), py::arg("foerste_ydelse") = py::none(), py::arg("skattevaerdi") = py::none(),
          py::arg("terminer") = true,
          "Calculates the document as kalvo-cli calc does; returns what calc --format json prints.");
    m.def("years", &Years, py::arg("doc"), py::arg("skattesats") = STANDARD_SKATTESATS,
          "The accounting years of the stored schedule, as kalvo-cli years --format json prints them.");
    m.def("payout", &Payout, py::arg("doc"), py::arg("dato"),
          "The amount that settles the contract on the date, as kalvo-cli payout --format json prints it.");
    m.def("aop", &Aop, py::arg("doc"), "The proof of a loan's ÅOP, as kalvo-cli aop --format json prints it.");
    m.def("calc_many", &CalcMany, py::arg("docs"), py::arg("foerste_ydelse") = py::none(),
          py::arg("terminer") = false, py::arg("traade") = 0,
          "Every document calculated on every core, as kalvo-cli calc --batch does; one result each, in order.");
    m.def("_bog_del", &BogDel, py::arg("linjer"), py::arg("foerste_linje"), py::arg("aar"), py::arg("scenarier"),
          py::arg("fra"), py::arg("skattesats"), py::arg("traade") = 0);
}
