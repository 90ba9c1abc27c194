#pragma once
// The shell's dialog templates.

#include "core/version.h"
#include "kommandoer.h"
#include "skabelon.h"

// The maker's notice line; the build sets it (KALVO_MAKER_NOTICE in CMake).
#ifndef KALVO_MAKER_NOTICE
#define KALVO_MAKER_NOTICE "Copyright © Mavro"
#endif

// The File New chooser: Enter picks leasing, the default button.
inline const SDialogSkabelon DLG_NYT_DOKUMENT{
    RES_NYT_DOKUMENT, "Nyt dokument", 235, 73, 8, "MS Sans Serif", {
        {Kontroltype::standardknap, ID_NY_LEASING, "Ny &leasing", 7, 7, 110, 16},
        {Kontroltype::knap, ID_NYT_ANNUITETSLAAN, "&Nyt annuitetslån", 7, 28, 110, 16},
        {Kontroltype::knap, ID_NYT_SERIELAAN, "Nyt &serielån", 7, 49, 110, 16},
        {Kontroltype::knap, IDCANCEL, "&Afbryd", 178, 7, 50, 16},
    }};

// Report font and margins. The margin fields sit like the margins of a page.
// Under them the rate of the deferred tax in the leasing report, and whether
// the report ends with a page of charts; at the bottom how the year tables
// carry amortised cost.
inline const SDialogSkabelon DLG_INDSTILLINGER{
    RES_INDSTILLINGER, "Indstillinger", 235, 310, 8, "MS Sans Serif", {
        {Kontroltype::tekst, ID_STATISK, "Skrifttype på udskrifter", 7, 9, 110, 9},
        {Kontroltype::felt, ID_SKRIFT_NAVN, "", 7, 19, 110, 13, FELT_DEAKTIVERET},
        {Kontroltype::tekst, ID_STATISK, "Størrelse", 124, 9, 40, 9},
        {Kontroltype::felt, ID_SKRIFT_STOERRELSE, "", 124, 19, 30, 13, FELT_DEAKTIVERET | FELT_HOEJRESTILLET},
        {Kontroltype::knap, ID_VAELG_SKRIFTTYPE, "&Vælg skrifttype", 7, 36, 80, 16},
        {Kontroltype::tekst, ID_STATISK, "Marginer på udskrifter (mm)", 7, 62, 150, 9},
        {Kontroltype::tekst, ID_STATISK, "&Top margin", 82, 75, 60, 9},
        {Kontroltype::felt, ID_TOP_MARGIN, "", 92, 85, 30, 13, FELT_KUN_CIFRE | FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_STATISK, "V&enstre margin", 7, 102, 70, 9},
        {Kontroltype::felt, ID_VENSTRE_MARGIN, "", 17, 112, 30, 13, FELT_KUN_CIFRE | FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_STATISK, "&Højre margin", 152, 102, 70, 9},
        {Kontroltype::felt, ID_HOEJRE_MARGIN, "", 162, 112, 30, 13, FELT_KUN_CIFRE | FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_STATISK, "&Bund margin", 82, 129, 60, 9},
        {Kontroltype::felt, ID_BUND_MARGIN, "", 92, 139, 30, 13, FELT_KUN_CIFRE | FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_STATISK, "&Udskudt skat på leasing (%)", 7, 160, 140, 9},
        {Kontroltype::felt, ID_SKATTESATS, "", 152, 158, 30, 13, FELT_HOEJRESTILLET},
        {Kontroltype::afkrydsning, ID_GRAFSIDE, "Udskriften slutter med en side med &grafer", 7, 176, 175, 10},
        // The tax value of a loan's interest and contribution, for the
        // figures after tax: brackets the user keeps up with the law.
        {Kontroltype::tekst, ID_STATISK, "&Skatteværdi af renter og bidrag pr. år", 7, 196, 165, 9},
        {Kontroltype::liste, ID_SKATTETABEL, "", 7, 207, 165, 46},
        {Kontroltype::knap, ID_SKATTETRIN_NY, "Tilføj tri&n", 178, 207, 50, 16},
        {Kontroltype::knap, ID_SKATTETRIN_FJERN, "&Fjern trin", 178, 226, 50, 16},
        {Kontroltype::tekst, ID_STATISK,
         "Satserne følger skattereglerne, som ændres. Tjek de gældende satser, før du regner efter skat.",
         7, 256, 221, 18},
        // The order of the items is the order of Kostprismetode.
        {Kontroltype::tekst, ID_STATISK, "A&mortiseret kostpris beregnes", 7, 280, 165, 9},
        {Kontroltype::kombo, ID_KOSTPRISMETODE, "årligt (som hidtil)\nefter den effektive rentes metode",
         7, 291, 165, 40},
        {Kontroltype::standardknap, IDOK, "&Ok", 178, 7, 50, 16},
        {Kontroltype::knap, IDCANCEL, "&Afbryd", 178, 26, 50, 16},
    }};

// About: the maker's notice and addresses come from the build (see COmDlg).
inline const SDialogSkabelon DLG_OM{
    RES_OM, "Om Kalvo", 235, 73, 8, "MS Sans Serif", {
        {Kontroltype::standardknap, IDOK, "OK", 178, 7, 50, 16},
        {Kontroltype::ikon, ID_STATISK, "", 7, 7, 21, 20},
        {Kontroltype::tekst, ID_STATISK, "Kalvo      version " KALVO_VERSION, 40, 8, 130, 9},
        {Kontroltype::tekst, ID_STATISK, KALVO_MAKER_NOTICE, 40, 20, 130, 9},
        {Kontroltype::tekst, ID_STATISK, "Hjemmeside", 40, 40, 60, 9},
        {Kontroltype::link, ID_LINK_HJEMMESIDE, "", 102, 40, 120, 9},
        {Kontroltype::tekst, ID_STATISK, "Elektronisk post", 40, 54, 60, 9},
        {Kontroltype::link, ID_LINK_POST, "", 102, 54, 120, 9},
    }};
