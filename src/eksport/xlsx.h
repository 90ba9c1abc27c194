#pragma once
// A table as an .xlsx workbook: one sheet with the facts at the top, the
// header row frozen below them, amounts as numbers formatted #,##0.00
// (shown #.##0,00 by a Danish spreadsheet), dates as dates.

#include <string>

#include "eksport/eksporttabel.h"

// Whether this build can write .xlsx (the library is not on every system).
bool XlsxMulig();

// Writes the workbook to strSti, replacing a file there only when every
// byte is written. false with a Danish message when it cannot.
bool SkrivXlsx(const CEksportTabel& tabel, const std::string& strSti, std::string& strFejl);

inline constexpr const char* XLSX_IKKE_MED = "xlsx er ikke med i denne udgave af Kalvo.";
