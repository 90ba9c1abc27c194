#pragma once
// The templates of the dialogs the forms open around their schedule: the row
// editor, the choice of what a change alters, equal payments from a term,
// the first payment of the leasing rate search, and the payout amount.

#include "kommandoer.h"
#include "skabelon.h"

// The row editor. The principal stands left of the payment, so each arrow
// points the way its button converts.
inline const SDialogSkabelon DLG_TERMIN{
    RES_TERMIN, "Termin", 235, 138, 8, "MS Sans Serif", {
        {Kontroltype::tekst, ID_STATISK, "Fra", 7, 9, 20, 9},
        {Kontroltype::felt, ID_TERMIN_FRA, "", 30, 7, 60, 13, FELT_DEAKTIVERET},
        {Kontroltype::tekst, ID_STATISK, "til", 97, 9, 15, 9},
        {Kontroltype::felt, ID_TERMIN_TIL, "", 115, 7, 60, 13, FELT_DEAKTIVERET},
        {Kontroltype::tekst, ID_STATISK, "A&fdrag", 7, 30, 60, 9},
        {Kontroltype::felt, ID_TERMIN_AFDRAG, "", 7, 40, 62, 13, FELT_HOEJRESTILLET},
        {Kontroltype::knap, ID_TERMIN_TIL_YDELSE, "--->", 74, 32, 30, 13},
        {Kontroltype::knap, ID_TERMIN_TIL_AFDRAG, "<---", 74, 48, 30, 13},
        {Kontroltype::tekst, ID_STATISK, "&Ydelse", 109, 30, 60, 9},
        {Kontroltype::felt, ID_TERMIN_YDELSE, "", 109, 40, 62, 13, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_STATISK, "&Gebyr", 7, 66, 60, 9},
        {Kontroltype::felt, ID_TERMIN_GEBYR, "", 7, 76, 62, 13, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_STATISK, "&Information", 7, 94, 80, 9},
        {Kontroltype::felt, ID_TERMIN_INFORMATION, "", 7, 104, 164, 13},
        {Kontroltype::afkrydsning, ID_TERMIN_SAMME, "&Benyt samme ydelse i resten af lånets løbetid", 7, 123, 221, 10},
        {Kontroltype::standardknap, IDOK, "&Ok", 178, 7, 50, 14},
        {Kontroltype::knap, IDCANCEL, "&Afbryd", 178, 25, 50, 14},
    }};

// What a change of a row or of the rate timeline shall alter. The form sets
// caption, question and button texts of its kind at opening; the question
// comes last so that no button takes it as its name.
inline const SDialogSkabelon DLG_VALG{
    RES_VALG, "Leasingforløb", 220, 56, 8, "MS Sans Serif", {
        {Kontroltype::standardknap, ID_VALG_FREMOVER, "Ydelserne fremover", 20, 35, 85, 14},
        {Kontroltype::knap, ID_VALG_LOEBETID, "Leasingens løbetid", 115, 35, 85, 14},
        {Kontroltype::tekst, ID_VALG_TEKST,
         "Ændringerne vil påvirke leasingen i dets restløbetid. Hvad skal ændres ?", 7, 7, 206, 20},
    }};

// Equal payments (serial loans: principals) from a chosen term on.
inline const SDialogSkabelon DLG_ENS{
    RES_ENS, "Ret ydelser", 262, 50, 8, "MS Sans Serif", {
        {Kontroltype::tekst, ID_ENS_TEKST, "Afdrag lånet med lige store ydelser fra og med termin", 7, 10, 198, 9},
        {Kontroltype::felt, ID_ENS_TERMIN, "", 208, 8, 34, 13, FELT_KUN_CIFRE | FELT_HOEJRESTILLET},
        {Kontroltype::opned, ID_ENS_OPNED, "", 242, 8, 11, 13},
        {Kontroltype::standardknap, IDOK, "&Ok", 148, 30, 50, 14},
        {Kontroltype::knap, IDCANCEL, "&Afbryd", 204, 30, 50, 14},
    }};

// Payout of an annuity or serial loan (the serial form sets its caption).
// Wider than the Windows original so that the amount's label and the
// outside message fit in the wider fonts of today's desktops.
inline const SDialogSkabelon DLG_UDBETAL_LAAN{
    RES_UDBETAL_LAAN, "Beregning af udbetaling af annuitetslån", 320, 52, 8, "MS Sans Serif", {
        {Kontroltype::tekst, ID_STATISK, "Dato hvor lånet udbetales", 7, 6, 101, 8},
        {Kontroltype::dato, ID_UDBETAL_LAAN_DATO, "", 114, 3, 66, 14},
        {Kontroltype::standardknap, IDOK, "OK", 263, 3, 50, 14},
        {Kontroltype::tekst, ID_STATISK, "Beløb inkl. renter og bidrag, men eksl. gebyr", 7, 36, 165, 8},
        {Kontroltype::felt, ID_UDBETAL_LAAN_BELOEB, "", 175, 33, 138, 14, FELT_DEAKTIVERET | FELT_HOEJRESTILLET},
    }};

inline const SDialogSkabelon DLG_UDBETAL_LEASING{
    RES_UDBETAL_LEASING, "Beregning af udbetaling af leasing", 320, 52, 8, "MS Sans Serif", {
        {Kontroltype::tekst, ID_STATISK, "Dato hvor leasingen udbetales", 7, 6, 105, 8},
        {Kontroltype::dato, ID_UDBETAL_LEASING_DATO, "", 114, 3, 66, 14},
        {Kontroltype::standardknap, IDOK, "OK", 263, 3, 50, 14},
        {Kontroltype::tekst, ID_STATISK, "Beløb inkl. renter, men eksl. gebyr", 7, 36, 165, 8},
        {Kontroltype::felt, ID_UDBETAL_LEASING_BELOEB, "", 175, 33, 138, 14, FELT_DEAKTIVERET | FELT_HOEJRESTILLET},
    }};

// The first payment of the leasing rate search. The note under the field is
// replaced at opening by one that names the regular payment.
inline const SDialogSkabelon DLG_FOERSTE_YDELSE{
    RES_FOERSTE_YDELSE, "Første ydelse", 235, 62, 8, "MS Sans Serif", {
        {Kontroltype::tekst, ID_STATISK, "Ydelse for første termin", 7, 9, 90, 9},
        {Kontroltype::felt, ID_FOERSTE_YDELSE, "", 100, 7, 70, 13, FELT_HOEJRESTILLET},
        {Kontroltype::standardknap, IDOK, "&Ok", 178, 7, 50, 14},
        {Kontroltype::tekst, ID_FOERSTE_TEKST,
         "Ved en skæv første termin vil ydelsen bliver mindre end ovenstående beløb, hvis ovenstående beløb "
         "står uændret.",
         7, 28, 221, 28},
    }};
