#pragma once
// The rate timeline as the form's editor changes it: where a change goes in
// the list, and from which date the schedule is recalculated when a change
// moves to another date.

#include <vector>

#include "model/beregning.h"

// Puts r into arr, kept in ascending date order, before the first change
// dated on or after it: a change of a date the list holds goes before the
// existing one. Returns its index.
int IndsaetRente(std::vector<CRente>& arr, const CRente& r);

// A change moved from dtFoer to dtNu: the date the schedule is recalculated
// from. The earlier of the two, unless one of them lies outside the
// schedule (before the model's start, or after its last row's end): then
// the other one, which is the only one the schedule feels.
CDato GenberegnFraFlytning(const CBeregning& model, CDato dtFoer, CDato dtNu);
