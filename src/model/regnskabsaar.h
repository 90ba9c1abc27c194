#pragma once
// The schedule spread over the borrower's or lessee's accounting years: what
// the reports print in their year tables. Every row is split between the
// years it touches in proportion to days. For loans the years also carry the
// loan at amortised cost (the net proceeds carried forward at the effective
// annual rate, found by a secant search and, where that gives up, a bounded
// scan; or, when asked, by the effective-interest method on the dated flows,
// effektivrentemetode.h); for leasing the straight-line depreciation of the
// leased asset. The lessee's statement built on these years is in
// leasingopgoerelse.h.
//
// The arrays belong to whoever prints them and are rebuilt completely by each
// distribution; nothing of them is stored in the document.

#include <optional>
#include <vector>

#include "core/dato.h"
#include "model/effektivrentemetode.h"

class CAnn;
class CBeregning;
class CLeasing;
class CSer;

// One accounting year of an annuity or serial loan. Amounts unrounded.
class CRegnskabsAar {
public:
    CDato m_dtFra = CDato(0, CDato::gyldig);   // first day of the year
    CDato m_dtTil = CDato(0, CDato::gyldig);   // last day of the year
    int m_nDage = 0;                            // days, both ends included
    double m_dRente = 0;
    double m_dAfdrag = 0;
    double m_dYdelse = 0;
    double m_dRestgaeld = 0;            // amount less the principal of this and all earlier years
    double m_dEffektivRente = 0;        // interest cost by the effective-interest method
    double m_dBidrag = 0;
    double m_dAmortiseretKostpris = 0;  // carrying amount at the end of the year
    double m_dRenteOmk = 0;             // m_dBidrag + m_dEffektivRente
};

// One accounting year of a leasing contract. Amounts unrounded.
class CLeasingAar {
public:
    CDato m_dtFra = CDato(0, CDato::gyldig);
    CDato m_dtTil = CDato(0, CDato::gyldig);
    int m_nDage = 0;
    double m_dYdelse = 0;       // the first year also holds the down payment
    double m_dAfskrivning = 0;
    double m_dRente = 0;
    // The lessee's liability at the year's end where the effective-interest
    // method carried it; otherwise the statement carries the liability
    // forward by the payments less the interest.
    std::optional<double> m_dGaeld;
};

// In date order, without gap or overlap.
using CRegnskabsAarArray = std::vector<CRegnskabsAar>;
using CLeasingAarArray = std::vector<CLeasingAar>;

// The accounting-year start: 0 calendar years; m = 1..11 years from the 1st
// of month m + 1 to the last day of month m of the following calendar year.
// Any other value (an odd file) counts as 0.
constexpr int ANTAL_REGNSKABSAAR_STARTER = 12;

// Days that both ranges contain, both ends included; 0 when they do not meet
// or a date is not a finite day number.
int OverlapDage(CDato a1, CDato b1, CDato a2, CDato b2);

struct CAarsperiode {
    CDato m_dtFra;
    CDato m_dtTil;
};
// The accounting year that contains dt for start m. A year that reaches past
// 9999 keeps its true day numbers but has status ugyldig.
CAarsperiode RegnskabsAarMedDato(CDato dt, int nStart);

// Appends the accounting years from the one containing dtFoerste up to the one
// containing dtSidste plus twelve months, all sums 0. Stops early rather than
// loop when the calendar runs out (past 9999) or a date is not a finite day.
void OpretRegnskabsAar(CDato dtFoerste, CDato dtSidste, int nStart, CRegnskabsAarArray& arrAar);

// Rebuilds arrAar from the loan's schedule and sets dEffektivRentesats to the
// effective annual rate (a fraction), or to nullopt when the amortised-cost
// search found none; the rate-dependent fields (effective interest, amortised
// cost) are then 0. A schedule without rows leaves arrAar empty and
// dEffektivRentesats as it was. A schedule whose amounts do not give finite
// sums leaves arrAar empty and no rate.
// The serial loan keeps its own accounting-year start and price loss, so pass
// it as CSer, not through a CAnn reference.
void FordelPaaRegnskabsAar(const CAnn& ann, CRegnskabsAarArray& arrAar,
                           std::optional<double>& dEffektivRentesats);
void FordelPaaRegnskabsAar(const CSer& ser, CRegnskabsAarArray& arrAar,
                           std::optional<double>& dEffektivRentesats);
// The same by the method chosen. By the effective-interest method the years
// carry the carrying amount at the end (m_dAmortiseretKostpris), the
// interest cost of the year with the contribution in it (m_dRenteOmk) and
// that cost less the year's contribution (m_dEffektivRente); the remaining
// debt and the sums split by days are the same for both methods.
void FordelPaaRegnskabsAar(const CAnn& ann, CRegnskabsAarArray& arrAar,
                           std::optional<double>& dEffektivRentesats, Kostprismetode metode);
void FordelPaaRegnskabsAar(const CSer& ser, CRegnskabsAarArray& arrAar,
                           std::optional<double>& dEffektivRentesats, Kostprismetode metode);

// The secant of the amortised-cost search gives up once its passes have
// stepped through this many years (but never before 100 passes), and a
// bounded scan takes over. On most loans the secant settles within 10
// passes; on some long loans at high rates it settles only after hundreds or
// thousands of passes, and on others (a 10 % yearly loan over 20 years) it
// never does, wandering among rates below −100 %. The budget lets the late
// ones finish on the secant's own rate for about 2 ms of work.
constexpr long long MAKS_KOSTPRIS_AARSSKRIDT = 1000000;
constexpr int MIN_KOSTPRIS_GENNEMLOEB = 100;

// Appends the leasing years from the one containing dtStart up to the one
// containing the later of dtSidste and dtAfskrivningSlut plus twelve months,
// each with its straight-line depreciation, balanced so that the years add up
// to the depreciation base exactly (when any year carries depreciation).
void OpretLeasingAar(const CLeasing& leasing, CDato dtStart, CDato dtSidste,
                     CDato dtAfskrivningSlut, CLeasingAarArray& arrAar);

// Rebuilds arrAar from the lease's schedule. A schedule without rows, or one
// whose amounts do not give finite sums, leaves arrAar empty.
void FordelLeasingPaaRegnskabsAar(const CLeasing& leasing, CLeasingAarArray& arrAar);
// The same by the method chosen. By the effective-interest method each
// year's m_dRente is the interest cost of the lessee's liability (the
// leasing amount received at the start; the down payment, each row's
// payment and fee and the residual value on their days) and m_dGaeld the
// liability at its end; dEffektivRentesats is the rate, or none when the
// method finds none (the years then keep the schedule's interest). The
// yearly method sets no rate: a lease has none there.
void FordelLeasingPaaRegnskabsAar(const CLeasing& leasing, CLeasingAarArray& arrAar,
                                  std::optional<double>& dEffektivRentesats, Kostprismetode metode);
