#pragma once
// Values that mean nothing for a contract are refused before anything is
// calculated: a negative amount "calculates" a negative payment and a debt
// that grows, a down payment above the price a negative payment. 0 (or an
// empty field) still means "unknown", the value the calculation solves.
// The forms refuse such a value when its field is left and before they
// calculate; kalvo-cli refuses a document that holds one (exit 3). Each
// message names the field by its label on the form.

#include <optional>
#include <string>

#include "core/tallaesning.h"

class CBeregning;

class CLeasing;

struct SAfvisning {
    std::string m_strNoegle;    // the field's JSON key ("beloeb")
    std::string m_strBesked;    // Danish, names the field
};

// The label of the field with that JSON key as the forms show it, without
// its mnemonic ("Beløb"); the key itself for a key without a label.
std::string FeltNavn(const std::string& strNoegle);

// Why x cannot stand in the field with that key (a negative amount,
// payment, principal, term count, rate, contribution, fee, residual value,
// down payment, asset value or depreciation; an amount beyond
// 1.000.000.000.000 kr., a rate or per mille beyond 1.000, a yearly
// contribution rate beyond 100 %, or no finite number); nullopt when it may.
std::optional<SAfvisning> AfvisVaerdi(const std::string& strNoegle, double x);

// Why a calculation gave no usable result when the term count is above the
// most a schedule holds ("Højst 6.000 terminer: …"); nullopt within it.
std::optional<std::string> TerminGraense(const CBeregning& m);

// Why the text typed into the field cannot be read as a number of its kind;
// the message names the field and shows what a number looks like.
SAfvisning AfvisTekst(const std::string& strNoegle, const std::string& strTekst, Talart art);

// The rules between a lease's fields: the down payment and the residual
// value lie below the lease amount (when that is known: a financed amount
// of 0 is the unknown the calculation solves).
std::optional<SAfvisning> AfvisLeasing(const CLeasing& m);
