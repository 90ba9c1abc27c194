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

    // --- the annuity calculation ("&Beregn låneforløb") ---
    // Solves the one missing key value of amount, term count, rate and
    // payment and rebuilds the schedule. On any outcome but beregnet the
    // model is as it was before, except loebetidUbestemt, which sets the
    // term count to 0.
    Udfald BeregnAnnuitet();
    // The rate when the first term does not start on the start date.
    // beregnet, or ikkeFundet / ugyldigtResultat with the model half-way
    // (BeregnAnnuitet restores it).
    Udfald BeregnSkaevRente();
};

// The message and caption the form shows for an outcome; both empty for
// Udfald::beregnet.
struct CUdfaldsbesked {
    const char* m_strTekst;
    const char* m_strOverskrift;
};
CUdfaldsbesked BeskedForUdfald(Udfald udfald);
