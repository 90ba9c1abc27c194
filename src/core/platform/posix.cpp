// The operating-system door on Linux and other POSIX systems.

#include "core/platform.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <climits>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void LokalDato(int& nAar, int& nMaaned, int& nDag)
{
    std::time_t t = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&t, &lokal);
    nAar = lokal.tm_year + 1900;
    nMaaned = lokal.tm_mon + 1;
    nDag = lokal.tm_mday;
}

Laesning LaesFil(const std::string& strSti, size_t nMaks, std::string& strIndhold, int& nFejl)
{
    // Non-blocking, so that a named pipe given as a document cannot hang the
    // program; only regular files are read.
    int fd = ::open(strSti.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        nFejl = errno;
        return Laesning::kanIkkeAabnes;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Laesning::ikkeAlmindelig;
    }
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > nMaks) {
        ::close(fd);
        return Laesning::forStor;
    }
    std::string s;
    s.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    int nLaesefejl = 0;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) nLaesefejl = errno;
        if (n <= 0) break;
        s.append(buf, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (s.size() > nMaks) {
            ::close(fd);
            return Laesning::forStor;
        }
    }
    ::close(fd);
    if (nLaesefejl) {
        nFejl = nLaesefejl;
        return Laesning::kanIkkeLaeses;
    }
    strIndhold = std::move(s);
    return Laesning::ok;
}

