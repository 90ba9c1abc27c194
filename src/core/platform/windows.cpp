// The operating-system door on Windows: wide-character Win32 calls, with
// paths and arguments converted from and to UTF-8 at this boundary only.
// Win32 error codes become the errno numbers the callers word.

#include "core/platform.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>

namespace platform {

namespace {

// False for bytes that are not UTF-8; such a name cannot exist on Windows.
bool TilBred(const std::string& s, std::wstring& w)
{
    w.clear();
    if (s.empty()) return true;
    int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), static_cast<int>(s.size()), nullptr, 0);
    if (n <= 0) return false;
    w.resize(static_cast<size_t>(n));
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), static_cast<int>(s.size()), w.data(), n);
    return true;
}

std::string TilUtf8(const wchar_t* w, int nLaengde = -1)
{
    int n = ::WideCharToMultiByte(CP_UTF8, 0, w, nLaengde, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string s(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, w, nLaengde, s.data(), n, nullptr, nullptr);
    if (nLaengde < 0) s.pop_back();    // the terminating zero counted above
    return s;
}

int SomErrno(DWORD nFejl)
{
    switch (nFejl) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return ENOENT;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_INVALID_NAME: return EINVAL;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    default: return EIO;
    }
}

DWORD Egenskaber(const std::string& strSti)
{
    std::wstring w;
    return TilBred(strSti, w) ? ::GetFileAttributesW(w.c_str()) : INVALID_FILE_ATTRIBUTES;
}

class CHaandtag {
public:
    explicit CHaandtag(HANDLE h) : m_h(h) {}
    ~CHaandtag() { Luk(); }
    CHaandtag(const CHaandtag&) = delete;
    CHaandtag& operator=(const CHaandtag&) = delete;
    bool Gyldigt() const { return m_h != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_h; }
    // False when the last bytes could not be written out on closing.
    bool Luk()
    {
        bool bOk = true;
        if (m_h != INVALID_HANDLE_VALUE) bOk = ::CloseHandle(m_h) != 0;
        m_h = INVALID_HANDLE_VALUE;
        return bOk;
    }

private:
    HANDLE m_h;
};

} // namespace

void LokalDato(int& nAar, int& nMaaned, int& nDag)
{
    SYSTEMTIME st {};
    ::GetLocalTime(&st);
    nAar = st.wYear;
    nMaaned = st.wMonth;
    nDag = st.wDay;
}

Laesning LaesFil(const std::string& strSti, size_t nMaks, std::string& strIndhold, int& nFejl)
{
    std::wstring w;
    if (!TilBred(strSti, w)) {
        nFejl = ENOENT;
        return Laesning::kanIkkeAabnes;
    }
    DWORD nEgenskaber = ::GetFileAttributesW(w.c_str());
    if (nEgenskaber == INVALID_FILE_ATTRIBUTES) {
        nFejl = SomErrno(::GetLastError());
        return Laesning::kanIkkeAabnes;
    }
    if (nEgenskaber & FILE_ATTRIBUTE_DIRECTORY) return Laesning::ikkeAlmindelig;
    CHaandtag h(::CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.Gyldigt()) {
        nFejl = SomErrno(::GetLastError());
        return Laesning::kanIkkeAabnes;
    }
    // A device (CON, NUL, COM1) or a pipe is no document.
    if (::GetFileType(h.Get()) != FILE_TYPE_DISK) return Laesning::ikkeAlmindelig;
    LARGE_INTEGER nStoerrelse {};
    if (!::GetFileSizeEx(h.Get(), &nStoerrelse) || nStoerrelse.QuadPart < 0
        || static_cast<unsigned long long>(nStoerrelse.QuadPart) > nMaks)
        return Laesning::forStor;
    std::string s;
    s.reserve(static_cast<size_t>(nStoerrelse.QuadPart));
    char buf[65536];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(h.Get(), buf, sizeof buf, &n, nullptr)) {
            nFejl = SomErrno(::GetLastError());
            return Laesning::kanIkkeLaeses;
        }
        if (n == 0) break;
        s.append(buf, n);
        // The file may grow while it is read.
        if (s.size() > nMaks) return Laesning::forStor;
    }
    strIndhold = std::move(s);
    return Laesning::ok;
}

