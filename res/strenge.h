/*
 * Holds the program's Danish texts: a table that pairs command ids with a status-bar prompt and a
 * tooltip, and loose constants for the program name, the main title, the status texts and the file
 * filter and extension of saved documents. Being inline, the array and constants are one object
 * across every translation unit that includes the header.
 */
#pragma once
// The string table: a status-bar prompt, and after "\n" a tooltip.

#include "core/version.h"
#include "kommandoer.h"

// One table row: m_nId is a command id, and m_szTekst holds the prompt and the tooltip, split at
// the "\n".
struct SStreng {
    int m_nId;
    const char* m_szTekst;
};

// Each entry has exactly one "\n". For KMD_NY, for example, the prompt is "Lav et nyt lån eller en
// ny leasing" and the tooltip is "Ny".
inline const SStreng STRENGE[]{
    {KMD_NY, "Lav et nyt lån eller en ny leasing\nNy"},
    {KMD_AABN, "Åbn et lån eller en leasing\nÅbn"},
    {KMD_LUK, "Luk det aktive lån eller leasing\nLuk"},
    {KMD_GEM, "Gem det aktive lån eller leasing\nGem"},
    {KMD_GEM_SOM, "Gem det aktive lån eller leasing under et nyt navn\nGem Som"},
    {KMD_FORTRYD, "Fortryd den seneste ændring\nFortryd"},
    {KMD_ANNULLER_FORTRYD, "Gentag den ændring, der senest blev fortrudt\nAnnuller fortryd"},
    {KMD_PRINTER, "Rediger printer og printopsætning\nPrintopsætning"},
    {KMD_UDSKRIV, "Udskriv det aktive lån eller leasing\nUdskriv"},
    {KMD_GEM_SOM_PDF, "Gem udskriften af det aktive lån eller leasing som PDF-fil\nGem som PDF"},
    {KMD_VIS_UDSKRIFT, "Vis udskrift\nVis Udskrift"},
    {KMD_EKSPORT_FORLOEB, "Gem forløbet som regneark (xlsx) eller CSV\nEksportér låneforløb"},
    {KMD_EKSPORT_AAR, "Gem fordelingen på regnskabsår som regneark (xlsx) eller CSV\nEksportér regnskabsår"},
    {KMD_ARRANGER_IKONER, "Arranger ikoner i bunden af vinduet\nArranger ikoner"},
    {KMD_OVERLAP, "Arranger vinduer så de overlapper\nOverlap vinduer"},
    {KMD_ARRANGER_ALLE, "Arranger vinduer så de ikke overlapper\nArranger vinduer"},
    {KMD_SAMMENLIGN, "Vis de åbne lån og leasinger side om side\nSammenlign"},
    {KMD_OMLAEGNING, "Vej en omlægning af det aktive lån til et nyt lån\nOmlægning"},
    {KMD_OM, "Vis information om Kalvo\nOm Kalvo"},
    {KMD_AFSLUT, "Afslut programmet\nAfslut"},
    {KMD_HJAELP_EMNER, "Vis emner i Hjælp\nEmner i Hjælp"},
    {KMD_HJAELP, "Vis hjælp for den nuværende opgave\nHjælp"},
    {KMD_VAERKTOEJSLINJE, "Viser eller skjuler værktøjslinjen\nToggle ToolBar"},
    {KMD_STATUSLINJE, "Viser eller skjuler statuslinjen\nToggle StatusBar"},
    {KMD_LUK_VIS_UDSKRIFT, "Luk Vis udskrift\nAfbryd Vis udskrift"},
};

// Every recent-file entry shares one prompt.
inline constexpr const char* STR_SIDST_AABNET = "Åbn dette lån eller leasing";

inline constexpr const char* STR_PROGRAM = "Kalvo";               // first line names the single-instance server
// String literal concatenation joins the name and KALVO_VERSION at compile time, so that macro
// must expand to a string literal.
inline constexpr const char* STR_HOVEDTITEL = "Kalvo " KALVO_VERSION;
inline constexpr const char* STR_KLAR = "For hjælp, tryk F1";
inline constexpr const char* STR_KONTEKST_HJAELP = "Vælg et element der ønskes hjælp til";
// The save dialog offers this as its first filter, ahead of "Alle filer (*)".
inline constexpr const char* STR_FILFILTER = "Kalvo (*.kv)";
// GemSom appends this to a chosen name that has no suffix. It is also added after the title to
// make the first suggested name of a new document.
inline constexpr const char* STR_ENDELSE = ".kv";
