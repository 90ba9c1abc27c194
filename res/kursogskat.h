#pragma once
// The loan forms' page "Kurs og skat": the bonds' price and the costs paid
// out of the principal, the proceeds asked for, the contribution as a
// yearly rate, and what the loan costs after tax. The same page on the
// annuity and the serial form; its places are relative to the page area
// under the tabs.

#include "skabelon.h"

enum KursOgSkatKontrol : int {
    ID_KURS_KURS_TEKST = 1300,
    ID_KURS_KURS = 1301,
    ID_KURS_SKAERING_TEKST = 1302,
    ID_KURS_SKAERING = 1303,
    ID_KURS_KURTAGE_TEKST = 1304,
    ID_KURS_KURTAGE = 1305,
    ID_KURS_ETABLERING_TEKST = 1306,
    ID_KURS_ETABLERING = 1307,
    ID_KURS_TINGLYSNING_TEKST = 1308,
    ID_KURS_TINGLYSNING = 1309,
    ID_KURS_PROVENU_TEKST = 1310,
    ID_KURS_PROVENU = 1311,
    ID_KURS_BIDRAGSSATS_TEKST = 1312,
    ID_KURS_BIDRAGSSATS = 1313,
    ID_KURS_PROMILLE = 1314,
    ID_KURS_HOVEDSTOL_TEKST = 1315,
    ID_KURS_HOVEDSTOL = 1316,
    ID_KURS_UDBETALT_TEKST = 1317,
    ID_KURS_UDBETALT = 1318,
    ID_KURS_FOER_SKAT_TEKST = 1319,
    ID_KURS_FOER_SKAT = 1320,
    ID_KURS_EFTER_SKAT_TEKST = 1321,
    ID_KURS_EFTER_SKAT = 1322,
    ID_KURS_EFFEKTIV_TEKST = 1323,
    ID_KURS_EFFEKTIV = 1324,
    ID_KURS_SKATTEVAERDI_TEKST = 1325,
    ID_KURS_SKATTEVAERDI = 1326,
    ID_KURS_AAR_TEKST = 1327,
    ID_KURS_AAR = 1328,
    ID_KURS_NOTE = 1329,
};

inline constexpr const char* KURS_OG_SKAT_FANEBLAD = "Kurs og skat";

// Mnemonics: none of the menu bar's (F, R, K, V, I, H) nor the form's
// buttons' (B, S), and each once on the page. Controls in tab order, each
// label before its field; the figures after tax are read-only fields.
inline const SDialogSkabelon DLG_KURS_OG_SKAT{
    0, "", 400, 128, 8, "MS Sans Serif", {
        {Kontroltype::tekst, ID_KURS_KURS_TEKST, "K&urs", 4, 6, 70, 9},
        {Kontroltype::felt, ID_KURS_KURS, "", 76, 4, 56, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_SKAERING_TEKST, "Kurssk&æring", 4, 20, 70, 9},
        {Kontroltype::felt, ID_KURS_SKAERING, "", 76, 18, 56, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_KURTAGE_TEKST, "Kur&tage i %", 4, 34, 70, 9},
        {Kontroltype::felt, ID_KURS_KURTAGE, "", 76, 32, 56, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_ETABLERING_TEKST, "&Etableringsgebyr", 4, 48, 70, 9},
        {Kontroltype::felt, ID_KURS_ETABLERING, "", 76, 46, 56, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_TINGLYSNING_TEKST, "Ti&nglysning", 4, 62, 70, 9},
        {Kontroltype::felt, ID_KURS_TINGLYSNING, "", 76, 60, 56, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_PROVENU_TEKST, "Ønsket &provenu", 4, 76, 70, 9},
        {Kontroltype::felt, ID_KURS_PROVENU, "", 76, 74, 56, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_BIDRAGSSATS_TEKST, "Bi&dragssats i % p.a.", 4, 90, 70, 9},
        {Kontroltype::felt, ID_KURS_BIDRAGSSATS, "", 76, 88, 56, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_PROMILLE, "", 4, 103, 132, 9},
        {Kontroltype::tekst, ID_KURS_HOVEDSTOL_TEKST, "Hovedstol", 142, 6, 74, 9},
        {Kontroltype::felt, ID_KURS_HOVEDSTOL, "", 218, 4, 62, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_UDBETALT_TEKST, "Provenu", 290, 6, 44, 9},
        {Kontroltype::felt, ID_KURS_UDBETALT, "", 336, 4, 60, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_FOER_SKAT_TEKST, "1. ydelse før skat", 142, 20, 74, 9},
        {Kontroltype::felt, ID_KURS_FOER_SKAT, "", 218, 18, 62, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_EFTER_SKAT_TEKST, "efter skat", 290, 20, 44, 9},
        {Kontroltype::felt, ID_KURS_EFTER_SKAT, "", 336, 18, 60, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_EFFEKTIV_TEKST, "Effektiv rente efter skat", 142, 34, 74, 9},
        {Kontroltype::felt, ID_KURS_EFFEKTIV, "", 218, 32, 62, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_SKATTEVAERDI_TEKST, "Skatteværdi", 290, 34, 44, 9},
        {Kontroltype::felt, ID_KURS_SKATTEVAERDI, "", 336, 32, 60, 12, FELT_HOEJRESTILLET},
        {Kontroltype::tekst, ID_KURS_AAR_TEKST, "Efter skat pr. ka&lenderår", 142, 49, 120, 9},
        {Kontroltype::liste, ID_KURS_AAR, "", 142, 59, 254, 56},
        {Kontroltype::tekst, ID_KURS_NOTE, "", 4, 117, 392, 9},
    }};

// The fields the model's price table binds (the labels above name them).
inline const int KURS_FELTER[]{
    ID_KURS_KURS, ID_KURS_SKAERING, ID_KURS_KURTAGE, ID_KURS_ETABLERING, ID_KURS_TINGLYSNING, ID_KURS_PROVENU,
    ID_KURS_BIDRAGSSATS,
};
