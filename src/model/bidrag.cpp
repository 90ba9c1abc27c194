// Contributions of loans and the amount that settles a loan or a lease on a
// given day.

#include "model/ann.h"
#include "model/leasing.h"

namespace {

// The row that holds dt (the last of several), or −1 when dt lies outside
// the schedule. The last row's own last day counts as outside: the contract
// is settled by its last term then.
int RaekkeForDato(const CBeregning& m, CDato dt)
{
    const std::vector<CTermin>& arr = m.m_arrTerminer;
    if (arr.empty() || dt < m.m_dtStart || dt >= arr.back().m_dtTil) return -1;
    for (int k = static_cast<int>(arr.size()) - 1; k >= 0; --k) {
        if (arr[k].m_dtFra <= dt && dt <= arr[k].m_dtTil) return k;
    }
    return -1;
}

// The starting rate, replaced by every change dated on or before dt in list
// order; of changes on one day the last in the list wins.
double RentesatsPaaDato(const CBeregning& m, CDato dt)
{
    double dSats = m.m_dRentesats;
    for (const CRente& r : m.m_arrRenter) {
        if (r.m_dtGyldigFra <= dt) dSats = r.m_dRentesats;
    }
    return dSats;
}

double GaeldFoer(const CBeregning& m, int k)
{
    return k == 0 ? m.m_dBeloeb : m.m_arrTerminer[k - 1].m_dRestgaeld;
}

// The pieces of a payout: the debt it starts from and the interest and
// contribution span of the part of row k that matters. Prepaid terms have
// paid interest for the whole row in advance, so the part not yet run (dt to
// the row's end) comes off the debt after the row; in arrears the interest
// since the row began is added to the debt before it.
struct CUdbetaling {
    double dGaeld = 0;
    CDato dtFra, dtTil;
    double dRente = 0;
};

CUdbetaling Udbetaling(CBeregning& m, int k, CDato dt)
{
    const CTermin& t = m.m_arrTerminer[k];
    CUdbetaling u;
    if (m.m_bForud) {
        u.dGaeld = t.m_dRestgaeld;
        u.dtFra = dt;
        u.dtTil = t.m_dtTil;
        m.SaetTerminsrente(RentesatsPaaDato(m, dt));
    } else {
        u.dGaeld = GaeldFoer(m, k);
        u.dtFra = t.m_dtFra;
        u.dtTil = dt;
        m.SaetTerminsrente(RentesatsPaaDato(m, t.m_dtFra));
    }
    u.dRente = m.RenteForPeriode(u.dtFra, u.dtTil, u.dGaeld, m.m_dTerminsrente);
    // The amount at a date counts every extra repayment made by that date:
    // in arrears one made since the row began is off the debt, and earns no
    // interest from its day; prepaid, the row's debt already has it off, so
    // one not made yet is still owed.
    if (!t.m_bSkaev) {
        for (const CHaendelse& h : m.m_arrHaendelser) {
            if (h.m_nType != HAENDELSE_EKSTRA_AFDRAG || h.m_dtFra < t.m_dtFra || t.m_dtTil < h.m_dtFra) continue;
            if (!m.m_bForud && h.m_dtFra <= dt) {
                u.dGaeld -= h.m_dBeloeb;
                u.dRente -= m.RenteForPeriode(h.m_dtFra, dt, h.m_dBeloeb, m.m_dTerminsrente);
            } else if (m.m_bForud && dt < h.m_dtFra) {
                u.dGaeld += h.m_dBeloeb;
            }
        }
        // A repayment beyond the debt settled it.
        if (u.dGaeld < 0) u.dGaeld = 0;
        if (u.dRente < 0) u.dRente = 0;
    }
    return u;
}

} // namespace

double CAnn::BidragForPeriode(CDato a, CDato b, double dGaeld) const
{
    // Per mille per term: the span is counted in terms of the term frequency.
    const Opdeling o = OpdelPeriode(a, b);
    return (o.n + o.f1 + o.f2) * m_dBidragPromille * dGaeld * 0.001;
}

void CAnn::BeregnBidrag()
{
    for (size_t i = 0; i < m_arrTerminer.size(); ++i) {
        CTermin& t = m_arrTerminer[i];
        if (m_dBidragPromille == 0) {
            t.m_dBidrag = 0;
        } else {
            // Prepaid contribution is charged on the debt after the row's
            // principal, like prepaid interest; in arrears on the debt before.
            const double dGaeld = m_bForud ? t.m_dRestgaeld : GaeldFoer(*this, static_cast<int>(i));
            t.m_dBidrag = BidragForPeriode(t.m_dtFra, t.m_dtTil, dGaeld);
        }
    }
}

std::optional<double> CAnn::BeloebPaaDato(CDato dt)
{
    const int k = RaekkeForDato(*this, dt);
    if (k < 0) return std::nullopt;
    const CUdbetaling u = Udbetaling(*this, k, dt);
    const double dBidrag = BidragForPeriode(u.dtFra, u.dtTil, u.dGaeld);
    if (m_bForud) return u.dGaeld - (dBidrag + u.dRente);
    return dBidrag + u.dRente + u.dGaeld;
}

std::optional<double> CLeasing::BeloebPaaDato(CDato dt)
{
    const int k = RaekkeForDato(*this, dt);
    if (k < 0) return std::nullopt;
    const CUdbetaling u = Udbetaling(*this, k, dt);
    if (m_bForud) return u.dGaeld - u.dRente;
    return u.dRente + u.dGaeld;
}
