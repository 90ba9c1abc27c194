// Annuity solving: the closed forms, the rate searches, the outcomes of the
// annuity calculation and the bounds that keep typed values from hanging or
// producing numbers that are not finite.

#include <cmath>
#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

#include "laanfixtur.h"
#include "model/ann.h"

namespace annuitet_test {
namespace {

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

std::string Beloeb(double x) { return CTalFormat().FormatBeloeb(x); }

// 100 000 at 6 % a year, 12 monthly terms, from 1 January 2007; the values
// not passed are the ones to solve.
CAnn Laan(bool bForud, double dBeloeb = 100000, int n = 12, double dRente = 6, double dYdelse = 0)
{
    return NytLaan<CAnn>(
        {.dBeloeb = dBeloeb, .nAntalTerminer = n, .dRentesats = dRente, .dYdelse = dYdelse, .bForud = bForud});
}

// Everything the calculation may write, compared exactly.
void ForventUaendret(const CAnn& efter, const CAnn& foer)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(efter.m_dBeloeb), std::bit_cast<std::uint64_t>(foer.m_dBeloeb));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(efter.m_dRentesats), std::bit_cast<std::uint64_t>(foer.m_dRentesats));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(efter.m_dYdelse), std::bit_cast<std::uint64_t>(foer.m_dYdelse));
    EXPECT_EQ(efter.m_nAntalTerminer, foer.m_nAntalTerminer);
    EXPECT_EQ(efter.m_arrTerminer, foer.m_arrTerminer);
    EXPECT_EQ(efter.m_arrRenter, foer.m_arrRenter);
}

// A row that no calculation would produce, to see whether a schedule was kept.
CTermin Markoer()
{
    CTermin t;
    t.m_strInformation = "fra før";
    t.m_dYdelse = 1.5;
    return t;
}

struct CLoesning {
    const char* strNavn;
    bool bForud;
    double A;
    int n;
    double R;
    double P;
    const char* strYdelse;  // as the form shows them afterwards
    const char* strBeloeb;  // nullptr: within the payment's rounding of 100 000
    int nTerminer;
};

// The loan of the examples, solved for each key value in turn.
const CLoesning g_arrLoesninger[] = {
    {"ydelse bagud", false, 100000, 12, 6, 0, "8.606,64", "100.000,00", 12},
    {"ydelse forud", true, 100000, 12, 6, 0, "8.564,99", "100.000,00", 12},
    {"hovedstol bagud", false, 0, 12, 6, 8606.64, "8.606,64", nullptr, 12},
    {"hovedstol forud", true, 0, 12, 6, 8564.99, "8.564,99", nullptr, 12},
    // After 12 payments 0,04 is still owed: a 13th term.
    {"terminer bagud", false, 100000, 0, 6, 8606.64, "8.606,64", "100.000,00", 13},
    // Prepaid, the first payment alone covers the amount.
    {"terminer forud, stor ydelse", true, 100000, 0, 6, 100000, "100.000,00", "100.000,00", 1},
};

TEST(Annuitet, LoeserDenManglendeNoegleVaerdi)
{
    for (const CLoesning& c : g_arrLoesninger) {
        CAnn m = Laan(c.bForud, c.A, c.n, c.R, c.P);
        Udfald u = m.BeregnAnnuitet();
        EXPECT_EQ(u, Udfald::beregnet) << c.strNavn;
        EXPECT_EQ(Beloeb(m.m_dYdelse), c.strYdelse) << c.strNavn;
        if (c.strBeloeb) {
            EXPECT_EQ(Beloeb(m.m_dBeloeb), c.strBeloeb) << c.strNavn;
        } else {
            // An øre on each of 12 payments, discounted, is at most 0,06.
            EXPECT_NEAR(m.m_dBeloeb, 100000, 0.06) << c.strNavn;
            EXPECT_EQ(m.m_dBeloeb, CTalFormat::Afrund(m.m_dBeloeb)) << c.strNavn;
        }
        EXPECT_EQ(m.m_nAntalTerminer, c.nTerminer) << c.strNavn;
        EXPECT_EQ(m.m_arrTerminer.size(), static_cast<size_t>(c.nTerminer)) << c.strNavn;
        if (!m.m_arrTerminer.empty()) {
            EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0) << c.strNavn;
        }
    }
}

