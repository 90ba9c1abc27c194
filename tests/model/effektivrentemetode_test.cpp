// Amortised cost by the effective-interest method: the rate that discounts
// the dated flows to nothing, the carrying amount at each year's end and the
// year's interest cost, for loans and for the lessee's liability of a lease.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "laanfixtur.h"
#include "model/ann.h"
#include "model/leasing.h"
#include "model/leasingopgoerelse.h"
#include "model/regnskabsaar.h"
#include "model/ser.h"

namespace effektivrentemetode_test {
namespace {

// The schedule clears a remainder below one øre on its last row (it is
// noise of the arithmetic there), so what the borrower pays can fall that
// much short of the debt: one øre is as close as the figures can agree.
constexpr double OERE = 0.01;

// The effective yearly rate of a nominal yearly rate over nTerminer terms a
// year. Prepaid interest is charged on the debt after the payment, i.e. in
// advance: a term costs i / (1 − i) of the debt, not i.
double Effektiv(double dNominel, double nTerminer, bool bForud)
{
    const double i = dNominel / nTerminer;
    return bForud ? std::pow(1 - i, -nTerminer) - 1 : std::pow(1 + i, nTerminer) - 1;
}

double SumBetalt(const CBeregning& m)
{
    double d = 0;
    for (const CTermin& t : m.m_arrTerminer) d += t.Samlet();
    return d;
}

double SumRenteOmk(const CRegnskabsAarArray& arr)
{
    double d = 0;
    for (const CRegnskabsAar& a : arr) d += a.m_dRenteOmk;
    return d;
}

// The schedule's debt after the row that ends on dt; none when no row does.
std::optional<double> GaeldVedUdgang(const CBeregning& m, CDato dt)
{
    for (const CTermin& t : m.m_arrTerminer)
        if (t.m_dtTil == dt) return t.m_dRestgaeld;
    return std::nullopt;
}

// A loan without costs, fees or contribution is carried at exactly its
// debt, and its effective rate is the nominal rate compounded over the
// terms of a year (in advance when prepaid). Random loans of every term length, both kinds, in
// arrears and prepaid; the accounting year starts on a row's first day so
// that every year end is the end of a row.
TEST(EffektivRenteMetode, ALoanWithoutCostsIsCarriedAtItsDebt)
{
    std::mt19937 rng(20261218);
    auto Tal = [&rng](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto Heltal = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    const int arrMaaneder[] = {1, 3, 6, 12};
    int nAarTjekket = 0;
    for (int n = 0; n < 400; ++n) {
        const int nTermin = 1 + n % 4;
        const int p = arrMaaneder[nTermin - 1];
        const bool bForud = (n / 4) % 2 == 1;
        const bool bSerie = (n / 8) % 2 == 1;
        const int nStartMaaned = Heltal(1, 12);
        CLaanOplysninger o;
        o.dBeloeb = std::round(Tal(5000, 5000000));
        o.dRentesats = std::round(Tal(0.25, 15) * 100) / 100;
        o.nTermin = nTermin;
        o.nAntalTerminer = Heltal(1, 30 * 12 / p);
        o.bForud = bForud;
        o.dtStart = CDato(Heltal(1995, 2030), nStartMaaned, 1);
        // Years from the 1st of month m + 1: a row's first month.
        const int m = (nStartMaaned - 1 + p * Heltal(0, 12 / p - 1)) % 12;
        CRegnskabsAarArray arr;
        std::optional<double> r;
        const CBeregning* pLaan = nullptr;
        CAnn ann = NytLaan<CAnn>(o);
        CSer ser = NytLaan<CSer>(o);
        if (bSerie) {
            ser.m_nRegnskabsAar = m;
            ser.m_dTerminsafdrag = 0;
            ser.m_dYdelse = 0;
            ASSERT_EQ(ser.BeregnSerie(), Udfald::beregnet) << n;
            FordelPaaRegnskabsAar(ser, arr, r, Kostprismetode::effektivRente);
            pLaan = &ser;
        } else {
            ann.m_nRegnskabsAar = m;
            ASSERT_EQ(ann.BeregnAnnuitet(), Udfald::beregnet) << n;
            FordelPaaRegnskabsAar(ann, arr, r, Kostprismetode::effektivRente);
            pLaan = &ann;
        }
        const std::string strHvad = std::string(bSerie ? "serial " : "annuity ") + std::to_string(o.dBeloeb) + " at "
                                    + std::to_string(o.dRentesats) + " %, " + std::to_string(o.nAntalTerminer)
                                    + " terms of " + std::to_string(p) + " months, " + (bForud ? "prepaid" : "arrears")
                                    + ", from " + o.dtStart.Format("%d/%m-%Y") + ", year start " + std::to_string(m);
        ASSERT_FALSE(arr.empty()) << strHvad;
        if (bForud && o.nAntalTerminer == 1) {
            // Repaid on the start date: no time passes, no rate says anything.
            EXPECT_FALSE(r.has_value()) << strHvad;
            continue;
        }
        ASSERT_TRUE(r.has_value()) << strHvad;
        // A prepaid schedule folds the remainder that rounding the payment to
        // øre leaves into its last payment after charging it interest for
        // the term (its only interest when the rest is repaid): that interest,
        // paid on money repaid at the term's start, is a cost beyond the
        // debt, and the carrying amount holds at most that much more.
        const double dTolerance = OERE + (bForud ? pLaan->m_arrTerminer.back().m_dRente : 0.0);
        // That much on the amount, over a quarter of a term at least, moves the rate by at most:
        const double dRenteTolerance = dTolerance / (o.dBeloeb * p / 48.0);
        EXPECT_NEAR(*r, Effektiv(o.dRentesats / 100, 12.0 / p, bForud), dRenteTolerance) << strHvad;
        for (const CRegnskabsAar& a : arr) {
            const std::optional<double> dGaeld = GaeldVedUdgang(*pLaan, a.m_dtTil);
            if (!dGaeld) continue;   // the last year may end after the last row
            ++nAarTjekket;
            EXPECT_NEAR(a.m_dAmortiseretKostpris, *dGaeld, dTolerance)
                << strHvad << ", year ending " << a.m_dtTil.Format("%d/%m-%Y");
        }
        EXPECT_NEAR(arr.back().m_dAmortiseretKostpris, 0, OERE) << strHvad;
        EXPECT_NEAR(SumRenteOmk(arr), SumBetalt(*pLaan) - o.dBeloeb, OERE) << strHvad;
    }
    EXPECT_GT(nAarTjekket, 1000);
}

// 1 000 000 kr. at 4,5 % a year over 24 monthly terms from 1 March 2007 in
// arrears, with "Kurstab + omkostninger" of 20 000, a start fee of 3 000, a
// fee of 30 a term and a contribution of 0,5 per mille a term: the test
// finds the rate and the carrying amounts itself. From the 1st of a month
// to the 1st of a month the ÅOP's clock counts whole months only, so row
// k's arrears payment (made the day after its last day) lies k/12 years
// after the start and the end of 2007 10/12.
TEST(EffektivRenteMetode, AWorkedLoanWithCostsMatchesAPresentValueWrittenOut)
{
    CAnn ann = NytLaan<CAnn>({.dBeloeb = 1000000, .nAntalTerminer = 24, .dRentesats = 4.5, .dGebyr = 30,
                              .dStartgebyr = 3000, .dtStart = CDato(2007, 3, 1)});
    ann.m_dKurstab = 20000;
    ann.m_dBidragPromille = 0.5;
    ASSERT_EQ(ann.BeregnAnnuitet(), Udfald::beregnet);
    ASSERT_EQ(ann.m_arrTerminer.size(), 24u);
    ASSERT_GT(ann.m_arrTerminer[0].m_dBidrag, 0);
    ASSERT_EQ(ann.m_arrTerminer[0].m_dGebyr, 3030);

    std::vector<long double> arrBetalt;
    for (const CTermin& t : ann.m_arrTerminer)
        arrBetalt.push_back(static_cast<long double>(t.m_dYdelse) + t.m_dGebyr + t.m_dBidrag);
    const long double N = 1000000 - 20000;
    // Value at time s of the payments after it, at rate x.
    auto Vaerdi = [&](long double x, int nFraMaaned) {
        long double v = 0;
        for (size_t k = 1; k <= arrBetalt.size(); ++k)
            if (static_cast<int>(k) > nFraMaaned)
                v += arrBetalt[k - 1] * std::pow(1 + x, -static_cast<long double>(static_cast<int>(k) - nFraMaaned) / 12);
        return v;
    };
    long double lo = 0, hi = 1;
    for (int i = 0; i < 200; ++i) {
        const long double mid = (lo + hi) / 2;
        (Vaerdi(mid, 0) > N ? lo : hi) = mid;
    }
    const long double x = (lo + hi) / 2;

    CRegnskabsAarArray arr;
    std::optional<double> r;
    FordelPaaRegnskabsAar(ann, arr, r, Kostprismetode::effektivRente);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, static_cast<double>(x), 1e-10);
    EXPECT_GT(*r, std::pow(1 + 0.045 / 12, 12) - 1);   // the costs raise it above the compounded nominal rate

    // 2007 holds rows 1..10 (ends 31/12, paid 1/1 as the close of the
    // year's last day), 2008 rows 11..22, 2009 rows 23..24.
    ASSERT_EQ(arr.size(), 3u);
    const int arrSlutMaaned[] = {10, 22, 24};
    long double dPrimo = N;
    for (size_t j = 0; j < 3; ++j) {
        const long double dUltimo = Vaerdi(x, arrSlutMaaned[j]);
        long double dBetalt = 0;
        for (int k = j == 0 ? 1 : arrSlutMaaned[j - 1] + 1; k <= arrSlutMaaned[j]; ++k) dBetalt += arrBetalt[k - 1];
        EXPECT_NEAR(arr[j].m_dAmortiseretKostpris, static_cast<double>(dUltimo), 0.01) << "year " << j;
        EXPECT_NEAR(arr[j].m_dRenteOmk, static_cast<double>(dUltimo - dPrimo + dBetalt), 0.01) << "year " << j;
        EXPECT_DOUBLE_EQ(arr[j].m_dEffektivRente, arr[j].m_dRenteOmk - arr[j].m_dBidrag) << "year " << j;
        dPrimo = dUltimo;
    }
    // The costs are interest too: the carrying amount starts below the debt
    // and meets it at the end.
    EXPECT_LT(arr[0].m_dAmortiseretKostpris, arr[0].m_dRestgaeld);
    EXPECT_NEAR(arr[2].m_dAmortiseretKostpris, 0, OERE);
}

// 2,5 mio. kr. at 4,5 % a year in monthly terms in arrears: the
// effective-interest method gives 4,594 % and carries the loan at its debt;
// the yearly method, which takes a year's payments at its end, finds a
// lower rate and a carrying amount well off the debt.
TEST(EffektivRenteMetode, BothMethodsOnThePlainLoan)
{
    CAnn ann = NytLaan<CAnn>({.dBeloeb = 2500000, .nAntalTerminer = 240, .dRentesats = 4.5});
    ASSERT_EQ(ann.BeregnAnnuitet(), Udfald::beregnet);
    CRegnskabsAarArray arrAarlig, arrEffektiv;
    std::optional<double> rAarlig, rEffektiv;
    FordelPaaRegnskabsAar(ann, arrAarlig, rAarlig);
    FordelPaaRegnskabsAar(ann, arrEffektiv, rEffektiv, Kostprismetode::effektivRente);
    ASSERT_TRUE(rAarlig && rEffektiv);
    EXPECT_LT(*rAarlig, 0.045);
    EXPECT_NEAR(*rEffektiv, 0.04594, 0.000005);
    EXPECT_NEAR(arrEffektiv[0].m_dAmortiseretKostpris, arrEffektiv[0].m_dRestgaeld, OERE);
    EXPECT_GT(std::fabs(arrAarlig[0].m_dAmortiseretKostpris - arrAarlig[0].m_dRestgaeld), 1000);
}

// Over all years the interest cost is everything paid less what was
// received: both methods, loans with price loss, fees, contribution, an
// irregular first term and accounting years that cut rows. The yearly
// method carries the payments and contribution only, never the fees.
TEST(EffektivRenteMetode, TheInterestCostsAddUpToWhatTheLoanCosts)
{
    struct Tilfaelde {
        bool bSerie;
        CLaanOplysninger o;
        double dKurstab;
        double dBidragPromille;
        int nRegnskabsAar;
    };
    const Tilfaelde arr[] = {
        {false, {.dBeloeb = 800000, .nAntalTerminer = 120, .dRentesats = 5}, 12000, 0.6, 0},
        {false, {.dBeloeb = 800000, .nAntalTerminer = 40, .dRentesats = 3, .dGebyr = 25, .dStartgebyr = 1500,
                 .nTermin = 2, .bForud = true}, 5000, 0, 6},
        {true, {.dBeloeb = 300000, .nAntalTerminer = 60, .dRentesats = 7.25, .dGebyr = 10, .dtStart = CDato(2010, 5, 17),
                .dtFoersteTermin = CDato(2010, 7, 1)}, 9000, 0.4, 3},
        {true, {.dBeloeb = 50000, .nAntalTerminer = 6, .dRentesats = 11, .nTermin = 3, .bForud = true}, 0, 0, 1},
        {false, {.dBeloeb = 120000, .nAntalTerminer = 30, .dRentesats = 6, .dStartgebyr = 800,
                 .dtStart = CDato(2012, 1, 31), .dtFoersteTermin = CDato(2012, 3, 15)}, 2500, 0.25, 9},
    };
    for (size_t i = 0; i < std::size(arr); ++i) {
        const Tilfaelde& t = arr[i];
        CAnn ann = NytLaan<CAnn>(t.o);
        CSer ser = NytLaan<CSer>(t.o);
        CAnn& laan = t.bSerie ? ser : ann;
        if (t.bSerie) {
            ser.m_dKurstab = t.dKurstab;
            ser.m_nRegnskabsAar = t.nRegnskabsAar;
            ser.m_dBidragPromille = t.dBidragPromille;
            ASSERT_EQ(ser.BeregnSerie(), Udfald::beregnet) << i;
        } else {
            ann.m_dKurstab = t.dKurstab;
            ann.m_nRegnskabsAar = t.nRegnskabsAar;
            ann.m_dBidragPromille = t.dBidragPromille;
            ASSERT_EQ(ann.BeregnAnnuitet(), Udfald::beregnet) << i;
        }
        double dYdelse = 0, dBidrag = 0;
        for (const CTermin& r : laan.m_arrTerminer) {
            dYdelse += r.m_dYdelse;
            dBidrag += r.m_dBidrag;
        }
        const double N = t.o.dBeloeb - t.dKurstab;
        for (Kostprismetode metode : {Kostprismetode::aarlig, Kostprismetode::effektivRente}) {
            CRegnskabsAarArray arrAar;
            std::optional<double> r;
            if (t.bSerie) FordelPaaRegnskabsAar(ser, arrAar, r, metode);
            else FordelPaaRegnskabsAar(ann, arrAar, r, metode);
            ASSERT_TRUE(r.has_value()) << i << " " << KostprismetodeNavn(metode);
            const double dForventet =
                (metode == Kostprismetode::effektivRente ? SumBetalt(laan) : dYdelse + dBidrag) - N;
            EXPECT_NEAR(SumRenteOmk(arrAar), dForventet, OERE) << i << " " << KostprismetodeNavn(metode);
            EXPECT_EQ(arrAar.back().m_dAmortiseretKostpris, metode == Kostprismetode::aarlig ? 0.0
                                                                                            : laan.m_arrTerminer.back().m_dRestgaeld)
                << i;
        }
    }
}

// A schedule whose payments fall short of what was received even at −50 %
// a year has no rate: the method says so, and the year table keeps its
// sums with the rate's columns empty.
TEST(EffektivRenteMetode, NoRateWithoutASignChange)
{
    CAnn ann = NytLaan<CAnn>({.dBeloeb = 100000});
    CTermin t;
    t.m_dtFra = CDato(2007, 1, 1);
    t.m_dtTil = CDato(2007, 12, 31);
    t.m_dYdelse = 100;
    t.m_dAfdrag = 100;
    t.m_dRestgaeld = 0;   // the row claims to clear the debt
    ann.m_arrTerminer = {t};
    CRegnskabsAarArray arr;
    std::optional<double> r = 0.1;
    FordelPaaRegnskabsAar(ann, arr, r, Kostprismetode::effektivRente);
    EXPECT_FALSE(r.has_value());
    ASSERT_EQ(arr.size(), 1u);
    EXPECT_EQ(arr[0].m_dYdelse, 100);
    EXPECT_EQ(arr[0].m_dAmortiseretKostpris, 0);
    EXPECT_EQ(arr[0].m_dEffektivRente, 0);
    EXPECT_NE(IngenEffektivRenteTekst(Kostprismetode::effektivRente).find("kan ikke bestemmes"), std::string::npos);
    EXPECT_EQ(IngenEffektivRenteTekst(Kostprismetode::aarlig), "kunne ikke bestemmes");
}

// The lessee's liability: a lease without fees is carried at its
// schedule's debt and ends at the residual value; with a down payment the
// liability starts at the leasing amount. The statement shows that
// liability, and its interest adds up to everything paid, the residual
// value included, less the leasing amount.
TEST(EffektivRenteMetode, TheLesseesLiabilityIsThePresentValueOfWhatIsLeft)
{
    struct Tilfaelde {
        bool bForud;
        double dUdbetaling;
        double dGebyr;
        int nRegnskabsAar;
    };
    const Tilfaelde arrTilfaelde[] = {{false, 20000, 0, 0}, {true, 0, 0, 6}, {false, 0, 45, 0}, {true, 0, 45, 3}};
    for (const Tilfaelde& c : arrTilfaelde) {
        CLeasing l = NytLaan<CLeasing>(
            {.dBeloeb = 300000, .nAntalTerminer = 36, .dRentesats = 5, .dGebyr = c.dGebyr, .bForud = c.bForud,
             .dtStart = CDato(2007, 7, 1)});
        l.m_dUdbetaling = c.dUdbetaling;
        l.m_dRestvaerdi = 50000;
        l.m_dAktivTilSlut = 50000;
        l.m_nAfskrivningMaaneder = 48;
        l.m_nRegnskabsAar = c.nRegnskabsAar;
        ASSERT_EQ(l.BeregnLeasing({}), Udfald::beregnet);
        CLeasingAarArray arr;
        std::optional<double> r;
        FordelLeasingPaaRegnskabsAar(l, arr, r, Kostprismetode::effektivRente);
        const std::string strHvad = std::string(c.bForud ? "prepaid" : "arrears") + ", fee "
                                    + std::to_string(c.dGebyr) + ", year start " + std::to_string(c.nRegnskabsAar);
        ASSERT_TRUE(r.has_value()) << strHvad;
        double dRente = 0, dYdelse = 0;
        for (const CLeasingAar& a : arr) {
            ASSERT_TRUE(a.m_dGaeld.has_value()) << strHvad;
            dRente += a.m_dRente;
            dYdelse += a.m_dYdelse;
            const std::optional<double> dGaeld = GaeldVedUdgang(l, a.m_dtTil);
            if (c.dGebyr == 0 && dGaeld) {
                EXPECT_NEAR(*a.m_dGaeld, *dGaeld, OERE) << strHvad;
            }
        }
        const double T = l.m_arrTerminer.back().m_dRestgaeld;
        EXPECT_NEAR(T, 50000, 1) << strHvad;
        EXPECT_EQ(*arr.back().m_dGaeld, T) << strHvad;
        double dGebyrer = 0;
        for (const CTermin& t : l.m_arrTerminer) dGebyrer += t.m_dGebyr;
        EXPECT_NEAR(dRente, dYdelse + dGebyrer + T - l.Leasingbeloeb(), OERE) << strHvad;
        if (c.dGebyr == 0) {
            EXPECT_NEAR(*r, Effektiv(0.05, 12, c.bForud), 1e-9) << strHvad;
        } else {
            EXPECT_GT(*r, Effektiv(0.05, 12, c.bForud)) << strHvad;
        }

        const std::vector<CLeasingOpgoerelsesAar> arrOpg = LeasingOpgoerelsesAar(l, arr, 22);
        ASSERT_EQ(arrOpg.size(), arr.size());
        for (size_t j = 0; j < arr.size(); ++j) EXPECT_EQ(arrOpg[j].m_dGaeld, *arr[j].m_dGaeld) << strHvad;

        // The yearly method sets no rate and keeps the schedule's interest.
        CLeasingAarArray arrAarlig;
        FordelLeasingPaaRegnskabsAar(l, arrAarlig, r, Kostprismetode::aarlig);
        EXPECT_FALSE(r.has_value());
        ASSERT_FALSE(arrAarlig.empty());
        EXPECT_FALSE(arrAarlig[0].m_dGaeld.has_value());
    }
}

TEST(EffektivRenteMetode, TheMethodsNames)
{
    for (Kostprismetode m : {Kostprismetode::aarlig, Kostprismetode::effektivRente})
        EXPECT_EQ(LaesKostprismetode(KostprismetodeNavn(m)), m);
    EXPECT_FALSE(LaesKostprismetode("Effektiv").has_value());
    EXPECT_FALSE(LaesKostprismetode("").has_value());
    EXPECT_EQ(KostprismetodeOverskrift(Kostprismetode::aarlig, false), "");
    EXPECT_NE(KostprismetodeOverskrift(Kostprismetode::effektivRente, false).find("den effektive rentes metode"),
              std::string::npos);
}

} // namespace
} // namespace effektivrentemetode_test
