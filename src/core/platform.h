#pragma once
// The program's one door to the operating system: reading and replacing
// files, today's date, the command line and starting a program. platform/posix.cpp and
// platform/windows.cpp implement it and the build picks the one for the
// system. Paths and arguments are UTF-8 on every system. Failures are errno
// numbers (ENOENT, EACCES, ...) on both, so callers word them once.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// The call a save makes to put bytes into its file, as an object: the
// system's own by default, and in front of it a wrapper a test derives from
// CMiljoeOmslag to make a write fail or fall short (a full disk, a file-size
// limit) without the system's help, on every system alike.
class CMiljoe {
public:
    virtual ~CMiljoe() = default;
    // Writes up to n bytes from p to the open file fil (the system's handle:
    // a descriptor on POSIX, a HANDLE on Windows). Returns how many it wrote
    // (0 when nothing more fits), or -1 with nFejl set to an errno value;
    // EINTR asks the caller to try again.
    virtual long long Skriv(std::intptr_t fil, const char* p, size_t n, int& nFejl) = 0;
};

// Passes every call on to another environment; a test overrides the call it
// wants to change and calls the base for the rest.
class CMiljoeOmslag : public CMiljoe {
public:
    explicit CMiljoeOmslag(CMiljoe& maal) : m_maal(maal) {}
    long long Skriv(std::intptr_t fil, const char* p, size_t n, int& nFejl) override
    {
        return m_maal.Skriv(fil, p, n, nFejl);
    }

private:
    CMiljoe& m_maal;
};

// The system's own calls.
CMiljoe& SystemMiljoe();
// The environment ErstatFil writes through: the system's unless a test set
// another. SaetMiljoe(nullptr) puts the system's back. REQUIRES: a set
// environment outlives its use; one thread sets it, before the saves.
CMiljoe& Miljoe();
void SaetMiljoe(CMiljoe* pMiljoe);

// A file-size limit (ulimit -f) must make a write fail with EFBIG, so that
// its message shows, instead of killing the program by signal with a
// temporary file left behind. ErstatFil calls it; a program that writes
// other files or standard output calls it at its start. A handler someone
// installed on purpose is left alone. Windows has no such signal.
void IgnorerFilstoerrelsesSignal();

// A standard stream (0, 1, 2) the caller closed gets the null device opened
// read-only in its place: a file the program opens later cannot take the
// number and receive its output, and a write to a closed standard output
// still fails and is reported. Call it first in main. Windows hands a
// program without a stream no handle that a later file could take.
void SpaerLukkedeStandardstroemme();

// A program that allocates and frees the same large blocks again and again
// (a batch of schedules) keeps the freed memory for the next one: without
// it the C library hands it back to the system after each and asks for it
// again, page by page. Memory still stays bounded by the largest working
// set. Nothing where the allocator does not work that way.
void BeholdFrigivetHukommelse();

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
// followed and kept when it leads to a regular file. A target that is no
// regular file (a device, a pipe, a socket, directly or behind a link) is
// refused with IKKE_ALMINDELIG_FIL: renaming over it would put a file where
// the device was. On failure returns the errno, the old file is as it was
// and no temporary file is left; bFandtes says whether a file stood there.
// Our temporary files of more than a minute ago in the folder are left by a
// save that was killed, and are removed.
int ErstatFil(const std::string& strSti, const std::string& strIndhold, bool& bFandtes);

// ErstatFil's answer for a target that is not a regular file; no errno has
// this value.
inline constexpr int IKKE_ALMINDELIG_FIL = -2;

// How old one of our temporary files must be before a save removes it: a
// save writes and renames its own in far less.
inline constexpr int TEMP_GAMMEL_SEKUNDER = 60;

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
