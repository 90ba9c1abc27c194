#pragma once
// The program's one door to the operating system: reading and replacing
// files, today's date, the command line and starting a program. platform/posix.cpp and
// platform/windows.cpp implement it and the build picks the one for the
// system. Paths and arguments are UTF-8 on every system. Failures are errno
// numbers (ENOENT, EACCES, ...) on both, so callers word them once.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// Today's date in the local time zone.
void LokalDato(int& nAar, int& nMaaned, int& nDag);

enum class Laesning { ok, kanIkkeAabnes, ikkeAlmindelig, forStor, kanIkkeLaeses };

// Reads a regular file of at most nMaks bytes whole. A pipe, a device or a
// folder is refused without blocking. nFejl is set when the file cannot be
// opened or read; strIndhold is untouched unless the answer is ok.
Laesning LaesFil(const std::string& strSti, size_t nMaks, std::string& strIndhold, int& nFejl);

// Replaces the file at strSti with strIndhold: the bytes go to a temporary
// file beside it (named TEMP_PRAEFIKS and TEMP_TEGN letters or digits), which
// is renamed over the target only when every byte is on the disk. A link is
// followed and kept. On failure returns the errno, the old file is as it was
// and no temporary file is left; bFandtes says whether a file stood there.
// Our temporary files of more than a day ago in the folder are removed.
int ErstatFil(const std::string& strSti, const std::string& strIndhold, bool& bFandtes);

inline constexpr const char* TEMP_PRAEFIKS = ".kalvo-";
inline constexpr size_t TEMP_TEGN = 6;

// Whether strNavn (a name without folder) is one of our temporary files.
bool ErTempNavn(const std::string& strNavn);

// A temporary-file path in strMappe with random letters; the caller creates
// it exclusively and tries again when it exists.
std::string TilfaeldigtTempNavn(const std::string& strMappe);

// The program's arguments after its name, as UTF-8. On Windows the console
// also gets UTF-8 and the standard streams write their bytes unchanged, so
// output is the same on every system.
std::vector<std::string> ProgramArgumenter(int argc, char** argv);

// Opens a file to be read as a stream (a pipe or a device too); nullptr
// with nFejl set when it cannot be opened or is a folder.
std::FILE* AabnTilLaesning(const std::string& strSti, int& nFejl);

// The folder of the running program's own file ("" when it cannot be found).
std::string ProgramMappe();

// Runs the program at strSti with arrArgumenter (after its name), sharing
// the standard streams, and waits for it. Returns 0 and sets nKode to its
// exit code, or -1 in nKode when a signal ended it; otherwise returns the
// errno of the start (ENOENT, EACCES, ...).
int KoerProgram(const std::string& strSti, const std::vector<std::string>& arrArgumenter, int& nKode);

} // namespace platform
