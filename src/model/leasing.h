#pragma once
// The leasing contract: an annuity that ends in a residual value.

#include "model/beregning.h"

class CLeasing : public CBeregning {
public:
    CLeasing() { m_nTermin = 1; }

    int m_nAfskrivningMaaneder = 0;
    std::string m_strLessor;
    std::string m_strLessee;
    std::string m_strFabrikat;
    int m_nRegnskabsAar = 0;
    double m_dUdbetaling = 0;       // down payment; the lease amount is m_dBeloeb + m_dUdbetaling
    double m_dAktivTilSlut = 0;     // value of the leased asset at the end

    // The amount that settles the lease on dt (no contribution), or UDENFOR_LOEBETID.
    double BeloebPaaDato(CDato dt);
};
