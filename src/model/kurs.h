#pragma once
// A mortgage-credit loan is funded by bonds: the borrower asks for an amount
// in cash (the proceeds, "provenu"), and the loan's principal is what the
// bonds must raise at their price ("kurs") less the price cut
// ("kursskæring", points off the price) and the brokerage ("kurtage", a
// percentage of the bonds' value), with the fixed costs (establishment fee,
// registration duty) paid out of it:
//     proceeds = principal × (kurs − kursskæring)/100 × (1 − kurtage/100) − fixed costs.
// The principal is a whole number of kroner: the smallest one whose proceeds
// (rounded to øre, as they are paid out) reach the proceeds asked for. What
// the borrower does not receive of the principal is the loan's "Kurstab +
// omkostninger", so the ÅOP counts it. Leases have none of this.

#include <optional>

#include "model/afvisning.h"
#include "model/beregning.h"

class CAnn;
class CSer;

// The price data of one loan; every field 0 means the loan has none.
struct CKurs {
    double m_dKurs = 0;             // price in percent of par (98,50); 0: no price given
    double m_dKursskaering = 0;     // points off the price
    double m_dKurtage = 0;          // brokerage in percent of the bonds' value
    double m_dEtableringsgebyr = 0; // fixed costs paid out of the principal
    double m_dTinglysning = 0;
    double m_dProvenu = 0;          // the proceeds asked for; 0: the principal gives them

    bool ErAngivet() const
    {
        return m_dKurs != 0 || m_dKursskaering != 0 || m_dKurtage != 0 || m_dEtableringsgebyr != 0
            || m_dTinglysning != 0 || m_dProvenu != 0;
    }
    double FasteOmkostninger() const { return m_dEtableringsgebyr + m_dTinglysning; }

    friend bool operator==(const CKurs&, const CKurs&) = default;
};

// The highest price a bond can sensibly be traded at.
constexpr double MAKS_KURS = 200;

// What one krone of principal raises: (kurs − kursskæring)/100 × (1 − kurtage/100).
double KursFaktor(const CKurs& k);

// The proceeds of a principal, rounded to øre: what the borrower receives.
double ProvenuForHovedstol(const CKurs& k, double dHovedstol);

// The principal that would give exactly dProvenu, not rounded; none when the
// price data raise nothing (a factor of 0 or less) or the result is not finite.
std::optional<double> UafrundetHovedstol(const CKurs& k, double dProvenu);

// The smallest whole number of kroner whose proceeds reach dProvenu; none as
// for UafrundetHovedstol.
std::optional<double> HovedstolForProvenu(const CKurs& k, double dProvenu);

// Why the loan's price data cannot be used: a price of 0 or less (when any
// price field is given) or above MAKS_KURS, a negative cut, brokerage or
// cost, a cut of the whole price or more, a brokerage of 100 % or more,
// fixed costs that take the whole proceeds asked for, or a principal whose
// proceeds would be nothing. Each message names the field; nullopt when the
// loan has no price data or they may stand.
std::optional<SAfvisning> AfvisKurs(const CAnn& m);

// --- the contribution as a yearly rate ---
// The per-term contribution in per mille of the debt and the yearly rate in
// percent that it is for terms of the code nTermin (1 month .. 4 year):
// 0,74 % a year on quarterly terms is 1,85 per mille a term.
double BidragssatsAar(double dPromillePrTermin, int nTermin);
double BidragPromilleForSats(double dSatsAar, int nTermin);

// --- the calculation with price data ---
// The kind's calculation ("&Beregn låneforløb") with the price data: when
// proceeds are asked for, the principal is set from them first (and reported
// as solved, LOEST_BELOEB); after a calculation the loan's "Kurstab +
// omkostninger" is the principal less its proceeds. Without price data it is
// the kind's calculation alone. On any outcome but beregnet the principal is
// as it was and the rest as the kind's calculation leaves it; price data that
// AfvisKurs refuses give ugyldigtResultat, changing nothing.
Udfald BeregnMedKurs(CAnn& m, unsigned* pLoest = nullptr);
Udfald BeregnMedKurs(CSer& m, unsigned* pLoest = nullptr);
