#include "model/beregning.h"

int MaanederForKode(int nKode)
{
    switch (nKode) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 6;
    default: return 12;
    }
}

CBeregning::CBeregning()
    : m_dtStart(IDag()), m_dtFoersteTermin(IDag())
{
}
