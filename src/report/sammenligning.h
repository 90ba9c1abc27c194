#pragma once
// Contracts side by side: the figures a borrower weighs two to four offers
// by, one column per document, each later column also as its difference
// against the first. Every figure comes from the stored schedule, as
// kalvo-cli show, payout and years take it; nothing is calculated anew.

#include <optional>
#include <string>
#include <vector>

#include "core/dato.h"

class CVeboDoc;
struct CSkattetabel;

constexpr int MIN_SAMMENLIGNING = 2;
constexpr int MAKS_SAMMENLIGNING = 4;

// The figures of one document. Amounts unrounded.
struct CNoegletal {
    int m_nType = -1;
    std::string m_strArt;               // "Annuitetslån", "Serielån", "Leasing"
    bool m_bForloeb = false;            // false: no schedule; only kind, amount and proceeds are set
    double m_dBeloeb = 0;               // the amount the form shows (a lease: with its down payment)
    double m_dProvenu = 0;              // what the borrower gets: the amount less price loss and costs
    double m_dFoersteYdelse = 0;        // totals of the first and last rows, as the list shows them
    double m_dSidsteYdelse = 0;
    int m_nTerminer = 0;                // regular rows
    CDato m_dtSlut;                     // the last row's last day
    double m_dRenter = 0;
    double m_dBidragOgGebyr = 0;        // contributions and fees, the start fee included
    double m_dTilbagebetalt = 0;        // every row's total (a lease: with its down payment)
    std::optional<double> m_dAop;       // fraction; none for a lease or when undetermined
    std::optional<double> m_dEffektivRente;     // the amortised-cost rate, fraction; none for a lease
    std::optional<double> m_dGaeldPaaDato;      // debt after the rows ended before the day
    std::optional<double> m_dIndfrielsePaaDato; // the settlement amount; none outside the schedule
    std::optional<double> m_dBetaltEfterSkat;   // every row's total less the tax value; loans with a price only
};

// The figures of doc, with the debt and settlement amount on dt (an
// invalid dt gives neither), and with a tax table the total after tax.
CNoegletal BeregnNoegletal(const CVeboDoc& doc, CDato dt, const CSkattetabel* pTabel = nullptr);

enum class Vaerdiart { tekst, beloeb, antal, dato, procent };

struct CSammenligningsLinje {
    std::string m_strEtiket;
    Vaerdiart m_art = Vaerdiart::beloeb;
    // Per document: the value (none: not there) and the text shown.
    std::vector<std::optional<double>> m_arrVaerdier;
    std::vector<std::string> m_arrTekster;
    // Per document against the first ("" for the first and where either is
    // missing or the line has no arithmetic): "+1.234,56", "-3 terminer".
    std::vector<std::optional<double>> m_arrForskelle;
    std::vector<std::string> m_arrForskelTekster;
};

struct CSammenligning {
    std::vector<std::string> m_arrTitler;
    CDato m_dtDato;
    std::vector<CNoegletal> m_arrNoegletal;
    std::vector<CSammenligningsLinje> m_arrLinjer;
};

// REQUIRES: arrDok and arrTitler of equal size; any size is laid out, the
// callers keep it to MIN_SAMMENLIGNING..MAKS_SAMMENLIGNING. With a tax table
// and a loan with a price among the documents, a line "Tilbagebetalt efter
// skat" follows "Tilbagebetalt i alt".
CSammenligning Sammenlign(const std::vector<const CVeboDoc*>& arrDok, const std::vector<std::string>& arrTitler,
                          CDato dtDato, const CSkattetabel* pTabel = nullptr);

// The table as text: one header line with the titles, a line per figure
// with each document's value, then the differences ("Forskel fra <first>").
// bTabulator: fields separated by tabs (the clipboard, a spreadsheet),
// otherwise columns padded with spaces.
std::string SammenligningSomTekst(const CSammenligning& s, bool bTabulator);
// ';' between fields, the same columns as the tab-separated text.
std::string SammenligningSomCsv(const CSammenligning& s);
