#include "doc/dokumentfil.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
constexpr off_t MAKS_FILSTOERRELSE = 64 << 20;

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

bool SkrivFilSikkert(const std::string& strSti, const std::string& strIndhold, std::string& strFejl)
{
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

    std::string strSkabelon = Mappe(strMaal) + "/.kalvo-XXXXXX";
    std::vector<char> navn(strSkabelon.begin(), strSkabelon.end());
    navn.push_back('\0');
    int fd = mkstemp(navn.data());
    if (fd < 0) return fejl(errno);
    const char* p = strIndhold.data();
    size_t rest = strIndhold.size();
    int nFejl = 0;
    while (rest > 0) {
        ssize_t n = ::write(fd, p, rest);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            nFejl = n < 0 ? errno : ENOSPC;
            break;
        }
        p += n;
        rest -= static_cast<size_t>(n);
    }
    if (!nFejl && ::fsync(fd) != 0) nFejl = errno;
    // An existing file keeps its permissions; a new one gets the usual ones
    // (mkstemp makes it private to the owner).
    if (!nFejl) ::fchmod(fd, bFindes ? (st.st_mode & 07777) : NyFilTilstand());
    if (::close(fd) != 0 && !nFejl) nFejl = errno;
    if (!nFejl && ::rename(navn.data(), strMaal.c_str()) != 0) nFejl = errno;
    if (nFejl) {
        ::unlink(navn.data());
        return fejl(nFejl);
    }
    // The rename itself reaches the disk with the folder.
    int nMappe = ::open(Mappe(strMaal).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nMappe >= 0) {
        ::fsync(nMappe);
        ::close(nMappe);
    }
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
