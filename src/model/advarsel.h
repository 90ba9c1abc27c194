#pragma once
// Warnings a calculated contract carries beside its figures: the schedule
// that does not fit its payment, and a lease whose asset is never written
// down. The forms show them under the list, the report prints them and
// kalvo-cli calc gives them as "advarsel"; none of them changes a figure.
//
// A schedule does not fit when all four key values were given and they do
// not agree: the payment of an earlier calculation stays when the amount is
// changed, so the last term can leave debt, or the debt is gone before the
// last term.

#include <string>
#include <vector>

#include "model/leasing.h"
#include "model/ser.h"

// Debt left after the last term beyond the residual value, or a residual
// value missed, counts from one krone on: less is folded into the last
// payment or is the rounding of the payment to øre.
constexpr double ADVARSEL_GRAENSE = 1.0;

// The schedule against its payment: empty when the debt reaches the
// residual value exactly at the last term (within ADVARSEL_GRAENSE), or
// when there is no schedule. szVaerdi is the key value the user deletes to
// have it found again ("terminsydelsen", "terminsafdraget"), szSoeg what the
// calculation then finds ("ydelsen", "afdraget"), szKontrakt the subject of
// the sentence ("Lånet", "Leasingen"); without szVaerdi the advice is left out.
std::string AfviklingsAdvarsel(const CBeregning& m, const char* szKontrakt, const char* szVaerdi, const char* szSoeg);

// A lease with an asset (amount plus down payment) and no depreciation
// period: the whole asset stays in the basis of the deferred tax. Empty
// while the lease has no schedule.
std::string AfskrivningsAdvarsel(const CLeasing& l);

// Every warning of the kind, in the order the form shows them. A loan's
// schedule that leaves debt or ends early is always warned about; a lease's
// only when deleting the payment and calculating again would find another
// one. The advice to delete the payment (serial: the principal per term)
// is given to a loan only when calculating again gives a schedule that ends
// on its last term.
std::vector<std::string> Advarsler(const CAnn& m);
std::vector<std::string> Advarsler(const CSer& m);
std::vector<std::string> Advarsler(const CLeasing& m);
