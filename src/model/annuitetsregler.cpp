/*
 * Recalculates an annuity loan from the first row ending on or after dtFra, either levelling the
 * later payments or re-fitting the length, then the contributions.
 */
#include "model/annuitetsregler.h"

int GenberegnAnnuitetFraDato(CAnn& model, CDato dtFra, const FremoverSpoergsmaal& fremover)
{
    const std::vector<CTermin>& arr = model.m_arrTerminer;
    if (arr.empty() || arr.front().m_dtFra > dtFra) return -1;
    int b = 0;
    while (b < static_cast<int>(arr.size()) && arr[b].m_dtTil < dtFra) ++b;
    if (b == static_cast<int>(arr.size())) return -1;

    // Without a fremover the payments are levelled; TilpasForloeb runs only when fremover answers
    // false, and if it fails the payments are levelled instead.
    if (!fremover || fremover() || !model.TilpasForloeb(b)) {
        model.GenberegnFra(b);
        model.LigeYdelser(b + 1);
    }
    model.GenberegnFra(b);
    model.BeregnBidrag();
    return b;
}
