// The leasing contract: input rules, the calculation with its rate search
// and first-payment question, the residual-value fit.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/ann.h"
#include "model/leasing.h"

namespace leasing_test {
namespace {

// Monthly terms, rate per year, starting on 1 January 2024; the first term
// starts on the given day of January (1: no irregular row).
CLeasing Leasing(double A, int n, double R, double P, double S, bool bForud, int nFoersteDag = 1)
{
    CLeasing l;
    l.m_dBeloeb = A;
    l.m_nAntalTerminer = n;
    l.m_dRentesats = R;
    l.m_dYdelse = P;
    l.m_dRestvaerdi = S;
    l.m_bForud = bForud;
    l.m_nTermin = 1;
    l.m_nRenteperiode = 4;
    l.m_dtStart = CDato(2024, 1, 1);
    l.m_dtFoersteTermin = CDato(2024, 1, nFoersteDag);
    return l;
}

// The first-payment question as a test plays it: remembers what it was
// shown and answers F, or leaves the first payment at P (not confirmed).
struct CSpoergsmaal {
    bool bBekraeft = false;
    double dSvar = 0;
    int nKald = 0;
    double dVistYdelse = 0, dVistForslag = 0;

    FoersteYdelseSpoergsmaal Funktion()
    {
        return [this](double P, double D) {
            ++nKald;
            dVistYdelse = P;
            dVistForslag = D;
            return bBekraeft ? dSvar : P;
        };
    }
};

void ForventSammeModel(const CLeasing& a, const CLeasing& b)
{
    EXPECT_EQ(a.m_dBeloeb, b.m_dBeloeb);
    EXPECT_EQ(a.m_dRentesats, b.m_dRentesats);
    EXPECT_EQ(a.m_dYdelse, b.m_dYdelse);
    EXPECT_EQ(a.m_nAntalTerminer, b.m_nAntalTerminer);
    EXPECT_EQ(a.m_dRestvaerdi, b.m_dRestvaerdi);
    EXPECT_EQ(a.m_dUdbetaling, b.m_dUdbetaling);
    EXPECT_EQ(a.m_arrTerminer, b.m_arrTerminer);
}

bool AlleEndelige(const CLeasing& l)
{
    if (!std::isfinite(l.m_dBeloeb) || !std::isfinite(l.m_dRentesats) || !std::isfinite(l.m_dYdelse))
        return false;
    for (const CTermin& t : l.m_arrTerminer)
        if (!std::isfinite(t.m_dYdelse) || !std::isfinite(t.m_dRente) || !std::isfinite(t.m_dRestgaeld))
            return false;
    return true;
}

// --- input rules ---

TEST(LeasingInput, DownPaymentSplitsTheLeasingAmount)
{
    CLeasing l;
    EXPECT_TRUE(l.VaelgBagudbetalt());
    EXPECT_FALSE(l.VaelgBagudbetalt());
    EXPECT_TRUE(l.SaetLeasingbeloeb(100000));
    EXPECT_TRUE(l.SaetUdbetaling(10000, 100000));
    EXPECT_EQ(l.m_dBeloeb, 90000);
    EXPECT_EQ(l.Leasingbeloeb(), 100000);
    // The leasing amount field still says 100.000,00: the financed amount moves.
    EXPECT_TRUE(l.SaetUdbetaling(20000, 100000));
    EXPECT_EQ(l.m_dBeloeb, 80000);
    EXPECT_FALSE(l.SaetUdbetaling(20000, 100000));
    EXPECT_FALSE(l.SaetLeasingbeloeb(100000));
    EXPECT_TRUE(l.SaetLeasingbeloeb(150000));
    EXPECT_EQ(l.m_dBeloeb, 130000);
    EXPECT_EQ(l.m_dUdbetaling, 20000);
}

TEST(LeasingInput, NoDownPaymentWhilePaidInAdvance)
{
    CLeasing l;
    l.VaelgBagudbetalt();
    l.SaetUdbetaling(10000, 100000);
    EXPECT_TRUE(l.VaelgForudbetalt());
    EXPECT_TRUE(l.m_bForud);
    EXPECT_EQ(l.m_dUdbetaling, 0);
    // The amount field still shows 100.000,00; storing it finances all of it.
    EXPECT_TRUE(l.SaetLeasingbeloeb(100000));
    EXPECT_EQ(l.m_dBeloeb, 100000);
    EXPECT_FALSE(l.VaelgForudbetalt());
    EXPECT_FALSE(l.SaetUdbetaling(5000, 100000));
    EXPECT_EQ(l.m_dUdbetaling, 0);
    EXPECT_EQ(l.m_dBeloeb, 100000);

    // A document stored with a down payment while prepaid loses it on the choice.
    CLeasing m;
    m.m_dUdbetaling = 500;
    EXPECT_TRUE(m.VaelgForudbetalt());
    EXPECT_EQ(m.m_dUdbetaling, 0);
}

TEST(LeasingInput, AssetValueAtEndFollowsAnEqualResidualValue)
{
    CLeasing l;
    l.m_dRestvaerdi = 10000;
    l.m_dAktivTilSlut = 10000;
    EXPECT_TRUE(l.SaetRestvaerdi(12000));
    EXPECT_EQ(l.m_dAktivTilSlut, 12000);
    EXPECT_FALSE(l.SaetRestvaerdi(12000));
    EXPECT_TRUE(l.SaetAktivTilSlut(15000));
    EXPECT_FALSE(l.SaetAktivTilSlut(15000));
    EXPECT_TRUE(l.SaetRestvaerdi(8000));
    EXPECT_EQ(l.m_dRestvaerdi, 8000);
    EXPECT_EQ(l.m_dAktivTilSlut, 15000);
}

TEST(LeasingInput, CountsIndexAndTexts)
{
    CLeasing l;
    EXPECT_FALSE(l.SaetAfskrivningMaaneder(-5));
    EXPECT_EQ(l.m_nAfskrivningMaaneder, 0);
    EXPECT_TRUE(l.SaetAfskrivningMaaneder(36));
    EXPECT_TRUE(l.SaetAfskrivningMaaneder(-5));
    EXPECT_EQ(l.m_nAfskrivningMaaneder, 0);
    EXPECT_TRUE(l.SaetAfskrivningMaaneder(1));
    EXPECT_TRUE(l.SaetAfskrivningMaaneder(-2147483647 - 1));
    EXPECT_EQ(l.m_nAfskrivningMaaneder, 0);

    EXPECT_TRUE(l.SaetRegnskabsAar(6));
    EXPECT_FALSE(l.SaetRegnskabsAar(6));
    EXPECT_FALSE(l.SaetRegnskabsAar(12));
    EXPECT_FALSE(l.SaetRegnskabsAar(-1));
    EXPECT_EQ(l.m_nRegnskabsAar, 6);

    EXPECT_TRUE(l.SaetLessor("Leasing A/S"));
    EXPECT_FALSE(l.SaetLessor("Leasing A/S"));
    EXPECT_TRUE(l.SaetLessee("Jørgen Ærø"));
    EXPECT_TRUE(l.SaetFabrikat("Škoda"));
    EXPECT_EQ(l.m_strFabrikat, "Škoda");
}

// --- the calculation with a rate given ---

TEST(LeasingBeregning, TwoMissingValuesChangeNothing)
{
    CLeasing l = Leasing(100000, 0, 6, 0, 0, false);
    l.m_arrTerminer.resize(2);
    const CLeasing foer = l;
    CSpoergsmaal sp;
    EXPECT_EQ(l.BeregnLeasing(sp.Funktion()), Udfald::manglerOplysninger);
    ForventSammeModel(l, foer);
    EXPECT_EQ(sp.nKald, 0);
    EXPECT_STREQ(CLeasing::Besked(Udfald::manglerOplysninger).m_strOverskrift, "Der mangler oplysninger");
}

TEST(LeasingBeregning, PaymentWithResidualValue)
{
    for (bool bForud : {false, true}) {
        CLeasing l = Leasing(100000, 36, 6, 0, 20000, bForud);
        ASSERT_EQ(l.BeregnLeasing(nullptr), Udfald::beregnet) << bForud;
        EXPECT_EQ(l.m_dYdelse, CTalFormat::Afrund(l.m_dYdelse));
        ASSERT_EQ(l.m_arrTerminer.size(), 36u);
        // Only the payment stored in whole øre stands between the end and S.
        EXPECT_NEAR(l.m_arrTerminer.back().m_dRestgaeld, 20000, 0.36) << bForud;
    }
}

TEST(LeasingBeregning, AnIrregularFirstTermFitsThePaymentsToTheResidualValue)
{
    for (bool bForud : {false, true}) {
        CLeasing l = Leasing(100000, 36, 6, 0, 20000, bForud, 16);
        ASSERT_EQ(l.BeregnLeasing(nullptr), Udfald::beregnet) << bForud;
        ASSERT_EQ(l.m_arrTerminer.size(), 37u);
        EXPECT_TRUE(l.m_arrTerminer[0].m_bSkaev);
        EXPECT_NEAR(l.m_arrTerminer.back().m_dRestgaeld, 20000, 1e-6) << bForud;
        // One level payment from row 1, not the stored one.
        EXPECT_NE(l.m_arrTerminer[1].m_dYdelse, l.m_dYdelse);
        EXPECT_NEAR(l.m_arrTerminer[1].m_dYdelse, l.m_arrTerminer[30].m_dYdelse, 1e-9);
    }
    // All four given: nothing is solved, the fit still runs.
    CLeasing l = Leasing(100000, 36, 6, 2500, 20000, false, 16);
    ASSERT_EQ(l.BeregnLeasing(nullptr), Udfald::beregnet);
    EXPECT_EQ(l.m_dYdelse, 2500);
    EXPECT_NEAR(l.m_arrTerminer.back().m_dRestgaeld, 20000, 1e-6);
}

TEST(LeasingBeregning, TermCountUndeterminableKeepsTheSchedule)
{
    // 1 % a month on 100.000 is exactly the payment: the debt never falls.
    CLeasing l = Leasing(100000, 12, 12, 1000, 0, false);
    ASSERT_EQ(l.BeregnLeasing(nullptr), Udfald::beregnet);
    l.m_nAntalTerminer = 0;
    const std::vector<CTermin> foer = l.m_arrTerminer;
    EXPECT_EQ(l.BeregnLeasing(nullptr), Udfald::loebetidUbestemt);
    EXPECT_EQ(l.m_nAntalTerminer, 0);
    EXPECT_EQ(l.m_arrTerminer, foer);
    EXPECT_STREQ(CLeasing::Besked(Udfald::loebetidUbestemt).m_strTekst,
                 "Løbetiden kunne ikke bestemmes da gælden vokser, og dermed aldrig bliver afdraget!");
}

// --- the rate search ---

TEST(LeasingRente, FirstPaymentEqualToThePaymentSearchesTheRegularRate)
{
    CLeasing l = Leasing(100000, 12, 0, 8606.64, 0, false);
    CSpoergsmaal sp;
    ASSERT_EQ(l.BeregnLeasing(sp.Funktion()), Udfald::beregnet);
    EXPECT_EQ(sp.nKald, 1);
    EXPECT_EQ(sp.dVistYdelse, 8606.64);
    EXPECT_EQ(sp.dVistForslag, 8606.64);   // no schedule yet: the payment is proposed
    EXPECT_GT(l.m_dRentesats, 5.99);
    EXPECT_LT(l.m_dRentesats, 6.0001);
    EXPECT_EQ(l.m_dBeloeb, 100000);
    ASSERT_EQ(l.m_arrTerminer.size(), 12u);
    for (size_t k = 0; k + 1 < l.m_arrTerminer.size(); ++k)
        EXPECT_NEAR(l.m_arrTerminer[k].m_dYdelse, 8606.64, 1e-9) << "row " << k;
    // The last row pays what is left.
    EXPECT_NEAR(l.m_arrTerminer.back().m_dYdelse, 8606.64, 0.01);
    EXPECT_EQ(l.m_arrTerminer.back().m_dRestgaeld, 0);
}

TEST(LeasingRente, AnUnchangedFirstPaymentOfAShortTermIsLTimesP)
{
    for (bool bForud : {false, true}) {
        CLeasing l = Leasing(100000, 12, 0, 9000, 0, bForud, 16);
        CSpoergsmaal sp;
        ASSERT_EQ(l.BeregnLeasing(sp.Funktion()), Udfald::beregnet) << bForud;
        EXPECT_EQ(sp.nKald, 1);
        ASSERT_EQ(l.m_arrTerminer.size(), 13u);
        EXPECT_TRUE(l.m_arrTerminer[0].m_bSkaev);
        // 1 to 15 January: 15/31 of a monthly term.
        EXPECT_NEAR(l.m_arrTerminer[0].m_dYdelse, 9000.0 * 15 / 31, 1e-6) << bForud;
        EXPECT_NEAR(l.m_arrTerminer[1].m_dYdelse, 9000, 1e-9);
        EXPECT_GT(l.m_dRentesats, 5) << bForud;
        EXPECT_LT(l.m_arrTerminer.back().m_dRestgaeld, 1) << bForud;
    }
}

// After an irregular first row all n regular payments follow. Counting only
// n − 1 of them when deciding whether a rate can be searched for stopped this
// short contract at once with the rate 0, though its payments imply about 6 %.
TEST(LeasingRente, AShortContractWithAnIrregularFirstTermFindsItsRate)
{
    for (bool bForud : {false, true}) {
        CLeasing l = Leasing(100000, 12, 0, 8606.64, 0, bForud, 16);
        CSpoergsmaal sp;
        ASSERT_EQ(l.BeregnLeasing(sp.Funktion()), Udfald::beregnet) << bForud;
        EXPECT_GT(l.m_dRentesats, 5) << bForud;
        EXPECT_LT(l.m_dRentesats, 20) << bForud;
        ASSERT_EQ(l.m_arrTerminer.size(), 13u);
        EXPECT_NEAR(l.m_arrTerminer.back().m_dYdelse, 8606.64, 5) << bForud;
        EXPECT_LT(l.m_arrTerminer.back().m_dRestgaeld, 1) << bForud;
    }
}

TEST(LeasingRente, ALargerConfirmedFirstPaymentGivesAHigherRate)
{
    CLeasing lige = Leasing(100000, 12, 0, 8606.64, 0, false);
    ASSERT_EQ(lige.BeregnLeasing(nullptr), Udfald::beregnet);

    CLeasing l = Leasing(100000, 12, 0, 8606.64, 0, false);
    CSpoergsmaal sp;
    sp.bBekraeft = true;
    sp.dSvar = 15000;
    ASSERT_EQ(l.BeregnLeasing(sp.Funktion()), Udfald::beregnet);
    EXPECT_NEAR(l.m_arrTerminer[0].m_dYdelse, 15000, 1e-9);
    for (size_t k = 1; k + 1 < l.m_arrTerminer.size(); ++k)
        EXPECT_NEAR(l.m_arrTerminer[k].m_dYdelse, 8606.64, 1e-9) << "row " << k;
    EXPECT_GT(l.m_dRentesats, lige.m_dRentesats + 1);
    EXPECT_LT(l.m_arrTerminer.back().m_dRestgaeld, 1);

    // The next search proposes row 0's payment; closing the question without
    // confirming keeps the regular payment, whatever was proposed.
    l.m_dRentesats = 0;
    CSpoergsmaal ikkeBekraeftet;
    ASSERT_EQ(l.BeregnLeasing(ikkeBekraeftet.Funktion()), Udfald::beregnet);
    EXPECT_NEAR(ikkeBekraeftet.dVistForslag, 15000, 1e-9);
    EXPECT_NEAR(l.m_arrTerminer[0].m_dYdelse, 8606.64, 1e-9);
    EXPECT_NEAR(l.m_dRentesats, lige.m_dRentesats, 1e-9);
}

// With the regular payment as first payment, a lease without residual value
// is an annuity loan: both run one search and find the very same rate.
TEST(LeasingRente, AnUnchangedFirstPaymentFindsTheAnnuityLoansRate)
{
    for (bool bForud : {false, true})
        for (int nFoersteDag : {16, 28}) {
            CLeasing l = Leasing(100000, 24, 0, 4500, 0, bForud, nFoersteDag);
            ASSERT_EQ(l.BeregnLeasing(nullptr), Udfald::beregnet) << bForud << " " << nFoersteDag;

            CAnn a;
            a.m_dBeloeb = 100000;
            a.m_nAntalTerminer = 24;
            a.m_dYdelse = 4500;
            a.m_bForud = bForud;
            a.m_nTermin = 1;
            a.m_nRenteperiode = 4;
            a.m_dtStart = CDato(2024, 1, 1);
            a.m_dtFoersteTermin = CDato(2024, 1, nFoersteDag);
            ASSERT_EQ(a.BeregnAnnuitet(), Udfald::beregnet) << bForud << " " << nFoersteDag;

            EXPECT_GT(l.m_dRentesats, 0) << bForud << " " << nFoersteDag;
            EXPECT_EQ(l.m_dRentesats, a.m_dRentesats) << bForud << " " << nFoersteDag;
            EXPECT_EQ(l.m_arrTerminer[0].m_dYdelse, a.m_arrTerminer[0].m_dYdelse);
        }
}

// This contract's search takes more than a thousand passes before the rate
// settles; the lease used to give up at 1000 and report the rate as not
// found, though the annuity search, the same search, runs up to 10000.
TEST(LeasingRente, ASlowlySettlingSearchIsNotCutShort)
{
    CLeasing l;
    l.m_nTermin = 2;
    l.m_nRenteperiode = 2;
    l.m_nAntalTerminer = 5;
    l.m_bForud = true;
    l.m_dBeloeb = 476185.24;
    l.m_dRestvaerdi = 182843;
    l.m_dYdelse = 145780.79;
    l.m_dtStart = CDato(2024, 2, 5);
    l.m_dtFoersteTermin = CDato(2024, 11, 5);
    CSpoergsmaal sp;
    sp.bBekraeft = true;
    sp.dSvar = 135000;
    ASSERT_EQ(l.BeregnLeasing(sp.Funktion()), Udfald::beregnet);
    EXPECT_GT(l.m_dRentesats, 10);
    EXPECT_LT(l.m_dRentesats, 20);
    ASSERT_EQ(l.m_arrTerminer.size(), 6u);
    EXPECT_TRUE(l.m_arrTerminer[0].m_bSkaev);
    EXPECT_EQ(l.m_arrTerminer[0].m_dYdelse, 135000);
    for (size_t k = 1; k < l.m_arrTerminer.size(); ++k)
        EXPECT_NEAR(l.m_arrTerminer[k].m_dYdelse, 145780.79, 1e-6) << "row " << k;
    // The rate found carries the schedule to the residual value.
    EXPECT_NEAR(l.m_arrTerminer.back().m_dRestgaeld, 182843, 0.05);
}

// Cannot be repaid used to leave the schedule rebuilt from the parameters
// (the search builds one to learn row 0's dates), so the user's edited rows
// were silently replaced while the form reported a failure.
TEST(LeasingRente, CannotBeRepaidLeavesTheEditedScheduleAsItWas)
{
    CLeasing l = Leasing(100000, 12, 6, 0, 0, false);
    ASSERT_EQ(l.BeregnLeasing(nullptr), Udfald::beregnet);
    l.m_arrTerminer[3].m_dYdelse = 12000;
    l.GenberegnFra(3);
    l.m_dRentesats = 0;
    l.m_dYdelse = 8000;
    const CLeasing foer = l;

    // A − S = 100.000 = 11 × 8.000 + 12.000: equality is not enough.
    CSpoergsmaal sp;
    sp.bBekraeft = true;
    sp.dSvar = 12000;
    EXPECT_EQ(l.BeregnLeasing(sp.Funktion()), Udfald::kanIkkeAfdrages);
    EXPECT_EQ(sp.nKald, 1);
    ForventSammeModel(l, foer);
    EXPECT_EQ(l.m_arrTerminer[3].m_dYdelse, 12000);

    CLeasing m = Leasing(100000, 12, 0, 8000, 12000, false);
    sp.dSvar = 0;
    EXPECT_EQ(m.BeregnLeasing(sp.Funktion()), Udfald::kanIkkeAfdrages);   // 88.000 = 11 × 8.000 + 0
    EXPECT_TRUE(m.m_arrTerminer.empty());

    CUdfaldsbesked b = CLeasing::Besked(Udfald::kanIkkeAfdrages);
    EXPECT_STREQ(b.m_strTekst, "Leasingbeløbet kan ikke afdrages med den valgte ydelse og løbetid.\n"
                               "Ydelse * løbetid skal være større end leasingbeløbet.");
    EXPECT_STREQ(b.m_strOverskrift, "Fejl");
}

// Inputs a user can type or a file can hold: the calculation either builds a
// finite schedule within the bound or leaves the model as it was.
TEST(LeasingRente, ExtremeInputsAreBoundedAndLeaveTheModelOnFailure)
{
    struct {
        double A; int n; double R; double P; double S; bool bForud; Udfald forventet;
    } cases[] = {
        // No double holds 1,15^6000: the secant gives up, the bracket finds it.
        {1000000, MAKS_TERMINER, 0, 1000, 0, false, Udfald::beregnet},
        {1000000, MAKS_TERMINER, 0, 1000, 0, true, Udfald::beregnet},        // prepaid it converges
        {100000, MAKS_TERMINER + 1, 0, 1000, 0, false, Udfald::ugyldigtResultat},
        {100000, 2000000000, 6, 0, 0, false, Udfald::ugyldigtResultat},
        {100000, -5, 0, 1000, 200000, false, Udfald::kanIkkeAfdrages},     // no row for the first payment
        {1e300, 12, 5, 0, 0, false, Udfald::beregnet},
        {1.7e308, 12, 5, 0, 0, false, Udfald::ugyldigtResultat},             // the payment overflows
        // Øre below a double's precision: the closest double is the answer.
        {1e300, 12, 0, 1e299, 0, false, Udfald::beregnet},
        {-100000, 12, 0, 1000, 0, false, Udfald::ikkeFundet},
    };
    for (const auto& c : cases) {
        CLeasing l = Leasing(c.A, c.n, c.R, c.P, c.S, c.bForud);
        l.m_arrTerminer.resize(2);
        l.m_arrTerminer[1].m_dYdelse = 42;
        const CLeasing foer = l;
        Udfald u = l.BeregnLeasing(nullptr);
        EXPECT_EQ(u, c.forventet) << c.A << " " << c.n << " " << c.R << " " << c.P;
        EXPECT_TRUE(AlleEndelige(l)) << c.A << " " << c.n << " " << c.R << " " << c.P;
        EXPECT_LE(static_cast<int>(l.m_arrTerminer.size()), MAKS_TERMINER + 1);
        if (u != Udfald::beregnet)
            ForventSammeModel(l, foer);
    }
    EXPECT_STREQ(CLeasing::Besked(Udfald::ikkeFundet).m_strTekst,
                 "Rentesatsen kunne ikke bestemmes ud fra de angivne værdier.");
    EXPECT_STREQ(CLeasing::Besked(Udfald::ikkeFundet).m_strOverskrift, "Fejl");
}

// --- the residual value after an edited row ---

class KontrollerRestvaerdiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        l = Leasing(100000, 24, 6, 0, 20000, false);
        ASSERT_EQ(l.BeregnLeasing(nullptr), Udfald::beregnet);
        l.m_arrTerminer[5].m_dYdelse += 1000;
        l.GenberegnFra(5);
        ASSERT_GT(std::fabs(l.m_arrTerminer.back().m_dRestgaeld - 20000), 1);
    }

