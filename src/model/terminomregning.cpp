#include "model/terminomregning.h"

namespace {

// The interest of row k on dBeloeb over the row's span: the irregular row
// earns calendar fractions of a term at the starting rate, a regular row one
// term's interest along the rate timeline.
double Rente(CBeregning& m, int k, double dBeloeb)
{
    const CTermin& t = m.m_arrTerminer[k];
    if (t.m_bSkaev) {
        m.SaetTerminsrente(m.m_dRentesats);
        return m.RenteForPeriode(t.m_dtFra, t.m_dtTil, dBeloeb, m.m_dTerminsrente);
    }
    return m.RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, dBeloeb);
}

// In arrears the interest runs on the debt before the row; for the irregular
// row that is the amount itself.
double GaeldIBagud(const CBeregning& m, int k)
{
    return m.m_arrTerminer[k].m_bSkaev ? m.m_dBeloeb : GaeldFoerRaekke(m, k);
}

} // namespace

double GaeldFoerRaekke(const CBeregning& m, int k)
{
    const CTermin& t = m.m_arrTerminer[k];
    return t.m_dRestgaeld + t.m_dAfdrag;
}

double YdelseForAfdrag(CBeregning& m, int k, double dAfdrag)
{
    if (m.m_bForud) return dAfdrag + Rente(m, k, GaeldFoerRaekke(m, k) - dAfdrag);
    return dAfdrag + Rente(m, k, GaeldIBagud(m, k));
}

double AfdragForYdelse(CBeregning& m, int k, double dYdelse)
{
    if (!m.m_bForud) return dYdelse - Rente(m, k, GaeldIBagud(m, k));
    // Prepaid: the debt E after the row earns the row's interest f·E, so
    // B − Y + f·E = E gives E = (Y − B) / (f − 1).
    const double f = Rente(m, k, 100000) * 0.00001;
    const double E = (dYdelse - GaeldFoerRaekke(m, k)) / (f - 1);
    return dYdelse - Rente(m, k, E);
}
