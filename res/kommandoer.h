#pragma once
// Command ids. They are the keys of menus, accelerators, the toolbar, the
// status-bar prompts and the help contexts, so they keep their numbers.

enum Kommando : int {
    KMD_ENS_YDELSER = 32771,
    KMD_UDBETAL_LEASING = 32772,
    // The same menu item in the loan forms, where it reads "&Udbetal lån" and
    // opens the loan payout dialog: one item, so one number.
    KMD_UDBETAL_LAAN = KMD_UDBETAL_LEASING,
    KMD_INDSTILLINGER = 32773,
    KMD_GEM_SOM_PDF = 32774,            // "Gem som PDF...": the printed report as a PDF file
    KMD_EKSPORT_FORLOEB = 32780,        // "Eksportér låneforløb...": the schedule as CSV or .xlsx
    KMD_EKSPORT_AAR = 32781,            // "Eksportér regnskabsår...": the accounting years as CSV or .xlsx
    KMD_SAMMENLIGN = 32782,             // "Sammenlign...": the open documents side by side
    KMD_OMLAEGNING = 32783,             // "Omlægning...": the active loan moved to a new one
    KMD_NAESTE_VINDUE = 32790,          // Ctrl+F6: the next document window
    KMD_FORRIGE_VINDUE = 32791,         // Ctrl+Shift+F6: the one before

    KMD_NY = 57600,
    KMD_AABN = 57601,
    KMD_LUK = 57602,
    KMD_GEM = 57603,
    KMD_GEM_SOM = 57604,
    KMD_PRINTER = 57606,
    KMD_UDSKRIV = 57607,
    KMD_VIS_UDSKRIFT = 57609,
    KMD_SIDST_AABNET = 57616,           // 57616..57631, one per recent file
    KMD_SIDST_AABNET_SIDSTE = 57631,
    KMD_FORTRYD = 57643,
    KMD_ANNULLER_FORTRYD = 57644,
    KMD_ARRANGER_IKONER = 57649,
    KMD_OVERLAP = 57650,
    KMD_ARRANGER_ALLE = 57651,
    KMD_OM = 57664,
    KMD_AFSLUT = 57665,
    KMD_HJAELP_EMNER = 57667,
    KMD_KONTEKST_HJAELP = 57669,
    KMD_HJAELP = 57670,
    KMD_STANDARD_HJAELP = 57671,
    KMD_NAESTE_RUDE = 57680,
    KMD_FORRIGE_RUDE = 57681,
    KMD_VAERKTOEJSLINJE = 59392,
    KMD_STATUSLINJE = 59393,
    KMD_LUK_VIS_UDSKRIFT = 61445,
};

// Resource ids of the two frames and of the dialogs.
enum Ressource : int {
    RES_OM = 100,
    RES_NYT_DOKUMENT = 104,
    RES_INDSTILLINGER = 108,
    RES_HOVEDVINDUE = 128,
    RES_DOKUMENT = 129,
};

// Control ids of the shell's dialogs.
enum Kontrol : int {
    IDOK = 1,
    IDCANCEL = 2,
    ID_LINK_HJEMMESIDE = 1000,
    ID_LINK_POST = 1001,
    ID_SKRIFT_NAVN = 1006,
    ID_SKRIFT_STOERRELSE = 1007,
    ID_TOP_MARGIN = 1008,
    ID_BUND_MARGIN = 1009,
    ID_VENSTRE_MARGIN = 1010,
    ID_HOEJRE_MARGIN = 1011,
    ID_NYT_ANNUITETSLAAN = 1158,
    ID_NYT_SERIELAAN = 1159,
    ID_NY_LEASING = 1160,
    ID_VAELG_SKRIFTTYPE = 1161,
    ID_SKATTESATS = 1162,
    ID_GRAFSIDE = 1164,
    ID_SKATTETABEL = 1330,
    ID_SKATTETRIN_NY = 1331,
    ID_SKATTETRIN_FJERN = 1332,
    ID_KOSTPRISMETODE = 1333,
};

// The term-editing, choice, equal-payments, first-payment and payout dialogs
// and their controls.
enum TerminRessource : int {
    RES_TERMIN = 105,
    RES_VALG = 106,
    RES_ENS = 107,
    RES_UDBETAL_LAAN = 111,
    RES_UDBETAL_LEASING = 112,
    RES_FOERSTE_YDELSE = 115,
};

enum TerminKontrol : int {
    // 105 "Termin"
    ID_TERMIN_FRA = 1006,
    ID_TERMIN_TIL = 1007,
    ID_TERMIN_AFDRAG = 1008,
    ID_TERMIN_GEBYR = 1009,
    ID_TERMIN_INFORMATION = 1010,
    ID_TERMIN_YDELSE = 1011,
    ID_TERMIN_TIL_YDELSE = 1014,        // "--->": principal to payment
    ID_TERMIN_TIL_AFDRAG = 1015,        // "<---": payment to principal
    ID_TERMIN_SAMME = 1023,
    // 106, the choice of what a change alters
    ID_VALG_FREMOVER = 1020,
    ID_VALG_LOEBETID = 1021,
    ID_VALG_TEKST = 1022,
    // 107 "Ret ydelser" / "Ret afdrag"
    ID_ENS_TERMIN = 1006,
    ID_ENS_OPNED = 1049,
    ID_ENS_TEKST = 1151,
    // 111 and 112, payout
    ID_UDBETAL_LAAN_DATO = 1012,
    ID_UDBETAL_LAAN_BELOEB = 1006,
    ID_UDBETAL_LEASING_DATO = 1097,
    ID_UDBETAL_LEASING_BELOEB = 1096,
    // 115 "Første ydelse"
    ID_FOERSTE_YDELSE = 1163,
    ID_FOERSTE_TEKST = 1170,
};
