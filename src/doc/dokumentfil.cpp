#include "doc/dokumentfil.h"
#include "doc/graenser.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SmaaBogstaver(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Slutter(const std::string& s, const std::string& endelse)
{
    return s.size() >= endelse.size() && s.compare(s.size() - endelse.size(), endelse.size(), endelse) == 0;
}

std::string Mappe(const std::string& strSti)
{
    size_t skraa = strSti.find_last_of('/');
    if (skraa == std::string::npos) return ".";
    if (skraa == 0) return "/";
    return strSti.substr(0, skraa);
}

// A document is a few hundred kilobytes at most; this keeps a wrong file
// (a disk image, /dev/zero behind a link) from filling the memory.
constexpr off_t MAKS_FILSTOERRELSE = static_cast<off_t>(MAKS_DOKUMENT_BYTES);

// Why a file operation failed, in Danish, as a sentence.
std::string Aarsag(int nFejl)
{
    switch (nFejl) {
    case ENOENT: return "mappen eller filen findes ikke.";
    case ENOTDIR: return "en del af stien er ikke en mappe.";
    case EISDIR: return "der ligger en mappe med det navn.";
    case EACCES:
    case EPERM: return "du har ikke adgang til at skrive eller læse her.";
    case EROFS: return "drevet er skrivebeskyttet.";
    case ENOSPC: return "der er ikke plads nok på drevet.";
    case EDQUOT: return "din diskkvote er brugt op.";
    case EFBIG: return "filen bliver større, end drevet tillader.";
    case ENAMETOOLONG: return "navnet er for langt.";
    case ELOOP: return "stien har for mange symbolske links.";
    case EIO: return "der opstod en fejl på drevet.";
    default: return std::string("systemfejl ") + std::to_string(nFejl) + " (" + std::strerror(nFejl) + ").";
    }
}

// 0666 less the process's umask.
mode_t NyFilTilstand()
{
    mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

} // namespace

Filformat FilformatForSti(const std::string& strSti)
{
    std::string s = SmaaBogstaver(strSti);
    if (Slutter(s, ".kv")) return Filformat::kv;
    if (Slutter(s, ".json")) return Filformat::json;
    return Filformat::ukendt;
}

bool LaesHeleFilen(const std::string& strSti, std::string& strIndhold, std::string& strFejl)
{
    // Non-blocking, so that a named pipe given as a document cannot hang the
    // program; only regular files are read.
    int fd = ::open(strSti.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        strFejl = "Filen " + strSti + " kan ikke åbnes: " + Aarsag(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        strFejl = "Filen " + strSti + " kan ikke åbnes: det er ikke en almindelig fil.";
        return false;
    }
    if (st.st_size > MAKS_FILSTOERRELSE) {
        ::close(fd);
        strFejl = "Filen " + strSti + " er for stor til at være et Kalvo-dokument.";
        return false;
    }
    std::string s;
    s.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    int nFejl = 0;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) nFejl = errno;
        if (n <= 0) break;
        s.append(buf, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (s.size() > static_cast<size_t>(MAKS_FILSTOERRELSE)) {
            ::close(fd);
            strFejl = "Filen " + strSti + " er for stor til at være et Kalvo-dokument.";
            return false;
        }
    }
    ::close(fd);
    if (nFejl) {
        strFejl = "Filen " + strSti + " kan ikke læses: " + Aarsag(nFejl);
        return false;
    }
    strIndhold = std::move(s);
    return true;
}

