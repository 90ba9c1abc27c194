#pragma once
// Row helpers that the fixed-payment schedule (forloeb.cpp) and the serial
// schedule (ser.cpp) share: both build the same row dates and the same
// irregular first row. Internal to the model.

#include <cmath>
#include <vector>

#include "core/dato.h"
#include "model/beregning.h"
#include "model/termin.h"

namespace forloebsdel {

// The information text of the irregular first row.
inline constexpr char INFORMATION_SKAEV[] = "startomkostninger + renter og afdrag frem til første termin";

// 1 when row 0 is the irregular first row, else 0.
int AntalSkaeve(const std::vector<CTermin>& arr);

// A regular row starts the day after the previous row ends (without one, on
// the first-term date) and ends one term after the previous end, so rows
// that end on a month's last day keep ending on a month's last day. false
// when a date is invalid or the end falls past the year 9999.
bool SaetDatoer(CTermin& t, const CTermin* pForrige, CDato dtFoersteTermin, int nMaaneder);

// The fee of regular row j (0-based among the regular rows): the fee per
// term, and without an irregular row the first regular row carries the
// start fee too.
double GebyrForRaekke(const CBeregning& m, int j, bool bSkaev);

// Payment, principal, interest and remaining debt are finite: what the
// fixed-payment schedule computes.
inline bool ErAfviklingEndelig(const CTermin& t)
{
    return std::isfinite(t.m_dYdelse) && std::isfinite(t.m_dAfdrag) && std::isfinite(t.m_dRente)
           && std::isfinite(t.m_dRestgaeld);
}
// ErAfviklingEndelig and a finite contribution and fee too: the serial
// schedule also refuses a fee that overflows.
bool ErAlleBeloebEndelige(const CTermin& t);

} // namespace forloebsdel
