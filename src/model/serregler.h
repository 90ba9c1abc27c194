#pragma once
// What a serial loan recalculates after a change of the rate timeline (the
// serial form applies it). No question is asked: a serial loan keeps its
// principals, so only the interest of the rows after the change moves.

#include "model/ser.h"

// Recalculates the rows that start on or after dtFra (the rows from the
// first row that starts on or after it) and the contributions. Nothing when
// the schedule is empty, when its first row starts after dtFra (the change
// lies before the loan and the next calculation uses it), or when no row
// starts on or after dtFra (the change lies in or after the last row).
// Returns true when rows were recalculated.
bool GenberegnSerieFraDato(CSer& model, CDato dtFra);
