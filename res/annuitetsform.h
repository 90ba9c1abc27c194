/*
 * Declares the annuity loan form as data: a resource number, one enum value per control, a layout
 * template (DLG_ANNUITET) that names each control's kind, id, text and place in tab order, and two
 * id arrays that split the controls between the two tab pages. The template and the page arrays
 * refer to controls only by these enum names, so a renumbered id stays consistent in both. Five
 * controls are in neither array (the tab control, the two buttons under it, the hint and the
 * list), so they show on both pages. A new control needs an enum value, an entry in the template
 * at its tab position and, if it belongs to one page, its id in that page's array.
 */
#pragma once
// The form template of the annuity loan (109).

#include "kommandoer.h"
#include "serieleasingformer.h"     // the texts the three forms share
#include "skabelon.h"

// Has its own enum so the form's resource number is a named constant; DLG_ANNUITET passes it as
// its first value.
enum AnnuitetRessource : int {
    // Only this enum and the template's first value use this number, so a change here reaches the
    // template through the name.
    RES_ANNUITET = 109,
};

// The enum is based on int so its values go straight into the int page arrays below without casts.
// The ids run without gaps from 1052 to 1098, then jump to 1153 and 1166–1167.
enum AnnuitetKontrol : int {
    // The two payment-timing radio buttons come first in both the enum and the tab order, and the
    // template marks the first of them with STIL_GRUPPE.
    ID_ANN_FORUD = 1052,
    // A label mostly takes the id one below its field, so the _TEKST value is the odd member of
    // each pair from here on.
    ID_ANN_BAGUD = 1053,
    ID_ANN_BELOEB_TEKST = 1054,
    ID_ANN_BELOEB = 1055,
    ID_ANN_ANTAL_TEKST = 1056,
    ID_ANN_ANTAL = 1057,
    ID_ANN_RENTE_TEKST = 1058,
    ID_ANN_RENTE = 1059,
    ID_ANN_RENTEPERIODE_TEKST = 1060,
    ID_ANN_RENTEPERIODE = 1061,
    ID_ANN_YDELSE_TEKST = 1062,
    ID_ANN_YDELSE = 1063,
    ID_ANN_RENTEFORLOEB_TEKST = 1064,
    ID_ANN_NY = 1065,
    ID_ANN_RENTESATS_TEKST = 1066,
    ID_ANN_RENTESATS = 1067,
    ID_ANN_GYLDIG_TEKST = 1068,
    ID_ANN_GYLDIG = 1069,
    ID_ANN_GEM = 1070,
    ID_ANN_RENTELISTE = 1071,
    ID_ANN_FJERN = 1072,
    ID_ANN_FANEBLAD = 1073,
    ID_ANN_BEREGN = 1074,
    ID_ANN_LISTE = 1075,
    ID_ANN_KREDITOR_TEKST = 1076,
    ID_ANN_KREDITOR = 1077,
    ID_ANN_DEBITOR_TEKST = 1078,
    ID_ANN_DEBITOR = 1079,
    ID_ANN_BESKRIVELSE_TEKST = 1080,
    ID_ANN_BESKRIVELSE = 1081,
    ID_ANN_ANDRE_TEKST = 1082,
    ID_ANN_ANDRE = 1083,
    ID_ANN_START_TEKST = 1084,
    ID_ANN_START = 1085,
    ID_ANN_FOERSTE_TEKST = 1086,
    ID_ANN_FOERSTE = 1087,
    // This pair is the other way round from the rest: the field has the lower id and the label the
    // higher one.
    ID_ANN_TERMIN = 1088,
    ID_ANN_TERMIN_TEKST = 1089,
    ID_ANN_BIDRAG_TEKST = 1090,
    ID_ANN_BIDRAG = 1091,
    ID_ANN_STARTGEBYR_TEKST = 1092,
    ID_ANN_STARTGEBYR = 1093,
    ID_ANN_GEBYR_TEKST = 1094,
    ID_ANN_GEBYR = 1095,
    ID_ANN_KURSTAB_TEKST = 1096,
    ID_ANN_KURSTAB = 1097,
    // The last id in the unbroken run, and one of the controls that sits below the tab control and
    // shows on both pages.
    ID_ANN_VIS_UDSKRIFT = 1098,
    // Not on either page list, so the hint shows whichever page is active.
    ID_ANN_HINT = 1153,
    // This pair is placed on the description page, although its ids come after the hint.
    ID_ANN_REGNSKABSAAR_TEKST = 1166,
    ID_ANN_REGNSKABSAAR = 1167,
};

