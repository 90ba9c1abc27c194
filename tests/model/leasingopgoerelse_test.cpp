// The lessee's statement: asset, liability and deferred tax year by year.

#include <gtest/gtest.h>

#include <cmath>

#include "laanfixtur.h"
#include "model/leasing.h"
#include "model/leasingopgoerelse.h"

namespace leasingopgoerelse_test {
namespace {

// 300 000 financed over 36 monthly terms at 5 % a year from 1 July 2007, in
// arrears, with a down payment of 20 000 and a residual value of 50 000;
// the asset is written down over the 36 months to dAktivTilSlut.
CLeasing Leasing(double dAktivTilSlut)
{
    CLeasing l = NytLaan<CLeasing>(
        {.dBeloeb = 300000, .nAntalTerminer = 36, .dRentesats = 5, .dtStart = CDato(2007, 7, 1)});
    l.m_dUdbetaling = 20000;
    l.m_dRestvaerdi = 50000;
    l.m_dAktivTilSlut = dAktivTilSlut;
    l.m_nAfskrivningMaaneder = 36;
    EXPECT_EQ(l.BeregnLeasing({}), Udfald::beregnet);
    return l;
}

// Over the lease the payments less their interest repay the financed amount
// down to the residual value and the down payment with them, so the
// liability ends at the residual value; the asset ends at its value at the
// end. The deferred tax ends at their difference at the rate, and the
// regulations, each last year's tax less this year's, add up to minus it.
TEST(LeasingOpgoerelse, TheYearsEndAtTheResidualValueAndTheAssetsValue)
{
    struct Tilfaelde {
        double dAktivTilSlut;
        double dSkattesats;
    };
    const Tilfaelde arr[] = {{50000, STANDARD_SKATTESATS}, {80000, STANDARD_SKATTESATS}, {30000, 25.5}, {80000, 0}};
    for (const Tilfaelde& t : arr) {
        const CLeasing l = Leasing(t.dAktivTilSlut);
        CLeasingAarArray arrAar;
        FordelLeasingPaaRegnskabsAar(l, arrAar);
        const std::vector<CLeasingOpgoerelsesAar> arrOpg = LeasingOpgoerelsesAar(l, arrAar, t.dSkattesats);
        ASSERT_EQ(arrOpg.size(), arrAar.size());
        ASSERT_GE(arrOpg.size(), 4u);
        const CLeasingOpgoerelsesAar& sidste = arrOpg.back();
        const double dSlutskat = (t.dAktivTilSlut - 50000) * t.dSkattesats / 100;
        double dSumRegulering = 0;
        for (const CLeasingOpgoerelsesAar& a : arrOpg) dSumRegulering += a.m_dRegulering;
        const std::string strTilfaelde =
            "asset at end " + std::to_string(t.dAktivTilSlut) + ", rate " + std::to_string(t.dSkattesats);
        // The schedule meets the residual value within 1 krone (closer
        // it is not fitted), and the tax follows at the rate.
        EXPECT_NEAR(sidste.m_dGaeld, 50000, 1) << strTilfaelde;
        EXPECT_NEAR(sidste.m_dAktiv, t.dAktivTilSlut, 1e-6) << strTilfaelde;
        EXPECT_NEAR(sidste.m_dSkat, dSlutskat, t.dSkattesats / 100) << strTilfaelde;
        EXPECT_NEAR(dSumRegulering, -dSlutskat, t.dSkattesats / 100 + 1e-9) << strTilfaelde;
        // The first year starts from the leasing amount on both sides.
        EXPECT_NEAR(arrOpg[0].m_dAktiv, 320000 - arrAar[0].m_dAfskrivning, 1e-6) << strTilfaelde;
        EXPECT_NEAR(arrOpg[0].m_dGaeld, 320000 - (arrAar[0].m_dYdelse - arrAar[0].m_dRente), 1e-6) << strTilfaelde;
    }
}

} // namespace
} // namespace leasingopgoerelse_test
