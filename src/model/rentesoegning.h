#pragma once
// The rate search of the annuity-type solving, on its own: the period rate
// at which n payments P repay the amount A down to S. BeregnRentesats writes
// its answer into the model; the benchmarks read how it was found.

#include "model/beregning.h"

struct CTerminsrentesoegning {
    bool m_bFundet = false;
    double m_dTerminsrente = 0;     // per term, as a fraction
    int m_nSekantGennemloeb = 0;    // passes of the secant
    bool m_bInterval = false;       // the secant gave up and the bracket took over
    int m_nIntervalGennemloeb = 0;  // evaluations the bracket used
};

// The secant from 10 % and 15 % per term, on the cents test; where it gives
// up (a slope of 0, a value that is not a number, its pass bound) the
// bracketing search from 0 upward to 1 000 % per term on the same test.
// Reads m_dBeloeb, m_dYdelse, m_dRestvaerdi, m_nAntalTerminer and m_bForud.
CTerminsrentesoegning SoegTerminsrente(const CBeregning& m);
