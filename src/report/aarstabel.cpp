/*
 * Builds the accounting-year tables the reports print. LaanAarstabel lays out a loan's years as
 * given. LeasingOpgoerelse first derives the statement years through LeasingOpgoerelsesAar and
 * then does the same. Each builder fills the column headers, then a label and a value row per
 * year, adding every value to its column's CVistSum as the row is built. It then stores a total
 * per value column, or nullopt where a column gets none. The helpers format year labels, the
 * accounting-year sentence, whole kroner, joined header words and the tax rate shown in a header.
 */
#include "report/aarstabel.h"

#include <cmath>
#include <cstdio>

#include "core/talformat.h"
#include "model/leasing.h"

namespace {

// Indexed by the start month minus one (0 is January); %d receives the last day of the month
// before the start month.
const char* const g_arrStartTekster[] = {
    "Regnskabsåret går fra 1. januar til %d. december",   "Regnskabsåret går fra 1. februar til %d. januar",
    "Regnskabsåret går fra 1. marts til %d. februar",     "Regnskabsåret går fra 1. april til %d. marts",
    "Regnskabsåret går fra 1. maj til %d. april",         "Regnskabsåret går fra 1. juni til %d. maj",
    "Regnskabsåret går fra 1. juli til %d. juni",         "Regnskabsåret går fra 1. august til %d. juli",
    "Regnskabsåret går fra 1. september til %d. august", "Regnskabsåret går fra 1. oktober til %d. september",
    "Regnskabsåret går fra 1. november til %d. oktober",  "Regnskabsåret går fra 1. december til %d. november"};

// An accounting-year start below 0 or at or above ANTAL_REGNSKABSAAR_STARTER is treated as 0, the
// calendar year, before it is used as an index into g_arrStartTekster.
int Start(int nStart)
{
    return nStart >= 0 && nStart < ANTAL_REGNSKABSAAR_STARTER ? nStart : 0;
}

} // namespace

std::string Aarsetiket(const CDato& dtFra, const CDato& dtTil, int nStart)
{
    // Out-of-range starts also count as calendar years here, through Start, and get the
    // single-year label.
    if (Start(nStart) == 0) return dtFra.Format("%Y");
    return dtFra.Format("%Y") + "/" + dtTil.Format("%y");
}

std::string RegnskabsAarTekst(int nStart)
{
    nStart = Start(nStart);
    // The last day of the month before the start month, counted in 1999:
    // a year without 29 February.
    const CDato dt = nStart == 0 ? CDato(1999, 12, 1) : CDato(1999, nStart, 1);
    char buf[128];
    std::snprintf(buf, sizeof buf, g_arrStartTekster[nStart], DageIMaaned(dt));
    return buf;
}

std::string HeleKroner(double x)
{
    // NaN and infinity are shown as "ugyldig" instead of reaching the number formatter.
    if (!std::isfinite(x)) return "ugyldig";
    // Rounds halves upward: 1234.5 gives 1235, and −1234.5 gives floor(−1234.0), that is −1234.
    return FormatHeleKroner(std::floor(x + 0.5));
}

std::string Kolonnenavn(const CAarsKolonne& k)
{
    const std::string s1 = k.m_strLinje1;
    if (s1.empty()) return k.m_strLinje2;
    // A trailing hyphen marks a split word: it is dropped and the words are joined without a
    // space. Otherwise they are joined with one space, and an empty first word gives the second
    // alone.
    if (s1.back() == '-') return s1.substr(0, s1.size() - 1) + k.m_strLinje2;
    return s1 + " " + k.m_strLinje2;
}

