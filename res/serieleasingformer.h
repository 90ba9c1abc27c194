/*
 * Defines the ids, the shared item strings and the control templates of the serial-loan and lease
 * forms, and the lists that split each form's controls between its two tab pages. Each template
 * row gives a control kind, an id from the enums here, a text, x, y, width and height, and
 * sometimes style flags. Texts that hold several tab, combo or label items separate them with
 * newlines. The FORM_ strings are shared, so both forms offer the same choices in the same order.
 * The page lists name the templates' page controls in the templates' order, so a control added to
 * a page belongs in both.
 */
#pragma once
// The form templates of the serial loan (113) and the lease (103).
//
// The serial form has the annuity form's layout with its own ids; a few of
// its controls sit a little to the side of their annuity counterparts. The
// lease form is laid out in the same style in three columns of label and
// field, wider than the loan forms because a lease has more figures.

#include "kommandoer.h"
#include "skabelon.h"

// Resource ids of the two forms. They differ from every id in Ressource and TerminRessource in
// kommandoer.h (100, 104, 105 to 108, 111, 112, 115, 128, 129), and a new form id must be kept
// clear of those too.
enum FormRessource : int {
    RES_LEASING = 103,
    RES_SERIE = 113,
};

// Control ids of DLG_SERIE. Each label has its own _TEKST id rather than ID_STATISK, so the page
// lists below can include labels one by one.
enum SerieKontrol : int {
    ID_SER_FORUD = 1099,
    ID_SER_BAGUD = 1100,
    ID_SER_BELOEB_TEKST = 1101,
    ID_SER_BELOEB = 1102,
    ID_SER_ANTAL_TEKST = 1103,
    ID_SER_ANTAL = 1104,
    ID_SER_RENTE_TEKST = 1105,
    ID_SER_RENTE = 1106,
    ID_SER_RENTEPERIODE_TEKST = 1107,
    ID_SER_RENTEPERIODE = 1108,
    ID_SER_AFDRAG_TEKST = 1109,
    ID_SER_AFDRAG = 1110,
    // Ids 1111 to 1119 make up the rate-change row: the Renteforløb label, Ny, the rate and its
    // valid-from date with their labels, Gem, the list box and Fjern. The lease form repeats this
    // row at the same coordinates.
    ID_SER_RENTEFORLOEB_TEKST = 1111,
    ID_SER_NY = 1112,
    ID_SER_RENTESATS_TEKST = 1113,
    ID_SER_RENTESATS = 1114,
    ID_SER_GYLDIG_TEKST = 1115,
    ID_SER_GYLDIG = 1116,
    ID_SER_GEM = 1117,
    ID_SER_RENTELISTE = 1118,
    ID_SER_FJERN = 1119,
    ID_SER_BEREGN = 1120,
    ID_SER_LISTE = 1121,
    ID_SER_STARTGEBYR_TEKST = 1122,
    ID_SER_STARTGEBYR = 1123,
    ID_SER_GEBYR_TEKST = 1124,
    ID_SER_GEBYR = 1125,
    // From here on a pair may be numbered either way round: BIDRAG 1126 comes before its label,
    // while KREDITOR_TEKST 1134 comes before its field.
    ID_SER_BIDRAG = 1126,
    ID_SER_BIDRAG_TEKST = 1127,
    ID_SER_TERMIN = 1128,
    ID_SER_TERMIN_TEKST = 1129,
    ID_SER_FOERSTE = 1130,
    ID_SER_FOERSTE_TEKST = 1131,
    ID_SER_START = 1132,
    ID_SER_START_TEKST = 1133,
    ID_SER_KREDITOR_TEKST = 1134,
    ID_SER_KREDITOR = 1135,
    ID_SER_DEBITOR = 1136,
    ID_SER_DEBITOR_TEKST = 1137,
    ID_SER_BESKRIVELSE = 1138,
    ID_SER_BESKRIVELSE_TEKST = 1139,
    ID_SER_ANDRE = 1140,
    ID_SER_ANDRE_TEKST = 1141,
    // The second button under both pages. The lease form has ID_LEA_VIS_FORDELING in this place.
    ID_SER_VIS_UDSKRIFT = 1142,
    ID_SER_HINT = 1154,
    // The accounting-year pair sits on the Beskrivelse page. 1164 is also ID_GRAFSIDE in
    // kommandoer.h, so numbers repeat across the dialogs' enums. Within this enum each number is
    // distinct.
    ID_SER_REGNSKABSAAR_TEKST = 1164,
    ID_SER_REGNSKABSAAR = 1165,
    ID_SER_KURSTAB_TEKST = 1168,
    ID_SER_KURSTAB = 1169,
    // This is the form's lowest number, though it is listed last. The tab control takes its two
    // captions from FORM_FANEBLADE.
    ID_SER_FANEBLAD = 1098,
};

