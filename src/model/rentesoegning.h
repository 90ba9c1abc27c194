#pragma once
// The rate search of the annuity-type solving, on its own: the period rate
// at which n payments P repay the amount A down to S. BeregnRentesats writes
// its answer into the model; the benchmarks read how it was found.

#include "model/beregning.h"

struct CTerminsrentesoegning {
    bool m_bFundet = false;
    double m_dTerminsrente = 0;     // per term, as a fraction
    int m_nNewtonSkridt = 0;        // evaluations Newton's method used
    bool m_bRaekkevis = false;      // the closed form's root missed the cents test: Newton on the rows
    bool m_bInterval = false;       // Newton had no bracket and the bracketing search took over
    int m_nIntervalGennemloeb = 0;  // evaluations the bracket used
};

// Newton's method on the closed form of the annuity, kept inside the bracket
// from 0 to 1 000 % per term (prepaid below 100 %): the root to the precision
// of a double, which must pass the cents test on the rows as the schedule
// runs them. Where it does not, Newton on the rows themselves; where there is
// no bracket, the bracketing search from 0 upward on the same test.
// Reads m_dBeloeb, m_dYdelse, m_dRestvaerdi, m_nAntalTerminer and m_bForud.
CTerminsrentesoegning SoegTerminsrente(const CBeregning& m);
