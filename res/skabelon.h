#pragma once
// The shapes of the resource tables: dialog templates, menus, accelerators
// and toolbars. Plain data without any toolkit type, so the tables read like
// the resource script they stand for.

#include <vector>

enum class Kontroltype {
    tekst,          // a static label; a '&' in it reaches the control after it
    standardknap,   // the default push button (Enter)
    knap,
    felt,           // a one-line edit
    ikon,           // the program icon
    link,           // a clickable address (CLinkFelt)
    faneblad,       // a tab control; the form decides which controls each tab shows
    liste,          // a report-style list with whole-row selection
    listeboks,      // a list box
    kombo,          // a drop-down list
    radio,          // a radio button; the first of a group carries STIL_GRUPPE
    afkrydsning,    // a check box
    dato,           // a date picker with a calendar popup
    opned,          // an up-down control bound to the edit listed just before it
    flerlinjefelt,  // a multi-line edit
    gruppe,         // a captioned frame around other controls
};

// Edit styles, or-ed.
enum Feltstil : unsigned {
    FELT_DEAKTIVERET = 1,
    FELT_KUN_CIFRE = 2,
    FELT_HOEJRESTILLET = 4,
    STIL_GRUPPE = 8,        // starts a group of radio buttons
    STIL_SKJULT = 16,       // created hidden
};

constexpr int ID_STATISK = -1;

// One control. Position and size are dialog units.
struct SKontrol {
    Kontroltype m_type;
    int m_nId;
    const char* m_szTekst;
    int m_x, m_y, m_cx, m_cy;
    unsigned m_nStil = 0;
};

// Controls are listed in tab order.
struct SDialogSkabelon {
    int m_nId;
    const char* m_szTitel;
    int m_cx, m_cy;
    int m_nSkriftPunkt;
    const char* m_szSkrift;
    std::vector<SKontrol> m_arrKontroller;
};

// A menu item; nId 0 is a separator.
struct SMenuPunkt {
    const char* m_szTekst;
    int m_nId;
    bool m_bGraa = false;
};

struct SMenu {
    const char* m_szTitel;
    std::vector<SMenuPunkt> m_arrPunkter;
};

// Key sequence in portable text ("Ctrl+N", "Alt+Backspace").
struct SGenvej {
    const char* m_szTaster;
    int m_nId;
};
