#pragma once
// A change of the interest rate from a given day on.

#include "core/dato.h"

class CRente {
public:
    CDato m_dtGyldigFra = IDag();   // first day the rate applies
    double m_dRentesats = 0;        // percent per the model's rate period

    friend bool operator==(const CRente&, const CRente&) = default;
};