namespace {

std::string Mappe(const std::string& strSti)
{
    size_t skraa = strSti.find_last_of('/');
    if (skraa == std::string::npos) return ".";
    if (skraa == 0) return "/";
    return strSti.substr(0, skraa);
}

// 0666 less the process's umask.
mode_t NyFilTilstand()
{
    mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

// A save killed between creating and renaming its temporary file leaves it
// behind. Ours of more than a minute ago belong to no save still running.
void FjernGamleTempFiler(const std::string& strMappe)
{
    DIR* d = ::opendir(strMappe.c_str());
    if (!d) return;
    const time_t grense = std::time(nullptr) - TEMP_GAMMEL_SEKUNDER;
    while (dirent* e = ::readdir(d)) {
        if (!ErTempNavn(e->d_name)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::getuid() && st.st_mtime < grense)
            ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

bool SkrivAlt(int fd, const std::string& strIndhold, int& nFejl)
{
    const char* p = strIndhold.data();
    size_t rest = strIndhold.size();
    while (rest > 0) {
        const long long n = Miljoe().Skriv(fd, p, rest, nFejl);
        if (n < 0 && nFejl == EINTR) continue;
        if (n <= 0) {
            if (n == 0) nFejl = ENOSPC;
            return false;
        }
        p += n;
        rest -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        nFejl = errno;
        return false;
    }
    return true;
}

// Writes the bytes into a file with no name in strMappe and gives it a
// temporary name only once they are all on the disk, so a save killed while
// writing leaves nothing. nFejl is EOPNOTSUPP when the file system has no
// unnamed files; the caller then writes a named temporary file.
bool SkrivUnavngivet(const std::string& strMappe, const std::string& strIndhold, mode_t tilstand,
                     std::string& strTemp, int& nFejl)
{
#if defined(O_TMPFILE)
    int fd = ::open(strMappe.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Kernels and file systems without unnamed files answer with one of these.
        nFejl = (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) ? EOPNOTSUPP : errno;
        return false;
    }
    bool bOk = SkrivAlt(fd, strIndhold, nFejl);
    if (bOk) ::fchmod(fd, tilstand);
    // linkat with AT_EMPTY_PATH needs a privilege; the /proc link does not.
    const std::string strProc = "/proc/self/fd/" + std::to_string(fd);
    for (int nForsoeg = 0; bOk && nForsoeg < 100; ++nForsoeg) {
        strTemp = TilfaeldigtTempNavn(strMappe);
        if (::linkat(AT_FDCWD, strProc.c_str(), AT_FDCWD, strTemp.c_str(), AT_SYMLINK_FOLLOW) == 0) break;
        if (errno != EEXIST) {
            nFejl = errno == ENOENT ? EOPNOTSUPP : errno;   // no /proc
            bOk = false;
        } else if (nForsoeg == 99) {
            nFejl = EEXIST;
            bOk = false;
        }
    }
    if (::close(fd) != 0 && bOk) {
        nFejl = errno;
        ::unlink(strTemp.c_str());
        bOk = false;
    }
    if (!bOk) strTemp.clear();
    return bOk;
#else
    (void)strMappe, (void)strIndhold, (void)tilstand, (void)strTemp;
    nFejl = EOPNOTSUPP;
    return false;
#endif
}

bool SkrivNavngivet(const std::string& strMappe, const std::string& strIndhold, mode_t tilstand,
                    std::string& strTemp, int& nFejl)
{
    std::string strSkabelon = strMappe + "/" + TEMP_PRAEFIKS + std::string(TEMP_TEGN, 'X');
    std::vector<char> navn(strSkabelon.begin(), strSkabelon.end());
    navn.push_back('\0');
    int fd = mkstemp(navn.data());
    if (fd < 0) {
        nFejl = errno;
        return false;
    }
    strTemp = navn.data();
    bool bOk = SkrivAlt(fd, strIndhold, nFejl);
    if (bOk) ::fchmod(fd, tilstand);
    if (::close(fd) != 0 && bOk) {
        nFejl = errno;
        bOk = false;
    }
    if (!bOk) {
        ::unlink(strTemp.c_str());
        strTemp.clear();
    }
    return bOk;
}

} // namespace

CMiljoe& SystemMiljoe()
{
    class CPosix : public CMiljoe {
    public:
        long long Skriv(std::intptr_t fil, const char* p, size_t n, int& nFejl) override
        {
            const ssize_t nSkrevet = ::write(static_cast<int>(fil), p, n);
            if (nSkrevet < 0) nFejl = errno;
            return nSkrevet;
        }
    };
    static CPosix system;
    return system;
}

void IgnorerFilstoerrelsesSignal()
{
    static const bool bGjort = [] {
        struct sigaction nu {};
        if (::sigaction(SIGXFSZ, nullptr, &nu) == 0 && nu.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)bGjort;
}

void BeholdFrigivetHukommelse()
{
#if defined(__GLIBC__)
    // A fixed threshold also turns off glibc's moving threshold for mmap,
    // so blocks below it come from the heap and stay there.
    constexpr int GRAENSE = 64 << 20;
    mallopt(M_TRIM_THRESHOLD, GRAENSE);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

void SpaerLukkedeStandardstroemme()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number, so fd itself: the ones below it are open.
        (void)::open("/dev/null", O_RDONLY);
    }
}

int ErstatFil(const std::string& strSti, const std::string& strIndhold, bool& bFandtes)
{
    IgnorerFilstoerrelsesSignal();
    // Saving through a symbolic link replaces the file it points to and
    // keeps the link.
    std::string strMaal = strSti;
    struct stat st {};
    if (::lstat(strSti.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* p = ::realpath(strSti.c_str(), nullptr)) {
            strMaal = p;
            std::free(p);
        }
    }
    bFandtes = ::stat(strMaal.c_str(), &st) == 0;
    if (bFandtes && S_ISDIR(st.st_mode)) {
        bFandtes = false;    // there is no saved file to speak of
        return EISDIR;
    }
    // A device or a pipe would be replaced by a regular file, not written to.
    if (bFandtes && !S_ISREG(st.st_mode)) {
        bFandtes = false;
        return IKKE_ALMINDELIG_FIL;
    }
    // An existing file keeps its permissions; a new one gets the usual ones.
    const mode_t tilstand = bFandtes ? (st.st_mode & 07777) : NyFilTilstand();
    const std::string strMappe = Mappe(strMaal);

    std::string strTemp;
    int nFejl = 0;
    if (!SkrivUnavngivet(strMappe, strIndhold, tilstand, strTemp, nFejl)) {
        if (nFejl != EOPNOTSUPP) return nFejl;
        if (!SkrivNavngivet(strMappe, strIndhold, tilstand, strTemp, nFejl)) return nFejl;
    }
    if (::rename(strTemp.c_str(), strMaal.c_str()) != 0) {
        nFejl = errno;
        ::unlink(strTemp.c_str());
        return nFejl;
    }
    // The rename itself reaches the disk with the folder.
    int nMappe = ::open(strMappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nMappe >= 0) {
        ::fsync(nMappe);
        ::close(nMappe);
    }
    FjernGamleTempFiler(strMappe);
    return 0;
}

std::vector<std::string> ProgramArgumenter(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::FILE* AabnTilLaesning(const std::string& strSti, int& nFejl)
{
    std::FILE* f = std::fopen(strSti.c_str(), "rb");
    if (!f) {
        nFejl = errno;
        return nullptr;
    }
    struct stat st {};
    if (::fstat(::fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        nFejl = EISDIR;
        return nullptr;
    }
    return f;
}

std::string ProgramMappe()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return {};
    const std::string strSti(buf, static_cast<size_t>(n));
    return strSti.substr(0, strSti.rfind('/'));
}

int KoerProgram(const std::string& strSti, const std::vector<std::string>& arrArgumenter, int& nKode)
{
    std::vector<std::string> arrOrd{strSti};
    arrOrd.insert(arrOrd.end(), arrArgumenter.begin(), arrArgumenter.end());
    std::vector<char*> arrArgv;
    for (std::string& s : arrOrd) arrArgv.push_back(s.data());
    arrArgv.push_back(nullptr);
    pid_t pid = 0;
    // glibc's posix_spawn reports a failed exec (a missing file) as its result.
    const int nFejl = ::posix_spawn(&pid, strSti.c_str(), nullptr, nullptr, arrArgv.data(), environ);
    if (nFejl != 0) return nFejl;
    int nStatus = 0;
    while (::waitpid(pid, &nStatus, 0) == -1)
        if (errno != EINTR) return errno;
    nKode = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    return 0;
}

} // namespace platform
