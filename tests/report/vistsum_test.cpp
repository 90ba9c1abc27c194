// Each total of a year table is the sum of its column as shown, to the øre:
// what a person checking the column with a calculator gets.

#include <gtest/gtest.h>

#include "core/talformat.h"
#include "report/aarstabel.h"

namespace vistsum_test {
namespace {

// Three years of 100,004 in every amount: each shows 100,00, so every
// total is 300,00 (the fractions behind them add to 300,01).
CRegnskabsAarArray TreAar(double x)
{
    CRegnskabsAarArray arr;
    for (int nAar = 2025; nAar < 2028; ++nAar) {
        CRegnskabsAar a;
        a.m_dtFra = CDato(nAar, 1, 1);
        a.m_dtTil = CDato(nAar, 12, 31);
        a.m_dRente = a.m_dAfdrag = a.m_dYdelse = a.m_dEffektivRente = a.m_dBidrag = a.m_dRenteOmk = x;
        a.m_dRestgaeld = a.m_dAmortiseretKostpris = 1000;
        arr.push_back(a);
    }
    return arr;
}

TEST(VistSum, EachYearTotalIsTheSumOfTheYearsAsShown)
{
    for (double x : {100.004, 100.006, 0.0049}) {
        const CAarstabel t = LaanAarstabel(TreAar(x), 0);
        ASSERT_EQ(t.m_arrTotaler.size(), 8u);
        for (size_t k = 0; k < t.m_arrTotaler.size(); ++k) {
            if (!t.m_arrTotaler[k]) continue;
            double dVist = 0;
            for (const std::vector<double>& r : t.m_arrVaerdier) dVist += LaesBeloeb(FormatBeloeb(r[k]));
            EXPECT_EQ(FormatBeloeb(*t.m_arrTotaler[k]), FormatBeloeb(dVist)) << "column " << k << " of " << x;
        }
        // The fault this pins: the fractions' sum shows another figure.
        if (x == 100.004) {
            EXPECT_EQ(FormatBeloeb(*t.m_arrTotaler[0]), "300,00");
        }
    }
}

TEST(VistSum, TheSumCountsWholeOere)
{
    CVistSum s;
    for (int i = 0; i < 1000; ++i) s.Laeg(0.1);   // 0,10 each; the doubles add to 99,9999…
    EXPECT_EQ(s.Sum(), 100);
    CVistSum h;
    h.Laeg(0.005);     // shown 0,01
    h.Laeg(-0.004);    // shown 0,00
    EXPECT_EQ(FormatBeloeb(h.Sum()), FormatBeloeb(LaesBeloeb(FormatBeloeb(0.005))));
}

} // namespace
} // namespace vistsum_test
