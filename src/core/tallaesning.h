#pragma once
// A number the user typed, read whole or not at all. A form that read the
// leading part of "2 500 000" as 2 or "2.5OO.OOO" as 25 would calculate with
// a figure nobody typed; a text that is not one Danish number is refused.

#include <optional>
#include <string>

// What may stand around and inside the number.
enum class Talart {
    beloeb,     // an amount: thousands groups, decimals after ",", "kr."/"kr" before or after
    sats,       // a rate: as an amount, with "%" after instead of "kr."
    antal,      // a count: thousands groups, no decimals
};

// The value of strTekst, or nullopt when it is not one number of that kind.
// Accepted: blanks around the text, an optional sign, digits grouped by
// thousands with "." or a space (also non-breaking) used alike throughout,
// or not grouped at all, then "," and decimals (not for a count). An empty
// text (blanks only) is 0: the value is unknown.
std::optional<double> LaesTal(const std::string& strTekst, Talart art);
