#include "doc/dokumentfil.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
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
    FILE* f = std::fopen(strSti.c_str(), "rb");
    if (!f) {
        strFejl = "Filen " + strSti + " kan ikke åbnes: " + std::strerror(errno);
        return false;
    }
    std::string s;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    bool bFejl = std::ferror(f);
    std::fclose(f);
    if (bFejl) {
        strFejl = "Filen " + strSti + " kan ikke læses.";
        return false;
    }
    strIndhold = std::move(s);
    return true;
}

bool SkrivFilSikkert(const std::string& strSti, const std::string& strIndhold, std::string& strFejl)
{
    std::string strSkabelon = Mappe(strSti) + "/.kalvo-XXXXXX";
    std::vector<char> navn(strSkabelon.begin(), strSkabelon.end());
    navn.push_back('\0');
    int fd = mkstemp(navn.data());
    if (fd < 0) {
        strFejl = "Filen " + strSti + " kan ikke gemmes: " + std::strerror(errno);
        return false;
    }
    const char* p = strIndhold.data();
    size_t rest = strIndhold.size();
    int nFejl = 0;
    while (rest > 0) {
        ssize_t n = ::write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR) continue;
            nFejl = errno;
            break;
        }
        p += n;
        rest -= static_cast<size_t>(n);
    }
    if (!nFejl && ::fsync(fd) != 0) nFejl = errno;
    // A new file gets the usual permissions; an existing one keeps its own.
    struct stat st {};
    mode_t tilstand = 0644;
    if (::stat(strSti.c_str(), &st) == 0) tilstand = st.st_mode & 07777;
    if (!nFejl) ::fchmod(fd, tilstand);
    if (::close(fd) != 0 && !nFejl) nFejl = errno;
    if (!nFejl && std::rename(navn.data(), strSti.c_str()) != 0) nFejl = errno;
    if (nFejl) {
        ::unlink(navn.data());
        strFejl = "Filen " + strSti + " kan ikke gemmes: " + std::strerror(nFejl);
        return false;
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
