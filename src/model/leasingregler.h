#pragma once
// What a lease recalculates after a change of the rate timeline (the leasing
// form applies it): the payments from then on or the length of the lease, as
// the user chooses, and then the fit to the residual value.

#include <functional>

#include "model/leasing.h"

// Asks whether the payments from then on shall change (true) or the length
// of the lease (false).
using FremoverSpoergsmaal = std::function<bool()>;

// b is the first row that ends on or after dtFra. Nothing happens, and
// nothing is asked, when the schedule is empty, when its first row starts
// after dtFra (the change lies before the lease; the next calculation uses
// it) or when no row ends on or after dtFra (the change lies after the
// lease). Otherwise fremover decides what gives, and KontrollerRestvaerdi
// for row b may ask jaNej whether the later payments shall be fitted to the
// residual value. Returns b, or −1 when nothing was recalculated.
int GenberegnLeasingFraDato(CLeasing& model, CDato dtFra, const FremoverSpoergsmaal& fremover,
                            const JaNejSpoergsmaal& jaNej);
