#pragma once
// One row of a schedule: one term with its dates, amounts and information.

#include <string>

#include "core/dato.h"

class CTermin {
public:
    bool m_bSkaev = false;      // only the irregular first row ("Skæv")
    CDato m_dtFra;              // first day of the row
    CDato m_dtTil;              // last day of the row, inclusive
    double m_dYdelse = 0;       // interest + principal; fee and contribution come on top
    double m_dAfdrag = 0;
    double m_dRente = 0;
    double m_dRestgaeld = 0;    // debt after the row
    double m_dBidrag = 0;
    double m_dGebyr = 0;
    std::string m_strInformation;

    // What the row costs in all ("samlet ydelse"); not stored.
    double Samlet() const { return m_dYdelse + m_dGebyr + m_dBidrag; }

    friend bool operator==(const CTermin&, const CTermin&) = default;
};
