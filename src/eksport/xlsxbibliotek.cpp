// libxlsxwriter, and the zip, zlib and crypto libraries it pulls in, are
// loaded only when a workbook is written: a command that writes none (calc
// to the screen, show, years as text) starts without mapping and relocating
// them. The functions the workbook export calls are defined here, with the
// library's own declarations, and pass each call on to the library, which is
// opened at the first of them. Where it cannot be opened, a new workbook is
// refused (workbook_new gives null) and nothing else is called.

#include <dlfcn.h>

#include <xlsxwriter.h>

namespace {

void* Bibliotek()
{
    static void* const p = dlopen(KALVO_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
    return p;
}

template <class F>
F Funktion(const char* szNavn)
{
    void* p = Bibliotek();
    return p ? reinterpret_cast<F>(dlsym(p, szNavn)) : nullptr;
}

} // namespace

// The library's function of the same name, looked up once.
#define KALVO_XLSX_FUNKTION(navn) static const auto f = Funktion<decltype(&::navn)>(#navn)

extern "C" {

lxw_workbook* workbook_new(const char* filename)
{
    KALVO_XLSX_FUNKTION(workbook_new);
    return f ? f(filename) : nullptr;
}

lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname)
{
    KALVO_XLSX_FUNKTION(workbook_add_worksheet);
    return f ? f(workbook, sheetname) : nullptr;
}

lxw_format* workbook_add_format(lxw_workbook* workbook)
{
    KALVO_XLSX_FUNKTION(workbook_add_format);
    return f ? f(workbook) : nullptr;
}

lxw_error workbook_close(lxw_workbook* workbook)
{
    KALVO_XLSX_FUNKTION(workbook_close);
    return f ? f(workbook) : LXW_ERROR_CREATING_XLSX_FILE;
}

void format_set_bold(lxw_format* format)
{
    KALVO_XLSX_FUNKTION(format_set_bold);
    if (f) f(format);
}

void format_set_bottom(lxw_format* format, uint8_t style)
{
    KALVO_XLSX_FUNKTION(format_set_bottom);
    if (f) f(format, style);
}

void format_set_align(lxw_format* format, uint8_t alignment)
{
    KALVO_XLSX_FUNKTION(format_set_align);
    if (f) f(format, alignment);
}

void format_set_num_format(lxw_format* format, const char* num_format)
{
    KALVO_XLSX_FUNKTION(format_set_num_format);
    if (f) f(format, num_format);
}

char* lxw_strerror(lxw_error error_num)
{
    KALVO_XLSX_FUNKTION(lxw_strerror);
    static char szUkendt[] = "libxlsxwriter kunne ikke indlæses";
    return f ? f(error_num) : szUkendt;
}

void worksheet_freeze_panes(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col)
{
    KALVO_XLSX_FUNKTION(worksheet_freeze_panes);
    if (f) f(worksheet, row, col);
}

lxw_error worksheet_set_column(lxw_worksheet* worksheet, lxw_col_t first_col, lxw_col_t last_col, double width,
                               lxw_format* format)
{
    KALVO_XLSX_FUNKTION(worksheet_set_column);
    return f ? f(worksheet, first_col, last_col, width, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

lxw_error worksheet_write_number(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, double number,
                                 lxw_format* format)
{
    KALVO_XLSX_FUNKTION(worksheet_write_number);
    return f ? f(worksheet, row, col, number, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* string,
                                 lxw_format* format)
{
    KALVO_XLSX_FUNKTION(worksheet_write_string);
    return f ? f(worksheet, row, col, string, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

} // extern "C"
