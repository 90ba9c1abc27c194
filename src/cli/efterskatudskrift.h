#pragma once
// A loan's price data and its figures after tax as kalvo-cli prints them.

#include <string>

#include <nlohmann/json.hpp>

#include "doc/vebodoc.h"
#include "model/efterskat.h"

// For a loan with price data and a schedule: principal and proceeds, the
// yearly contribution rate, the first payment before and after tax, the
// effective rate after tax and the year table after tax; empty otherwise
// (a loan without price data prints as before they existed).
std::string EfterSkatSomTekst(const CVeboDoc& doc, const CSkattetabel& tabel);
// Sets "efterSkat" on j for a loan with price data (nothing otherwise, so a
// loan without them gives what it gave before): the table used, proceeds,
// the contribution rate, the first payment before and after tax, totals,
// the effective rate after tax in percent (null when it cannot be
// determined), the years, and with bTerminer the rows.
void TilfoejEfterSkatJson(nlohmann::ordered_json& j, const CVeboDoc& doc, const CSkattetabel& tabel,
                          bool bTerminer = true);
