/*
 * Builds a lease's statement year by year. Costs are depreciation plus interest, and the asset is
 * the lease amount less the depreciation so far. The liability falls by each payment less its
 * interest, unless the year carries its own value. The tax base is asset less liability, taxed at
 * dSkattesats percent. Each year's adjustment is the previous year's tax less this year's.
 */
#include "model/leasingopgoerelse.h"

#include "model/leasing.h"

std::vector<CLeasingOpgoerelsesAar> LeasingOpgoerelsesAar(const CLeasing& leasing, const CLeasingAarArray& arrAar,
                                                          double dSkattesats)
{
    std::vector<CLeasingOpgoerelsesAar> arr;
    const double dLeasingbeloeb = leasing.m_dUdbetaling + leasing.m_dBeloeb;
    double dAfskrevet = 0, dGaeld = dLeasingbeloeb, dForrigeSkat = 0;
    for (const CLeasingAar& a : arrAar) {
        CLeasingOpgoerelsesAar o;
        o.m_dtFra = a.m_dtFra;
        o.m_dtTil = a.m_dtTil;
        o.m_dYdelse = a.m_dYdelse;
        o.m_dAfskrivning = a.m_dAfskrivning;
        o.m_dRente = a.m_dRente;
        o.m_dOmkostninger = a.m_dAfskrivning + a.m_dRente;
        o.m_dForskel = a.m_dYdelse - o.m_dOmkostninger;
        dAfskrevet += a.m_dAfskrivning;
        o.m_dAktiv = dLeasingbeloeb - dAfskrevet;
        dGaeld -= a.m_dYdelse - a.m_dRente;
        // The effective-interest method values the liability itself.
        if (a.m_dGaeld) dGaeld = *a.m_dGaeld;
        o.m_dGaeld = dGaeld;
        o.m_dGrundlag = dLeasingbeloeb - dAfskrevet - dGaeld;
        o.m_dSkat = o.m_dGrundlag * (dSkattesats / 100);
        // The first year's adjustment is minus its tax, as the previous tax starts at 0.
        o.m_dRegulering = dForrigeSkat - o.m_dSkat;
        dForrigeSkat = o.m_dSkat;
        arr.push_back(o);
    }
    return arr;
}