namespace {

std::string Mappe(const std::string& strSti)
{
    size_t skraa = strSti.find_last_of("/\\");
    if (skraa == std::string::npos) return strSti.size() >= 2 && strSti[1] == ':' ? strSti.substr(0, 2) : ".";
    if (skraa == 0 || (skraa == 2 && strSti[1] == ':')) return strSti.substr(0, skraa + 1);
    return strSti.substr(0, skraa);
}

// Creating a file below a file answers "path not found"; POSIX calls that
// "not a folder", and so does the message.
int OpretFejl(const std::string& strMappe)
{
    DWORD nFejl = ::GetLastError();
    if (nFejl == ERROR_PATH_NOT_FOUND || nFejl == ERROR_DIRECTORY) {
        DWORD nEgenskaber = Egenskaber(strMappe);
        if (nEgenskaber != INVALID_FILE_ATTRIBUTES && !(nEgenskaber & FILE_ATTRIBUTE_DIRECTORY)) return ENOTDIR;
    }
    return SomErrno(nFejl);
}

bool SkrivAlt(HANDLE h, const std::string& strIndhold, int& nFejl)
{
    const char* p = strIndhold.data();
    size_t rest = strIndhold.size();
    while (rest > 0) {
        const size_t nDel = rest > (1u << 30) ? (1u << 30) : rest;
        const long long n = Miljoe().Skriv(reinterpret_cast<std::intptr_t>(h), p, nDel, nFejl);
        if (n <= 0) {
            if (n == 0) nFejl = ENOSPC;
            return false;
        }
        p += n;
        rest -= static_cast<size_t>(n);
    }
    if (!::FlushFileBuffers(h)) {
        nFejl = SomErrno(::GetLastError());
        return false;
    }
    return true;
}

// Writes the bytes to a new temporary file in strMappe; strTemp its path.
bool SkrivTemp(const std::string& strMappe, const std::string& strIndhold, std::string& strTemp, int& nFejl)
{
    for (int nForsoeg = 0; nForsoeg < 100; ++nForsoeg) {
        strTemp = TilfaeldigtTempNavn(strMappe);
        std::wstring w;
        if (!TilBred(strTemp, w)) {
            nFejl = ENOENT;
            return false;
        }
        CHaandtag h(::CreateFileW(w.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!h.Gyldigt()) {
            if (::GetLastError() == ERROR_FILE_EXISTS) continue;
            nFejl = OpretFejl(strMappe);
            return false;
        }
        bool bOk = SkrivAlt(h.Get(), strIndhold, nFejl);
        if (!h.Luk() && bOk) {
            nFejl = SomErrno(::GetLastError());
            bOk = false;
        }
        if (!bOk) ::DeleteFileW(w.c_str());
        return bOk;
    }
    nFejl = EEXIST;
    return false;
}

// A save killed between creating and renaming its temporary file leaves it
// behind. Ours of more than a minute ago belong to no save still running.
void FjernGamleTempFiler(const std::string& strMappe)
{
    std::wstring wMappe, wMoenster;
    if (!TilBred(strMappe, wMappe) || !TilBred(strMappe + "\\" + TEMP_PRAEFIKS + "*", wMoenster)) return;
    WIN32_FIND_DATAW fd {};
    HANDLE h = ::FindFirstFileW(wMoenster.c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    FILETIME nu {};
    ::GetSystemTimeAsFileTime(&nu);
    ULARGE_INTEGER grense {};
    grense.LowPart = nu.dwLowDateTime;
    grense.HighPart = nu.dwHighDateTime;
    grense.QuadPart -= static_cast<ULONGLONG>(TEMP_GAMMEL_SEKUNDER) * 10000000;     // in 100 ns
    do {
        if (fd.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        if (!ErTempNavn(TilUtf8(fd.cFileName))) continue;
        ULARGE_INTEGER tid {};
        tid.LowPart = fd.ftLastWriteTime.dwLowDateTime;
        tid.HighPart = fd.ftLastWriteTime.dwHighDateTime;
        if (tid.QuadPart < grense.QuadPart) ::DeleteFileW((wMappe + L"\\" + fd.cFileName).c_str());
    } while (::FindNextFileW(h, &fd));
    ::FindClose(h);
}

// The file a link names; the path itself when it is no link.
std::string FoelgLink(const std::string& strSti)
{
    DWORD nEgenskaber = Egenskaber(strSti);
    if (nEgenskaber == INVALID_FILE_ATTRIBUTES || !(nEgenskaber & FILE_ATTRIBUTE_REPARSE_POINT)) return strSti;
    std::wstring w;
    TilBred(strSti, w);
    CHaandtag h(::CreateFileW(w.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!h.Gyldigt()) return strSti;
    wchar_t buf[32768];
    DWORD n = ::GetFinalPathNameByHandleW(h.Get(), buf, sizeof buf / sizeof buf[0], FILE_NAME_NORMALIZED);
    if (n == 0 || n >= sizeof buf / sizeof buf[0]) return strSti;
    // The answer is "\\?\C:\..." or "\\?\UNC\server\..."; such paths take no
    // '/' and the temporary name is made with one, so they lose the prefix.
    std::string s = TilUtf8(buf, static_cast<int>(n));
    if (s.rfind("\\\\?\\UNC\\", 0) == 0) return "\\\\" + s.substr(8);
    if (s.rfind("\\\\?\\", 0) == 0) return s.substr(4);
    return s;
}

} // namespace

CMiljoe& SystemMiljoe()
{
    class CWindows : public CMiljoe {
    public:
        long long Skriv(std::intptr_t fil, const char* p, size_t n, int& nFejl) override
        {
            DWORD nSkrevet = 0;
            if (!::WriteFile(reinterpret_cast<HANDLE>(fil), p, static_cast<DWORD>(n), &nSkrevet, nullptr)) {
                nFejl = SomErrno(::GetLastError());
                return -1;
            }
            return nSkrevet;
        }
    };
    static CWindows system;
    return system;
}

void IgnorerFilstoerrelsesSignal() {}

void SpaerLukkedeStandardstroemme() {}

void BeholdFrigivetHukommelse() {}

int ErstatFil(const std::string& strSti, const std::string& strIndhold, bool& bFandtes)
{
    // Saving through a link replaces the file it points to and keeps the link.
    const std::string strMaal = FoelgLink(strSti);
    std::wstring wMaal;
    bFandtes = false;
    if (!TilBred(strMaal, wMaal)) return ENOENT;
    DWORD nEgenskaber = ::GetFileAttributesW(wMaal.c_str());
    bFandtes = nEgenskaber != INVALID_FILE_ATTRIBUTES;
    if (bFandtes && (nEgenskaber & FILE_ATTRIBUTE_DIRECTORY)) {
        bFandtes = false;    // there is no saved file to speak of
        return EISDIR;
    }
    if (bFandtes && (nEgenskaber & FILE_ATTRIBUTE_DEVICE)) {
        bFandtes = false;
        return IKKE_ALMINDELIG_FIL;
    }
    const std::string strMappe = Mappe(strMaal);
    std::string strTemp;
    int nFejl = 0;
    if (!SkrivTemp(strMappe, strIndhold, strTemp, nFejl)) return nFejl;
    std::wstring wTemp;
    TilBred(strTemp, wTemp);
    if (!::MoveFileExW(wTemp.c_str(), wMaal.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        nFejl = SomErrno(::GetLastError());
        ::DeleteFileW(wTemp.c_str());
        return nFejl;
    }
    FjernGamleTempFiler(strMappe);
    return 0;
}

std::vector<std::string> ProgramArgumenter(int argc, char** argv)
{
    // The console shows UTF-8, and "\n" stays one byte in files and pipes.
    ::SetConsoleOutputCP(CP_UTF8);
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);

    // argv holds the arguments in the ANSI code page, which loses letters
    // outside it; the wide command line has them all.
    int n = 0;
    wchar_t** arrBred = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    if (!arrBred) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> arr;
    for (int i = 1; i < n; ++i) arr.push_back(TilUtf8(arrBred[i]));
    ::LocalFree(arrBred);
    return arr;
}

std::FILE* AabnTilLaesning(const std::string& strSti, int& nFejl)
{
    std::wstring w;
    if (!TilBred(strSti, w)) {
        nFejl = ENOENT;
        return nullptr;
    }
    if (const DWORD a = Egenskaber(strSti); a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY)) {
        nFejl = EISDIR;
        return nullptr;
    }
    std::FILE* f = ::_wfopen(w.c_str(), L"rb");
    if (!f) nFejl = errno;
    return f;
}

std::string ProgramMappe()
{
    std::wstring w(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, w.data(), static_cast<DWORD>(w.size()));
        if (n == 0) return {};
        if (n < w.size()) {
            w.resize(n);
            break;
        }
        w.resize(w.size() * 2);
    }
    const std::string strSti = TilUtf8(w.c_str());
    const size_t nSkel = strSti.find_last_of("\\/");
    return nSkel == std::string::npos ? std::string() : strSti.substr(0, nSkel);
}

namespace {

// One argument quoted the way the C runtime splits a command line again:
// backslashes are literal except before a quote.
void TilfoejArgument(std::wstring& strLinje, const std::wstring& w)
{
    if (!strLinje.empty()) strLinje += L' ';
    if (!w.empty() && w.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        strLinje += w;
        return;
    }
    strLinje += L'"';
    size_t nSkraa = 0;
    for (wchar_t c : w) {
        if (c == L'\\') {
            ++nSkraa;
            continue;
        }
        strLinje.append(c == L'"' ? nSkraa * 2 + 1 : nSkraa, L'\\');
        nSkraa = 0;
        strLinje += c;
    }
    strLinje.append(nSkraa * 2, L'\\');
    strLinje += L'"';
}

} // namespace

int KoerProgram(const std::string& strSti, const std::vector<std::string>& arrArgumenter, int& nKode)
{
    std::wstring wSti, wOrd, wLinje;
    if (!TilBred(strSti, wSti)) return EINVAL;
    TilfoejArgument(wLinje, wSti);
    for (const std::string& s : arrArgumenter) {
        if (!TilBred(s, wOrd)) return EINVAL;
        TilfoejArgument(wLinje, wOrd);
    }
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(wSti.c_str(), wLinje.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi))
        return SomErrno(::GetLastError());
    ::WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD nUd = 0;
    ::GetExitCodeProcess(pi.hProcess, &nUd);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    nKode = static_cast<int>(nUd);
    return 0;
}

} // namespace platform
