#pragma once
// Refinancing a loan ("omlægning"): the old loan is settled on a day and a
// new loan pays for it. What it costs to leave, what the new loan raises,
// how the payment changes, when the saving in payments has covered the
// costs, and how the debt compares when the old loan would have ended.
//
// Both directions work the same way. Leaving by the settlement amount
// repays the debt at par; leaving by buying the loan's bonds back at a
// price below 100 repays the debt cheaper (a move to a higher rate,
// "omlægning op", leaves less debt), above 100 dearer (a move to a lower
// rate, "omlægning ned", usually leaves more debt).

#include <optional>
#include <string>

#include "core/dato.h"

class CAnn;
class CBeregning;
struct CSkattetabel;

struct COmlaegningsValg {
    CDato m_dtDato;                     // the day the old loan is settled
    std::optional<double> m_dKurs;      // percent; none: leave by the settlement amount
    double m_dOmkostninger = 0;         // the costs of the move the user types
    // With a tax table the move is also weighed after tax: each payment
    // less the tax value of its interest and contribution. None: before
    // tax only.
    const CSkattetabel* m_pSkattetabel = nullptr;
};

// When the accumulated saving in payments covers the costs.
enum class Tilbagebetaling {
    straks,     // the move costs nothing to earn back: on the day itself
    paaDato,    // on the payment day m_dtTilbagebetalt
    aldrig,     // not before the old loan's last payment
};

struct COmlaegning {
    // false with a Danish message when the move cannot be weighed; the
    // figures below are then not set.
    bool m_bGyldig = false;
    std::string m_strFejl;

    // The old loan: the debt the settlement starts from (after the last
    // payment made on or before the day) and what leaving costs: the
    // settlement amount (the debt with the interest and contribution run
    // since the last payment), or with a price the debt at that price
    // plus the same interest and contribution.
    double m_dRestgaeld = 0;
    double m_dIndfrielse = 0;
    // The new loan: its amount and what it raises (the amount less its
    // price loss and costs).
    double m_dNytBeloeb = 0;
    double m_dNytProvenu = 0;
    // What the move costs, to be earned back by lower payments: what
    // leaving costs above the debt, the new loan's price loss and costs,
    // and the typed costs. Negative when buying back below par gains more.
    double m_dOmkostninger = 0;
    // What the new loan raises less what leaving and the typed costs take:
    // money left over (positive) or to be paid in (negative).
    double m_dOverskud = 0;

    // The total of one regular term (payment, fee and contribution; the new
    // loan's start fee left out), and per year at each loan's frequency.
    double m_dYdelseFoer = 0;
    double m_dYdelseEfter = 0;
    double m_dAarFoer = 0;
    double m_dAarEfter = 0;

    Tilbagebetaling m_tilbage = Tilbagebetaling::aldrig;
    CDato m_dtTilbagebetalt;    // set for paaDato; the day for straks

    // After tax (set when a tax table was given): the same regular terms
    // less the tax value of their interest and contribution, and when the
    // saving after tax covers the costs. Each loan's rows fill the brackets
    // of their calendar years on their own, as if each were the borrower's
    // only loan that year.
    bool m_bEfterSkat = false;
    double m_dYdelseFoerEfterSkat = 0;
    double m_dYdelseEfterEfterSkat = 0;
    Tilbagebetaling m_tilbageEfterSkat = Tilbagebetaling::aldrig;
    CDato m_dtTilbagebetaltEfterSkat;

    // The old loan's last day, its debt then (0 for a loan that repays),
    // and the new loan's debt after its last row ending by that day.
    CDato m_dtGammelSlut;
    double m_dGaeldGammelSlut = 0;
    double m_dGaeldNySlut = 0;
};

// The payment day of a row: its first day when prepaid, the day after its
// last day in arrears.
CDato Betalingsdag(const CBeregning& m, int nRaekke);

// Weighs settling gammel on valg.m_dtDato with ny, whose price loss and
// costs are dNytKurstab. Every row of ny counts as paid instead of the old
// rows; the old rows count from the first one paid after the day (in
// arrears the row running on the day, prepaid the next). Refused: a day
// outside the old loan's schedule, a new loan without a schedule, a price
// that is not above 0, amounts that are not finite.
COmlaegning BeregnOmlaegning(const CAnn& gammel, const CBeregning& ny, double dNytKurstab,
                             const COmlaegningsValg& valg);

// "18/05-29" for paaDato, "straks" and a plain sentence for aldrig; after
// tax with bEfterSkat.
std::string TilbagebetalingsTekst(const COmlaegning& o, bool bEfterSkat = false);
