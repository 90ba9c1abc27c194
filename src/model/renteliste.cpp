/*
 * Inserts a rate change in date order and picks the date a moved change recalculates from,
 * ignoring a date outside the schedule's span.
 */
#include "model/renteliste.h"

#include <algorithm>

int IndsaetRente(std::vector<CRente>& arr, const CRente& r)
{
    // With no change dated on or after r, it goes at the end.
    auto it = std::find_if(arr.begin(), arr.end(), [&](const CRente& x) { return x.m_dtGyldigFra >= r.m_dtGyldigFra; });
    const int n = static_cast<int>(it - arr.begin());
    arr.insert(it, r);
    return n;
}

CDato GenberegnFraFlytning(const CBeregning& model, CDato o, CDato d)
{
    const CDato s = model.m_dtStart;
    if (o < s) return d;
    if (d < s) return o;
    if (!model.m_arrTerminer.empty()) {
        const CDato e = model.m_arrTerminer.back().m_dtTil;
        if (e < o) return d;
        if (e < d) return o;
    }
    return o < d ? o : d;
}
