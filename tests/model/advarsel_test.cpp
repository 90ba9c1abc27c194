// Warnings beside a calculated schedule: a payment that does not fit the
// other three key values (the debt left after the last term, or gone before
// it), and a lease whose asset is never written down. A schedule that was
// solved ends on its last term, an irregular first term included, and is
// not warned about.

#include <gtest/gtest.h>

#include "laanfixtur.h"
#include "model/advarsel.h"

namespace advarsel_test {
namespace {

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

std::string Beloeb(double x) { return CTalFormat().FormatBeloeb(x); }

CAnn Laan(double dBeloeb, int n, double dRente, bool bForud, CDato dtFoerste = D(2027, 1, 1))
{
    return NytLaan<CAnn>({.dBeloeb = dBeloeb, .nAntalTerminer = n, .dRentesats = dRente, .bForud = bForud,
                          .dtStart = D(2027, 1, 1), .dtFoersteTermin = dtFoerste});
}

// The borrower's case: 2 500 000 over 360 monthly terms, the payment solved,
// then the amount changed and calculate pressed again with the old payment.
CAnn MedGammelYdelse(double dNytBeloeb, bool bForud = false)
{
    CAnn m = Laan(2500000, 360, 4, bForud);
    EXPECT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    m.m_dBeloeb = dNytBeloeb;
    EXPECT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    return m;
}

TEST(Advarsel, SolvedSchedulesFitAndAreNotWarnedAbout)
{
    struct Tilfaelde {
        double A;
        int n;
        double r;
        bool bForud;
        CDato dtFoerste;
    };
    const Tilfaelde arr[] = {
        {2500000, 360, 4, false, D(2027, 1, 1)},   {2500000, 360, 4, true, D(2027, 1, 1)},
        {2000000000, 360, 4, false, D(2027, 1, 1)}, {100000, 12, 6, true, D(2027, 1, 1)},
        {100000, 1, 6, false, D(2027, 1, 1)},      {450000, 60, 9.5, false, D(2027, 2, 15)},
        {999999999999.99, 1200, 25, false, D(2027, 1, 1)}, {250000, 120, 0.5, true, D(2027, 3, 1)},
    };
    for (const Tilfaelde& t : arr) {
        CAnn m = Laan(t.A, t.n, t.r, t.bForud, t.dtFoerste);
        ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet) << t.A << " " << t.n;
        const std::vector<std::string> arrAdvarsler = Advarsler(m);
        EXPECT_TRUE(arrAdvarsler.empty()) << "A " << t.A << " n " << t.n << " r " << t.r << " forud " << t.bForud
                                          << ": " << arrAdvarsler.front();
    }

    CSer s;
    s.m_dBeloeb = 1000000;
    s.m_nAntalTerminer = 7;     // 1 000 000 / 7 does not divide in øre
    s.m_dRentesats = 5;
    s.m_nTermin = 2;
    s.m_dtStart = s.m_dtFoersteTermin = D(2027, 1, 1);
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    EXPECT_TRUE(Advarsler(s).empty()) << Advarsler(s).front();

