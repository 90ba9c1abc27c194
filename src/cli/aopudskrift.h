#pragma once
// The ÅOP figures of a document's loan as kalvo-cli prints them.

#include <string>

#include <nlohmann/json.hpp>

#include "doc/vebodoc.h"

// "ÅOP: 6,2 %", "Samlede kreditomkostninger: …" and "Samlet
// tilbagebetalingsbeløb: …", one a line, "kan ikke bestemmes" for a figure
// the schedule does not give; empty for a lease or a document of no known kind.
std::string AopSomTekst(const CVeboDoc& doc);
// Sets "aop" (percent a year, unrounded), "kreditomkostninger" and
// "samletTilbagebetaling" on j, each null when it cannot be determined;
// nothing for a lease or a document of no known kind.
void TilfoejAopJson(nlohmann::ordered_json& j, const CVeboDoc& doc);
