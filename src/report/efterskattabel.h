#pragma once
// The loan report's page about the bonds' price and the figures after tax:
// what the principal raised, the contribution as a yearly rate, the first
// payment before and after tax, the effective rate after tax and the
// calendar years after tax.

#include <optional>
#include <string>

#include "model/efterskat.h"
#include "report/aarstabel.h"

class CVeboDoc;

// The figures after tax of a loan document with price data and a schedule;
// none for a lease, a loan without either, or a table that cannot be used.
std::optional<CEfterSkat> DokumentEfterSkat(const CVeboDoc& doc, const CSkattetabel& tabel);

// År, Rente, Bidrag, Fradrag, Skatteværdi, Betalt før skat, Betalt efter
// skat; one row per calendar year and the totals.
CAarstabel EfterSkatAarstabel(const CEfterSkat& e);

// "33 % op til 50.000 kr. om året, 25 % derover": the table in words.
std::string SkattetabelBeskrivelse(const CSkattetabel& tabel);
