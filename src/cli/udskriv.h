#pragma once
// The document and its schedule as text for people (amounts as the program
// shows them) and as CSV (';' between fields, the list's columns).

#include <string>

#include "doc/vebodoc.h"

// An amount as the form shows it; a value that is not a finite number
// (possible in a damaged file) shows as "ugyldig", never as nan or inf.
std::string TekstBeloeb(double x);
std::string TekstSats(double x);

// The input fields of the live model, then the rate changes and the schedule.
std::string DokumentSomTekst(const CVeboDoc& doc);
// The schedule list: one header line and one line per row.
std::string ForloebSomTekst(const CVeboDoc& doc);
std::string ForloebSomCsv(const CVeboDoc& doc);