namespace {

// Temporary files are named ".kalvo-" and six letters or digits, as mkstemp
// makes them, beside the target.
const std::string TEMP_PRAEFIKS = ".kalvo-";
constexpr size_t TEMP_TEGN = 6;

bool ErTempNavn(const std::string& strNavn)
{
    if (strNavn.size() != TEMP_PRAEFIKS.size() + TEMP_TEGN || strNavn.compare(0, TEMP_PRAEFIKS.size(), TEMP_PRAEFIKS) != 0)
        return false;
    return std::all_of(strNavn.begin() + static_cast<std::ptrdiff_t>(TEMP_PRAEFIKS.size()), strNavn.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string TilfaeldigtTempNavn(const std::string& strMappe)
{
    static const char kTegn[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 tilfaeldig(std::random_device{}());
    std::string s = strMappe + "/" + TEMP_PRAEFIKS;
    for (size_t i = 0; i < TEMP_TEGN; ++i) s += kTegn[tilfaeldig() % (sizeof kTegn - 1)];
    return s;
}

// A save killed between creating and renaming its temporary file leaves it
// behind. Ours of more than a day ago belong to no save still running.
void FjernGamleTempFiler(const std::string& strMappe)
{
    DIR* d = ::opendir(strMappe.c_str());
    if (!d) return;
    const time_t grense = std::time(nullptr) - 24 * 60 * 60;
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
        ssize_t n = ::write(fd, p, rest);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            nFejl = n < 0 ? errno : ENOSPC;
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

std::string FejlAarsag(int nFejl) { return Aarsag(nFejl); }

// A handler someone installed on purpose is left alone.
void IgnorerFilstoerrelsesSignal()
{
    static const bool bGjort = [] {
        struct sigaction nu {};
        if (::sigaction(SIGXFSZ, nullptr, &nu) == 0 && nu.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)bGjort;
}

bool SkrivFilSikkert(const std::string& strSti, const std::string& strIndhold, std::string& strFejl)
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
    bool bFindes = ::stat(strMaal.c_str(), &st) == 0;
    auto fejl = [&](int nFejl) {
        strFejl = "Filen " + strSti + " kan ikke gemmes: " + Aarsag(nFejl);
        if (bFindes) strFejl += " Den gemte fil er uændret.";
        return false;
    };
    if (bFindes && S_ISDIR(st.st_mode)) {
        bFindes = false;    // there is no saved file to speak of
        return fejl(EISDIR);
    }
    // An existing file keeps its permissions; a new one gets the usual ones.
    const mode_t tilstand = bFindes ? (st.st_mode & 07777) : NyFilTilstand();
    const std::string strMappe = Mappe(strMaal);

    std::string strTemp;
    int nFejl = 0;
    if (!SkrivUnavngivet(strMappe, strIndhold, tilstand, strTemp, nFejl)) {
        if (nFejl != EOPNOTSUPP) return fejl(nFejl);
        if (!SkrivNavngivet(strMappe, strIndhold, tilstand, strTemp, nFejl)) return fejl(nFejl);
    }
    if (::rename(strTemp.c_str(), strMaal.c_str()) != 0) {
        nFejl = errno;
        ::unlink(strTemp.c_str());
        return fejl(nFejl);
    }
    // The rename itself reaches the disk with the folder.
    int nMappe = ::open(strMappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nMappe >= 0) {
        ::fsync(nMappe);
        ::close(nMappe);
    }
    FjernGamleTempFiler(strMappe);
    return true;
}

bool LaesDokument(const std::string& strSti, CVeboDoc& doc, std::string& strFejl)
{
    Filformat format = FilformatForSti(strSti);
    if (format == Filformat::ukendt) {
        strFejl = "Filen " + strSti + " er hverken et Kalvo-dokument (.kv) eller .json.";
        return false;
    }
    std::string strIndhold;
    if (!LaesHeleFilen(strSti, strIndhold, strFejl)) return false;
    CVeboDoc ny;
    bool bOk = format == Filformat::kv ? LaesKv(strIndhold, ny, strFejl) : LaesJson(strIndhold, ny, strFejl);
    if (!bOk) return false;
    ny.m_strSti = strSti;
    ny.m_bAendret = false;
    doc = std::move(ny);
    return true;
}

bool GemDokument(const std::string& strSti, const CVeboDoc& doc, std::string& strFejl)
{
    Filformat format = FilformatForSti(strSti);
    if (format == Filformat::ukendt) {
        strFejl = "Filen " + strSti + " skal have endelsen .kv eller .json.";
        return false;
    }
    std::string strIndhold;
    bool bOk = format == Filformat::kv ? SkrivKv(doc, strIndhold, strFejl) : SkrivJson(doc, strIndhold, strFejl);
    return bOk && SkrivFilSikkert(strSti, strIndhold, strFejl);
}
