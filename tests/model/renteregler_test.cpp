// What a serial loan and a lease recalculate after a change of the rate
// timeline: the serial rule keeps every principal and asks nothing; the
// leasing rule asks whether the payments from then on or the length gives,
// and whether the later payments shall be fitted to the residual value.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/leasingregler.h"
#include "model/serregler.h"

namespace renteregler_test {
namespace {

// Adds a rate change to the model as the editor does, before any existing
// change of the same date.
void NyRente(CBeregning& m, CDato dt, double dSats)
{
    auto it = m.m_arrRenter.begin();
    while (it != m.m_arrRenter.end() && it->m_dtGyldigFra < dt) ++it;
    CRente r;
    r.m_dtGyldigFra = dt;
    r.m_dRentesats = dSats;
    m.m_arrRenter.insert(it, r);
}

// 100000 kr. over 12 monthly terms in arrears from 1 January 2007 at 6 % a year.
template <class T>
void SaetReferencelaan(T& m)
{
    m.m_dBeloeb = 100000;
    m.m_dRentesats = 6;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 12;
    m.m_dtStart = CDato(2007, 1, 1);
    m.m_dtFoersteTermin = CDato(2007, 1, 1);
    m.m_bForud = false;
}

CSer Serielaan()
{
    CSer m;
    SaetReferencelaan(m);
    m.m_dTerminsafdrag = 0;
    m.BeregnSerie();
    return m;
}

// A lease whose fit to the residual value is visible: 36 monthly terms in
// arrears, 300000 kr. with 20000 kr. down, 6 % a year, residual 100000.
CLeasing Leasing36()
{
    CLeasing m;
    SaetReferencelaan(m);
    m.m_nAntalTerminer = 36;
    m.SaetLeasingbeloeb(300000);
    m.VaelgBagudbetalt();
    m.SaetUdbetaling(20000, 300000);
    m.m_dRestvaerdi = 100000;
    m.m_dYdelse = 0;
    m.BeregnLeasing({});
    return m;
}

// Counts the questions and answers them as told.
struct SSpoergsmaal {
    bool m_bFremover = true;
    bool m_bJa = true;
    int m_nFremover = 0;
    int m_nJaNej = 0;
    std::string m_strTekst;

