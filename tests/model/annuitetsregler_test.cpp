// What an annuity loan recalculates after a change of the rate timeline, and
// where the form's editor puts a change in the rate list: the rules the
// annuity form and the rate-change editor apply.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/annuitetsregler.h"
#include "model/renteliste.h"

namespace annuitetsregler_test {
namespace {

CRente Rente(CDato dt, double dSats)
{
    CRente r;
    r.m_dtGyldigFra = dt;
    r.m_dRentesats = dSats;
    return r;
}

// 100000 kr. over 12 monthly terms in arrears from 1 January 2007 at 6 % a
// year, with a contribution of 1 per mille a term.
CAnn Annuitetslaan()
{
    CAnn m;
    m.m_dBeloeb = 100000;
    m.m_dRentesats = 6;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 12;
    m.m_dtStart = CDato(2007, 1, 1);
    m.m_dtFoersteTermin = CDato(2007, 1, 1);
    m.m_bForud = false;
    m.m_dBidragPromille = 1;
    m.m_dYdelse = 0;
    EXPECT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    return m;
}

// Answers the question as told and counts it.
struct SSpoergsmaal {
    bool m_bFremover = true;
    int m_nStillet = 0;
    FremoverSpoergsmaal Fremover()
    {
        return [this] {
            ++m_nStillet;
            return m_bFremover;
        };
    }
};

// A change inside the loan, each answer taken once. At 12 % the loan can
// carry either answer; at 150 % a year the interest alone exceeds the
// payment, so the length cannot give and the payments are levelled anyway.
// A change inside the last row has no later row to spread the dearer
// interest over: the loan ends with debt left.
TEST(Annuitetsregler, LoanRecalculatesByTheAnswerGiven)
{
    struct Tilfaelde {
        const char* strNavn;
        CDato dt;
        double dSats;
        bool bFremover;
        int nB;                 // the first row recalculated
        bool bYdelserLige;      // the payments after row b are levelled (else kept)
        bool bIndfriet;         // the last row ends without debt
    };
    const Tilfaelde tabel[] = {
        {"on the first day, payments", CDato(2007, 1, 1), 12, true, 0, true, true},
        {"inside row 3, payments", CDato(2007, 4, 15), 12, true, 3, true, true},
        {"inside row 3, length", CDato(2007, 4, 15), 12, false, 3, false, true},
        {"inside the last row, payments", CDato(2007, 12, 10), 12, true, 11, true, false},
        {"inside row 3, a length the payments cannot carry", CDato(2007, 4, 15), 150, false, 3, true, true},
    };
    const CAnn foer = Annuitetslaan();
    for (const Tilfaelde& t : tabel) {
        CAnn m = foer;
        IndsaetRente(m.m_arrRenter, Rente(t.dt, t.dSats));
        SSpoergsmaal s;
        s.m_bFremover = t.bFremover;
        ASSERT_EQ(GenberegnAnnuitetFraDato(m, t.dt, s.Fremover()), t.nB) << t.strNavn;
        EXPECT_EQ(s.m_nStillet, 1) << t.strNavn;
        const auto& arr = m.m_arrTerminer;
        // The rows before b are as they were.
        for (int i = 0; i < t.nB; ++i) EXPECT_TRUE(arr[i] == foer.m_arrTerminer[i]) << t.strNavn << ", row " << i;
        // The higher rate is charged from row b on.
        EXPECT_GT(arr[t.nB].m_dRente, foer.m_arrTerminer[t.nB].m_dRente) << t.strNavn;
        EXPECT_EQ(std::fabs(arr.back().m_dRestgaeld) < 1, t.bIndfriet)
            << t.strNavn << ": the last row ends on " << arr.back().m_dRestgaeld;
        if (t.bYdelserLige) {
            EXPECT_EQ(arr.size(), foer.m_arrTerminer.size()) << t.strNavn;
            for (std::size_t i = t.nB + 1; i + 1 < arr.size(); ++i)
                EXPECT_NEAR(arr[i].m_dYdelse, arr[t.nB + 1].m_dYdelse, 0.01) << t.strNavn << ", row " << i;
            if (t.nB + 2 < static_cast<int>(arr.size())) {
                EXPECT_GT(arr[t.nB + 1].m_dYdelse, foer.m_arrTerminer[t.nB + 1].m_dYdelse + 1) << t.strNavn;
            }
        } else {
            // The payments stay; the loan runs longer.
            EXPECT_GT(arr.size(), foer.m_arrTerminer.size()) << t.strNavn;
            EXPECT_EQ(arr[t.nB + 1].m_dYdelse, foer.m_arrTerminer[t.nB + 1].m_dYdelse) << t.strNavn;
        }
        // The contributions follow the new debts.
        CAnn bidrag = m;
        bidrag.BeregnBidrag();
        EXPECT_TRUE(bidrag.m_arrTerminer == arr) << t.strNavn;
        if (t.nB + 1 < static_cast<int>(arr.size())) {
            EXPECT_GT(arr[t.nB + 1].m_dBidrag, foer.m_arrTerminer[t.nB + 1].m_dBidrag) << t.strNavn;
        }
    }
}

// Before the loan, after it, or with no schedule: nothing moves and nothing
// is asked.
TEST(Annuitetsregler, LoanOutsideItsRowsMovesNothing)
{
    struct Tilfaelde {
        const char* strNavn;
        bool bTom;
        CDato dt;
    };
    const Tilfaelde tabel[] = {
        {"before the first row", false, CDato(2006, 12, 31)},
        {"after the last row", false, CDato(2008, 1, 1)},
        {"no schedule", true, CDato(2007, 6, 1)},
    };
    for (const Tilfaelde& t : tabel) {
        CAnn m = Annuitetslaan();
        if (t.bTom) m.m_arrTerminer.clear();
        const std::vector<CTermin> arrFoer = m.m_arrTerminer;
        IndsaetRente(m.m_arrRenter, Rente(t.dt, 12));
        SSpoergsmaal s;
        EXPECT_EQ(GenberegnAnnuitetFraDato(m, t.dt, s.Fremover()), -1) << t.strNavn;
        EXPECT_EQ(s.m_nStillet, 0) << t.strNavn;
        EXPECT_TRUE(m.m_arrTerminer == arrFoer) << t.strNavn;
    }
}

// The editor keeps the list in date order; a change of a date the list
// holds goes before the existing one (the last of a day is the one the
// readers' order would keep last, so an edited day's new rate comes first).
TEST(Renteliste, ChangeGoesInDateOrderBeforeTheSameDate)
{
    struct Tilfaelde {
        const char* strNavn;
        CDato dt;
        int nIndeks;
    };
    const Tilfaelde tabel[] = {
        {"before all", CDato(2006, 1, 1), 0},
        {"on the first date", CDato(2007, 1, 1), 0},
        {"between", CDato(2007, 3, 1), 1},
        {"on a middle date", CDato(2007, 6, 1), 1},
        {"after all", CDato(2008, 1, 1), 3},
    };
    for (const Tilfaelde& t : tabel) {
        std::vector<CRente> arr{Rente(CDato(2007, 1, 1), 5), Rente(CDato(2007, 6, 1), 6), Rente(CDato(2007, 9, 1), 7)};
        EXPECT_EQ(IndsaetRente(arr, Rente(t.dt, 9)), t.nIndeks) << t.strNavn;
        ASSERT_EQ(arr.size(), 4u) << t.strNavn;
        EXPECT_EQ(arr[static_cast<std::size_t>(t.nIndeks)].m_dRentesats, 9) << t.strNavn;
        for (std::size_t i = 1; i < arr.size(); ++i)
            EXPECT_FALSE(arr[i].m_dtGyldigFra < arr[i - 1].m_dtGyldigFra) << t.strNavn << ", change " << i;
    }
    std::vector<CRente> tom;
    EXPECT_EQ(IndsaetRente(tom, Rente(CDato(2007, 1, 1), 9)), 0);
    EXPECT_EQ(tom.size(), 1u);
}

// A change moved from one date to another: the schedule is recalculated from
// the earlier date, unless one of them lies outside the schedule.
TEST(Renteliste, MovedChangeRecalculatesFromTheDateTheScheduleFeels)
{
    struct Tilfaelde {
        const char* strNavn;
        CDato dtFoer, dtNu;
        CDato dtForventet;
    };
    const CDato tidlig(2007, 3, 1), sen(2007, 8, 1), foerStart(2006, 6, 1), efterSlut(2009, 1, 1);
    const Tilfaelde tabel[] = {
        {"both inside, moved later", tidlig, sen, tidlig},
        {"both inside, moved earlier", sen, tidlig, tidlig},
        {"from before the start", foerStart, sen, sen},
        {"to before the start", sen, foerStart, sen},
        {"from after the end", efterSlut, tidlig, tidlig},
        {"to after the end", tidlig, efterSlut, tidlig},
    };
    const CAnn m = Annuitetslaan();
    for (const Tilfaelde& t : tabel)
        EXPECT_EQ(GenberegnFraFlytning(m, t.dtFoer, t.dtNu), t.dtForventet) << t.strNavn;

    // Without a schedule there is no end: the earlier date, unless before the start.
    CAnn tom = m;
    tom.m_arrTerminer.clear();
    EXPECT_EQ(GenberegnFraFlytning(tom, tidlig, efterSlut), tidlig);
    EXPECT_EQ(GenberegnFraFlytning(tom, efterSlut, foerStart), efterSlut);
}

} // namespace
} // namespace annuitetsregler_test
