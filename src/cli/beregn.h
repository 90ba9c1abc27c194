#pragma once
// Runs the calculation of a document's kind, as its form's calculate
// command does after committing its fields.

#include <optional>
#include <string>

#include "doc/vebodoc.h"

struct CBeregningsresultat {
    Udfald m_udfald = Udfald::beregnet;
    // false: the kind cannot be calculated here (yet); m_strBesked says why.
    bool m_bTilgaengelig = true;
    std::string m_strBesked;        // the form's message; empty when calculated
    std::string m_strOverskrift;    // its caption
    std::optional<std::string> m_strLoest;  // JSON key of the solved member
    std::string m_strNoegle;        // not available: the JSON key of the value refused, if any
};

// foersteYdelse answers the leasing rate search's first-payment question;
// without it the question counts as not confirmed.
CBeregningsresultat BeregnDokument(CVeboDoc& doc, std::optional<double> foersteYdelse);

// The name of an outcome on the command line: "beregnet", "ikke-fundet" …
const char* UdfaldsNavn(Udfald udfald);
