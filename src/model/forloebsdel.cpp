/*
 * Builds the rows shared by both schedules: each regular row's dates chained from the previous
 * row's end, the count of irregular first rows, the fee per row, and a finiteness check that also
 * covers contribution and fee.
 */
#include "model/forloebsdel.h"

#include <cmath>

namespace forloebsdel {

int AntalSkaeve(const std::vector<CTermin>& arr)
{
    return !arr.empty() && arr.front().m_bSkaev ? 1 : 0;
}

bool SaetDatoer(CTermin& t, const CTermin* pForrige, CDato dtFoersteTermin, int nMaaneder)
{
    CDato dtTil;
    if (pForrige) {
        t.m_dtFra = pForrige->m_dtTil + 1;
        dtTil = pForrige->m_dtTil;
    } else {
        t.m_dtFra = dtFoersteTermin;
        // Counting from the day before the first-term date makes the first row end one term later,
        // the same way each later row ends one term after the previous end.
        dtTil = dtFoersteTermin - 1;
    }
    LaegMaanederTil(dtTil, nMaaneder);
    t.m_dtTil = dtTil;
    return t.m_dtFra.ErGyldig() && t.m_dtTil.ErGyldig();
}

double GebyrForRaekke(const CBeregning& m, int j, bool bSkaev)
{
    return (j == 0 && !bSkaev) ? m.m_dStartgebyr + m.m_dGebyr : m.m_dGebyr;
}

bool ErAlleBeloebEndelige(const CTermin& t)
{
    return ErAfviklingEndelig(t) && std::isfinite(t.m_dBidrag) && std::isfinite(t.m_dGebyr);
}

} // namespace forloebsdel
