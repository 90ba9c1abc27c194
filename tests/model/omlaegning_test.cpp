// Weighing a refinancing: the cost of leaving, the change in payment, the
// day the saving has covered the costs, and the debt when the old loan
// would have ended.

#include <gtest/gtest.h>

#include "model/ann.h"
#include "model/efterskat.h"
#include "model/omlaegning.h"

#include <map>
#include <optional>

namespace omlaegning_test {
namespace {

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

// Monthly terms from dtStart at the given yearly rate, each paying
// dYdelse: at rate 0 every payment is the same to the øre, which makes
// the saving per term exact and the break-even month countable by hand.
CAnn Laan(double dBeloeb, int nTerminer, double dYdelse, CDato dtStart, bool bForud = false, double dRente = 0)
{
    CAnn m;
    m.m_dBeloeb = dBeloeb;
    m.m_dRentesats = dRente;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = nTerminer;
    m.m_dYdelse = dYdelse;
    m.m_dtStart = dtStart;
    m.m_dtFoersteTermin = dtStart;
    m.m_bForud = bForud;
    EXPECT_TRUE(m.DanAnnuitetsforloeb());
    return m;
}

// 120 000 over 120 months from 1 January 2025, 1 000 a month.
CAnn Gammelt(bool bForud = false) { return Laan(120000, 120, 1000, D(2025, 1, 1), bForud); }

struct CTilbageCase {
    const char* strHvad;
    bool bForud;
    double dNytBeloeb;
    int nNyeTerminer;
    double dNyYdelse;
    double dNytKurstab;
    double dOmkostninger;
    Tilbagebetaling forventet;
    CDato dtForventet;      // for paaDato and straks
};

// Moved on 1 January 2026, twelve payments into the old loan (108 000 left
// in arrears; prepaid, the January payment is made and 107 000 is left).
// The saving per month is old payment − new payment; the costs are the new
// loan's price loss and costs plus the typed costs. Counted by hand:
// in arrears both loans pay on the 1st of the next month, so n months of
// 500 saved cover C when 500·n ≥ C; prepaid the new loan pays its first
// term on the day itself and the old loan's next payment was due on
// 1 February, so after m months the saving is 500·m − 500.
const CTilbageCase g_arrTilbage[] = {
    {"2 600 kr. at 500 kr. a month: the sixth payment covers it", false, 108000, 216, 500, 0, 2600,
     Tilbagebetaling::paaDato, D(2026, 7, 1)},
    {"3 000 kr. is covered exactly by the sixth payment", false, 108000, 216, 500, 0, 3000,
     Tilbagebetaling::paaDato, D(2026, 7, 1)},
    {"price loss 1 000 + costs 500: three payments", false, 108000, 216, 500, 1000, 500,
     Tilbagebetaling::paaDato, D(2026, 4, 1)},
    {"no costs: at once", false, 108000, 216, 500, 0, 0, Tilbagebetaling::straks, D(2026, 1, 1)},
    {"the same payment saves nothing: never", false, 108000, 108, 1000, 0, 100, Tilbagebetaling::aldrig, CDato()},
    {"a higher payment: never", false, 108000, 90, 1200, 0, 100, Tilbagebetaling::aldrig, CDato()},
    {"108 payments of 500 saved cannot cover 60 000 before the old loan ends", false, 108000, 216, 500, 0, 60000,
     Tilbagebetaling::aldrig, CDato()},
    {"54 000 is covered by the old loan's very last payment", false, 108000, 216, 500, 0, 54000,
     Tilbagebetaling::paaDato, D(2035, 1, 1)},
    {"prepaid, 2 600 kr.: 500·m − 500 ≥ 2 600 first at m = 7", true, 107000, 214, 500, 0, 2600,
     Tilbagebetaling::paaDato, D(2026, 8, 1)},
};

TEST(Omlaegning, BreakEvenMonthsCountedByHand)
{
    for (const CTilbageCase& c : g_arrTilbage) {
        const CAnn gammel = Gammelt(c.bForud);
        const CAnn ny = Laan(c.dNytBeloeb, c.nNyeTerminer, c.dNyYdelse, D(2026, 1, 1), c.bForud);
        COmlaegningsValg v;
        v.m_dtDato = D(2026, 1, 1);
        v.m_dOmkostninger = c.dOmkostninger;
        const COmlaegning o = BeregnOmlaegning(gammel, ny, c.dNytKurstab, v);
        ASSERT_TRUE(o.m_bGyldig) << c.strHvad << ": " << o.m_strFejl;
        EXPECT_EQ(o.m_tilbage, c.forventet) << c.strHvad;
        if (c.forventet != Tilbagebetaling::aldrig) {
            EXPECT_EQ(o.m_dtTilbagebetalt, c.dtForventet)
                << c.strHvad << ": got " << o.m_dtTilbagebetalt.Format("%d/%m-%Y") << ", expected "
                << c.dtForventet.Format("%d/%m-%Y");
        }
        EXPECT_DOUBLE_EQ(o.m_dOmkostninger, c.dNytKurstab + c.dOmkostninger) << c.strHvad;
    }
}

TEST(Omlaegning, NeverIsSaidPlainly)
{
    COmlaegning o;
    o.m_tilbage = Tilbagebetaling::aldrig;
    EXPECT_NE(TilbagebetalingsTekst(o).find("aldrig"), std::string::npos);
    o.m_tilbage = Tilbagebetaling::paaDato;
    o.m_dtTilbagebetalt = D(2026, 7, 1);
    EXPECT_EQ(TilbagebetalingsTekst(o), "01/07-26");
}

TEST(Omlaegning, PaymentsPerTermAndYearAndTheDebtAtTheOldLoansEnd)
{
    const CAnn gammel = Gammelt();
    const CAnn ny = Laan(108000, 216, 500, D(2026, 1, 1));
    COmlaegningsValg v;
    v.m_dtDato = D(2026, 1, 1);
    const COmlaegning o = BeregnOmlaegning(gammel, ny, 0, v);
    ASSERT_TRUE(o.m_bGyldig) << o.m_strFejl;
    EXPECT_DOUBLE_EQ(o.m_dRestgaeld, 108000);
    EXPECT_DOUBLE_EQ(o.m_dIndfrielse, 108000);    // no interest runs at rate 0
    EXPECT_DOUBLE_EQ(o.m_dYdelseFoer, 1000);
    EXPECT_DOUBLE_EQ(o.m_dYdelseEfter, 500);
    EXPECT_DOUBLE_EQ(o.m_dAarFoer, 12000);
    EXPECT_DOUBLE_EQ(o.m_dAarEfter, 6000);
    // The old loan's last row ends 31/12-34; the new one has paid 108 of its
    // 216 rows by then.
    EXPECT_EQ(o.m_dtGammelSlut, D(2034, 12, 31));
    EXPECT_NEAR(o.m_dGaeldGammelSlut, 0, 1e-9);
    EXPECT_NEAR(o.m_dGaeldNySlut, 54000, 1e-6);
    EXPECT_DOUBLE_EQ(o.m_dOverskud, 0);
}

// Buying the old loan's bonds back at a price: below par the debt is
// repaid cheaper (a move up to a higher rate, less debt), above par dearer.
TEST(Omlaegning, BuyingBackAtAPriceWorksBothWays)
{
    struct {
        double dKurs;
        double dIndfrielse;
        Tilbagebetaling tilbage;
    } const arr[] = {
        {90, 97200, Tilbagebetaling::straks},       // 10 800 gained: nothing to earn back
        {100, 108000, Tilbagebetaling::paaDato},    // the typed 1 000 alone: two payments
        {102, 110160, Tilbagebetaling::paaDato},    // 2 160 + 1 000: seven payments
    };
    const CAnn gammel = Gammelt();
    const CAnn ny = Laan(108000, 216, 500, D(2026, 1, 1));
    for (const auto& c : arr) {
        COmlaegningsValg v;
        v.m_dtDato = D(2026, 1, 1);
        v.m_dKurs = c.dKurs;
        v.m_dOmkostninger = 1000;
        const COmlaegning o = BeregnOmlaegning(gammel, ny, 0, v);
        ASSERT_TRUE(o.m_bGyldig) << c.dKurs;
        EXPECT_NEAR(o.m_dIndfrielse, c.dIndfrielse, 1e-6) << c.dKurs;
        EXPECT_NEAR(o.m_dOmkostninger, c.dIndfrielse - 108000 + 1000, 1e-6) << c.dKurs;
        EXPECT_NEAR(o.m_dOverskud, 108000 - c.dIndfrielse - 1000, 1e-6) << c.dKurs;
        EXPECT_EQ(o.m_tilbage, c.tilbage) << c.dKurs;
    }
    COmlaegningsValg v;
    v.m_dtDato = D(2026, 1, 1);
    v.m_dKurs = 102;
    v.m_dOmkostninger = 1000;
    EXPECT_EQ(BeregnOmlaegning(gammel, ny, 0, v).m_dtTilbagebetalt, D(2026, 8, 1));
}

// With interest the settlement amount is the payout dialog's amount: the
// debt plus the interest and contribution run since the last payment. That
// run interest is a cost of leaving (the next payment, which pays it, is
// counted as saved).
TEST(Omlaegning, LeavingMidTermCostsTheSettlementAmount)
{
    for (bool bForud : {false, true}) {
        CAnn gammel = Laan(100000, 120, 1110.21, D(2025, 1, 1), bForud, 6);
        gammel.m_dBidragPromille = 0.5;
        gammel.BeregnBidrag();
        const CAnn ny = Laan(95000, 240, 600, D(2026, 1, 16), bForud, 4);
        COmlaegningsValg v;
        v.m_dtDato = D(2026, 1, 16);
        v.m_dOmkostninger = 3000;
        const COmlaegning o = BeregnOmlaegning(gammel, ny, 1500, v);
        ASSERT_TRUE(o.m_bGyldig) << o.m_strFejl;
        CAnn kopi = gammel;
        const double dUdbetaling = kopi.BeloebPaaDato(v.m_dtDato).value();
        EXPECT_DOUBLE_EQ(o.m_dIndfrielse, dUdbetaling) << bForud;
        EXPECT_DOUBLE_EQ(o.m_dRestgaeld, bForud ? gammel.m_arrTerminer[12].m_dRestgaeld
                                                : gammel.m_arrTerminer[11].m_dRestgaeld)
            << bForud;
        EXPECT_NEAR(o.m_dOmkostninger, dUdbetaling - o.m_dRestgaeld + 1500 + 3000, 1e-9) << bForud;
        EXPECT_NEAR(o.m_dNytProvenu, 93500, 1e-9);
        // Prepaid, the January row was paid on the 1st: the next row is February's.
        EXPECT_DOUBLE_EQ(o.m_dYdelseFoer, gammel.m_arrTerminer[bForud ? 13 : 12].Samlet()) << bForud;
    }
}

TEST(Omlaegning, RefusesWhatCannotBeWeighed)
{
    const CAnn gammel = Gammelt();
    const CAnn ny = Laan(108000, 216, 500, D(2026, 1, 1));
    COmlaegningsValg v;
    v.m_dtDato = D(2024, 12, 31);   // before the old loan
    EXPECT_FALSE(BeregnOmlaegning(gammel, ny, 0, v).m_bGyldig);
    v.m_dtDato = D(2034, 12, 31);   // its last day: settled by the last term
    EXPECT_FALSE(BeregnOmlaegning(gammel, ny, 0, v).m_bGyldig);
    v.m_dtDato = D(2026, 1, 1);
    EXPECT_FALSE(BeregnOmlaegning(gammel, CAnn(), 0, v).m_bGyldig);
    v.m_dKurs = 0;
    const COmlaegning o = BeregnOmlaegning(gammel, ny, 0, v);
    EXPECT_FALSE(o.m_bGyldig);
    EXPECT_FALSE(o.m_strFejl.empty());
}

// After tax each payment is worth less by the tax value of its interest and
// contribution. With one flat bracket the saving of a payment day is the
// payments' difference less that share of their interest difference; the
// break-even day is counted here from the rows, apart from the engine.
TEST(Omlaegning, AfterTaxTheSavingIsLessByTheTaxValueOfTheInterest)
{
    const CAnn gammel = Laan(120000, 120, 1500, D(2025, 1, 1), false, 8);
    const CAnn ny = Laan(110000, 216, 900, D(2026, 1, 1), false, 4);
    const CSkattetabel flad{{{0, 25}}};
    for (double dOmkostninger : {0.0, 3000.0, 20000.0, 1e7}) {
        COmlaegningsValg v;
        v.m_dtDato = D(2026, 1, 1);
        v.m_dOmkostninger = dOmkostninger;
        const COmlaegning foer = BeregnOmlaegning(gammel, ny, 0, v);
        EXPECT_FALSE(foer.m_bEfterSkat);
        v.m_pSkattetabel = &flad;
        const COmlaegning o = BeregnOmlaegning(gammel, ny, 0, v);
        ASSERT_TRUE(o.m_bGyldig && o.m_bEfterSkat) << o.m_strFejl;
        // Before tax unchanged by the table.
        EXPECT_EQ(o.m_tilbage, foer.m_tilbage);
        EXPECT_EQ(o.m_dtTilbagebetalt, foer.m_dtTilbagebetalt);

        auto EfterSkat = [](const CTermin& t) { return t.Samlet() - 0.25 * (t.m_dRente + t.m_dBidrag); };
        // In arrears the old loan's January row is still to be paid: rows from 12 on.
        EXPECT_DOUBLE_EQ(o.m_dYdelseFoerEfterSkat, EfterSkat(gammel.m_arrTerminer[12]));
        EXPECT_DOUBLE_EQ(o.m_dYdelseEfterEfterSkat, EfterSkat(ny.m_arrTerminer[0]));
        std::map<int, double> besparelse;
        const CDato dtSidste = gammel.m_arrTerminer.back().m_dtTil + 1;
        for (size_t i = 12; i < gammel.m_arrTerminer.size(); ++i)
            besparelse[(gammel.m_arrTerminer[i].m_dtTil + 1).Dag()] += EfterSkat(gammel.m_arrTerminer[i]);
        for (const CTermin& t : ny.m_arrTerminer)
            if (t.m_dtTil + 1 <= dtSidste) besparelse[(t.m_dtTil + 1).Dag()] -= EfterSkat(t);
        std::optional<CDato> dtForventet;
        double dSum = 0;
        for (const auto& [nDag, d] : besparelse) {
            dSum += d;
            if (!dtForventet && dSum >= o.m_dOmkostninger) dtForventet = CDato::FraDag(nDag);
        }
        if (o.m_dOmkostninger <= 0) {
            EXPECT_EQ(o.m_tilbageEfterSkat, Tilbagebetaling::straks);
        } else if (!dtForventet) {
            EXPECT_EQ(o.m_tilbageEfterSkat, Tilbagebetaling::aldrig) << dOmkostninger;
            EXPECT_NE(TilbagebetalingsTekst(o, true).find("aldrig"), std::string::npos);
        } else {
            ASSERT_EQ(o.m_tilbageEfterSkat, Tilbagebetaling::paaDato) << dOmkostninger;
            EXPECT_EQ(o.m_dtTilbagebetaltEfterSkat, *dtForventet) << dOmkostninger;
            EXPECT_EQ(TilbagebetalingsTekst(o, true), dtForventet->Format("%d/%m-%y"));
            // The old loan's higher interest was worth more in tax: the saving
            // after tax is smaller (506 against 600 a month) and is earned
            // back later, or with small costs by the same payment.
            EXPECT_GE(o.m_dtTilbagebetaltEfterSkat, o.m_dtTilbagebetalt) << dOmkostninger;
            if (dOmkostninger == 20000) {
                EXPECT_GT(o.m_dtTilbagebetaltEfterSkat, o.m_dtTilbagebetalt);
            }
        }
    }
}

} // namespace
} // namespace omlaegning_test