// The annuity loan, in the places of the Windows form. The list's height is
// set when the form is sized. Controls are listed in tab order, each label
// before its field.
inline const SDialogSkabelon DLG_ANNUITET{
    RES_ANNUITET, "", 409, 201, 8, "MS Sans Serif", {
        {Kontroltype::faneblad, ID_ANN_FANEBLAD, FORM_FANEBLADE, 2, 3, 404, 146},
        // page "Datagrundlag"
        {Kontroltype::radio, ID_ANN_FORUD, "f&orudbetalt", 9, 20, 51, 11, STIL_GRUPPE},
        {Kontroltype::radio, ID_ANN_BAGUD, "ba&gudbetalt", 65, 20, 56, 11},
        {Kontroltype::tekst, ID_ANN_BELOEB_TEKST, "B&eløb", 6, 36, 51, 9},
        {Kontroltype::felt, ID_ANN_BELOEB, "", 74, 34, 58, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_ANN_ANTAL_TEKST, "V&arighed i terminer", 6, 49, 63, 10},
        {Kontroltype::felt, ID_ANN_ANTAL, "", 74, 48, 31, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_ANN_RENTE_TEKST, "Re&ntesats i %", 6, 64, 51, 9},
        {Kontroltype::felt, ID_ANN_RENTE, "", 74, 62, 41, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_ANN_RENTEPERIODE_TEKST, "&pr.", 121, 64, 9, 10},
        {Kontroltype::kombo, ID_ANN_RENTEPERIODE, FORM_RENTEPERIODER, 135, 62, 47, 71},
        {Kontroltype::tekst, ID_ANN_YDELSE_TEKST, "&Terminsydelse", 6, 80, 54, 9},
        {Kontroltype::felt, ID_ANN_YDELSE, "", 74, 78, 55, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_ANN_KURSTAB_TEKST, "Kurstab + omkostninger", 135, 36, 76, 9},
        {Kontroltype::felt, ID_ANN_KURSTAB, "", 211, 34, 52, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_ANN_TERMIN_TEKST, "Ter&min", 178, 50, 28, 11},
        {Kontroltype::kombo, ID_ANN_TERMIN, FORM_TERMINER, 211, 48, 52, 71},
        {Kontroltype::tekst, ID_ANN_START_TEKST, "&Lånets startdato", 265, 21, 68, 10},
        {Kontroltype::dato, ID_ANN_START, "", 336, 18, 62, 14},
        {Kontroltype::tekst, ID_ANN_FOERSTE_TEKST, "&Dato for første termin", 266, 37, 67, 10},
        {Kontroltype::dato, ID_ANN_FOERSTE, "", 336, 34, 62, 14},
        {Kontroltype::tekst, ID_ANN_BIDRAG_TEKST, "Bidrag i promille af restg&æld", 241, 69, 91, 10},
        {Kontroltype::felt, ID_ANN_BIDRAG, "", 336, 67, 62, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_ANN_STARTGEBYR_TEKST, "Startgebyr", 181, 87, 35, 9},
        {Kontroltype::felt, ID_ANN_STARTGEBYR, "", 220, 84, 62, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_ANN_GEBYR_TEKST, "Gebyr pr. termin", 288, 86, 50, 9},
        {Kontroltype::felt, ID_ANN_GEBYR, "", 343, 84, 55, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_ANN_RENTEFORLOEB_TEKST, "Renteforløb:", 5, 101, 51, 10},
        {Kontroltype::knap, ID_ANN_NY, "N&y", 5, 112, 24, 14},
        {Kontroltype::tekst, ID_ANN_RENTESATS_TEKST, "Rentesats", 37, 114, 35, 10},
        {Kontroltype::felt, ID_ANN_RENTESATS, "", 76, 113, 33, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_ANN_GYLDIG_TEKST, "gældende fra", 116, 114, 45, 10},
        {Kontroltype::dato, ID_ANN_GYLDIG, "", 167, 112, 62, 14},
        {Kontroltype::knap, ID_ANN_GEM, "Gem", 235, 112, 25, 14},
        {Kontroltype::listeboks, ID_ANN_RENTELISTE, "", 264, 111, 89, 34},
        {Kontroltype::knap, ID_ANN_FJERN, "F&jern", 359, 111, 40, 14},
        // page "Beskrivelse"
        {Kontroltype::tekst, ID_ANN_KREDITOR_TEKST, "Långiver", 6, 20, 84, 10},
        {Kontroltype::felt, ID_ANN_KREDITOR, "", 97, 19, 206, 12},
        {Kontroltype::tekst, ID_ANN_DEBITOR_TEKST, "Låntager", 6, 37, 85, 10},
        {Kontroltype::felt, ID_ANN_DEBITOR, "", 97, 35, 206, 12},
        {Kontroltype::tekst, ID_ANN_BESKRIVELSE_TEKST, "Beskrivelse af lån", 6, 53, 86, 10},
        {Kontroltype::felt, ID_ANN_BESKRIVELSE, "", 97, 51, 204, 12},
        {Kontroltype::tekst, ID_ANN_ANDRE_TEKST, FORM_ANDRE_OPLYSNINGER, 6, 85, 85, 33},
        {Kontroltype::flerlinjefelt, ID_ANN_ANDRE, "", 97, 83, 206, 43},
        {Kontroltype::tekst, ID_ANN_REGNSKABSAAR_TEKST, "Regnskabs&år", 6, 133, 79, 10},
        {Kontroltype::kombo, ID_ANN_REGNSKABSAAR, FORM_REGNSKABSAAR, 97, 131, 107, 135},
        // on both pages
        {Kontroltype::knap, ID_ANN_BEREGN, "&Beregn låneforløb", 139, 154, 98, 16},
        {Kontroltype::knap, ID_ANN_VIS_UDSKRIFT, "Vis ud&skrift...", 248, 154, 86, 16},
        {Kontroltype::tekst, ID_ANN_HINT, FORM_HINT, 2, 160, 132, 10},
        {Kontroltype::liste, ID_ANN_LISTE, "", 2, 174, 404, 24},
    }};