    FremoverSpoergsmaal Fremover()
    {
        return [this] {
            ++m_nFremover;
            return m_bFremover;
        };
    }
    JaNejSpoergsmaal JaNej()
    {
        return [this](const std::string& strTekst, const std::string&) {
            ++m_nJaNej;
            m_strTekst = strTekst;
            return m_bJa;
        };
    }
};

bool RammerRestvaerdien(const CLeasing& m)
{
    return std::fabs(m.m_arrTerminer.back().m_dRestgaeld - m.m_dRestvaerdi) <= 1;
}

// The serial rule recalculates the rows that start on or after the change,
// keeps every principal, and asks nothing.
TEST(Renteregler, SerialLoanRecalculatesTheRowsFromTheChangeOn)
{
    struct Tilfaelde {
        const char* strNavn;
        CDato dt;
        int nFoersteAendrede;   // −1: nothing recalculated
    };
    const Tilfaelde tabel[] = {
        {"before the loan", CDato(2006, 12, 31), -1},
        {"on the first day", CDato(2007, 1, 1), 0},
        {"inside row 3", CDato(2007, 4, 15), 4},
        {"on the start of row 6", CDato(2007, 7, 1), 6},
        {"inside the last row", CDato(2007, 12, 10), -1},
        {"after the loan", CDato(2008, 3, 1), -1},
    };
    for (const Tilfaelde& t : tabel) {
        CSer m = Serielaan();
        const std::vector<CTermin> arrFoer = m.m_arrTerminer;
        NyRente(m, t.dt, 12);
        EXPECT_EQ(GenberegnSerieFraDato(m, t.dt), t.nFoersteAendrede >= 0) << t.strNavn;
        ASSERT_EQ(m.m_arrTerminer.size(), arrFoer.size()) << t.strNavn;
        for (std::size_t i = 0; i < arrFoer.size(); ++i) {
            const CTermin& r = m.m_arrTerminer[i];
            EXPECT_EQ(r.m_dAfdrag, arrFoer[i].m_dAfdrag) << t.strNavn << ", row " << i;
            const bool bAendret = t.nFoersteAendrede >= 0 && static_cast<int>(i) >= t.nFoersteAendrede;
            // Twice the rate on the same debt: twice the interest.
            if (bAendret) EXPECT_NEAR(r.m_dRente, 2 * arrFoer[i].m_dRente, 1e-6) << t.strNavn << ", row " << i;
            else EXPECT_EQ(r.m_dRente, arrFoer[i].m_dRente) << t.strNavn << ", row " << i;
        }
    }
    CSer tom;
    EXPECT_FALSE(GenberegnSerieFraDato(tom, CDato(2007, 1, 1)));
}

// A rate change on 1 January 2008 inside the 36-month lease (row 12 ends on
// 31 January 2008), each answer taken once. The inputs are chosen so that
// each path of the rule runs: at 9 % the re-fitted length misses the
// residual value, so the question comes; at 40 % the interest alone exceeds
// the payment, so the length cannot give and the payments are levelled from
// the changed row itself.
TEST(Renteregler, LeaseRecalculatesByTheAnswersGiven)
{
    enum Laengde { samme, laengere };
    struct Tilfaelde {
        const char* strNavn;
        double dSats;
        bool bFremover;         // answer: the payments from then on (or the length)
        bool bJa;               // answer: fit the later payments to the residual value
        int nJaNej;             // residual-value questions expected
        bool bRestvaerdiRamt;   // the last row ends on the residual value
        Laengde laengde;
        bool bYdelserFraB;      // the payments change from row 12 itself (not from 13)
    };
    const Tilfaelde tabel[] = {
        {"payments from then on", 9, true, true, 0, true, samme, false},
        {"length, then fitted", 9, false, true, 1, true, laengere, false},
        {"length, not fitted", 9, false, false, 1, false, laengere, false},
        {"length the payments cannot carry", 40, false, false, 0, true, samme, true},
    };
    const CDato dt(2008, 1, 1);
    const CLeasing foer = Leasing36();
    ASSERT_TRUE(RammerRestvaerdien(foer));
    auto ydelse = [&foer](int i) { return foer.m_arrTerminer[static_cast<std::size_t>(i)].m_dYdelse; };

    for (const Tilfaelde& t : tabel) {
        CLeasing m = foer;
        NyRente(m, dt, t.dSats);
        // The same change with the second question left out: what the re-fit
        // alone leaves.
        CLeasing refit = m;
        SSpoergsmaal sRefit;
        sRefit.m_bFremover = t.bFremover;
        ASSERT_EQ(GenberegnLeasingFraDato(refit, dt, sRefit.Fremover(), {}), 12) << t.strNavn;

        SSpoergsmaal s;
        s.m_bFremover = t.bFremover;
        s.m_bJa = t.bJa;
        EXPECT_EQ(GenberegnLeasingFraDato(m, dt, s.Fremover(), s.JaNej()), 12) << t.strNavn;
        EXPECT_EQ(s.m_nFremover, 1) << t.strNavn;
        EXPECT_EQ(s.m_nJaNej, t.nJaNej) << t.strNavn;
        if (t.nJaNej > 0) {
            EXPECT_EQ(s.m_strTekst,
                      "Restværdien bliver ikke ramt nøjagtigt. Skal ydelserne også passes ind, så restværdien rammes?")
                << t.strNavn;
            // The question comes only where the re-fit missed.
            EXPECT_FALSE(RammerRestvaerdien(refit)) << t.strNavn;
        }
        EXPECT_EQ(RammerRestvaerdien(m), t.bRestvaerdiRamt)
            << t.strNavn << ": the last row ends on " << m.m_arrTerminer.back().m_dRestgaeld;
        if (!t.bJa || t.nJaNej == 0) {
            // No, or no question: the rows are those the re-fit left.
            EXPECT_TRUE(m.m_arrTerminer == refit.m_arrTerminer) << t.strNavn;
        }
        if (t.laengde == samme) EXPECT_EQ(m.m_arrTerminer.size(), 36u) << t.strNavn;
        else EXPECT_GT(m.m_arrTerminer.size(), 36u) << t.strNavn;

        // The rows before the change keep their payments.
        for (int i = 0; i < 12; ++i) EXPECT_EQ(m.m_arrTerminer[i].m_dYdelse, ydelse(i)) << t.strNavn << ", row " << i;
        const double dYdelse12 = m.m_arrTerminer[12].m_dYdelse;
        if (t.bYdelserFraB) EXPECT_GT(dYdelse12, ydelse(12) + 1) << t.strNavn;
        else EXPECT_EQ(dYdelse12, ydelse(12)) << t.strNavn;
        const double dYdelse13 = m.m_arrTerminer[13].m_dYdelse;
        if (t.bFremover || t.bYdelserFraB) EXPECT_GT(dYdelse13, ydelse(13) + 1) << t.strNavn;
        else if (!t.bJa) EXPECT_EQ(dYdelse13, ydelse(13)) << t.strNavn;
        else EXPECT_GT(std::fabs(dYdelse13 - ydelse(13)), 1) << t.strNavn;
    }
}

// Before the lease, after it, or with no schedule: nothing moves and nothing
// is asked.
TEST(Renteregler, LeaseOutsideItsRowsMovesNothing)
{
    struct Tilfaelde {
        const char* strNavn;
        bool bTom;
        CDato dt;
    };
    const Tilfaelde tabel[] = {
        {"before the first row", false, CDato(2006, 12, 31)},
        {"after the last row", false, CDato(2010, 1, 1)},
        {"no schedule", true, CDato(2007, 6, 1)},
    };
    for (const Tilfaelde& t : tabel) {
        CLeasing m = Leasing36();
        if (t.bTom) m.m_arrTerminer.clear();
        const std::vector<CTermin> arrFoer = m.m_arrTerminer;
        NyRente(m, t.dt, 9);
        SSpoergsmaal s;
        EXPECT_EQ(GenberegnLeasingFraDato(m, t.dt, s.Fremover(), s.JaNej()), -1) << t.strNavn;
        EXPECT_EQ(s.m_nFremover + s.m_nJaNej, 0) << t.strNavn;
        EXPECT_TRUE(m.m_arrTerminer == arrFoer) << t.strNavn;
    }
}

} // namespace
} // namespace renteregler_test