TEST(Annuitet, RentesatsenFindesLigeUnder6)
{
    CAnn m = Laan(false, 100000, 12, 0, 8606.64);
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_LT(m.m_dRentesats, 6);
    EXPECT_GT(m.m_dRentesats, 5.999);
    EXPECT_EQ(CTalFormat().FormatRentesats(m.m_dRentesats).substr(0, 6), "5,9999");
    EXPECT_EQ(m.m_arrTerminer.size(), 12u);
}

TEST(Annuitet, RentesatsenForudbetalt)
{
    CAnn m = Laan(true, 100000, 12, 0, 8564.99);
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_NEAR(m.m_dRentesats, 6, 0.001);
}

TEST(Annuitet, YdelsernesSumLigHovedstolenGiverRentenNul)
{
    // The search stops at the cents test, so "0" is to within it: a rate
    // that the form shows with six decimals as at most 0,000001.
    CAnn m = Laan(false, 1200, 12, 0, 100);
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_GE(m.m_dRentesats, 0);
    EXPECT_LT(m.m_dRentesats, 0.0000015);
}

TEST(Annuitet, AlleFireGivetAendrerIntetMenDannerForloeb)
{
    // The values do not fit together; they are used as they are.
    CAnn m = Laan(false, 100000, 12, 6, 9000);
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_EQ(m.m_dYdelse, 9000);
    EXPECT_EQ(m.m_dBeloeb, 100000);
    EXPECT_EQ(m.m_nAntalTerminer, 12);
    EXPECT_EQ(m.m_dRentesats, 6);
    EXPECT_EQ(m.m_arrTerminer.size(), 12u);
}

struct CAfvisning {
    const char* strNavn;
    CAnn laan;
    Udfald udfald;
};

// Outcomes that leave the model exactly as it was, also a schedule that
// was there before.
TEST(Annuitet, AfvisteBeregningerLaderModellenVaere)
{
    const CAfvisning arr[] = {
        // A rate of 0 counts as missing, like the payment.
        {"ydelse og rente mangler", Laan(false, 100000, 12, 0, 0), Udfald::manglerOplysninger},
        {"kan ikke afdrages", Laan(false, 100000, 12, 0, 8000), Udfald::kanIkkeAfdrages},
        {"2 000 000 000 terminer", Laan(false, 100000, 2000000000, 6, 0), Udfald::ugyldigtResultat},
        // The payment overflows.
        {"rente 1e308", Laan(false, 100000, 12, 1e308, 0), Udfald::ugyldigtResultat},
        // A debt that only grows: no rate of 0 or more brings it to 0.
        {"negativt beløb, rente søges", Laan(false, -100000, 12, 0, 1000), Udfald::ikkeFundet},
        // Rounding the payment to øre overflows.
        {"beløb 1,7e308", Laan(false, 1.7e308, 12, 6, 0), Udfald::ugyldigtResultat},
        // The debt falls by less than a double shows: no count up to the bound.
        {"ydelse lige over renten", Laan(false, 1e15, 0, 6, 5e12 + 0.01), Udfald::ugyldigtResultat},
        {"0 terminer, negativ ydelse", Laan(false, 100000, 0, 6, -5), Udfald::ugyldigtResultat},
    };
    for (const CAfvisning& c : arr) {
        CAnn m = c.laan;
        m.m_arrTerminer = {Markoer()};
        const CAnn foer = m;
        EXPECT_EQ(m.BeregnAnnuitet(), c.udfald) << c.strNavn;
        ForventUaendret(m, foer);
        if (HasFailure()) {
            ADD_FAILURE() << "i tilfældet " << c.strNavn;
            return;
        }
    }
}