// Control ids of DLG_LEASING: 1004 to 1058 without gaps, plus 1152, each one distinct. The numbers
// don't follow the layout. A field and its label are often far apart (BELOEB is 1006, its label
// 1026), and the Lessor label, 1049, comes after the accounting-year pair. No number here is also
// used in SerieKontrol, but several are shared with TerminKontrol and Kontrol.
enum LeasingKontrol : int {
    ID_LEA_FORUD = 1004,
    ID_LEA_BAGUD = 1005,
    ID_LEA_BELOEB = 1006,
    ID_LEA_ANTAL = 1007,
    ID_LEA_RENTE = 1008,
    ID_LEA_BESKRIVELSE = 1009,
    ID_LEA_RENTEPERIODE = 1010,
    ID_LEA_TERMIN = 1011,
    ID_LEA_START = 1012,
    ID_LEA_FOERSTE = 1013,
    ID_LEA_BEREGN = 1014,
    ID_LEA_RENTESATS = 1015,
    ID_LEA_GYLDIG = 1016,
    ID_LEA_NY = 1017,
    ID_LEA_GEM = 1018,
    ID_LEA_RENTELISTE = 1019,
    ID_LEA_FJERN = 1020,
    ID_LEA_STARTGEBYR = 1021,
    ID_LEA_LESSOR = 1022,
    ID_LEA_LESSEE = 1023,
    ID_LEA_FANEBLAD = 1024,
    ID_LEA_LISTE = 1025,
    ID_LEA_BELOEB_TEKST = 1026,
    ID_LEA_ANTAL_TEKST = 1027,
    ID_LEA_RENTE_TEKST = 1028,
    ID_LEA_RENTEPERIODE_TEKST = 1029,
    ID_LEA_YDELSE_TEKST = 1030,
    ID_LEA_AFSKRIVNING = 1031,
    ID_LEA_GEBYR = 1032,
    ID_LEA_YDELSE = 1033,
    ID_LEA_GEBYR_TEKST = 1034,
    ID_LEA_RENTEFORLOEB_TEKST = 1035,
    ID_LEA_RENTESATS_TEKST = 1036,
    ID_LEA_GYLDIG_TEKST = 1037,
    ID_LEA_START_TEKST = 1038,
    ID_LEA_FOERSTE_TEKST = 1039,
    ID_LEA_TERMIN_TEKST = 1040,
    ID_LEA_AFSKRIVNING_TEKST = 1041,
    ID_LEA_STARTGEBYR_TEKST = 1042,
    ID_LEA_BESKRIVELSE_TEKST = 1043,
    ID_LEA_LESSEE_TEKST = 1044,
    ID_LEA_FABRIKAT_TEKST = 1045,
    ID_LEA_ANDRE_TEKST = 1046,
    ID_LEA_REGNSKABSAAR_TEKST = 1047,
    ID_LEA_REGNSKABSAAR = 1048,
    ID_LEA_LESSOR_TEKST = 1049,
    ID_LEA_FABRIKAT = 1050,
    ID_LEA_ANDRE = 1051,
    // The second button under both pages, where the serial form has ID_SER_VIS_UDSKRIFT. It is 122
    // wide against 86 there, to fit its longer text.
    ID_LEA_VIS_FORDELING = 1052,
    ID_LEA_RESTVAERDI_TEKST = 1053,
    ID_LEA_RESTVAERDI = 1054,
    // This label and field are the only lease controls that carry STIL_SKJULT in the template.
    // They are still listed in LEA_SIDE_DATA.
    ID_LEA_UDBETALING_TEKST = 1055,
    ID_LEA_UDBETALING = 1056,
    ID_LEA_AKTIV_TEKST = 1057,
    ID_LEA_AKTIV = 1058,
    ID_LEA_HINT = 1152,
};

