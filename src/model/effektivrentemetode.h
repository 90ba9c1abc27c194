#pragma once
// Amortised cost as an accountant books it ("den effektive rentes metode",
// as the Danish Financial Statements Act and IFRS 9 ask for it): the
// effective yearly rate r is the rate at which the contract's dated cash
// flows are worth nothing,
//     Σ flow × (1 + r)^−t = 0,   t in years from the start date,
// with time counted as the ÅOP counts it (whole months back from the flow,
// the rest in days over 365 or 366). The flows: what the borrower received
// on the start date (the lessee: the leasing amount), what was paid on it
// then (a lease's down payment), each row's payment, fee and contribution
// on the row's day, and the debt the last row leaves (a lease's residual
// value; nothing for a repaid loan), owed at the end of the last row.
//
// A prepaid row is paid at the start of its first day; a row in arrears at
// the close of its last day, which the clock reads as the start of the day
// after (as the ÅOP dates it). A year ends at the close of its last day, so
// the arrears payment of a row that ends with the year falls in that year
// and the prepaid payment of the next row in the next one: a loan without
// costs is then carried at exactly its schedule's debt.
//
// Per accounting year: the carrying amount at its end is the value there of
// the flows of later years (the debt left at the end counted as still owed
// until it falls due); the year's interest cost is that amount less the
// carrying amount at its start, plus what was paid in the year.

#include <optional>
#include <string>
#include <vector>

#include "core/dato.h"

class CBeregning;

// How the year tables carry a loan, or a lessee's liability, at amortised
// cost: the yearly secant method, as the program always did (the default),
// or the effective-interest method on the dated flows.
enum class Kostprismetode { aarlig, effektivRente };

// "aarlig" and "effektiv": the names kalvo-cli and the settings use.
const char* KostprismetodeNavn(Kostprismetode metode);
std::optional<Kostprismetode> LaesKostprismetode(const std::string& strNavn);

// What the year table says about its method, for its heading:
// "Amortiseret kostpris beregnet efter den effektive rentes metode." Empty
// for the yearly method, whose tables print as they always did.
std::string KostprismetodeOverskrift(Kostprismetode metode, bool bLeasing);
// Shown in place of the effective rate when the method finds none.
std::string IngenEffektivRenteTekst(Kostprismetode metode);

// The rate search looks from −50 % up to 1 000 000 % a year.
constexpr double MIN_EFFEKTIV_RENTESATS = -0.5;
constexpr double MAKS_EFFEKTIV_RENTESATS = 10000;

// The figures of the method for a list of accounting years.
struct CEffektivRenteForloeb {
    std::optional<double> m_dSats;      // none: no rate in the search's range, or a date it cannot count
    std::vector<double> m_arrPrimo;     // carrying amount at each year's start
    std::vector<double> m_arrUltimo;    // carrying amount at each year's end
    std::vector<double> m_arrBetalt;    // payments, fees and contributions falling in each year
    std::vector<double> m_arrRenteomk;  // ultimo − primo + paid
};

// The method on m's schedule over the years whose last days are arrAarSlut
// (ascending, without gaps: each year starts the day after the one before).
// dModtaget is what the start date brings in, dBetaltVedStart what is paid
// on it (both counted in the first year). A flow dated before the first
// year counts in the first year, one after the last in the last. With no
// rate, the vectors are empty.
CEffektivRenteForloeb BeregnEffektivRenteForloeb(const CBeregning& m, double dModtaget, double dBetaltVedStart,
                                                 const std::vector<CDato>& arrAarSlut);
