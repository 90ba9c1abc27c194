#pragma once
// What a Kalvo document may hold. The .kv and JSON readers refuse more and
// saving refuses to write more, so nothing Kalvo writes is refused when it is
// opened again. The figures lie far beyond any real contract; they keep a
// hostile or broken file from taking minutes or gigabytes.

#include <cstddef>
#include <string>

#include "model/beregning.h"

// No document comes near this; a larger input is not a document.
constexpr size_t MAKS_DOKUMENT_BYTES = 64u << 20;

// Schedule rows: many times the longest schedule the engine makes (500 years
// of monthly terms), room for schedules made elsewhere; the rows of a large
// document take a second to read, and the file stays below the size limit.
constexpr size_t MAKS_RAEKKER = 100'000;
static_assert(MAKS_RAEKKER > static_cast<size_t>(MAKS_TERMINER) + 1, "every schedule the engine makes can be saved");

// Rate changes: one per term of the longest schedule. The interest of every
// row walks this list, so it must stay short enough for a calculation to
// take no more than moments.
constexpr size_t MAKS_RENTEAENDRINGER = MAKS_TERMINER;

// Events: every row of a schedule looks through them, and each one may
// re-level the rest of the schedule; a hundred is far beyond a real loan.
constexpr size_t MAKS_HAENDELSER = 100;

// The sentence for a list longer than its limit, e.g. "Dokumentet har 200000
// terminer, flere end de 100000, et Kalvo-dokument kan rumme."
inline std::string ForMangeBesked(const char* strListe, size_t nAntal, size_t nMaks)
{
    return "Dokumentet har " + std::to_string(nAntal) + " " + strListe + ", flere end de " + std::to_string(nMaks)
           + ", et Kalvo-dokument kan rumme.";
}

// Empty when the model's lists are within the limits, else the sentence.
inline std::string KontrollerGraenser(const CBeregning& m)
{
    if (m.m_arrRenter.size() > MAKS_RENTEAENDRINGER)
        return ForMangeBesked("renteændringer", m.m_arrRenter.size(), MAKS_RENTEAENDRINGER);
    if (m.m_arrHaendelser.size() > MAKS_HAENDELSER)
        return ForMangeBesked("hændelser", m.m_arrHaendelser.size(), MAKS_HAENDELSER);
    if (m.m_arrTerminer.size() > MAKS_RAEKKER) return ForMangeBesked("terminer", m.m_arrTerminer.size(), MAKS_RAEKKER);
    return {};
}
