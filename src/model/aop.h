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
    // The totals; none when there is no schedule, when it leaves debt of a
    // krone or more after its last row, or when an amount in it is not a
    // finite number.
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

// The time from the drawdown to a cash flow as the consumer-credit rules
// count it: whole months counted back from the flow's day towards the
// drawdown, 1/12 year each, and the days left over, each 1/365 or 1/366 of
// a year: 366 when the complete year counted back from the last of those
// days to the same day of the year before holds a 29 February.
struct CAarsbroek {
    bool m_bFoer = false;    // the flow lies before the drawdown: the time is negative
    int m_nMaaneder = 0;
    int m_nDage = 0;
    int m_nAarsdage = 365;   // 365 or 366

    double Aar() const;
    // "m/12 + d/365" (or 366), "m/12" without days, "d/365" without months,
    // "0" on the drawdown day; a leading "-" before the drawdown.
    std::string Tekst() const;
};

// A month end counts back to a month end (30 April − 2 months = 28 or 29
// February), as adding months keeps month ends. None when a date is not a
// valid whole day.
std::optional<CAarsbroek> AarsbroekMellem(CDato dtStart, CDato dt);
// The same in years; negative when dt is before dtStart.
std::optional<double> AarMellem(CDato dtStart, CDato dt);

// The borrower's cash flows: the amount less dKurstab received on the start
// date, then each row's payment + fee + contribution (the start fee is in a
// row's fee), paid on the row's first day when prepaid and on the day after
// its last day in arrears. false when a row's date cannot be counted.
bool DanPengestroemme(const CBeregning& m, double dKurstab, std::vector<CPengestroem>& arr);

// Σ amount × (1 + X)^−t; falls as X rises while every payment lies on or
// after the start. X > −1.
double Nutidsvaerdi(const std::vector<CPengestroem>& arr, double dX);

// --- the proof: every flow the ÅOP uses, for a person to check by hand ---

// One flow of the proof with what it consists of. The borrower receives the
// loan less its price loss and costs on the start date, and pays each row's
// payment, fee (the start fee apart) and contribution on the row's day.
struct CAopPost {
    CDato m_dtDato;
    bool m_bModtaget = false;       // received (the drawdown) or paid
    double m_dBeloeb = 0;           // what changes hands, positive
    double m_dLaan = 0;             // received: the loan's amount
    double m_dKurstab = 0;          // received: less price loss and costs
    double m_dYdelse = 0;           // paid: the row's payment
    double m_dGebyr = 0;            // paid: the row's fee without the start fee
    double m_dStartgebyr = 0;       // paid: the start fee, on the row that carries it
    double m_dBidrag = 0;           // paid: the row's contribution
    CAarsbroek m_tid;
    // m_dBeloeb × (1 + ÅOP)^−t, 0 when the ÅOP cannot be determined.
    double m_dNutidsvaerdi = 0;
};

struct CAopBevis {
    CAop m_aop;
    std::vector<CAopPost> m_arrPoster;   // the drawdown first, then one per row
    double m_dModtaget = 0;              // the amount received
    // Σ discounted payments, unrounded; equals m_dModtaget at the ÅOP.
    double m_dSumNutidsvaerdi = 0;
};

// The flows of the live loan at its ÅOP; no flows for a lease or when a
// row's date cannot be counted.
CAopBevis DanAopBevis(const CAnn& m);
CAopBevis DanAopBevis(const CSer& m);
