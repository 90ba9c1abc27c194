#pragma once
// A workbook read back before it replaces anything. libxlsxwriter writes
// each sheet to a temporary file of its own and does not check those
// writes: at a full disk or a file-size limit the sheet is cut off and the
// library still packs it and reports success. A cut member is a whole,
// valid member of the archive; only its XML shows that it stops short.

#include <string>

// Whether strBytes is a whole zip archive whose every member inflates to the
// size and checksum its directory states, whose XML members each end with
// the closing tag of their root element, and which holds a workbook with at
// least one sheet. false for anything else.
bool ErHeltRegneark(const std::string& strBytes);