// The help contexts of the pages the forms add to the template's two, each
// page one topic (the property below on the page's widget carries it).
enum FormSide : int {
    // The values 1400 to 1402 lie above every control id in kommandoer.h, kursogskat.h and this
    // file (the highest is 1333), so no page context equals a control id.
    ID_SIDE_HAENDELSER = 1400,
    ID_SIDE_GRAF = 1401,
    ID_SIDE_ADVARSEL = 1402,    // the warnings under the schedule
};
// The property's name. It is one constant for all three pages, so every page's context is stored
// under the same key.
inline constexpr const char* SIDE_HJAELP = "kalvoHjaelp";

// Item 0 is Datagrundlag and item 1 Beskrivelse. The _SIDE_DATA and _SIDE_BESKRIVELSE lists below
// hold the controls of those two pages.
inline constexpr const char* FORM_FANEBLADE = "Datagrundlag\nBeskrivelse";
// The payment frequencies of the Termin combo in both forms: monthly, quarterly, half-yearly and
// yearly.
inline constexpr const char* FORM_TERMINER = "Månedlig\nKvartalsvis\nHalvårlig\nÅrlig";
// The interest-period combo beside "pr." lists the same four lengths in the same order as
// FORM_TERMINER, so index 2 is half a year in both.
inline constexpr const char* FORM_RENTEPERIODER = "måned\nkvartal\nhalvår\når";
// Twelve accounting years for the Regnskabsår combo. Item k runs from month k+1 to month k, so
// item 0 is January to December, item 1 February to January and item 11 December to November. The
// adjacent literals join into one string.
inline constexpr const char* FORM_REGNSKABSAAR =
    "januar - december\nfebruar - januar\nmarts - februar\napril - marts\nmaj - april\njuni - maj\n"
    "juli - juni\naugust - juli\nseptember - august\noktober - september\nnovember - oktober\n"
    "december - november";
// The newline splits the label into a title and a hint about Ctrl+Enter, so its label control is
// 33 high where single-line labels are 9 or 10.
inline constexpr const char* FORM_ANDRE_OPLYSNINGER = "Andre oplysninger\n(Tast Ctrl + Enter for at danne nye linier.)";
// Text of ID_SER_HINT and ID_LEA_HINT, placed left of the buttons and just above the schedule
// list.
inline constexpr const char* FORM_HINT = "Dobbelt-klik på en termin for at redigere";


