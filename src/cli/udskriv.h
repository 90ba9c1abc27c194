#pragma once
// The document and its schedule as text for people (amounts as the program
// shows them) and as CSV (';' between fields, the list's columns).

#include <string>

#include "doc/vebodoc.h"

// The text with every control character other than a line break ("\n" or
// "\r\n") and a tab shown as a visible escape: "\x1b" for ESC, "\u009b"
// for a C1 control. Texts from a file someone sent then cannot retitle,
// clear or reprogram the terminal they are printed on.
std::string SynligeStyretegn(const std::string& s);

// An amount as the form shows it; a value that is not a finite number
// (possible in a damaged file) shows as "ugyldig", never as nan or inf.
std::string TekstBeloeb(double x);
std::string TekstSats(double x);

// The input fields of the live model, then the rate changes and the schedule.
std::string DokumentSomTekst(const CVeboDoc& doc);
// The schedule list: one header line and one line per row.
std::string ForloebSomTekst(const CVeboDoc& doc);
std::string ForloebSomCsv(const CVeboDoc& doc);
