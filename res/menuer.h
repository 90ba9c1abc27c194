/*
 * Holds the main window's two menu bars, one for when no document is open and a fuller one with
 * the editing, functions and window menus for when one is, plus the keyboard shortcuts and the
 * toolbar's button order. Each menu item pairs a text with a command id from kommandoer.h. An item
 * with a null text and command 0 is a separator. The part of a text after the tab shows the item's
 * key. Both bars put the recent-files place in the File menu between two separators.
 */
#pragma once
// Menus, accelerators and toolbar of the main window.

#include "kommandoer.h"
#include "skabelon.h"

// The grayed place of the recent files while there are none.
inline constexpr const char* MENU_SIDST_AABNET = "Sids&t åbnet";

// Shown while no document is open.
inline const std::vector<SMenu> MENU_INGEN_DOKUMENT{
    {"&Fil", {
        {"&Ny\tCtrl+N", KMD_NY},
        {"&Åbn...\tCtrl+O", KMD_AABN},
        {nullptr, 0},
        {"&Printer...", KMD_PRINTER},
        {nullptr, 0},
        {MENU_SIDST_AABNET, KMD_SIDST_AABNET, true},
        {nullptr, 0},
        {"&Afslut", KMD_AFSLUT},
    }},
    {"&Vis", {
        {"&Værktøjslinje", KMD_VAERKTOEJSLINJE},
        {"&Statuslinje", KMD_STATUSLINJE},
    }},
    {"&Hjælp", {
        {"&Hjælp", KMD_HJAELP},
        {nullptr, 0},
        {"&Om Kalvo", KMD_OM},
    }},
};

// Shown while a document is open.
inline const std::vector<SMenu> MENU_DOKUMENT{
    {"&Fil", {
        {"&Ny\tCtrl+N", KMD_NY},
        {"&Åbn...\tCtrl+O", KMD_AABN},
        {"&Luk", KMD_LUK},
        {"&Gem\tCtrl+S", KMD_GEM},
        {"Gem &Som...", KMD_GEM_SOM},
        {nullptr, 0},
        {"&Udskriv...\tCtrl+P", KMD_UDSKRIV},
        {"Gem som P&DF...", KMD_GEM_SOM_PDF},
        {"&Vis udskrift", KMD_VIS_UDSKRIFT},
        {"&Printer...", KMD_PRINTER},
        {nullptr, 0},
        {"&Eksportér låneforløb...", KMD_EKSPORT_FORLOEB},
        {"Eksportér &regnskabsår...", KMD_EKSPORT_AAR},
        {nullptr, 0},
        {MENU_SIDST_AABNET, KMD_SIDST_AABNET, true},
        {nullptr, 0},
        {"&Afslut", KMD_AFSLUT},
    }},
    {"&Rediger", {
        {"&Fortryd\tCtrl+Z", KMD_FORTRYD},
        {"&Annuller fortryd\tCtrl+Y", KMD_ANNULLER_FORTRYD},
    }},
    {"Fun&ktioner", {
        {"&Ens ydelser...", KMD_ENS_YDELSER},
        {"&Udbetal leasing...", KMD_UDBETAL_LEASING},
        {"&Omlægning...", KMD_OMLAEGNING},
        {nullptr, 0},
        {"&Indstillinger...", KMD_INDSTILLINGER},
    }},
    {"&Vis", {
        {"&Værktøjslinje", KMD_VAERKTOEJSLINJE},
        {"&Statuslinje", KMD_STATUSLINJE},
    }},
    {"V&indue", {
        {"&Overlappet", KMD_OVERLAP},
        {"&Arranger alle", KMD_ARRANGER_ALLE},
        {"Arranger &ikoner", KMD_ARRANGER_IKONER},
        {"&Sammenlign...", KMD_SAMMENLIGN},
    }},
    {"&Hjælp", {
        {"&Hjælp", KMD_HJAELP},
        {nullptr, 0},
        {"&Om Kalvo", KMD_OM},
    }},
};

// Keyboard shortcuts, each a key text and a command. Undo and redo each have two keys, so a
// command may appear more than once. The keys written after the tab in the menu texts are listed
// here too, so a key changed in one place must also be changed in the other. F6 and Ctrl+F6, with
// their Shift forms, have no menu item.
inline const std::vector<SGenvej> GENVEJE{
    {"Ctrl+N", KMD_NY},
    {"Ctrl+O", KMD_AABN},
    {"Ctrl+P", KMD_UDSKRIV},
    {"Ctrl+S", KMD_GEM},
    {"Ctrl+Z", KMD_FORTRYD},
    {"Alt+Backspace", KMD_FORTRYD},
    {"Ctrl+Y", KMD_ANNULLER_FORTRYD},
    {"Ctrl+Shift+Z", KMD_ANNULLER_FORTRYD},
    {"F1", KMD_HJAELP},
    {"Shift+F1", KMD_KONTEKST_HJAELP},
    {"F6", KMD_NAESTE_RUDE},
    {"Shift+F6", KMD_FORRIGE_RUDE},
    {"Ctrl+F6", KMD_NAESTE_VINDUE},
    {"Ctrl+Shift+F6", KMD_FORRIGE_VINDUE},
};

// Toolbar buttons in order; 0 is a separator.
inline const std::vector<int> VAERKTOEJSLINJE{
    KMD_NY, KMD_AABN, KMD_GEM, 0, KMD_FORTRYD, KMD_ANNULLER_FORTRYD, 0, KMD_UDSKRIV, KMD_VIS_UDSKRIFT,
};