TEST(Annuitet, LoebetidenKanIkkeBestemmesNaarGaeldenIkkeFalder)
{
    // 500 is exactly the interest of a term on 100 000.
    CAnn m = Laan(false, 100000, 0, 6, 500);
    m.m_arrTerminer = {Markoer()};
    EXPECT_EQ(m.BeregnAnnuitet(), Udfald::loebetidUbestemt);
    EXPECT_EQ(m.m_nAntalTerminer, 0);
    EXPECT_EQ(m.m_arrTerminer, std::vector<CTermin>{Markoer()});

    // Used to keep the payment solved on the way (−100 500) although the
    // form shows no solved value for this outcome.
    CAnn n = Laan(false, 100000, -1, 6, 0);
    EXPECT_EQ(n.BeregnAnnuitet(), Udfald::loebetidUbestemt);
    EXPECT_EQ(n.m_dYdelse, 0);
    EXPECT_EQ(n.m_nAntalTerminer, 0);
}

TEST(Annuitet, NegativtAntalTerminerBeregnesPaaNy)
{
    // A negative count is a given value, but not above 0: it is solved.
    CAnn m = Laan(false, 100000, -1, 6, 8606.64);
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_EQ(m.m_nAntalTerminer, 13);
}

TEST(Annuitet, StortBeloebGiverEndeligtForloeb)
{
    CAnn m = Laan(false, 1e300, 12, 6, 0);
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_TRUE(std::isfinite(m.m_dYdelse));
    for (const CTermin& t : m.m_arrTerminer) EXPECT_TRUE(std::isfinite(t.m_dRestgaeld) && std::isfinite(t.m_dRente));
}

TEST(Annuitet, HovedstolMedRestvaerdiBagudAfrundesIkke)
{
    CAnn m = Laan(false, 0, 12, 6, 1000);
    m.m_dRestvaerdi = 1000.5;
    ASSERT_TRUE(m.BeregnHovedstol());
    EXPECT_NE(m.m_dBeloeb, CTalFormat::Afrund(m.m_dBeloeb));

    m.m_dRestvaerdi = 0;
    ASSERT_TRUE(m.BeregnHovedstol());
    EXPECT_EQ(m.m_dBeloeb, CTalFormat::Afrund(m.m_dBeloeb));
}

// The rate when the first term starts after the start date: row 0 is the
// irregular row and pays L × P; the search uses all n regular terms.
TEST(Annuitet, SkaevFoersteTerminFinderRenten)
{
    for (bool bForud : {false, true}) {
        CAnn m = Laan(bForud, 100000, 12, 6, 0);
        m.m_dtFoersteTermin = D(2007, 1, 15);
        ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
        const double P = m.m_dYdelse;
        m.m_dRentesats = 0;
        ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet) << "forud " << bForud;
        // Row 0 pays on top of the 12 payments that repay 100 000 at 6 %.
        EXPECT_GT(m.m_dRentesats, 6) << "forud " << bForud;
        EXPECT_EQ(m.m_dBeloeb, 100000);
        EXPECT_EQ(m.m_dYdelse, P);
        ASSERT_EQ(m.m_arrTerminer.size(), 13u);
        const CTermin& t0 = m.m_arrTerminer[0];
        EXPECT_TRUE(t0.m_bSkaev);
        double L = m.Terminsfaktor(t0.m_dtFra, t0.m_dtTil, 1);
        // 1 to 14 January: 14 of January's 31 days.
        EXPECT_DOUBLE_EQ(L, 14.0 / 31);
        EXPECT_NEAR(t0.m_dYdelse, L * P, 1e-6) << "forud " << bForud;
        for (size_t k = 1; k + 1 < m.m_arrTerminer.size(); ++k) EXPECT_NEAR(m.m_arrTerminer[k].m_dYdelse, P, 1e-6);
        // The rate found makes the last payment the regular one.
        EXPECT_NEAR(m.m_arrTerminer.back().m_dYdelse, P, 0.5) << "forud " << bForud;
        EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0);
    }
}

