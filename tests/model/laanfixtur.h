#pragma once
// The loan the model tests start from: 100 000 kr. over 12 monthly terms at
// 6 % a year, in arrears, from 1 January 2007, the payment left for the
// calculation to solve. A test names only what its case changes:
//   NytLaan<CSer>({.nAntalTerminer = 360, .bForud = true})
// so every test builds its loan the same way, with every key value set
// (none left at the model's defaults, such as today's date).

#include <optional>

#include "core/dato.h"

struct CLaanOplysninger {
    double dBeloeb = 100000;
    int nAntalTerminer = 12;
    double dRentesats = 6;          // percent per rate period
    double dYdelse = 0;             // 0: to be solved
    double dGebyr = 0;
    double dStartgebyr = 0;
    int nTermin = 1;                // monthly terms
    int nRenteperiode = 4;          // the rate is a yearly one
    bool bForud = false;
    CDato dtStart = CDato(2007, 1, 1);
    std::optional<CDato> dtFoersteTermin = std::nullopt;   // the start unless given
};

// M is CBeregning or a loan or lease derived from it.
template <class M>
M NytLaan(const CLaanOplysninger& o)
{
    M m;
    m.m_dBeloeb = o.dBeloeb;
    m.m_nAntalTerminer = o.nAntalTerminer;
    m.m_dRentesats = o.dRentesats;
    m.m_dYdelse = o.dYdelse;
    m.m_dGebyr = o.dGebyr;
    m.m_dStartgebyr = o.dStartgebyr;
    m.m_nTermin = o.nTermin;
    m.m_nRenteperiode = o.nRenteperiode;
    m.m_bForud = o.bForud;
    m.m_dtStart = o.dtStart;
    m.m_dtFoersteTermin = o.dtFoersteTermin.value_or(o.dtStart);
    return m;
}