CAarstabel LaanAarstabel(const CRegnskabsAarArray& arrAar, int nStart)
{
    CAarstabel t;
    // Nine columns: column 0 for the label, then eight value columns.
    t.m_arrKolonner = {{"Regn-", "skabsår"}, {"", "Rente"},   {"", "Afdrag"},          {"Samlet", "ydelse"},
                       {"", "Restgæld"},     {"Effektiv", "rente"}, {"", "Bidrag"}, {"Amortiseret", "kostpris"},
                       {"Rente omk.", "i alt"}};
    // Indexed by value column, 0 being Rente: Restgæld (3) and Amortiseret kostpris (6) get no
    // total.
    const bool arrTotal[] = {true, true, true, false, true, true, false, true};
    // Each total is the sum of its column as shown.
    std::vector<CVistSum> arrSum(8);
    for (const CRegnskabsAar& a : arrAar) {
        t.m_arrEtiketter.push_back(Aarsetiket(a.m_dtFra, a.m_dtTil, nStart));
        // The order must match the headers from column 1 on and arrTotal, since both are matched
        // by position.
        std::vector<double> r = {a.m_dRente,          a.m_dAfdrag, a.m_dYdelse,
                                 a.m_dRestgaeld,      a.m_dEffektivRente, a.m_dBidrag,
                                 a.m_dAmortiseretKostpris, a.m_dRenteOmk};
        for (size_t k = 0; k < r.size(); ++k) arrSum[k].Laeg(r[k]);
        t.m_arrVaerdier.push_back(std::move(r));
    }
    // A total or nullopt is pushed for each of the eight columns even when arrAar is empty, so
    // m_arrTotaler always has eight entries.
    for (size_t k = 0; k < arrSum.size(); ++k)
        t.m_arrTotaler.push_back(arrTotal[k] ? std::optional<double>(arrSum[k].Sum()) : std::nullopt);
    return t;
}

std::string SkattesatsTekst(double dSkattesats)
{
    std::string s = FormatRentesats(dSkattesats);
    // As a tax rate is named: no trailing zeros, no comma for a whole percent.
    while (s.back() == '0' && s.find(',') != std::string::npos) s.pop_back();
    if (s.back() == ',') s.pop_back();
    return s;
}

CAarstabel LeasingOpgoerelse(const CLeasing& leasing, const CLeasingAarArray& arrAar, double dSkattesats)
{
    CAarstabel t;
    // Eleven columns: the label plus ten values. The deferred-tax header carries the rate as
    // SkattesatsTekst writes it.
    t.m_arrKolonner = {{"Regn-", "skabsår"},          {"Leasing-", "ydelse"},     {"", "Afskrivning"},
                       {"", "Rente"},                 {"Omkostninger", "i alt"},  {"Forskel i om-", "kostninger"},
                       {"Leasing-", "aktiv"},         {"Leasing-", "gæld"},       {"Udskudt skat", "grundlag"},
                       {"Udskudt skat", SkattesatsTekst(dSkattesats) + "%"},       {"Reguleret", "udskudt skat"}};
    // Each total is the sum of its column as shown.
    CVistSum dSumYdelse, dSumAfskrivning, dSumRente, dSumOmkostninger, dSumForskel, dSumRegulering;
    // The statement years are derived here from the lease, its years and the rate. The labels use
    // the lease's own accounting-year start.
    for (const CLeasingOpgoerelsesAar& a : LeasingOpgoerelsesAar(leasing, arrAar, dSkattesats)) {
        dSumYdelse.Laeg(a.m_dYdelse);
        dSumAfskrivning.Laeg(a.m_dAfskrivning);
        dSumRente.Laeg(a.m_dRente);
        dSumOmkostninger.Laeg(a.m_dOmkostninger);
        dSumForskel.Laeg(a.m_dForskel);
        dSumRegulering.Laeg(a.m_dRegulering);
        t.m_arrEtiketter.push_back(Aarsetiket(a.m_dtFra, a.m_dtTil, leasing.m_nRegnskabsAar));
        t.m_arrVaerdier.push_back({a.m_dYdelse, a.m_dAfskrivning, a.m_dRente, a.m_dOmkostninger, a.m_dForskel,
                                   a.m_dAktiv, a.m_dGaeld, a.m_dGrundlag, a.m_dSkat, a.m_dRegulering});
    }
    // Ten entries in value-column order: the asset, liability, basis and deferred-tax columns get
    // no total.
    t.m_arrTotaler = {dSumYdelse.Sum(),
                      dSumAfskrivning.Sum(),
                      dSumRente.Sum(),
                      dSumOmkostninger.Sum(),
                      dSumForskel.Sum(),
                      std::nullopt,
                      std::nullopt,
                      std::nullopt,
                      std::nullopt,
                      dSumRegulering.Sum()};
    return t;
}
