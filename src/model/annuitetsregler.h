#pragma once
// What an annuity loan recalculates after a change of the rate timeline (the
// annuity form applies it): the payments from then on or the length of the
// loan, as the user chooses, and then the contributions.

#include <functional>

#include "model/ann.h"

// Asks whether the payments from then on shall change (true) or the length
// of the loan (false).
using FremoverSpoergsmaal = std::function<bool()>;

// b is the first row that ends on or after dtFra. Nothing happens, and
// nothing is asked, when the schedule is empty, when its first row starts
// after dtFra (the change lies before the loan; the next calculation uses
// it) or when no row ends on or after dtFra (the change lies after the
// loan). Otherwise fremover decides what gives: the payments after row b
// are levelled, or the length is re-fitted from row b; a re-fit that fails
// (the debt stops falling) levels the payments instead. Then the rows from
// b and the contributions are recalculated. Returns b, or −1 when nothing
// was recalculated.
int GenberegnAnnuitetFraDato(CAnn& model, CDato dtFra, const FremoverSpoergsmaal& fremover);
