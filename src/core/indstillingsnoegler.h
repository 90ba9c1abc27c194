#pragma once
// Every name the user's settings are stored under, in one place: the
// desktop program, kalvo-tegn and the tests read and write them by these
// names. They live under organisation "Mavro", application "Kalvo"
// (HKCU\Software\Mavro\Kalvo on Windows, ~/.config/Mavro/Kalvo.conf on
// Linux), directly in the application's key; the names are those the
// Windows program used, so its settings carry over.
//
// A new setting: its name here; its member and default in the struct that
// holds it (CRapportIndstillinger in report/tegneflade.h for what the
// reports use, CIndstillinger in ui/indstillinger.h for the desktop
// program's own); read and written beside the others
// (tegn/rapportindstillinger.cpp, ui/indstillinger.cpp). A new setting left
// at its default is not written, so a settings file of a user who never
// changed it stays as it was ("Skattesats" shows how).

inline constexpr const char* INDST_ORGANISATION = "Mavro";
inline constexpr const char* INDST_PROGRAM = "Kalvo";

// The reports: font, margins in mm, the deferred-tax rate in percent, and
// the tax value of a loan's deductions as its brackets ("33:50000,25").
inline constexpr const char* INDST_FONT_NAVN = "FontName";
inline constexpr const char* INDST_FONT_STOERRELSE = "FontPointSize";
inline constexpr const char* INDST_TOP_MARGIN = "TopMargin";
inline constexpr const char* INDST_BUND_MARGIN = "BottomMargin";
inline constexpr const char* INDST_VENSTRE_MARGIN = "LeftMargin";
inline constexpr const char* INDST_HOEJRE_MARGIN = "RightMargin";
inline constexpr const char* INDST_SKATTESATS = "Skattesats";
// 1: the report ends with a chart page; written only when chosen.
inline constexpr const char* INDST_GRAFSIDE = "Grafside";
inline constexpr const char* INDST_SKATTEVAERDI = "SkattevaerdiAfFradrag";
// "effektiv": the year tables carry amortised cost by the effective-interest
// method; written only when chosen (absent: yearly, as always).
inline constexpr const char* INDST_KOSTPRISMETODE = "AmortiseretKostpris";

// The main window: maximised, place and size, and the two bars.
inline constexpr const char* INDST_MAKSIMERET = "MaximizeWindow";
inline constexpr const char* INDST_X = "X";
inline constexpr const char* INDST_Y = "Y";
inline constexpr const char* INDST_BREDDE = "CX";
inline constexpr const char* INDST_HOEJDE = "CY";
inline constexpr const char* INDST_VAERKTOEJSLINJE = "ToolbarOn";
inline constexpr const char* INDST_STATUSLINJE = "StatusbarOn";

// The recent-file list: "Recent File List/File1" .. "File4".
inline constexpr const char* INDST_SIDSTE_FILER = "Recent File List/File";

// A kind's form, each name after the kind's prefix ("Ann", "Ser", "Lease"):
// its document window's size and maximised flag ("AnnWidth" …) and the
// width of each schedule column ("AnnTerminCol" …).
inline constexpr const char* INDST_FORM_BREDDE = "Width";
inline constexpr const char* INDST_FORM_HOEJDE = "Height";
inline constexpr const char* INDST_FORM_MAKSIMERET = "MaximizeWindow";
inline constexpr const char* INDST_KOLONNE_TERMIN = "TerminCol";
inline constexpr const char* INDST_KOLONNE_FRA = "FraCol";
inline constexpr const char* INDST_KOLONNE_TIL = "TilCol";
inline constexpr const char* INDST_KOLONNE_REST = "RestCol";
inline constexpr const char* INDST_KOLONNE_RENTE = "RenteCol";
inline constexpr const char* INDST_KOLONNE_AFDRAG = "AfdragCol";
inline constexpr const char* INDST_KOLONNE_YDELSE = "YdelseCol";
inline constexpr const char* INDST_KOLONNE_GEBYR = "GebyrCol";
inline constexpr const char* INDST_KOLONNE_BIDRAG = "BidragCol";
inline constexpr const char* INDST_KOLONNE_SAMLET = "SamletCol";
inline constexpr const char* INDST_KOLONNE_INFO = "InfoCol";