    CLeasing l;
    l.m_dBeloeb = 400000;
    l.m_dRestvaerdi = 80000;
    l.m_nAntalTerminer = 36;
    l.m_dRentesats = 6;
    l.m_nAfskrivningMaaneder = 36;
    l.m_dtStart = D(2027, 1, 1);
    l.m_dtFoersteTermin = D(2027, 1, 20);
    ASSERT_EQ(l.BeregnLeasing({}), Udfald::beregnet);
    EXPECT_TRUE(Advarsler(l).empty()) << Advarsler(l).front();
}

TEST(Advarsel, DebtLeftAfterTheLastTermIsNamedWithItsAmount)
{
    const CAnn m = MedGammelYdelse(5000000);
    const double dRest = m.m_arrTerminer.back().m_dRestgaeld;
    ASSERT_GT(dRest, 1000000);   // the old payment repays only half of it
    EXPECT_EQ(AfviklingsAdvarsel(m, "Lånet", "terminsydelsen", "ydelsen"),
              "Lånet er ikke afviklet efter sidste termin: restgæld " + Beloeb(dRest) +
                  ". Slet terminsydelsen og beregn igen for at finde ydelsen.");
    EXPECT_EQ(Advarsler(m), std::vector<std::string>{AfviklingsAdvarsel(m, "Lånet", "terminsydelsen", "ydelsen")});
}

TEST(Advarsel, ALoanRepaidBeforeItsLastTermNamesTheTermThatEndsIt)
{
    for (bool bForud : {false, true}) {
        const CAnn m = MedGammelYdelse(1500000, bForud);
        const auto& arr = m.m_arrTerminer;
        // The first row that leaves no debt, found here by reading the rows.
        size_t k = 0;
        while (k < arr.size() && arr[k].m_dRestgaeld > 0) ++k;
        ASSERT_LT(k + 1, arr.size()) << "forud " << bForud;
        EXPECT_EQ(arr.back().m_dYdelse, 0);
        EXPECT_EQ(AfviklingsAdvarsel(m, "Lånet", "terminsydelsen", "ydelsen"),
                  "Lånet er afviklet før sidste termin: gælden er betalt efter termin " + std::to_string(k + 1) +
                      " af 360. Slet terminsydelsen og beregn igen for at finde ydelsen.")
            << "forud " << bForud;
    }
}

TEST(Advarsel, AnIrregularFirstTermIsWarnedAboutOnlyWhenThePaymentNoLongerFits)
{
    CAnn m = Laan(450000, 60, 9.5, false, D(2027, 2, 15));
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    // As solved, the last row pays the rest of the debt.
    ASSERT_GT(m.m_arrTerminer.back().m_dYdelse, 0);
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0);
    EXPECT_EQ(AfviklingsAdvarsel(m, "Lånet", "terminsydelsen", "ydelsen"), "");
    EXPECT_TRUE(Advarsler(m).empty());
    m.m_dBeloeb = 400000;
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    ASSERT_EQ(Advarsler(m).size(), 1u);
    EXPECT_EQ(Advarsler(m)[0].rfind("Lånet er afviklet før sidste termin: gælden er betalt efter termin ", 0), 0u);
}

TEST(Advarsel, EachKindNamesTheValueToDelete)
{
    CSer s;
    s.m_dBeloeb = 100000;
    s.m_nAntalTerminer = 10;
    s.m_dTerminsafdrag = 9000;  // 10 × 9 000 leaves 10 000
    s.m_dRentesats = 5;
    s.m_dtStart = s.m_dtFoersteTermin = D(2027, 1, 1);
    ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
    EXPECT_EQ(Advarsler(s), std::vector<std::string>{"Lånet er ikke afviklet efter sidste termin: restgæld 10.000,00. "
                                                     "Slet terminsafdraget og beregn igen for at finde afdraget."});

    // A lease that should end in its residual value of 80 000 ends below it.
    CLeasing l;
    l.m_dBeloeb = 400000;
    l.m_dRestvaerdi = 80000;
    l.m_nAntalTerminer = 36;
    l.m_dRentesats = 6;
    l.m_nAfskrivningMaaneder = 36;
    l.m_dtStart = l.m_dtFoersteTermin = D(2027, 1, 1);
    ASSERT_EQ(l.BeregnLeasing({}), Udfald::beregnet);
    l.m_dYdelse += 200;
    ASSERT_TRUE(l.DanAnnuitetsforloeb());
    const double dRest = l.m_arrTerminer.back().m_dRestgaeld;
    ASSERT_LT(dRest, 80000 - 1);
    EXPECT_EQ(Advarsler(l), std::vector<std::string>{"Leasingen er afviklet ud over restværdien efter sidste termin: "
                                                     "restgæld " + Beloeb(dRest) + ", restværdi 80.000,00. Slet "
                                                     "terminsydelsen og beregn igen for at finde ydelsen."});
}

TEST(Advarsel, ALeaseWithAnAssetAndNoDepreciationIsWarnedAbout)
{
    CLeasing l;
    l.m_dBeloeb = 450000;
    l.m_nAntalTerminer = 48;
    l.m_dRentesats = 5;
    l.m_dtStart = l.m_dtFoersteTermin = D(2027, 1, 1);
    EXPECT_EQ(AfskrivningsAdvarsel(l), "") << "no schedule yet";
    ASSERT_EQ(l.BeregnLeasing({}), Udfald::beregnet);
    const std::string strForventet = "Afskrivning i måneder er 0: leasingaktivet på 450.000,00 afskrives ikke, og hele "
                                     "aktivet indgår i grundlaget for udskudt skat. Angiv afskrivningsperioden i måneder.";
    EXPECT_EQ(AfskrivningsAdvarsel(l), strForventet);
    EXPECT_EQ(Advarsler(l), std::vector<std::string>{strForventet});
    l.m_nAfskrivningMaaneder = 48;
    EXPECT_TRUE(Advarsler(l).empty());
}

} // namespace
} // namespace advarsel_test
