#pragma once
// The annuity loan: equal payments per term.

#include "model/beregning.h"

class CAnn : public CBeregning {
public:
    std::string m_strKreditor;
    std::string m_strDebitor;
    double m_dBidragPromille = 0;   // contribution per mille of the remaining debt, per term
    int m_nRegnskabsAar = 0;        // accounting-year start index 0..11
    double m_dKurstab = 0;          // price loss plus costs

    // --- contributions and payout ---
    double BidragForPeriode(CDato a, CDato b, double dGaeld) const;
    void BeregnBidrag();
    // The amount that settles the loan on dt, or UDENFOR_LOEBETID.
    double BeloebPaaDato(CDato dt);
};