// The controls of each page, labels included; the rest of the form is on both.
inline const int ANN_SIDE_DATA[]{
    // Holds the same ids in the same order as the template's "Datagrundlag" block, from the radio
    // buttons to the remove button. An id missing here, and not listed for the other page, would
    // leave its control showing on both pages.
    ID_ANN_FORUD, ID_ANN_BAGUD, ID_ANN_BELOEB_TEKST, ID_ANN_BELOEB, ID_ANN_ANTAL_TEKST, ID_ANN_ANTAL,
    ID_ANN_RENTE_TEKST, ID_ANN_RENTE, ID_ANN_RENTEPERIODE_TEKST, ID_ANN_RENTEPERIODE, ID_ANN_YDELSE_TEKST,
    ID_ANN_YDELSE, ID_ANN_KURSTAB_TEKST, ID_ANN_KURSTAB, ID_ANN_TERMIN_TEKST, ID_ANN_TERMIN, ID_ANN_START_TEKST,
    ID_ANN_START, ID_ANN_FOERSTE_TEKST, ID_ANN_FOERSTE, ID_ANN_BIDRAG_TEKST, ID_ANN_BIDRAG,
    ID_ANN_STARTGEBYR_TEKST, ID_ANN_STARTGEBYR, ID_ANN_GEBYR_TEKST, ID_ANN_GEBYR, ID_ANN_RENTEFORLOEB_TEKST,
    ID_ANN_NY, ID_ANN_RENTESATS_TEKST, ID_ANN_RENTESATS, ID_ANN_GYLDIG_TEKST, ID_ANN_GYLDIG, ID_ANN_GEM,
    ID_ANN_RENTELISTE, ID_ANN_FJERN,
};
// Matches the template's "Beskrivelse" block entry for entry, ending with the accounting-year pair
// added after the hint.
inline const int ANN_SIDE_BESKRIVELSE[]{
    // Labels are listed with their fields, so a page switch hides or shows the two together.
    ID_ANN_KREDITOR_TEKST, ID_ANN_KREDITOR, ID_ANN_DEBITOR_TEKST, ID_ANN_DEBITOR, ID_ANN_BESKRIVELSE_TEKST,
    ID_ANN_BESKRIVELSE, ID_ANN_ANDRE_TEKST, ID_ANN_ANDRE, ID_ANN_REGNSKABSAAR_TEKST, ID_ANN_REGNSKABSAAR,
};
