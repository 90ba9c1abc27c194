// Applying the events to a built schedule: the payment (serial: the
// principal) is set anew after each interest-only span and each extra
// repayment that keeps the end date, and the loan ends at the row that
// repays its debt.

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/beregning.h"
#include "model/forloebsdel.h"
#include "model/ser.h"

using forloebsdel::AntalSkaeve;

namespace {

// The rows from which the level payment is set anew, ascending: the first
// row after an interest-only span, and the row after an extra repayment that
// keeps the end.
std::vector<int> Skift(const CBeregning& m)
{
    const std::vector<CTermin>& arr = m.m_arrTerminer;
    const int n = static_cast<int>(arr.size());
    std::vector<int> arrSkift;
    bool bForrigeFri = false;
    for (int i = AntalSkaeve(arr); i < n; ++i) {
        const CTermin& t = arr[i];
        const bool bFri = haendelser::ErAfdragsfri(m, t);
        if (bForrigeFri && !bFri) arrSkift.push_back(i);
        bForrigeFri = bFri;
        for (const CHaendelse& h : m.m_arrHaendelser)
            if (h.m_nType == HAENDELSE_EKSTRA_AFDRAG && !h.m_bBeholdYdelse && t.m_dtFra <= h.m_dtFra
                && h.m_dtFra <= t.m_dtTil && i + 1 < n)
                arrSkift.push_back(i + 1);
    }
    std::sort(arrSkift.begin(), arrSkift.end());
    arrSkift.erase(std::unique(arrSkift.begin(), arrSkift.end()), arrSkift.end());
    return arrSkift;
}

void SkrivInformation(CBeregning& m)
{
    for (CTermin& t : m.m_arrTerminer)
        if (!t.m_bSkaev) t.m_strInformation = m.HaendelsesInformation(t);
}

// The row that settles the loan says what was paid: an extra repayment
// beyond the debt pays only the debt.
void SkrivBetaltIndfrielse(CBeregning& m)
{
    if (m.m_arrTerminer.empty()) return;
    CTermin& t = m.m_arrTerminer.back();
    if (t.m_bSkaev || t.m_dRestgaeld != 0) return;
    const double x = haendelser::EkstraAfdrag(m, t);
    if (!(x > t.m_dAfdrag)) return;
    std::string s = haendelser::ErAfdragsfri(m, t) ? std::string(haendelser::INFORMATION_AFDRAGSFRI) + ", " : "";
    t.m_strInformation = s + haendelser::INFORMATION_EKSTRA + FormatBeloeb(t.m_dAfdrag);
}

// A change point whose debt before it is gone has nothing left to level.
bool ErIndfriet(const CBeregning& m, int c) { return c > 0 && m.m_arrTerminer[c - 1].m_dRestgaeld == 0; }

} // namespace

std::string CBeregning::HaendelsesInformation(const CTermin& t) const
{
    std::string s;
    if (haendelser::ErAfdragsfri(*this, t)) s = haendelser::INFORMATION_AFDRAGSFRI;
    if (const double x = haendelser::EkstraAfdrag(*this, t); x != 0) {
        if (!s.empty()) s += ", ";
        s += haendelser::INFORMATION_EKSTRA + FormatBeloeb(x);
    }
    return s;
}

double CBeregning::NiveauYdelse(int c)
{
    // Later events are not known when the payment is set: leave them out.
    std::vector<CHaendelse> arrHaendelser;
    arrHaendelser.swap(m_arrHaendelser);
    const std::vector<CTermin> arrFoer = m_arrTerminer;
    const bool bOk = LigeYdelser(c);
    const double P = bOk ? m_arrTerminer[c].m_dYdelse : std::nan("");
    m_arrTerminer = arrFoer;
    m_arrHaendelser.swap(arrHaendelser);
    return Afrund(P);
}

void CBeregning::FjernRaekkerEfterIndfrielse()
{
    const int n = static_cast<int>(m_arrTerminer.size());
    for (int i = AntalSkaeve(m_arrTerminer); i + 1 < n; ++i) {
        if (m_arrTerminer[i].m_dRestgaeld == 0) {
            m_arrTerminer.resize(static_cast<size_t>(i) + 1);
            return;
        }
    }
}

bool CBeregning::TilpasTilHaendelser()
{
    SkrivInformation(*this);
    for (int c : Skift(*this)) {
        if (ErIndfriet(*this, c)) break;
        const double P = NiveauYdelse(c);
        if (!std::isfinite(P)) return false;
        for (size_t i = static_cast<size_t>(c); i < m_arrTerminer.size(); ++i)
            m_arrTerminer[i].m_dYdelse = P + haendelser::EkstraAfdrag(*this, m_arrTerminer[i]);
        GenberegnFra(c);
    }
    FjernRaekkerEfterIndfrielse();
    UdlignSidsteTermin();
    SkrivBetaltIndfrielse(*this);
    return std::all_of(m_arrTerminer.begin(), m_arrTerminer.end(), forloebsdel::ErAfviklingEndelig);
}

void CSer::TilpasSerieTilHaendelser()
{
    SkrivInformation(*this);
    for (int c : Skift(*this)) {
        if (ErIndfriet(*this, c)) break;
        const double D = c == 0 ? m_dBeloeb : m_arrTerminer[c - 1].m_dRestgaeld;
        const double T = Afrund(D / static_cast<double>(m_arrTerminer.size() - c));
        for (size_t i = static_cast<size_t>(c); i < m_arrTerminer.size(); ++i)
            m_arrTerminer[i].m_dAfdrag = T + haendelser::EkstraAfdrag(*this, m_arrTerminer[i]);
        GenberegnSerie(c);
    }
    FjernRaekkerEfterIndfrielse();
    UdlignSidsteTermin();
    SkrivBetaltIndfrielse(*this);
}
