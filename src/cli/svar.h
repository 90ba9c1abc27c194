#pragma once
// The JSON answers of calc, years, payout and aop for a document already
// read: what kalvo-cli prints with --format json, built in one place so that
// every program that gives these answers (kalvo-cli, the Python module)
// gives the same figures.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/beregn.h"
#include "core/dato.h"
#include "doc/vebodoc.h"
#include "model/efterskat.h"
#include "model/regnskabsaar.h"

// The warnings calc prints for a calculated document; none for another outcome.
std::vector<std::string> BeregningsAdvarsler(const CVeboDoc& doc, const CBeregningsresultat& res);

// calc's answer around the document's own JSON jDok: "udfald", "besked",
// "loest", "advarsel", the ÅOP and the figures after tax (their rows with
// bTerminer), "dokument".
nlohmann::ordered_json BeregningsSvar(const CVeboDoc& doc, const CBeregningsresultat& res,
                                      const std::vector<std::string>& arrAdvarsler, const CSkattetabel& tabel,
                                      bool bTerminer, nlohmann::ordered_json jDok);

// Calculates doc and gives calc's answer (the schedule's rows with
// bTerminer). false with strFejl when the document is refused or cannot be
// written as JSON; res says which (m_bTilgaengelig false: refused).
bool BeregnSomJson(CVeboDoc& doc, std::optional<double> foersteYdelse, const CSkattetabel& tabel, bool bTerminer,
                   CBeregningsresultat& res, nlohmann::ordered_json& j, std::string& strFejl);

// "YYYY-MM-DD" when that text names exactly this day; otherwise the status
// and day value, as the document's own dates are written.
nlohmann::ordered_json DatoJson(const CDato& dt);

// Which accounting years an answer holds, by the year's last day; every
// year when empty.
using AarsFilter = std::function<bool(const CDato& dtTil)>;

// years' answer for a loan's accounting years and effective rate.
nlohmann::ordered_json LaanAarJson(const CRegnskabsAarArray& arrAar, const std::optional<double>& dEffektivRentesats,
                                   Kostprismetode metode, const AarsFilter& medtag = {});
// years' answer for a lease: the tax rate and the years, each with the
// lessee's statement at its end (the asset, the liability, the deferred tax
// and its change).
nlohmann::ordered_json LeasingAarJson(const CLeasing& leasing, double dSkattesats, Kostprismetode metode,
                                      const AarsFilter& medtag = {});
// years' answer: for a loan the effective rate and the accounting years, for
// a lease the tax rate and the years with the lessee's statement. false for
// a document of no known kind.
bool AarSomJson(const CVeboDoc& doc, double dSkattesats, nlohmann::ordered_json& j, const AarsFilter& medtag = {},
                Kostprismetode metode = Kostprismetode::aarlig);

// payout's answer for the date; bUgyldig: the schedule gives no finite amount.
nlohmann::ordered_json UdbetalingSomJson(CVeboDoc& doc, const CDato& dt, bool& bUgyldig);
// payout's message for a date outside the schedule, and for a schedule
// that gives no finite amount.
extern const char* const UDENFOR_TEKST;
extern const char* const UENDELIGT_BELOEB_TEKST;

// aop's answer: the proof of a loan's ÅOP, every cash flow it is computed
// from. false with strFejl for a lease or a schedule that gives no ÅOP.
bool AopBevisSomJson(const CVeboDoc& doc, nlohmann::ordered_json& j, std::string& strFejl);
