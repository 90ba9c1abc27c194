#include "eksport/xlsx.h"

#ifdef KALVO_XLSX

#include <xlsxwriter.h>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#define KALVO_NULENHED "NUL"
#else
#include <unistd.h>
#define KALVO_NULENHED "/dev/null"
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#ifndef STDERR_FILENO
#define STDERR_FILENO 2
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/platform.h"
#include "core/talformat.h"
#include "doc/dokumentfil.h"
#include "eksport/zipkontrol.h"

namespace {

// Number formats as the workbook stores them (the en-US spelling); a
// Danish spreadsheet shows #,##0.00 as #.##0,00.
constexpr const char* BELOEBSFORMAT = "#,##0.00";
constexpr const char* SATSFORMAT = "0.00####";
constexpr const char* DATOFORMAT = "dd/mm-yyyy";
// A cell holds at most this many characters; a longer text is cut at a
// character boundary rather than making the whole workbook fail.
constexpr size_t MAKS_TEKST = 32767;
// The facts stand in two blocks of label and value beside each other, so
// the frozen rows above the table stay few.
constexpr int FAKTA_BLOKKE = 2;
constexpr int FAKTA_BLOKBREDDE = 5;     // label over two columns, the value, room for it to spill
constexpr size_t MAKS_FIL = size_t(1) << 30;

struct SFormater {
    lxw_format* m_pFed;
    lxw_format* m_pOverskrift;
    lxw_format* m_pOverskriftHoejre;   // over a column of figures
    lxw_format* m_pBeloeb;
    lxw_format* m_pSats;
    lxw_format* m_pDato;
};

std::string Afkortet(const std::string& s)
{
    if (s.size() <= MAKS_TEKST) return s;
    size_t n = MAKS_TEKST;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

void SkrivCelle(lxw_worksheet* ark, int nRaekke, int nKolonne, const CCelle& c, const SFormater& f)
{
    const lxw_row_t r = static_cast<lxw_row_t>(nRaekke);
    const lxw_col_t k = static_cast<lxw_col_t>(nKolonne);
    if (c.m_art == CCelle::Art::tomt) return;
    if (!c.ErTal()) {
        const std::string s = c.m_art == CCelle::Art::tekst ? Afkortet(c.m_strTekst) : c.SomTekst();
        if (!s.empty()) worksheet_write_string(ark, r, k, s.c_str(), nullptr);
        return;
    }
    switch (c.m_art) {
    // An amount is the øre the schedule shows, so the spreadsheet's sums
    // add what the reader sees and not the fractions behind it.
    case CCelle::Art::beloeb:
        worksheet_write_number(ark, r, k, LaesDecimaltal(FormatFast(c.m_dTal, 2)), f.m_pBeloeb);
        break;
    case CCelle::Art::sats: worksheet_write_number(ark, r, k, c.m_dTal, f.m_pSats); break;
    case CCelle::Art::heltal: worksheet_write_number(ark, r, k, c.m_dTal, nullptr); break;
    // The OLE day number is the spreadsheet's serial day for every date
    // after February 1900, the only ones a schedule holds.
    case CCelle::Art::dato: worksheet_write_number(ark, r, k, c.m_dt.Dag(), f.m_pDato); break;
    default: break;
    }
}

// The facts from row 0; returns the first row after them.
int SkrivFakta(lxw_worksheet* ark, const CEksportTabel& tabel, const SFormater& f)
{
    if (tabel.m_arrFakta.empty()) return 0;
    // The first fact is the kind of contract: a heading on a row of its own.
    worksheet_write_string(ark, 0, 0, Afkortet(tabel.m_arrFakta[0].first).c_str(), f.m_pFed);
    const size_t nFakta = tabel.m_arrFakta.size() - 1;
    const size_t nRaekker = (nFakta + FAKTA_BLOKKE - 1) / FAKTA_BLOKKE;
    for (size_t i = 0; i < nFakta; ++i) {
        const auto& [strEtiket, celle] = tabel.m_arrFakta[i + 1];
        const int nRaekke = 1 + static_cast<int>(i % nRaekker);
        const int nKolonne = FAKTA_BLOKBREDDE * static_cast<int>(i / nRaekker);
        worksheet_write_string(ark, static_cast<lxw_row_t>(nRaekke), static_cast<lxw_col_t>(nKolonne),
                               Afkortet(strEtiket).c_str(), nullptr);
        SkrivCelle(ark, nRaekke, nKolonne + 2, celle, f);
    }
    return 1 + static_cast<int>(nRaekker) + 1;
}

void SkrivArk(lxw_workbook* bog, const CEksportTabel& tabel)
{
    lxw_worksheet* ark = workbook_add_worksheet(bog, tabel.m_strNavn.empty() ? nullptr : tabel.m_strNavn.c_str());
    SFormater f{workbook_add_format(bog), workbook_add_format(bog), workbook_add_format(bog),
                workbook_add_format(bog), workbook_add_format(bog), workbook_add_format(bog)};
    format_set_bold(f.m_pFed);
    for (lxw_format* p : {f.m_pOverskrift, f.m_pOverskriftHoejre}) {
        format_set_bold(p);
        format_set_bottom(p, LXW_BORDER_THIN);
    }
    format_set_align(f.m_pOverskriftHoejre, LXW_ALIGN_RIGHT);
    format_set_num_format(f.m_pBeloeb, BELOEBSFORMAT);
    format_set_num_format(f.m_pSats, SATSFORMAT);
    format_set_num_format(f.m_pDato, DATOFORMAT);

    const int nOverskrift = SkrivFakta(ark, tabel, f);
    const size_t nKolonner = tabel.m_arrOverskrifter.size();
    worksheet_set_column(ark, 0, static_cast<lxw_col_t>(std::max<size_t>(nKolonner, 10)), 13, nullptr);
    for (size_t k = 0; k < nKolonner; ++k) {
        const auto& arrRaekker = tabel.m_arrRaekker;
        const bool bTal = !arrRaekker.empty() && k < arrRaekker.front().size() && arrRaekker.front()[k].ErTal();
        worksheet_write_string(ark, static_cast<lxw_row_t>(nOverskrift), static_cast<lxw_col_t>(k),
                               Afkortet(tabel.m_arrOverskrifter[k]).c_str(), bTal ? f.m_pOverskriftHoejre : f.m_pOverskrift);
    }
    for (size_t i = 0; i < tabel.m_arrRaekker.size(); ++i)
        for (size_t k = 0; k < tabel.m_arrRaekker[i].size(); ++k)
            SkrivCelle(ark, nOverskrift + 1 + static_cast<int>(i), static_cast<int>(k), tabel.m_arrRaekker[i][k], f);
    // The header row stays in sight while the rows scroll under it.
    worksheet_freeze_panes(ark, static_cast<lxw_row_t>(nOverskrift + 1), 0);
}

} // namespace

bool XlsxMulig() { return true; }

namespace {

// libxlsxwriter prints its own English lines on standard error when a write
// fails; the program says what went wrong itself, in Danish. Standard error
// points at the null device while the library writes.
class CTystStandardfejl {
public:
    CTystStandardfejl()
    {
        std::fflush(stderr);
        m_nGemt = ::dup(STDERR_FILENO);
        const int nNul = ::open(KALVO_NULENHED, O_WRONLY | O_CLOEXEC);
        if (m_nGemt >= 0 && nNul >= 0) ::dup2(nNul, STDERR_FILENO);
        if (nNul >= 0) ::close(nNul);
    }
    ~CTystStandardfejl()
    {
        if (m_nGemt < 0) return;
        std::fflush(stderr);
        ::dup2(m_nGemt, STDERR_FILENO);
        ::close(m_nGemt);
    }
    CTystStandardfejl(const CTystStandardfejl&) = delete;
    CTystStandardfejl& operator=(const CTystStandardfejl&) = delete;

private:
    int m_nGemt = -1;
};

std::string Mappe(const std::string& strSti)
{
    const size_t nSkraa = strSti.find_last_of("/\\");
    if (nSkraa == std::string::npos) return ".";
    return nSkraa == 0 ? strSti.substr(0, 1) : strSti.substr(0, nSkraa);
}

} // namespace

bool SkrivXlsx(const CEksportTabel& tabel, const std::string& strSti, std::string& strFejl)
{
    // The library writes a file by name: it makes it beside the target
    // under our temporary name (so a run killed meanwhile leaves a file the
    // next save removes), the workbook is read back and checked whole, and
    // only then saved over the target as a document is saved.
    const std::string strKanIkke = "Filen " + strSti + " kunne ikke skrives: ";
    const std::string strTemp = platform::TilfaeldigtTempNavn(Mappe(strSti));
    lxw_workbook* bog = workbook_new(strTemp.c_str());
    if (!bog) {
        strFejl = strKanIkke + "der er ikke hukommelse nok.";
        return false;
    }
    SkrivArk(bog, tabel);
    lxw_error nFejl = LXW_NO_ERROR;
    int nSystemfejl = 0;
    {
        CTystStandardfejl tyst;
        errno = 0;
        nFejl = workbook_close(bog);
        nSystemfejl = errno;
    }
    std::string strIndhold;
    int nLaesefejl = 0;
    bool bOk = nFejl == LXW_NO_ERROR;
    if (!bOk) {
        // The library's own text is English; the system's reason says more.
        strFejl = strKanIkke
                  + (nSystemfejl != 0 ? FejlAarsag(nSystemfejl)
                                      : "regnearket kunne ikke dannes (fejl " + std::to_string(int(nFejl)) + ").");
    } else if (platform::LaesFil(strTemp, MAKS_FIL, strIndhold, nLaesefejl) != platform::Laesning::ok) {
        bOk = false;
        strFejl = strKanIkke + FejlAarsag(nLaesefejl);
    } else if (!ErHeltRegneark(strIndhold)) {
        bOk = false;
        strFejl = strKanIkke + "regnearket blev ikke skrevet helt; der er nok ikke plads nok på drevet "
                  "eller i den midlertidige mappe.";
    }
    std::error_code ec;
    std::filesystem::remove(strTemp, ec);
    if (!bOk) {
        strFejl += " Den gemte fil er uændret.";
        return false;
    }
    bool bFandtes = false;
    if (int nSkrivefejl = platform::ErstatFil(strSti, strIndhold, bFandtes)) {
        strFejl = strKanIkke + FejlAarsag(nSkrivefejl) + (bFandtes ? " Den gemte fil er uændret." : "");
        return false;
    }
    return true;
}

#else

bool XlsxMulig() { return false; }

bool SkrivXlsx(const CEksportTabel&, const std::string&, std::string& strFejl)
{
    strFejl = XLSX_IKKE_MED;
    return false;
}

#endif
