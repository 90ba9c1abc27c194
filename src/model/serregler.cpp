/*
 * Finds the first row starting on or after dtFra, then recalculates the serial schedule from that
 * row and its contributions.
 */
#include "model/serregler.h"

bool GenberegnSerieFraDato(CSer& model, CDato dtFra)
{
    const std::vector<CTermin>& arr = model.m_arrTerminer;
    if (arr.empty() || arr.front().m_dtFra > dtFra) return false;
    int b = 0;
    while (b < static_cast<int>(arr.size()) && arr[b].m_dtFra < dtFra) ++b;
    if (b == static_cast<int>(arr.size())) return false;
    model.GenberegnSerie(b);
    model.BeregnBidrag();
    return true;
}