// The serial loan. The list's height is set when the form is sized.
inline const SDialogSkabelon DLG_SERIE{
    RES_SERIE, "", 409, 201, 8, "MS Sans Serif", {
        {Kontroltype::faneblad, ID_SER_FANEBLAD, FORM_FANEBLADE, 2, 3, 404, 146},
        // page "Datagrundlag"
        {Kontroltype::radio, ID_SER_FORUD, "f&orudbetalt", 9, 20, 51, 11, STIL_GRUPPE},
        {Kontroltype::radio, ID_SER_BAGUD, "ba&gudbetalt", 65, 20, 56, 11},
        {Kontroltype::tekst, ID_SER_BELOEB_TEKST, "B&eløb", 6, 36, 51, 9},
        {Kontroltype::felt, ID_SER_BELOEB, "", 74, 34, 61, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_SER_ANTAL_TEKST, "V&arighed i terminer", 6, 49, 63, 10},
        {Kontroltype::felt, ID_SER_ANTAL, "", 74, 48, 31, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_SER_RENTE_TEKST, "Re&ntesats i %", 6, 64, 51, 9},
        {Kontroltype::felt, ID_SER_RENTE, "", 74, 62, 41, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_SER_RENTEPERIODE_TEKST, "&pr.", 121, 64, 9, 10},
        {Kontroltype::kombo, ID_SER_RENTEPERIODE, FORM_RENTEPERIODER, 135, 62, 47, 71},
        {Kontroltype::tekst, ID_SER_AFDRAG_TEKST, "&Terminsafdrag", 6, 80, 54, 9},
        {Kontroltype::felt, ID_SER_AFDRAG, "", 74, 78, 55, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_SER_KURSTAB_TEKST, "Kurstab + omkostninger", 137, 36, 74, 9},
        {Kontroltype::felt, ID_SER_KURSTAB, "", 212, 34, 51, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_SER_TERMIN_TEKST, "Ter&min", 179, 50, 28, 11},
        {Kontroltype::kombo, ID_SER_TERMIN, FORM_TERMINER, 212, 48, 52, 71},
        {Kontroltype::tekst, ID_SER_START_TEKST, "&Lånets startdato", 263, 21, 68, 10},
        {Kontroltype::dato, ID_SER_START, "", 336, 18, 62, 14},
        {Kontroltype::tekst, ID_SER_FOERSTE_TEKST, "&Dato for første termin", 264, 37, 67, 10},
        {Kontroltype::dato, ID_SER_FOERSTE, "", 336, 34, 62, 14},
        {Kontroltype::tekst, ID_SER_BIDRAG_TEKST, "Bidrag i promille af restg&æld", 241, 69, 91, 10},
        {Kontroltype::felt, ID_SER_BIDRAG, "", 336, 67, 62, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_SER_STARTGEBYR_TEKST, "Startgebyr", 181, 87, 35, 9},
        {Kontroltype::felt, ID_SER_STARTGEBYR, "", 220, 84, 62, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_SER_GEBYR_TEKST, "Gebyr pr. termin", 288, 86, 50, 9},
        {Kontroltype::felt, ID_SER_GEBYR, "", 343, 84, 55, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_SER_RENTEFORLOEB_TEKST, "Renteforløb:", 5, 101, 51, 10},
        {Kontroltype::knap, ID_SER_NY, "N&y", 5, 112, 24, 14},
        {Kontroltype::tekst, ID_SER_RENTESATS_TEKST, "Rentesats", 37, 114, 35, 10},
        {Kontroltype::felt, ID_SER_RENTESATS, "", 76, 113, 33, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_SER_GYLDIG_TEKST, "gældende fra", 116, 114, 45, 10},
        {Kontroltype::dato, ID_SER_GYLDIG, "", 167, 112, 62, 14},
        {Kontroltype::knap, ID_SER_GEM, "Gem", 235, 112, 25, 14},
        {Kontroltype::listeboks, ID_SER_RENTELISTE, "", 264, 111, 89, 34},
        {Kontroltype::knap, ID_SER_FJERN, "F&jern", 359, 111, 40, 14},
        // page "Beskrivelse"
        {Kontroltype::tekst, ID_SER_KREDITOR_TEKST, "Långiver", 6, 20, 84, 10},
        {Kontroltype::felt, ID_SER_KREDITOR, "", 97, 19, 206, 12},
        {Kontroltype::tekst, ID_SER_DEBITOR_TEKST, "Låntager", 6, 37, 85, 10},
        {Kontroltype::felt, ID_SER_DEBITOR, "", 97, 35, 206, 12},
        {Kontroltype::tekst, ID_SER_BESKRIVELSE_TEKST, "Beskrivelse af lån", 6, 53, 86, 10},
        {Kontroltype::felt, ID_SER_BESKRIVELSE, "", 97, 51, 204, 12},
        {Kontroltype::tekst, ID_SER_ANDRE_TEKST, FORM_ANDRE_OPLYSNINGER, 6, 85, 85, 33},
        {Kontroltype::flerlinjefelt, ID_SER_ANDRE, "", 97, 83, 206, 43},
        {Kontroltype::tekst, ID_SER_REGNSKABSAAR_TEKST, "Regnskabs&år", 6, 133, 79, 10},
        {Kontroltype::kombo, ID_SER_REGNSKABSAAR, FORM_REGNSKABSAAR, 97, 131, 107, 140},
        // on both pages
        {Kontroltype::knap, ID_SER_BEREGN, "&Beregn låneforløb", 139, 154, 98, 16},
        {Kontroltype::knap, ID_SER_VIS_UDSKRIFT, "Vis ud&skrift...", 254, 154, 86, 16},
        {Kontroltype::tekst, ID_SER_HINT, FORM_HINT, 2, 160, 132, 10},
        {Kontroltype::liste, ID_SER_LISTE, "", 2, 174, 404, 24},
    }};

