#pragma once
// A Danish borrower deducts a loan's interest and contribution from taxable
// income; the deduction is worth a percentage of it that depends on how much
// is deducted in the calendar year (a higher value on the first bracket).
// The law changes, so the brackets are the user's own table. From it and a
// calculated schedule: per calendar year the deductible interest and
// contribution and its tax value, per row the payment after tax, the totals
// after tax and the yearly rate that discounts the payments after tax to the
// proceeds. Derived from a calculated schedule; never stored in the document.

#include <optional>
#include <string>
#include <vector>

class CAnn;
class CBeregning;
class CSer;

// From m_dFra kroner of a year's deductions on, each krone is worth m_dSats
// percent, up to where the next bracket starts.
struct CSkattetrin {
    double m_dFra = 0;
    double m_dSats = 0;
    friend bool operator==(const CSkattetrin&, const CSkattetrin&) = default;
};

// Brackets in ascending order, the first from 0.
struct CSkattetabel {
    std::vector<CSkattetrin> m_arrTrin;
    friend bool operator==(const CSkattetabel&, const CSkattetabel&) = default;
};

// The table a new installation starts from: 33 % on the first 50 000 kr. a
// year of interest and contribution, 25 % above.
CSkattetabel StandardSkattetabel();

// Why the table cannot be used, in Danish: no bracket, a first bracket that
// does not start at 0, brackets out of order, a rate below 0 or above 100,
// a number that is not finite. "" when it can.
std::string KontrollerSkattetabel(const CSkattetabel& tabel);

// The table as one line, "33:50000,25": each bracket's percent, and, for
// all but the last, a colon and the amount where the next one starts.
// Decimals with ".". LaesSkattetabel reads it back; none for a text that is
// not such a line or a table KontrollerSkattetabel refuses.
std::string SkattetabelTekst(const CSkattetabel& tabel);
std::optional<CSkattetabel> LaesSkattetabel(const std::string& strTekst);

// The tax value of dFradrag kroner deducted in one year; a negative
// deduction (negative interest) is worth the first bracket's rate.
// REQUIRES: KontrollerSkattetabel(tabel) is "".
double Skattevaerdi(const CSkattetabel& tabel, double dFradrag);

// One row of the schedule after tax. Rows count in the calendar year of
// their last day; within a year the rows fill the brackets in date order,
// so a row that passes a bracket's start is valued partly at each rate.
struct CEfterSkatRaekke {
    int m_nAar = 0;
    double m_dFradrag = 0;          // interest + contribution
    double m_dSkattevaerdi = 0;
    double m_dBetalt = 0;           // payment + fee + contribution ("samlet ydelse")
    double m_dBetaltEfterSkat = 0;  // that less the tax value
};

// One calendar year: the sums of its rows.
struct CEfterSkatAar {
    int m_nAar = 0;
    double m_dRente = 0;
    double m_dBidrag = 0;
    double m_dFradrag = 0;          // m_dRente + m_dBidrag
    double m_dSkattevaerdi = 0;     // Skattevaerdi(tabel, m_dFradrag)
    double m_dBetalt = 0;
    double m_dBetaltEfterSkat = 0;
};

struct CEfterSkat {
    std::vector<CEfterSkatRaekke> m_arrRaekker;   // one per schedule row, in its order
    std::vector<CEfterSkatAar> m_arrAar;          // ascending years
    double m_dBetalt = 0;                         // totals over the whole schedule
    double m_dSkattevaerdi = 0;
    double m_dBetaltEfterSkat = 0;
    double m_dProvenu = 0;                        // the amount less "Kurstab + omkostninger"
    // The yearly rate X at which Σ payment after tax × (1 + X)^−t equals the
    // proceeds, t counted as the ÅOP counts it (each row paid on its first
    // day when prepaid, the day after its last in arrears), as a fraction;
    // none without a schedule, when the proceeds are nothing, the payments
    // after tax do not repay them or leave debt, or no rate from 0 up to the
    // ÅOP's bound gives it.
    std::optional<double> m_dEffektivRente;
};

// REQUIRES: KontrollerSkattetabel(tabel) is "". The serial loan counts its
// own price loss (CSer::m_dKurstab).
CEfterSkat BeregnEfterSkat(const CAnn& m, const CSkattetabel& tabel);
CEfterSkat BeregnEfterSkat(const CSer& m, const CSkattetabel& tabel);
// Any loan with the price loss given.
CEfterSkat BeregnEfterSkat(const CBeregning& m, double dKurstab, const CSkattetabel& tabel);
