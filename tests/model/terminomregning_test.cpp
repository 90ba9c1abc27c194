// The row editor's conversions between a row's principal and its payment.

#include <gtest/gtest.h>

#include <string>

#include "laanfixtur.h"
#include "model/ann.h"
#include "model/terminomregning.h"

namespace terminomregning_test {
namespace {

// On a schedule as the calculation built it, each row's own principal gives
// back the row's own payment (less its fee and contribution, which the
// conversions leave out), and a principal typed into a row comes back from
// the payment it gives. Both kinds of payment, with and without an
// irregular first row (first term on 15 January after a start on 1 January)
// and across a rate change, where a regular row's interest follows the rate
// timeline.
TEST(Terminomregning, APrincipalAndItsPaymentConvertBothWays)
{
    struct Tilfaelde {
        bool bForud;
        int nFoersteDag;
        bool bRenteaendring;
    };
    const Tilfaelde arr[] = {{false, 1, false}, {true, 1, false}, {false, 15, false},
                             {true, 15, false}, {false, 1, true},  {true, 15, true}};
    for (const Tilfaelde& t : arr) {
        CAnn m = NytLaan<CAnn>({.nAntalTerminer = 24, .bForud = t.bForud,
                                .dtFoersteTermin = CDato(2007, 1, t.nFoersteDag)});
        if (t.bRenteaendring) m.m_arrRenter.push_back({CDato(2007, 6, 10), 9});
        ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
        const std::string strTilfaelde = std::string(t.bForud ? "prepaid" : "in arrears") + ", first term on day " +
                                         std::to_string(t.nFoersteDag) +
                                         (t.bRenteaendring ? ", rate change" : "");
        for (int k = 0; k < static_cast<int>(m.m_arrTerminer.size()); ++k) {
            const CTermin r = m.m_arrTerminer[k];
            EXPECT_NEAR(GaeldFoerRaekke(m, k), k == 0 ? m.m_dBeloeb : m.m_arrTerminer[k - 1].m_dRestgaeld, 1e-6)
                << strTilfaelde << ", row " << k;
            // To half an øre: the last prepaid row carries the schedule's
            // rounding remainder in its interest.
            EXPECT_NEAR(YdelseForAfdrag(m, k, r.m_dAfdrag), r.m_dYdelse, 0.005) << strTilfaelde << ", row " << k;
            EXPECT_NEAR(AfdragForYdelse(m, k, r.m_dYdelse), r.m_dAfdrag, 0.005) << strTilfaelde << ", row " << k;
            const double dAfdrag = 1234.56;
            EXPECT_NEAR(AfdragForYdelse(m, k, YdelseForAfdrag(m, k, dAfdrag)), dAfdrag, 1e-6)
                << strTilfaelde << ", row " << k;
        }
    }
}

} // namespace
} // namespace terminomregning_test