// The lease. Columns: the contract's key figures (amount, term count, rate,
// payment), then what is special to a lease (down payment, residual value,
// depreciation), then dates and fees. "&Udbetaling" sits beside the radio
// buttons it depends on.
inline const SDialogSkabelon DLG_LEASING{
    RES_LEASING, "", 480, 201, 8, "MS Sans Serif", {
        {Kontroltype::faneblad, ID_LEA_FANEBLAD, FORM_FANEBLADE, 2, 3, 476, 146},
        // page "Datagrundlag", first column
        {Kontroltype::radio, ID_LEA_FORUD, "f&orudbetalt", 9, 20, 51, 11, STIL_GRUPPE},
        {Kontroltype::radio, ID_LEA_BAGUD, "ba&gudbetalt", 65, 20, 56, 11},
        {Kontroltype::tekst, ID_LEA_BELOEB_TEKST, "B&eløb", 6, 36, 68, 9},
        {Kontroltype::felt, ID_LEA_BELOEB, "", 78, 34, 58, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_LEA_ANTAL_TEKST, "V&arighed i terminer", 6, 50, 68, 9},
        {Kontroltype::felt, ID_LEA_ANTAL, "", 78, 48, 31, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_LEA_RENTE_TEKST, "Re&ntesats i %", 6, 64, 68, 9},
        {Kontroltype::felt, ID_LEA_RENTE, "", 78, 62, 41, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_LEA_RENTEPERIODE_TEKST, "&pr.", 122, 64, 14, 9},
        {Kontroltype::kombo, ID_LEA_RENTEPERIODE, FORM_RENTEPERIODER, 138, 62, 46, 71},
        {Kontroltype::tekst, ID_LEA_YDELSE_TEKST, "&Terminsydelse", 6, 78, 68, 9},
        {Kontroltype::felt, ID_LEA_YDELSE, "", 78, 76, 58, 12, FELT_HOEJRESTILLET},
        // second column
        {Kontroltype::tekst, ID_LEA_UDBETALING_TEKST, "&Udbetaling", 192, 22, 80, 9, STIL_SKJULT},
        {Kontroltype::felt, ID_LEA_UDBETALING, "", 274, 20, 58, 12, FELT_HOEJRESTILLET | STIL_SKJULT},
        {Kontroltype::tekst, ID_LEA_RESTVAERDI_TEKST, "Restværdi", 192, 36, 80, 9},
        {Kontroltype::felt, ID_LEA_RESTVAERDI, "", 274, 34, 58, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_LEA_TERMIN_TEKST, "Ter&min", 192, 50, 80, 9},
        {Kontroltype::kombo, ID_LEA_TERMIN, FORM_TERMINER, 274, 48, 58, 71},
        {Kontroltype::tekst, ID_LEA_AKTIV_TEKST, "Leasingaktiv til slut", 192, 64, 80, 9},
        {Kontroltype::felt, ID_LEA_AKTIV, "", 274, 62, 58, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_LEA_AFSKRIVNING_TEKST, "Af&skrivning i måneder", 192, 78, 80, 9},
        {Kontroltype::felt, ID_LEA_AFSKRIVNING, "", 274, 76, 31, 12, FELT_HOEJRESTILLET},
        // third column
        {Kontroltype::tekst, ID_LEA_START_TEKST, "&Leasingens startdato", 338, 21, 76, 9},
        {Kontroltype::dato, ID_LEA_START, "", 416, 18, 60, 14},
        {Kontroltype::tekst, ID_LEA_FOERSTE_TEKST, "&Dato for første termin", 338, 37, 76, 9},
        {Kontroltype::dato, ID_LEA_FOERSTE, "", 416, 34, 60, 14},
        {Kontroltype::tekst, ID_LEA_STARTGEBYR_TEKST, "Startgebyr", 338, 52, 76, 9},
        {Kontroltype::felt, ID_LEA_STARTGEBYR, "", 416, 50, 60, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_LEA_GEBYR_TEKST, "Gebyr pr. termin", 338, 66, 76, 9},
        {Kontroltype::felt, ID_LEA_GEBYR, "", 416, 64, 60, 12, FELT_HOEJRESTILLET},
        // the rate changes
        {Kontroltype::tekst, ID_LEA_RENTEFORLOEB_TEKST, "Renteforløb:", 5, 101, 51, 10},
        {Kontroltype::knap, ID_LEA_NY, "N&y", 5, 112, 24, 14},
        {Kontroltype::tekst, ID_LEA_RENTESATS_TEKST, "Rentesats", 37, 114, 35, 10},
        {Kontroltype::felt, ID_LEA_RENTESATS, "", 76, 113, 33, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_LEA_GYLDIG_TEKST, "gældende fra", 116, 114, 45, 10},
        {Kontroltype::dato, ID_LEA_GYLDIG, "", 167, 112, 62, 14},
        {Kontroltype::knap, ID_LEA_GEM, "Gem", 235, 112, 25, 14},
        {Kontroltype::listeboks, ID_LEA_RENTELISTE, "", 264, 111, 89, 34},
        {Kontroltype::knap, ID_LEA_FJERN, "F&jern", 359, 111, 40, 14},
        // page "Beskrivelse"
        {Kontroltype::tekst, ID_LEA_LESSOR_TEKST, "Lessor (leasingselskabet)", 6, 21, 94, 9},
        {Kontroltype::felt, ID_LEA_LESSOR, "", 104, 19, 206, 12},
        {Kontroltype::tekst, ID_LEA_LESSEE_TEKST, "Lessee (lejeren)", 6, 37, 94, 9},
        {Kontroltype::felt, ID_LEA_LESSEE, "", 104, 35, 206, 12},
        {Kontroltype::tekst, ID_LEA_BESKRIVELSE_TEKST, "Betegnelse for det leasede", 6, 53, 94, 9},
        {Kontroltype::felt, ID_LEA_BESKRIVELSE, "", 104, 51, 206, 12},
        {Kontroltype::tekst, ID_LEA_FABRIKAT_TEKST, "Fabrikat m.v.", 6, 69, 94, 9},
        {Kontroltype::felt, ID_LEA_FABRIKAT, "", 104, 67, 206, 12},
        {Kontroltype::tekst, ID_LEA_ANDRE_TEKST, FORM_ANDRE_OPLYSNINGER, 6, 85, 94, 33},
        {Kontroltype::flerlinjefelt, ID_LEA_ANDRE, "", 104, 83, 206, 43},
        {Kontroltype::tekst, ID_LEA_REGNSKABSAAR_TEKST, "Regnskabs&år", 6, 133, 94, 9},
        {Kontroltype::kombo, ID_LEA_REGNSKABSAAR, FORM_REGNSKABSAAR, 104, 131, 107, 140},
        // on both pages
        {Kontroltype::knap, ID_LEA_BEREGN, "&Beregn leasingforløb", 156, 154, 98, 16},
        {Kontroltype::knap, ID_LEA_VIS_FORDELING, "Vis fordeling på regnskabsår...", 262, 154, 122, 16},
        {Kontroltype::tekst, ID_LEA_HINT, FORM_HINT, 2, 160, 150, 10},
        {Kontroltype::liste, ID_LEA_LISTE, "", 2, 174, 476, 24},
    }};

