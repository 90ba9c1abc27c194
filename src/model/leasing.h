#pragma once
// The leasing contract: an annuity that ends in a residual value.

#include <functional>
#include <optional>
#include <string>

#include "model/ann.h"          // CUdfaldsbesked
#include "model/beregning.h"

// The first-payment question of the rate search ("Første ydelse"): given the
// regular payment P and a proposed first payment D, returns the first
// payment F; P when the user does not confirm.
using FoersteYdelseSpoergsmaal = std::function<double(double dYdelse, double dForslag)>;
// A yes/no question with its caption; true for Yes.
using JaNejSpoergsmaal = std::function<bool(const std::string& strTekst, const std::string& strOverskrift)>;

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

    // The amount that settles the lease on dt (no contribution); none when dt
    // lies outside the schedule, as for CAnn::BeloebPaaDato.
    std::optional<double> BeloebPaaDato(CDato dt);

    // --- input rules; each returns true when a stored value changed (the
    // form marks the document modified from that). Invariants: no down
    // payment while prepaid; depreciation months ≥ 0. ---
    double Leasingbeloeb() const { return m_dBeloeb + m_dUdbetaling; }
    bool SaetLeasingbeloeb(double dLeasingbeloeb);
    // dLeasingbeloeb is what the amount field shows at that moment: the
    // leasing amount stays, the financed amount changes.
    bool SaetUdbetaling(double dUdbetaling, double dLeasingbeloeb);
    bool VaelgForudbetalt();
    // The form then stores its down-payment field with SaetUdbetaling.
    bool VaelgBagudbetalt();
    // An asset value at end equal to the old residual value follows it.
    bool SaetRestvaerdi(double dRestvaerdi);
    bool SaetAktivTilSlut(double dAktivTilSlut);
    bool SaetAfskrivningMaaneder(int nMaaneder);
    bool SaetRegnskabsAar(int nIndeks);     // 0..11; anything else is refused
    bool SaetLessor(const std::string& str);
    bool SaetLessee(const std::string& str);
    bool SaetFabrikat(const std::string& str);

    // --- the calculation ("&Beregn leasingforløb") ---
    // Solves the one missing value of amount, term count, rate and payment
    // and builds the schedule. Any outcome but beregnet leaves the model
    // exactly as it was, except loebetidUbestemt, which sets the term count
    // to 0. spoergsmaal may be empty (the question counts as not confirmed).
    // pLoest as for BeregnAnnuitet.
    Udfald BeregnLeasing(const FoersteYdelseSpoergsmaal& spoergsmaal, unsigned* pLoest = nullptr);
    // The rate, with the first payment of row 0 asked for: beregnet,
    // kanIkkeAfdrages, ikkeFundet or ugyldigtResultat (model as it was).
    Udfald BeregnLeasingRente(const FoersteYdelseSpoergsmaal& spoergsmaal);
    // The annuity schedule, its payments from row 1 on fitted to the
    // residual value when the first term is irregular. false when the
    // schedule cannot be built or fitted within the bounds.
    bool DanLeasingforloeb();
    // After row k was changed: when the last row misses the residual value
    // by more than 1 and bTilladSpoergsmaal, asks whether the payments after
    // row k shall be fitted to it. Returns true when the rows changed.
    bool KontrollerRestvaerdi(int k, bool bTilladSpoergsmaal, const JaNejSpoergsmaal& spoergsmaal);
    // The message the form shows for an outcome of BeregnLeasing.
    static CUdfaldsbesked Besked(Udfald u);
};
