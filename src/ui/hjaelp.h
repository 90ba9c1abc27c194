#pragma once
// Help contexts. A help file keys its topics by these numbers, so they are
// computed by the fixed rule below and never renumbered.

#include <QString>
#include <cstdint>
#include <functional>

inline constexpr std::uint32_t HID_KOMMANDO = 0x10000;      // + command id (menu item, toolbar button)
inline constexpr std::uint32_t HID_RESSOURCE = 0x20000;     // + frame or dialog id
inline constexpr std::uint32_t HID_KONTROL = 0x80000000u;   // + template id × 65536 + control id

inline constexpr std::uint32_t HjaelpKontekstKommando(int nId) { return HID_KOMMANDO + static_cast<std::uint32_t>(nId); }
inline constexpr std::uint32_t HjaelpKontekstRessource(int nId) { return HID_RESSOURCE + static_cast<std::uint32_t>(nId); }
inline constexpr std::uint32_t HjaelpKontekstKontrol(int nSkabelon, int nKontrol)
{
    return HID_KONTROL + static_cast<std::uint32_t>(nSkabelon) * 65536u + static_cast<std::uint32_t>(nKontrol);
}

class CHjaelp {
public:
    // Opens the user guide at the page of nKontekst in the help window.
    // Without an installed guide the message sink is told so in Danish.
    static void Vis(std::uint32_t nKontekst);

    // Where help reports what happened (the main window's status bar).
    static void SaetMeddeler(std::function<void(const QString&)> meddeler);

    // The guide's first page (index.html), or empty when none is installed:
    // kalvo-hjaelp beside the program (the build tree, Windows) or
    // ../share/kalvo/hjaelp (an installed program).
    static QString HjaelpeFil();
    // Another folder to look in instead (tests); empty: the usual places.
    static void SaetMappe(const QString& strMappe);

    // The last context asked for; 0 before any.
    static std::uint32_t SidsteKontekst();

    // The page for nKontekst ("dialoger.html#termin") by the guide's map
    // (kontekster.txt), empty when the map names none.
    static QString SideFor(std::uint32_t nKontekst);
    // The same in the text of a map.
    static QString SideIKort(const QString& strKort, std::uint32_t nKontekst);
};
