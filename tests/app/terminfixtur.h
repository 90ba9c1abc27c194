#pragma once
// Calculated loans and leases for the tests of the row-editing dialogs and
// flows, and a form stand-in that records what a flow asks of it.

#include <QWidget>

#include "doc/vebodoc.h"
#include "views/terminflow.h"

// The README's loan: 100000 kr. at 6 % a year, 12 monthly terms from
// 1 January 2007, in arrears. dtFoerste after the start gives an irregular
// first row.
template <class T>
void SaetReferencelaan(T& m, bool bForud, CDato dtFoerste = CDato(2007, 1, 1))
{
    m.m_dBeloeb = 100000;
    m.m_dRentesats = 6;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 12;
    m.m_dtStart = CDato(2007, 1, 1);
    m.m_dtFoersteTermin = dtFoerste;
    m.m_bForud = bForud;
}

inline CAnn Annuitetslaan(bool bForud = false, CDato dtFoerste = CDato(2007, 1, 1))
{
    CAnn m;
    SaetReferencelaan(m, bForud, dtFoerste);
    m.m_dYdelse = 0;
    m.BeregnAnnuitet();
    return m;
}

inline CSer Serielaan(bool bForud = false, CDato dtFoerste = CDato(2007, 1, 1))
{
    CSer m;
    SaetReferencelaan(m, bForud, dtFoerste);
    m.m_dTerminsafdrag = 0;
    m.BeregnSerie();
    return m;
}

// A lease of 100000 kr. over 12 months at 6 % a year ending in 20000 kr.
inline CLeasing Leasing(bool bForud = false, CDato dtFoerste = CDato(2007, 1, 1))
{
    CLeasing m;
    SaetReferencelaan(m, bForud, dtFoerste);
    m.m_dRestvaerdi = 20000;
    m.m_dYdelse = 0;
    m.BeregnLeasing({});
    return m;
}

// What the flows did to their form.
class CTestForm : public CForloebsform {
public:
    QWidget* DialogForaelder() override { return &m_vindue; }
    int ValgtRaekke() const override { return m_nValgt; }
    void OpdaterListe() override
    {
        ++m_nOpdateret;
        m_nValgt = -1;
    }
    void VaelgRaekke(int k) override { m_nValgt = k; }
    void MarkerAendret() override { m_bAendret = true; }

    QWidget m_vindue;
    int m_nValgt = -1;          // the list's selection
    int m_nOpdateret = 0;       // list refreshes
    bool m_bAendret = false;
};
