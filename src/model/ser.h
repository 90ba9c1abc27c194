#pragma once
// The serial loan: equal principal per term.

#include "model/ann.h"

class CSer : public CAnn {
public:
    double m_dTerminsafdrag = 0;
    // The serial kind keeps its own accounting-year index and price loss and
    // uses these, not the ones it inherits.
    int m_nRegnskabsAar = 0;
    double m_dKurstab = 0;
};
