#pragma once
// A change of the interest rate from a given day on.

#include <algorithm>
#include <vector>

#include "core/dato.h"

class CRente {
public:
    CDato m_dtGyldigFra = IDag();   // first day the rate applies
    double m_dRentesats = 0;        // percent per the model's rate period

    friend bool operator==(const CRente&, const CRente&) = default;
};

// Puts a rate list read from a file in the ascending date order the form
// keeps and the interest arithmetic relies on; changes of one day stay in
// the order they came in.
inline void OrdnRenter(std::vector<CRente>& arr)
{
    std::stable_sort(arr.begin(), arr.end(),
                     [](const CRente& x, const CRente& y) { return x.m_dtGyldigFra < y.m_dtGyldigFra; });
}
