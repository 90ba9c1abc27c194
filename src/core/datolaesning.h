#pragma once
// A date the user typed as the forms show it: day, month and year, apart by
// "-", "/", "." or a space (15-03-2027, 15/3/27, 15.03.2027), or digits
// alone (15032027, 150327). A day alone, or day and month, keep the rest of
// the date the field held. A two-digit year lies in 2000-2099.

#include <string>

#include "core/dato.h"

struct SLaestDato {
    enum Tilstand {
        ugyldig,    // a character no date holds: refused as it is typed
        ufaerdig,   // only digits and separators, but no date (yet): 31-02-2027
        dato,       // m_dt holds the day
    } m_tilstand = ugyldig;
    CDato m_dt;
};

// dtFoer: what the field held, for the parts not typed. Years 100-9999.
SLaestDato LaesDato(const std::string& strTekst, const CDato& dtFoer);
