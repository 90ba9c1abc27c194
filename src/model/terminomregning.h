#pragma once
// The row editor's conversions between a row's principal and its payment at
// the row's own interest. No user interface: the dialog and the tests call
// them alike.

#include "model/beregning.h"

// The debt before row k as the row stores it: remaining debt plus principal.
// REQUIRES: k is a row index.
double GaeldFoerRaekke(const CBeregning& m, int k);

// The payment that repays dAfdrag in row k ("--->"). Prepaid rows pay
// interest on the debt left after the payment, rows in arrears on the debt
// before it. REQUIRES: k is a row index.
double YdelseForAfdrag(CBeregning& m, int k, double dAfdrag);

// The principal that the payment dYdelse repays in row k ("<---").
// REQUIRES: k is a row index.
double AfdragForYdelse(CBeregning& m, int k, double dYdelse);
