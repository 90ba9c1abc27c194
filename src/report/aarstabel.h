#pragma once
// The accounting-year tables as the reports print them, and as kalvo-cli
// years shows them: the columns with their two header words, one row of
// values per year and the totals. For a lease the table is the lessee's
// statement, computed in model/leasingopgoerelse.h.

#include <optional>
#include <string>
#include <vector>

#include "model/leasingopgoerelse.h"
#include "model/regnskabsaar.h"

class CLeasing;

struct CAarsKolonne {
    std::string m_strLinje1;    // may be empty
    std::string m_strLinje2;
};

struct CAarstabel {
    // Column 0 holds the year label; values and totals start at column 1.
    std::vector<CAarsKolonne> m_arrKolonner;
    std::vector<std::string> m_arrEtiketter;
    std::vector<std::vector<double>> m_arrVaerdier;     // per year: columns 1..
    std::vector<std::optional<double>> m_arrTotaler;    // columns 1..; nullopt: no total
};

// Rente, Afdrag, Samlet ydelse, Restgæld, Effektiv rente, Bidrag,
// Amortiseret kostpris, Rente omk. i alt.
CAarstabel LaanAarstabel(const CRegnskabsAarArray& arrAar, int nStart);

// Ten columns: Leasingydelse, Afskrivning, Rente, Omkostninger i alt,
// Forskel i omkostninger, Leasingaktiv, Leasinggæld, Udskudt skat grundlag,
// Udskudt skat at dSkattesats percent (headed "22%"), Reguleret udskudt
// skat. Asset and liability both start at the leasing amount (amount +
// down payment).
CAarstabel LeasingOpgoerelse(const CLeasing& leasing, const CLeasingAarArray& arrAar, double dSkattesats);
// "22", "22,5": the rate as the statement's header names it.
std::string SkattesatsTekst(double dSkattesats);
// Column numbers of the statement used on their own.
enum LeasingKolonne { LK_GAELD = 7, LK_GRUNDLAG = 8, LK_SKAT = 9, LK_REGULERING = 10 };

// "2007", or "2006/07" for years that do not start in January.
std::string Aarsetiket(const CDato& dtFra, const CDato& dtTil, int nStart);
// "Regnskabsåret går fra 1. juli til 30. juni"; February always has 28 days.
std::string RegnskabsAarTekst(int nStart);
// Whole kroner of floor(x + 0.5): "1.235".
std::string HeleKroner(double x);
// Both header words on one line: "Regn-" + "skabsår" gives "Regnskabsår".
std::string Kolonnenavn(const CAarsKolonne& k);
