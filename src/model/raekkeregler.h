#pragma once
// What a schedule recalculates after the user edited one of its rows, or
// asked for equal payments from a term: the order of the schedule
// operations, for the three kinds. The forms' flows (views/terminflow.h)
// open the dialogs and apply these.

#include <functional>

#include "model/ann.h"
#include "model/leasing.h"
#include "model/ser.h"

// Asks whether the payments from then on shall change (true) or the length
// (false).
using FremoverSpoergsmaal = std::function<bool()>;

// Row k was edited; dFoer is the amount it carried before (the payment; a
// serial loan's principal). bSamme ("the same for the rest"): row k's
// amount is carried to every later row, the schedule re-fitted from k, and
// the amount carried again (the re-fit appends rows with the last row's
// amount). Otherwise, when the amount moved by more than 0.01, fremover
// decides: the payments after row k are levelled and the schedule re-fitted
// (true), or the length is re-fitted keeping them (false). Then the
// contributions (a lease has none). False, with nothing done and nothing
// asked, when the box is not ticked and the amount did not move.
bool FoelgRaekkeAnnuitet(CAnn& model, int k, bool bSamme, double dFoer, const FremoverSpoergsmaal& fremover);
bool FoelgRaekkeSerie(CSer& model, int k, bool bSamme, double dFoer, const FremoverSpoergsmaal& fremover);
bool FoelgRaekkeLeasing(CLeasing& model, int k, bool bSamme, double dFoer, const FremoverSpoergsmaal& fremover);

// A lease's edited last row only has to end near the residual value: when k
// is the last row it is recalculated, and true returned when it now ends
// below the residual value + 1 (nothing else needs to move). False, with
// nothing done, for any other row.
bool SidsteLeasingraekkeRammer(CLeasing& model, int k);

// Equal payments (a serial loan: principals) from row k on; the schedule
// and the contributions recalculated from k.
void EnsYdelserFraAnnuitet(CAnn& model, int k);
void EnsAfdragFraSerie(CSer& model, int k);
void EnsYdelserFraLeasing(CLeasing& model, int k);
