#pragma once
// ÅOP ("årlige omkostninger i procent"), the figure a Danish lender must
// state for a consumer loan: the yearly rate X at which the present value of
// what the borrower receives equals the present value of everything the
// borrower pays,
//     Σ received × (1 + X)^−t = Σ paid × (1 + X)^−t,   t in years from the start,
// with the total amount repayable and the total cost of credit beside it.
// Derived from a calculated schedule; never stored in the document.

#include <optional>
#include <string>
#include <vector>

#include "core/dato.h"

class CAnn;
class CBeregning;
class CLeasing;
class CSer;

// Consumer loans may not cost more than this, in percent a year.
constexpr double AOP_LOFT_FORBRUGSLAAN_PROCENT = 35;

// The ÅOP figures of one loan.
struct CAop {
    // false for a lease: its residual value is not a repayment, so it has
    // no ÅOP and no totals; nothing below is set.
    bool m_bGaelder = true;
    // The yearly rate as a fraction (0.0617 for 6,17 %), unrounded; none
    // when it cannot be determined (no schedule, nothing received, payments
    // that do not repay the net amount or leave debt, a rate past the
    // search's bound, a value that is not a finite number).
    std::optional<double> m_dAop;
    // The totals; none when there is no schedule or an amount in it is not
    // a finite number.
    std::optional<double> m_dSamletTilbagebetaling;    // every payment, fee and contribution
    std::optional<double> m_dKreditomkostninger;       // that less the net amount received
};

// The annuity loan, with its price loss and costs (CAnn::m_dKurstab).
CAop BeregnAop(const CAnn& m);
// The serial loan, with its own price loss and costs (CSer::m_dKurstab, not
// the one it inherits).
CAop BeregnAop(const CSer& m);
// A lease: m_bGaelder false.
CAop BeregnAop(const CLeasing& m);

// "6,2 %": one decimal, Danish separators; "kan ikke bestemmes" without a rate.
std::string AopTekst(const CAop& aop);
// True only for a determined ÅOP whose shown figure is above the
// consumer-loan ceiling.
bool ErOverLoftet(const CAop& aop);

// --- the pieces, open for tests ---

// One amount the borrower pays (positive) or receives (negative), t years
// after the start.
struct CPengestroem {
    double m_dTid = 0;
    double m_dBeloeb = 0;
};

// Years from dtStart to dt, the way the consumer-credit rules count them:
// whole months counted back from dt towards dtStart are 1/12 year each
// (equal months), the days left over 1/365 each. A month end counts back to
// a month end (30 April − 2 months = 28 or 29 February), as adding months
// keeps month ends. Negative when dt is before dtStart; none when a date is
// not a valid whole day.
std::optional<double> AarMellem(CDato dtStart, CDato dt);

// The borrower's cash flows: the amount less dKurstab received on the start
// date, then each row's payment + fee + contribution (the start fee is in a
// row's fee), paid on the row's first day when prepaid and on the day after
// its last day in arrears. false when a row's date cannot be counted.
bool DanPengestroemme(const CBeregning& m, double dKurstab, std::vector<CPengestroem>& arr);

// Σ amount × (1 + X)^−t; falls as X rises while every payment lies on or
// after the start. X > −1.
double Nutidsvaerdi(const std::vector<CPengestroem>& arr, double dX);