TEST(Annuitet, FoersteTerminFoerStartdatoenSoegerMedEnTerminMindre)
{
    CAnn m = Laan(false, 100000, 12, 0, 8606.64);
    m.m_dtFoersteTermin = D(2006, 12, 1);
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    ASSERT_EQ(m.m_arrTerminer.size(), 12u);
    EXPECT_FALSE(m.m_arrTerminer[0].m_bSkaev);
    // Eleven payments after row 0 repay what row 0 leaves: a higher rate
    // than for twelve equal terms.
    EXPECT_GT(m.m_dRentesats, 0);
    EXPECT_TRUE(std::isfinite(m.m_dRentesats));
}

// Inputs found by a search over random loans whose irregular-term rate
// search falls into a cycle.
TEST(Annuitet, SkaevRenteToVaerdiCyklusEnderIMidtpunktet)
{
    // The passes swap between two rates; without the two-value rule the
    // search would never end and the bound would report it as not found.
    CAnn m = Laan(true, 795000, 10, 0, 84074.97);
    m.m_nTermin = 2;
    m.m_dtFoersteTermin = D(2007, 1, 30);
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_GT(m.m_dRentesats, 0);
    EXPECT_EQ(m.m_arrTerminer.size(), 11u);
}

TEST(Annuitet, SkaevRenteLaengereCyklusFindesIInterval)
{
    // Four rates repeat for ever, which the two-value rule does not catch;
    // this used to end as not found. The rate is then searched in a bracket
    // on the whole schedule: row 0 pays L × P and the schedule ends at 0.
    CAnn m = Laan(true, 156.67422526154371, 16, 0, 41.37);
    m.m_nTermin = 3;
    m.m_nRenteperiode = 2;
    m.m_dtFoersteTermin = m.m_dtStart + 210;
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    EXPECT_GT(m.m_dRentesats, 0);
    ASSERT_EQ(m.m_arrTerminer.size(), 17u);
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0);
    EXPECT_NEAR(m.m_arrTerminer.back().m_dYdelse, 41.37, 0.01);
}

TEST(Annuitet, SkaevRenteDerIkkeFindesGenskaberModellen)
{
    // A debt that only grows: no rate brings it to 0.
    CAnn m = Laan(false, -100000, 12, 0, 1000);
    m.m_dtFoersteTermin = D(2007, 1, 15);
    m.m_arrTerminer = {Markoer()};
    const CAnn foer = m;
    EXPECT_EQ(m.BeregnAnnuitet(), Udfald::ikkeFundet);
    ForventUaendret(m, foer);
}

TEST(Annuitet, RentesoegningStopperVedSkraeningNul)
{
    // No terms: F does not depend on the rate, the secant slope is 0.
    CAnn m = Laan(false, 100, 0, 0, 50);
    m.m_dRentesats = 3;
    EXPECT_FALSE(m.BeregnRentesats());
    EXPECT_EQ(m.m_dRentesats, 3);
}

TEST(Annuitet, BeskederOgOverskrifter)
{
    EXPECT_STREQ(BeskedForUdfald(Udfald::ikkeFundet).m_strTekst,
                 "Rentesatsen kunne ikke bestemmes ud fra de angivne værdier.");
    EXPECT_STREQ(BeskedForUdfald(Udfald::ugyldigtResultat).m_strTekst,
                 "Beregningen giver ikke et brugbart resultat med de angivne værdier.");
    EXPECT_STREQ(BeskedForUdfald(Udfald::manglerOplysninger).m_strOverskrift, "Der mangler oplysninger");
    for (Udfald u : {Udfald::kanIkkeAfdrages, Udfald::loebetidUbestemt, Udfald::ikkeFundet, Udfald::ugyldigtResultat})
        EXPECT_STREQ(BeskedForUdfald(u).m_strOverskrift, "Fejl");
    EXPECT_STREQ(BeskedForUdfald(Udfald::beregnet).m_strTekst, "");
}

} // namespace
} // namespace annuitet_test
