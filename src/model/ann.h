#pragma once
// The annuity loan: equal payments per term.

#include <optional>

#include "model/beregning.h"
#include "model/kurs.h"

// The key values a calculation solves, as bits: a calculation reports each
// member it wrote, so the form writes exactly those back into their fields.
enum Loest : unsigned {
    LOEST_INTET = 0,
    LOEST_YDELSE = 1,
    LOEST_BELOEB = 2,
    LOEST_ANTAL_TERMINER = 4,
    LOEST_RENTESATS = 8,
    LOEST_TERMINSAFDRAG = 16,
};

// What follows a rate change that falls inside the schedule: the payment
// from the change on is set anew so that the loan still ends on its last
// term ("Ydelserne fremover"), or the payment stays and the length follows
// ("Lånets løbetid"). Not chosen: a solved payment gets the first, a given
// payment neither (its schedule shows what it repays).
enum Renteaendring : int {
    RENTEAENDRING_IKKE_VALGT = 0,
    RENTEAENDRING_YDELSE = 1,
    RENTEAENDRING_LOEBETID = 2,
};

class CAnn : public CBeregning {
public:
    std::string m_strKreditor;
    std::string m_strDebitor;
    double m_dBidragPromille = 0;   // contribution per mille of the remaining debt, per term
    int m_nRegnskabsAar = 0;        // accounting-year start index 0..11
    double m_dKurstab = 0;          // price loss plus costs
    // Bond price, costs and proceeds; the serial kind uses this one too.
    // BeregnMedKurs sets the price loss above from it.
    CKurs m_kurs;
    // The follow-up of a rate change, kept with the document; a calculation
    // that applies the default for a solved payment records it here, so the
    // next calculation of the same document gives the same schedule.
    int m_nRenteaendring = RENTEAENDRING_IKKE_VALGT;

    // --- contributions and payout ---
    double BidragForPeriode(CDato a, CDato b, double dGaeld) const;
    void BeregnBidrag();
    // The amount that settles the loan on dt; none when dt lies outside the
    // schedule (before its first row's first day or on or after its last
    // row's last day).
    std::optional<double> BeloebPaaDato(CDato dt);

    // --- the annuity calculation ("&Beregn låneforløb") ---
    // Solves the one missing key value of amount, term count, rate and
    // payment and rebuilds the schedule. On any outcome but beregnet the
    // model is as it was before, except loebetidUbestemt, which sets the
    // term count to 0. pLoest, when given, receives the LOEST_ bits of the
    // members solved (LOEST_INTET unless beregnet).
    Udfald BeregnAnnuitet(unsigned* pLoest = nullptr);
    // The rate when the first term does not start on the start date.
    // beregnet, or ikkeFundet / ugyldigtResultat with the model half-way
    // (BeregnAnnuitet restores it).
    Udfald BeregnSkaevRente();

    // Applies the follow-up of every rate change dated after the schedule's
    // first day, in date order, each as the form does when the change is
    // entered: the later changes are not known yet when a payment is set.
    // Nothing without such a change or with events (their own re-levelling
    // sets the payments then). bLoestYdelse: the payment was solved, so a
    // follow-up not chosen is "Ydelserne fremover" (and is recorded).
    void FoelgRenteaendringer(bool bLoestYdelse);

private:
    Udfald BeregnOgLoes(unsigned& nLoest);
};

// The message and caption the form shows for an outcome; both empty for
// Udfald::beregnet.
struct CUdfaldsbesked {
    const char* m_strTekst;
    const char* m_strOverskrift;
};
CUdfaldsbesked BeskedForUdfald(Udfald udfald);
