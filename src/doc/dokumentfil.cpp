/*
 * Picks the encoding from the path's extension, reads the whole file through the platform layer
 * under a size cap, and decodes it into a fresh CVeboDoc that replaces the caller's only on
 * success. Saving encodes the document completely in memory before platform::ErstatFil touches the
 * disk. Every failure becomes one Danish line: the file name, what could not be done, and an errno
 * value that Aarsag turns into a sentence.
 */
#include "doc/dokumentfil.h"
#include "doc/graenser.h"

#include "core/platform.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace {

std::string SmaaBogstaver(std::string s)
{
    // The cast to unsigned char keeps bytes above 0x7F, as in UTF-8 paths, within tolower's
    // allowed range.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Slutter(const std::string& s, const std::string& endelse)
{
    // The size test comes first so the start offset cannot wrap below zero.
    return s.size() >= endelse.size() && s.compare(s.size() - endelse.size(), endelse.size(), endelse) == 0;
}

// A document is a few hundred kilobytes at most; this keeps a wrong file
// (a disk image, /dev/zero behind a link) from filling the memory.
constexpr size_t MAKS_FILSTOERRELSE = static_cast<size_t>(MAKS_DOKUMENT_BYTES);

// Why a file operation failed, in Danish, as a sentence.
std::string Aarsag(int nFejl)
{
    // Each text is a lower-case sentence with its full stop, placed after a lead such as "kan ikke
    // åbnes: ".
    switch (nFejl) {
    case ENOENT: return "mappen eller filen findes ikke.";
    case ENOTDIR: return "en del af stien er ikke en mappe.";
    case EISDIR: return "der ligger en mappe med det navn.";
    case EACCES:
    case EPERM: return "du har ikke adgang til at skrive eller læse her.";
    case EROFS: return "drevet er skrivebeskyttet.";
    case ENOSPC: return "der er ikke plads nok på drevet.";
#ifdef EDQUOT
    case EDQUOT: return "din diskkvote er brugt op.";
#endif
    case EFBIG: return "filen bliver større, end drevet tillader.";
    case ENAMETOOLONG: return "navnet er for langt.";
#ifdef ELOOP
    case ELOOP: return "stien har for mange symbolske links.";
#endif
    case EIO: return "der opstod en fejl på drevet.";
    // This is a platform code among the errno values; because duplicate case labels do not
    // compile, it differs from every errno listed here.
    case platform::IKKE_ALMINDELIG_FIL: return "det er ikke en almindelig fil (en enhed eller et rør), og den erstattes ikke.";
    case EPIPE: return "modtageren af udskriften er lukket.";
    case EBADF: return "filen er ikke åben.";
    case EMFILE:
    case ENFILE: return "der er for mange åbne filer.";
    case ENOMEM: return "der er ikke hukommelse nok.";
    case EBUSY: return "filen er i brug.";
#ifdef ETXTBSY
    case ETXTBSY: return "filen er i brug.";
#endif
    case EEXIST: return "der findes allerede en fil med det navn.";
    case EXDEV: return "filen kan ikke flyttes til et andet drev.";
    case ENXIO:
    case ENODEV: return "enheden findes ikke.";
    case EINVAL: return "navnet eller stien er ugyldig.";
    case EAGAIN: return "filen er midlertidigt utilgængelig. Prøv igen.";
#ifdef ESTALE
    case ESTALE: return "netværksdrevet svarer ikke længere.";
#endif
#ifdef ETIMEDOUT
    case ETIMEDOUT: return "drevet svarede ikke i tide.";
#endif
    // The system's own text is English; the number lets a person look it up.
    default: return "systemfejl " + std::to_string(nFejl) + ".";
    }
}

} // namespace

Filformat FilformatForSti(const std::string& strSti)
{
    // The path is lower-cased first, so "Laan.KV" counts as a .kv file.
    std::string s = SmaaBogstaver(strSti);
    if (Slutter(s, ".kv")) return Filformat::kv;
    if (Slutter(s, ".json")) return Filformat::json;
    return Filformat::ukendt;
}

std::string FejlAarsag(int nFejl) { return Aarsag(nFejl); }

bool LaesHeleFilen(const std::string& strSti, std::string& strIndhold, std::string& strFejl)
{
    int nFejl = 0;
    // nFejl is read only for the two outcomes where opening or reading failed.
    switch (platform::LaesFil(strSti, MAKS_FILSTOERRELSE, strIndhold, nFejl)) {
    case platform::Laesning::ok: return true;
    case platform::Laesning::kanIkkeAabnes: strFejl = "Filen " + strSti + " kan ikke åbnes: " + Aarsag(nFejl); break;
    case platform::Laesning::ikkeAlmindelig:
        strFejl = "Filen " + strSti + " kan ikke åbnes: det er ikke en almindelig fil.";
        break;
    case platform::Laesning::forStor: strFejl = "Filen " + strSti + " er for stor til at være et Kalvo-dokument."; break;
    case platform::Laesning::kanIkkeLaeses: strFejl = "Filen " + strSti + " kan ikke læses: " + Aarsag(nFejl); break;
    }
    return false;
}

bool SkrivFilSikkert(const std::string& strSti, const std::string& strIndhold, std::string& strFejl)
{
    bool bFandtes = false;
    // bFandtes tells whether a file stood at the path, so the user is told the saved file is
    // unchanged only when there was one.
    int nFejl = platform::ErstatFil(strSti, strIndhold, bFandtes);
    if (nFejl == 0) return true;
    strFejl = "Filen " + strSti + " kan ikke gemmes: " + Aarsag(nFejl);
    if (bFandtes) strFejl += " Den gemte fil er uændret.";
    return false;
}

bool LaesDokument(const std::string& strSti, CVeboDoc& doc, std::string& strFejl, std::string* pNoegle)
{
    // Cleared first, so a failure that is not about a JSON key leaves it empty.
    if (pNoegle) pNoegle->clear();
    Filformat format = FilformatForSti(strSti);
    if (format == Filformat::ukendt) {
        strFejl = "Filen " + strSti + " er hverken et Kalvo-dokument (.kv) eller .json.";
        return false;
    }
    std::string strIndhold;
    if (!LaesHeleFilen(strSti, strIndhold, strFejl)) return false;
    // Decoding into a fresh document leaves doc untouched when decoding fails.
    CVeboDoc ny;
    bool bOk = format == Filformat::kv ? LaesKv(strIndhold, ny, strFejl) : LaesJson(strIndhold, ny, strFejl, pNoegle);
    if (!bOk) return false;
    // The file just read becomes the document's file, and the document starts with no unsaved
    // changes.
    ny.m_strSti = strSti;
    ny.m_bAendret = false;
    doc = std::move(ny);
    return true;
}

bool LaesDokument(const std::string& strSti, CVeboDoc& doc, std::string& strFejl)
{
    return LaesDokument(strSti, doc, strFejl, nullptr);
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
    // The && skips the write when encoding fails, so the file on disk is not touched in that case.
    return bOk && SkrivFilSikkert(strSti, strIndhold, strFejl);
}