    JaNejSpoergsmaal Svar(bool bJa)
    {
        return [this, bJa](const std::string& strTekst, const std::string& strOverskrift) {
            ++nSpurgt;
            strVistTekst = strTekst;
            strVistOverskrift = strOverskrift;
            return bJa;
        };
    }

    CLeasing l;
    int nSpurgt = 0;
    std::string strVistTekst, strVistOverskrift;
};

TEST_F(KontrollerRestvaerdiTest, YesFitsTheLaterPayments)
{
    const double dRettet = l.m_arrTerminer[5].m_dYdelse;
    EXPECT_TRUE(l.KontrollerRestvaerdi(5, true, Svar(true)));
    EXPECT_EQ(nSpurgt, 1);
    EXPECT_EQ(strVistTekst,
              "Restværdien bliver ikke ramt nøjagtigt. Skal ydelserne også passes ind, så restværdien rammes?");
    EXPECT_EQ(strVistOverskrift, "Advarsel");
    EXPECT_NEAR(l.m_arrTerminer.back().m_dRestgaeld, 20000, 1e-6);
    EXPECT_EQ(l.m_arrTerminer[5].m_dYdelse, dRettet);
    EXPECT_LT(l.m_arrTerminer[6].m_dYdelse, dRettet - 1000);

    // Now it hits: no question.
    EXPECT_FALSE(l.KontrollerRestvaerdi(5, true, Svar(true)));
    EXPECT_EQ(nSpurgt, 1);
}

TEST_F(KontrollerRestvaerdiTest, NoOrNoQuestionChangesNothing)
{
    const std::vector<CTermin> foer = l.m_arrTerminer;
    EXPECT_FALSE(l.KontrollerRestvaerdi(5, true, Svar(false)));
    EXPECT_EQ(nSpurgt, 1);
    EXPECT_FALSE(l.KontrollerRestvaerdi(5, false, Svar(true)));
    const int nSidste = static_cast<int>(l.m_arrTerminer.size()) - 1;
    EXPECT_FALSE(l.KontrollerRestvaerdi(nSidste, true, Svar(true)));
    EXPECT_FALSE(l.KontrollerRestvaerdi(-1, true, Svar(true)));
    EXPECT_FALSE(l.KontrollerRestvaerdi(5, true, nullptr));
    EXPECT_EQ(nSpurgt, 1);
    EXPECT_EQ(l.m_arrTerminer, foer);
}

} // namespace
} // namespace leasing_test
