#include "model/leasingregler.h"

int GenberegnLeasingFraDato(CLeasing& model, CDato dtFra, const FremoverSpoergsmaal& fremover,
                            const JaNejSpoergsmaal& jaNej)
{
    const std::vector<CTermin>& arr = model.m_arrTerminer;
    if (arr.empty() || arr.front().m_dtFra > dtFra) return -1;
    int b = 0;
    while (b < static_cast<int>(arr.size()) && arr[b].m_dtTil < dtFra) ++b;
    if (b == static_cast<int>(arr.size())) return -1;

    if (!fremover || fremover()) {
        model.GenberegnFra(b);
        model.LigeYdelser(b + 1);
        model.GenberegnFra(b);
        model.TilpasForloeb(b);
    } else if (model.TilpasForloeb(b)) {
        model.GenberegnFra(b);
    } else {
        // The debt does not fall at the old payments: level the payments
        // from row b itself so that the lease can end at all.
        model.GenberegnFra(b);
        model.LigeYdelser(b);
        model.GenberegnFra(b);
        model.TilpasForloeb(b);
    }
    model.KontrollerRestvaerdi(b, true, jaNej);
    return b;
}
