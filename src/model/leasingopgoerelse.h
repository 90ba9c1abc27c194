#pragma once
// The lessee's statement of a lease, year by year: the costs in the
// accounts (depreciation and interest), their difference from the payments,
// the leased asset and the liability at each year's end, and the deferred
// tax on their difference. Asset and liability both start at the leasing
// amount (amount + down payment); the asset falls by the depreciation, the
// liability by the part of each payment that is not interest. The deferred
// tax is the difference at the tax rate; its regulation is last year's tax
// less this year's, so the regulations add up to minus the last year's tax.

#include <vector>

#include "model/regnskabsaar.h"

class CLeasing;

// Percent: today's Danish corporate tax rate, the statement's rate unless
// the user sets another.
constexpr double STANDARD_SKATTESATS = 22;

// One year of the statement. Amounts unrounded.
struct CLeasingOpgoerelsesAar {
    CDato m_dtFra;
    CDato m_dtTil;
    double m_dYdelse = 0;           // the first year also holds the down payment
    double m_dAfskrivning = 0;
    double m_dRente = 0;
    double m_dOmkostninger = 0;     // depreciation + interest
    double m_dForskel = 0;          // payment − costs
    double m_dAktiv = 0;            // the leased asset at the year's end
    double m_dGaeld = 0;            // the liability at the year's end
    double m_dGrundlag = 0;         // asset − liability: the deferred tax's base
    double m_dSkat = 0;             // the deferred tax at the rate
    double m_dRegulering = 0;       // last year's deferred tax less this year's
};

// The statement of the years arrAar (from FordelLeasingPaaRegnskabsAar) at
// dSkattesats percent.
std::vector<CLeasingOpgoerelsesAar> LeasingOpgoerelsesAar(const CLeasing& leasing, const CLeasingAarArray& arrAar,
                                                          double dSkattesats);