// The controls of each page, labels included; the rest of a form is on both.
inline const int SER_SIDE_DATA[]{
    // The 35 Datagrundlag controls of DLG_SERIE, in template order. The tab control, the two
    // buttons, the hint and the schedule list are in neither list. The two pages share one area:
    // the Långiver field (x 97, y 19) covers the bagudbetalt radio button (x 65 to 121, y 20). The
    // lists therefore overlap on screen, and only one of them must show at a time.
    ID_SER_FORUD, ID_SER_BAGUD, ID_SER_BELOEB_TEKST, ID_SER_BELOEB, ID_SER_ANTAL_TEKST, ID_SER_ANTAL,
    ID_SER_RENTE_TEKST, ID_SER_RENTE, ID_SER_RENTEPERIODE_TEKST, ID_SER_RENTEPERIODE, ID_SER_AFDRAG_TEKST,
    ID_SER_AFDRAG, ID_SER_KURSTAB_TEKST, ID_SER_KURSTAB, ID_SER_TERMIN_TEKST, ID_SER_TERMIN, ID_SER_START_TEKST,
    ID_SER_START, ID_SER_FOERSTE_TEKST, ID_SER_FOERSTE, ID_SER_BIDRAG_TEKST, ID_SER_BIDRAG,
    ID_SER_STARTGEBYR_TEKST, ID_SER_STARTGEBYR, ID_SER_GEBYR_TEKST, ID_SER_GEBYR, ID_SER_RENTEFORLOEB_TEKST,
    ID_SER_NY, ID_SER_RENTESATS_TEKST, ID_SER_RENTESATS, ID_SER_GYLDIG_TEKST, ID_SER_GYLDIG, ID_SER_GEM,
    ID_SER_RENTELISTE, ID_SER_FJERN,
};
// The ten Beskrivelse controls of DLG_SERIE, five label-and-field pairs, in template order.
inline const int SER_SIDE_BESKRIVELSE[]{
    ID_SER_KREDITOR_TEKST, ID_SER_KREDITOR, ID_SER_DEBITOR_TEKST, ID_SER_DEBITOR, ID_SER_BESKRIVELSE_TEKST,
    ID_SER_BESKRIVELSE, ID_SER_ANDRE_TEKST, ID_SER_ANDRE, ID_SER_REGNSKABSAAR_TEKST, ID_SER_REGNSKABSAAR,
};
// The 39 Datagrundlag controls of DLG_LEASING. They run column by column as in the template, then
// the rate-change row.
inline const int LEA_SIDE_DATA[]{
    ID_LEA_FORUD, ID_LEA_BAGUD, ID_LEA_BELOEB_TEKST, ID_LEA_BELOEB, ID_LEA_ANTAL_TEKST, ID_LEA_ANTAL,
    ID_LEA_RENTE_TEKST, ID_LEA_RENTE, ID_LEA_RENTEPERIODE_TEKST, ID_LEA_RENTEPERIODE, ID_LEA_YDELSE_TEKST,
    ID_LEA_YDELSE, ID_LEA_UDBETALING_TEKST, ID_LEA_UDBETALING, ID_LEA_RESTVAERDI_TEKST, ID_LEA_RESTVAERDI,
    ID_LEA_TERMIN_TEKST, ID_LEA_TERMIN, ID_LEA_AKTIV_TEKST, ID_LEA_AKTIV, ID_LEA_AFSKRIVNING_TEKST,
    ID_LEA_AFSKRIVNING, ID_LEA_START_TEKST, ID_LEA_START, ID_LEA_FOERSTE_TEKST, ID_LEA_FOERSTE,
    ID_LEA_STARTGEBYR_TEKST, ID_LEA_STARTGEBYR, ID_LEA_GEBYR_TEKST, ID_LEA_GEBYR, ID_LEA_RENTEFORLOEB_TEKST,
    ID_LEA_NY, ID_LEA_RENTESATS_TEKST, ID_LEA_RENTESATS, ID_LEA_GYLDIG_TEKST, ID_LEA_GYLDIG, ID_LEA_GEM,
    ID_LEA_RENTELISTE, ID_LEA_FJERN,
};
// The twelve Beskrivelse controls of DLG_LEASING. Compared with the serial form's list, it adds
// the Fabrikat pair.
inline const int LEA_SIDE_BESKRIVELSE[]{
    ID_LEA_LESSOR_TEKST, ID_LEA_LESSOR, ID_LEA_LESSEE_TEKST, ID_LEA_LESSEE, ID_LEA_BESKRIVELSE_TEKST,
    ID_LEA_BESKRIVELSE, ID_LEA_FABRIKAT_TEKST, ID_LEA_FABRIKAT, ID_LEA_ANDRE_TEKST, ID_LEA_ANDRE,
    ID_LEA_REGNSKABSAAR_TEKST, ID_LEA_REGNSKABSAAR,
};
