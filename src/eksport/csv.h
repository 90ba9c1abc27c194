#pragma once
// A table as CSV the way a Danish spreadsheet reads it: ';' between fields,
// since ',' is the decimal separator; amounts as the form shows them.

#include <string>

#include "eksport/eksporttabel.h"

// One header line and one line per row, UTF-8, no byte order mark; the
// facts above the table are left out (the file is the table).
std::string TabelSomCsv(const CEksportTabel& tabel);

// The byte order mark that makes a spreadsheet read the file as UTF-8
// rather than in the system's code page (where "æøå" would be garbled).
inline constexpr const char* UTF8_BOM = "\xEF\xBB\xBF";
