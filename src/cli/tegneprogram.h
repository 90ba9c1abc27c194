#pragma once
// kalvo-tegn: the program that draws (reports as PDF, and charts), started
// by kalvo-cli for those commands only, so that the plain commands never
// load Qt. It lies beside kalvo-cli and is installed with it.

#include <string>
#include <vector>

inline constexpr const char* TEGNEPROGRAM_NAVN = "kalvo-tegn";

// Runs kalvo-tegn with the command and its words, sharing the standard
// streams, and returns its exit code: its messages and exit codes are the
// command's own. A drawing program that cannot be started, or that stops
// without an exit code, is reported on stderr (exit 4).
int KoerTegneprogram(const std::string& strKommando, const std::vector<std::string>& arrOrd);
