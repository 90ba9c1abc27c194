#pragma once
// A table to leave the program in: the schedule list or the accounting-year
// table, with the loan's facts that belong above it. Each cell keeps its
// kind, so a spreadsheet gets numbers and dates it can add up and chart,
// and a CSV file gets the text the form shows.

#include <string>
#include <utility>
#include <vector>

#include "core/dato.h"
#include "model/effektivrentemetode.h"

class CVeboDoc;

struct CCelle {
    enum class Art { tomt, tekst, beloeb, sats, heltal, dato };

    Art m_art = Art::tomt;
    std::string m_strTekst;     // tekst
    double m_dTal = 0;          // beloeb, sats, heltal
    CDato m_dt;                 // dato

    static CCelle Tekst(std::string s);
    static CCelle Beloeb(double x);
    static CCelle Sats(double x);
    static CCelle Heltal(double x);
    static CCelle Dato(const CDato& dt);

    // As the form's list shows it: "1.234,56", "01/02-07"; a value that is
    // not a finite number or a date that is not valid as the list words it.
    std::string SomTekst() const;
    // Whether a spreadsheet can hold it as a number (dates included).
    bool ErTal() const;
};

struct CEksportTabel {
    std::string m_strNavn;      // the sheet's name
    std::vector<std::pair<std::string, CCelle>> m_arrFakta;     // label and value, above the table
    std::vector<std::string> m_arrOverskrifter;
    std::vector<std::vector<CCelle>> m_arrRaekker;
};

// The schedule with the columns of the form's list; leasing has no
// contribution and shows the down payment in row 0's payment and total.
CEksportTabel LaaneforloebsTabel(const CVeboDoc& doc);

// The accounting-year table the report prints (the lessee's statement for a
// lease at dSkattesats percent), one row per year and the totals under
// "I alt". Empty rows when nothing is calculated. By the effective-interest
// method the facts above the table say so.
CEksportTabel RegnskabsaarsTabel(const CVeboDoc& doc, double dSkattesats,
                                 Kostprismetode metode = Kostprismetode::aarlig);
