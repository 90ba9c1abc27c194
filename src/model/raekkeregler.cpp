#include "model/raekkeregler.h"

#include <cmath>

namespace {

// What differs between the kinds: the amount a row edit carries to later
// rows (the payment, or a serial loan's principal) and the schedule
// operations that act on it.
struct SArt {
    double CTermin::*m_pVaerdi;
    std::function<void(int)> m_genberegn;
    std::function<bool(int)> m_tilpas;
    std::function<void(int)> m_lige;
    std::function<void()> m_bidrag;     // empty for leasing, which has no contributions
};

SArt Annuitet(CAnn& m)
{
    return {&CTermin::m_dYdelse, [&m](int k) { m.GenberegnFra(k); }, [&m](int k) { return m.TilpasForloeb(k); },
            [&m](int k) { m.LigeYdelser(k); }, [&m] { m.BeregnBidrag(); }};
}

SArt Serie(CSer& m)
{
    return {&CTermin::m_dAfdrag, [&m](int k) { m.GenberegnSerie(k); }, [&m](int k) { return m.TilpasSerie(k); },
            [&m](int k) { m.LigeAfdrag(k); }, [&m] { m.BeregnBidrag(); }};
}

SArt Leasing(CLeasing& m)
{
    return {&CTermin::m_dYdelse, [&m](int k) { m.GenberegnFra(k); }, [&m](int k) { return m.TilpasForloeb(k); },
            [&m](int k) { m.LigeYdelser(k); }, {}};
}

void GivSenereRaekker(CBeregning& m, int k, const SArt& art)
{
    const double dVaerdi = m.m_arrTerminer[k].*art.m_pVaerdi;
    for (int i = k + 1; i < static_cast<int>(m.m_arrTerminer.size()); ++i) m.m_arrTerminer[i].*art.m_pVaerdi = dVaerdi;
}

// The edited row k leads; the rest follows it.
bool Foelg(CBeregning& m, int k, bool bSamme, double dFoer, const FremoverSpoergsmaal& fremover, const SArt& art)
{
    if (bSamme) {
        GivSenereRaekker(m, k, art);
        art.m_tilpas(k);
        GivSenereRaekker(m, k, art);
        art.m_genberegn(k);
    } else if (std::fabs(m.m_arrTerminer[k].*art.m_pVaerdi - dFoer) > 0.01) {
        if (!fremover || fremover()) {
            art.m_genberegn(k);
            art.m_lige(k + 1);
            art.m_genberegn(k);
            art.m_tilpas(k);
        } else {
            // A re-fit that fails (the debt stops falling) leaves the rows as
            // recomputed from k, which the recalculation repeats.
            art.m_tilpas(k);
            art.m_genberegn(k);
        }
    } else {
        return false;
    }
    if (art.m_bidrag) art.m_bidrag();
    return true;
}

void EnsFra(int k, const SArt& art)
{
    art.m_lige(k);
    art.m_genberegn(k);
    if (art.m_bidrag) art.m_bidrag();
}

} // namespace

bool FoelgRaekkeAnnuitet(CAnn& model, int k, bool bSamme, double dFoer, const FremoverSpoergsmaal& fremover)
{
    return Foelg(model, k, bSamme, dFoer, fremover, Annuitet(model));
}

bool FoelgRaekkeSerie(CSer& model, int k, bool bSamme, double dFoer, const FremoverSpoergsmaal& fremover)
{
    return Foelg(model, k, bSamme, dFoer, fremover, Serie(model));
}

bool FoelgRaekkeLeasing(CLeasing& model, int k, bool bSamme, double dFoer, const FremoverSpoergsmaal& fremover)
{
    return Foelg(model, k, bSamme, dFoer, fremover, Leasing(model));
}

bool SidsteLeasingraekkeRammer(CLeasing& model, int k)
{
    if (k != static_cast<int>(model.m_arrTerminer.size()) - 1) return false;
    model.GenberegnFra(k);
    return model.m_arrTerminer.back().m_dRestgaeld < model.m_dRestvaerdi + 1;
}

void EnsYdelserFraAnnuitet(CAnn& model, int k)
{
    EnsFra(k, Annuitet(model));
}

void EnsAfdragFraSerie(CSer& model, int k)
{
    EnsFra(k, Serie(model));
}

void EnsYdelserFraLeasing(CLeasing& model, int k)
{
    EnsFra(k, Leasing(model));
}
