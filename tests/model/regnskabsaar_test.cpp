/*
 * Tests how loan and leasing schedules are laid out over accounting years: day overlaps
 * (OverlapDage), the year holding a date for a start-month index (RegnskabsAarMedDato), empty
 * years (OpretRegnskabsAar), loan rows split by days with an effective-rate search
 * (FordelPaaRegnskabsAar), and leasing depreciation (FordelLeasingPaaRegnskabsAar). The helpers
 * build schedules by hand, with plain rows and known rates, so each expected figure can be worked
 * out from the row amounts and the days. The odd-schedule tests only ask that every call returns
 * with finite, gapless years, not any particular figures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ios>
#include <limits>
#include <optional>

#include "model/ann.h"
#include "model/leasing.h"
#include "model/regnskabsaar.h"
#include "model/ser.h"

namespace regnskabsaar_test {
namespace {

// Year, month, day in that order; keeps the date tables short enough to read.
CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

// The amounts default to 0, so a test names only the fields it checks; the rows' other fields keep
// what CTermin starts with.
CTermin Termin(CDato dtFra, CDato dtTil, double dYdelse, double dAfdrag = 0, double dRente = 0,
               double dRestgaeld = 0, double dBidrag = 0)
{
    CTermin t;
    t.m_dtFra = dtFra;
    t.m_dtTil = dtTil;
    t.m_dYdelse = dYdelse;
    t.m_dAfdrag = dAfdrag;
    t.m_dRente = dRente;
    t.m_dRestgaeld = dRestgaeld;
    t.m_dBidrag = dBidrag;
    return t;
}

// An annuity loan paid yearly in arrears over calendar years from 1 January,
// built by hand: interest = debt × rate, the last row clears the debt.
CAnn AarligtAnnuitetslaan(double dBeloeb, double dRente, int nAar, int nFoersteAar)
{
    CAnn ann;
    ann.m_dBeloeb = dBeloeb;
    // Start on 1 January, so each row is a whole calendar year and every year's share of a row is
    // either all or nothing.
    ann.m_dtStart = D(nFoersteAar, 1, 1);
    // (1 + rate)^years by multiplication, so that the rows are the same bits
    // on every platform (std::pow may differ in the last one).
    double q = 1;
    for (int i = 0; i < nAar; ++i) q *= 1 + dRente;
    // The annuity payment B·r / (1 − (1 + r)^−n). For 1000 at 5 % over 2 years: q = 1.1025, y = 50
    // / 0.0929705… ≈ 537.80. Row 1: interest 50, principal 487.80, debt 512.20. Row 2: interest
    // 25.61, principal 512.20.
    double y = dBeloeb * dRente / (1 - 1 / q);
    double dGaeld = dBeloeb;
    for (int i = 0; i < nAar; ++i) {
        double dRenter = dGaeld * dRente;
        // The last row takes the whole remaining debt as principal, so any drift left by the
        // payment formula ends up there and not in a leftover debt.
        double dAfdrag = i + 1 == nAar ? dGaeld : y - dRenter;
        // Set to exactly 0 rather than subtracted, so the last debt is 0 and not a rounding
        // remainder.
        dGaeld = i + 1 == nAar ? 0 : dGaeld - dAfdrag;
        ann.m_arrTerminer.push_back(Termin(D(nFoersteAar + i, 1, 1), D(nFoersteAar + i, 12, 31),
                                           dRenter + dAfdrag, dAfdrag, dRenter, dGaeld));
    }
    return ann;
}

// Monthly rows from dtFra on, each with the same payment and interest.
std::vector<CTermin> MaanedligeTerminer(CDato dtFra, int nAntal, double dYdelse, double dRente)
{
    std::vector<CTermin> arr;
    for (int i = 0; i < nAntal; ++i) {
        // The next row starts where this one's month ends, so the rows follow each other without
        // gap or overlap. Each ends the day before.
        CDato dtTil = dtFra;
        LaegMaanederTil(dtTil, 1);
        // Principal is payment less interest. The debt is left at 0, and a caller that needs
        // running debts fills them in itself.
        arr.push_back(Termin(dtFra, dtTil - 1, dYdelse, dYdelse - dRente, dRente));
        dtFra = dtTil;
    }
    return arr;
}

// Every figure of every year must be a number and not infinite, and every year must hold at least
// one day, whatever the schedule was.
void ForventEndelige(const CRegnskabsAarArray& arr)
{
    for (const CRegnskabsAar& a : arr) {
        for (double x : {a.m_dRente, a.m_dAfdrag, a.m_dYdelse, a.m_dRestgaeld, a.m_dEffektivRente,
                         a.m_dBidrag, a.m_dAmortiseretKostpris, a.m_dRenteOmk})
            EXPECT_TRUE(std::isfinite(x)) << "year from " << a.m_dtFra.Dag();
        EXPECT_GE(a.m_nDage, 1);
    }
}

// Leasing years are checked only on payment, depreciation and interest.
void ForventEndelige(const CLeasingAarArray& arr)
{
    for (const CLeasingAar& a : arr) {
        EXPECT_TRUE(std::isfinite(a.m_dYdelse) && std::isfinite(a.m_dAfskrivning) && std::isfinite(a.m_dRente))
            << "year from " << a.m_dtFra.Dag();
        EXPECT_GE(a.m_nDage, 1);
    }
}

// Years follow each other without gap or overlap.
template <class TAar>
void ForventSammenhaengende(const std::vector<TAar>& arr)
{
    // Starts at 1, so zero or one year passes without a check.
    for (size_t i = 1; i < arr.size(); ++i)
        EXPECT_EQ(arr[i].m_dtFra, arr[i - 1].m_dtTil + 1) << "year " << i;
}

// --- days ---

TEST(Regnskabsaar, OverlapDage)
{
    // The counts include both ends. For 1–31 March against 15 March–20 April, the shared days are
    // 15–31 March: 17. Swapping the pairs gives the same count, ranges that only touch give 0, and
    // 2008 counts 366 days.
    struct Tilfaelde { CDato a1, b1, a2, b2; int nForventet; };
    const Tilfaelde tabel[] = {
        {D(2007, 3, 1), D(2007, 3, 31), D(2007, 3, 15), D(2007, 4, 20), 17},
        {D(2007, 3, 15), D(2007, 4, 20), D(2007, 3, 1), D(2007, 3, 31), 17},
        {D(2007, 3, 1), D(2007, 3, 31), D(2007, 4, 1), D(2007, 4, 30), 0},
        {D(2007, 3, 1), D(2007, 3, 31), D(2007, 3, 1), D(2007, 3, 31), 31},
        {D(2008, 1, 1), D(2008, 12, 31), D(2008, 1, 1), D(2008, 12, 31), 366},
        {D(2007, 3, 31), D(2007, 3, 31), D(2007, 3, 1), D(2007, 3, 31), 1},
        {D(2007, 3, 31), D(2007, 3, 1), D(2007, 3, 1), D(2007, 3, 31), 0},   // backwards range
    };
    for (const Tilfaelde& t : tabel) {
        int n = OverlapDage(t.a1, t.b1, t.a2, t.b2);
        // ADD_FAILURE and not ASSERT, so every case is run and reported with its dates, not only
        // the first to fail.
        if (n != t.nForventet)
            ADD_FAILURE() << "[" << t.a1.Format("%d/%m-%y") << ", " << t.b1.Format("%d/%m-%y") << "] and ["
                          << t.a2.Format("%d/%m-%y") << ", " << t.b2.Format("%d/%m-%y") << "]: got " << n
                          << ", expected " << t.nForventet;
    }
}

TEST(Regnskabsaar, OverlapDageOfDatesThatAreNoDaysIsZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A day number that is not a number, or is infinite, gives an overlap of 0 rather than an
    // undefined conversion to int.
    EXPECT_EQ(OverlapDage(CDato(nan, 0), D(2007, 3, 31), D(2007, 3, 1), D(2007, 3, 31)), 0);
    EXPECT_EQ(OverlapDage(D(2007, 3, 1), CDato(inf, 0), D(2007, 3, 1), D(2007, 3, 31)), 0);
    // A finite overlap too large for int is capped at INT_MAX rather than wrapping around.
    EXPECT_EQ(OverlapDage(CDato(-1e300, 0), CDato(1e300, 0), CDato(-1e300, 0), CDato(1e300, 0)),
              std::numeric_limits<int>::max());
}

// --- the year containing a date ---

TEST(Regnskabsaar, TheYearContainingADateForEveryStart)
{
    // The combo's items: index m runs from the 1st of month m + 1.
    struct Tilfaelde { int m; CDato dt, fra, til; };
    // Each case is the year holding dt for start index m. For index 2 and 15 March 2007, the year
    // runs 1 March 2007 to 29 February 2008, because it ends on the last day of a leap February.
    // For index 1, 31 January 2008 still falls in the year from 1 February 2007, because that year
    // runs through 31 January.
    const Tilfaelde tabel[] = {
        {0, D(2007, 3, 15), D(2007, 1, 1), D(2007, 12, 31)},
        {0, D(2007, 1, 1), D(2007, 1, 1), D(2007, 12, 31)},
        {1, D(2008, 1, 31), D(2007, 2, 1), D(2008, 1, 31)},
        {1, D(2008, 2, 1), D(2008, 2, 1), D(2009, 1, 31)},
        {2, D(2007, 3, 15), D(2007, 3, 1), D(2008, 2, 29)},     // leap-year February
        {2, D(2007, 2, 28), D(2006, 3, 1), D(2007, 2, 28)},
        {3, D(2007, 3, 15), D(2006, 4, 1), D(2007, 3, 31)},
        {4, D(2007, 3, 15), D(2006, 5, 1), D(2007, 4, 30)},
        {5, D(2007, 6, 1), D(2007, 6, 1), D(2008, 5, 31)},
        {6, D(2007, 3, 15), D(2006, 7, 1), D(2007, 6, 30)},
        {6, D(2007, 7, 1), D(2007, 7, 1), D(2008, 6, 30)},
        {7, D(2007, 3, 15), D(2006, 8, 1), D(2007, 7, 31)},
        {8, D(2007, 9, 30), D(2007, 9, 1), D(2008, 8, 31)},
        {9, D(2007, 9, 30), D(2006, 10, 1), D(2007, 9, 30)},
        {10, D(2007, 12, 31), D(2007, 11, 1), D(2008, 10, 31)},
        {11, D(2007, 11, 30), D(2006, 12, 1), D(2007, 11, 30)},
        {11, D(2007, 12, 1), D(2007, 12, 1), D(2008, 11, 30)},
    };
    for (const Tilfaelde& t : tabel) {
        CAarsperiode p = RegnskabsAarMedDato(t.dt, t.m);
        if (p.m_dtFra != t.fra || p.m_dtTil != t.til)
            ADD_FAILURE() << "start " << t.m << ", date " << t.dt.Format("%d/%m %Y") << ": got "
                          << p.m_dtFra.Format("%d/%m %Y") << " - " << p.m_dtTil.Format("%d/%m %Y")
                          << ", expected " << t.fra.Format("%d/%m %Y") << " - " << t.til.Format("%d/%m %Y");
        // Both ends must also be valid dates, not only equal to the expected ones.
        EXPECT_EQ(p.m_dtFra.Status(), CDato::gyldig);
        EXPECT_EQ(p.m_dtTil.Status(), CDato::gyldig);
    }
}

TEST(Regnskabsaar, AStartOutsideTheComboCountsAsCalendarYears)
{
    // Indexes outside 0–11, either side, fall back to the calendar year and do not fail or wrap.
    for (int m : {-1, 12, 57}) {
        CAarsperiode p = RegnskabsAarMedDato(D(2007, 3, 15), m);
        EXPECT_EQ(p.m_dtFra, D(2007, 1, 1)) << m;
        EXPECT_EQ(p.m_dtTil, D(2007, 12, 31)) << m;
    }
}

TEST(Regnskabsaar, StartJulyJuneFromMidMarch)
{
    CRegnskabsAarArray arr;
    // With the same first and last date, one year is laid out: July 2006 to June 2007, 365 days,
    // since no 29 February falls in it.
    OpretRegnskabsAar(D(2007, 3, 15), D(2007, 3, 15), 6, arr);
    ASSERT_FALSE(arr.empty());
    EXPECT_EQ(arr[0].m_dtFra, D(2006, 7, 1));
    EXPECT_EQ(arr[0].m_dtTil, D(2007, 6, 30));
    EXPECT_EQ(arr[0].m_nDage, 365);
}

TEST(Regnskabsaar, StartFebruaryJanuaryFromTheLastOfJanuary)
{
    CRegnskabsAarArray arr;
    // Two years are needed to reach 30 June 2008. The second holds 29 February 2008, hence 366
    // days, and a newly laid-out year starts with no payment and no carrying amount.
    OpretRegnskabsAar(D(2008, 1, 31), D(2008, 6, 30), 1, arr);
    ASSERT_EQ(arr.size(), 2u);
    EXPECT_EQ(arr[0].m_dtFra, D(2007, 2, 1));
    EXPECT_EQ(arr[0].m_dtTil, D(2008, 1, 31));
    EXPECT_EQ(arr[0].m_nDage, 365);
    EXPECT_EQ(arr[1].m_dtFra, D(2008, 2, 1));
    EXPECT_EQ(arr[1].m_dtTil, D(2009, 1, 31));
    EXPECT_EQ(arr[1].m_nDage, 366);
    EXPECT_EQ(arr[1].m_dYdelse, 0);
    EXPECT_EQ(arr[1].m_dAmortiseretKostpris, 0);
}

// --- loans ---

TEST(Regnskabsaar, CalendarYearLoanLosesItsEmptySecondYear)
{
    CRegnskabsAarArray arr;
    // Laid out on their own, the dates give a second year from 1 January 2008.
    OpretRegnskabsAar(D(2007, 1, 15), D(2007, 12, 31), 0, arr);
    ASSERT_EQ(arr.size(), 2u);
    EXPECT_EQ(arr[1].m_dtFra, D(2008, 1, 1));

    CAnn ann;
    ann.m_dBeloeb = 1000;
    ann.m_dtStart = D(2007, 1, 15);
    ann.m_arrTerminer.push_back(Termin(D(2007, 1, 15), D(2007, 12, 31), 1060, 1000, 60, 0));
    std::optional<double> r;
    // The one row lies wholly in 2007, so the empty 2008 is dropped. The whole 1060 lands in 2007
    // and a rate is found.
    FordelPaaRegnskabsAar(ann, arr, r);
    ASSERT_EQ(arr.size(), 1u);
    EXPECT_EQ(arr[0].m_dtFra, D(2007, 1, 1));
    EXPECT_EQ(arr[0].m_dtTil, D(2007, 12, 31));
    EXPECT_EQ(arr[0].m_dYdelse, 1060);
    EXPECT_TRUE(r.has_value());
}

TEST(Regnskabsaar, ARowIsSplitByDays)
{
    CAnn ann;
    ann.m_dBeloeb = 10000;
    ann.m_dtStart = D(2007, 12, 16);
    // A 31-day row: 16 days in 2007 (16–31 December) and 15 in 2008. So 3100 × 16/31 = 1600 and
    // 1500, and the contribution 31 splits 16 and 15.
    ann.m_arrTerminer.push_back(Termin(D(2007, 12, 16), D(2008, 1, 15), 3100, 3100, 0, 6900, 31));
    ann.m_arrTerminer.push_back(Termin(D(2008, 1, 16), D(2008, 2, 15), 6900, 6900, 0, 0));
    CRegnskabsAarArray arr;
    std::optional<double> r;
    // arr starts empty; the call lays out the years itself from the loan.
    FordelPaaRegnskabsAar(ann, arr, r);
    ASSERT_EQ(arr.size(), 2u);
    EXPECT_EQ(arr[0].m_dYdelse, 1600);   // 16/31
    EXPECT_EQ(arr[0].m_dAfdrag, 1600);
    EXPECT_EQ(arr[0].m_dBidrag, 16);
    EXPECT_EQ(arr[1].m_dYdelse, 1500 + 6900);   // 15/31 and the next row whole
    EXPECT_EQ(arr[1].m_dBidrag, 15);
    // Each year's debt is the amount less the principal given to the years so far: 10000 − 1600 =
    // 8400, then 8400 − 8400 = 0.
    EXPECT_EQ(arr[0].m_dRestgaeld, 10000 - 1600);
    EXPECT_EQ(arr[1].m_dRestgaeld, 10000 - 1600 - (1500 + 6900));
}

TEST(Regnskabsaar, RowFeesAreNotDistributed)
{
    CAnn ann = AarligtAnnuitetslaan(1000, 0.05, 2, 2007);
    // A fee of 25 on every row. The year payments below equal the row payments, so the fees are
    // not spread onto the years.
    for (CTermin& t : ann.m_arrTerminer) t.m_dGebyr = 25;
    CRegnskabsAarArray arr;
    std::optional<double> r;
    FordelPaaRegnskabsAar(ann, arr, r);
    ASSERT_EQ(arr.size(), 2u);
    EXPECT_EQ(arr[0].m_dYdelse, ann.m_arrTerminer[0].m_dYdelse);
    EXPECT_EQ(arr[1].m_dYdelse, ann.m_arrTerminer[1].m_dYdelse);
}

TEST(Regnskabsaar, WithoutPriceLossTheEffectiveRateIsTheNominalRate)
{
    // Yearly in arrears over calendar years from 1 January: each year's
    // carrying amount is the debt, so the search must land on the loan's rate.
    struct Tilfaelde { double dBeloeb, dRente; int nAar; };
    // Each loan starts on 1 January and is paid yearly in arrears, so the rate found is compared
    // with the nominal one. The tolerance is 0.01 / amount: 1e-7 for 100000.
    const Tilfaelde tabel[] = {
        {100000, 0.045, 10}, {100000, 0.06, 10}, {250000, 0.0725, 20},
        {1000000, 0.02, 30}, {50000, 0.12, 5}, {5000, 0.09, 3},
        // Started at 6 %, the secant alone never settles on these: it wanders
        // among rates below −100 % (or stops on one).
        {100000, 0.10, 20}, {100000, 0.08, 30}, {100000, 0.12, 30}, {400000, 0.15, 20},
    };
    for (const Tilfaelde& t : tabel) {
        CAnn ann = AarligtAnnuitetslaan(t.dBeloeb, t.dRente, t.nAar, 2007);
        CRegnskabsAarArray arr;
        std::optional<double> r;
        FordelPaaRegnskabsAar(ann, arr, r);
        ASSERT_EQ(static_cast<int>(arr.size()), t.nAar);
        ASSERT_TRUE(r.has_value()) << t.dBeloeb << " at " << t.dRente;
        // The search stops within 0.01 of the last debt; the carrying amount
        // moves by about amount × years per unit of rate.
        EXPECT_NEAR(*r, t.dRente, 0.01 / t.dBeloeb) << t.dBeloeb << " at " << t.dRente << " over " << t.nAar;
        // The last year is left out: its effective interest is whatever brings the carrying amount
        // to exactly zero, as TheFinalPassEndsAtExactlyZero checks.
        for (size_t j = 0; j + 1 < arr.size(); ++j)
            EXPECT_NEAR(arr[j].m_dEffektivRente, arr[j].m_dRente, 0.01) << "year " << j;
        ForventEndelige(arr);
    }
}

TEST(Regnskabsaar, PriceLossRaisesTheEffectiveRate)
{
    // With whole calendar years every year carries the net proceeds forward
    // by (1 + r), so the rate found must bring N(1 + r)^n less the payments,
    // each carried forward to the end, to the last debt: 0.
    struct Tilfaelde { double dRente; int nAar; double dKurstab; };
    const Tilfaelde tabel[] = {
        {0.05, 10, 3000}, {0.06, 20, 1000}, {0.04, 30, 8000}, {0.10, 20, 2000}, {0.09, 30, 3000},
    };
    for (const Tilfaelde& t : tabel) {
        CAnn ann = AarligtAnnuitetslaan(100000, t.dRente, t.nAar, 2007);
        ann.m_dKurstab = t.dKurstab;
        CRegnskabsAarArray arr;
        std::optional<double> r;
        FordelPaaRegnskabsAar(ann, arr, r);
        ASSERT_TRUE(r.has_value()) << t.dRente << " over " << t.nAar;
        EXPECT_GT(*r, t.dRente);
        // Replays the search's own recursion at the rate found, K ← K·(1 + r) − payment, starting
        // from the amount less the price loss. The 0.011 allows the search's 0.01 and rounding.
        double dSlut = 100000 - t.dKurstab;
        for (const CTermin& termin : ann.m_arrTerminer) dSlut = dSlut * (1 + *r) - termin.m_dYdelse;
        EXPECT_NEAR(dSlut, 0, 0.011) << t.dRente << " over " << t.nAar << ": rate " << *r;
        EXPECT_EQ(arr[0].m_dEffektivRente, 1 * *r * (100000 - t.dKurstab));   // F0 = 1 from 1 January
    }
}

TEST(Regnskabsaar, WhereTheSecantSettlesItsRateIsTakenBitForBit)
{
    // The scan only stands in where the secant finds no sensible rate. These
    // loans include some on which the secant needs hundreds or thousands of
    // passes; a bound of 100 passes used to hand them to the scan, whose rate
    // differs from the secant's in the last digits. The expected rates are
    // where the plain secant settles (from 6 % through the point (0, 0),
    // each pass carrying the net proceeds forward year by year over the
    // years' payments, a row's days in the year × its payment ÷ its days),
    // worked out once outside the program and written with every bit.
    struct Tilfaelde { double dRente; int nAar; double dKurstab; double dForventet; };
    // The expected rates are hexadecimal floating literals, so that the exact comparison below
    // holds to the last bit.
    const Tilfaelde tabel[] = {
        // a few passes
        {0.05, 10, 3000, 0x1.cd625252e048fp-5}, {0.06, 20, 1000, 0x1.f5b075cb73adep-5},
        {0.0725, 20, 0, 0x1.28f5c28f49085p-4},
        // hundreds to thousands
        {0.08, 25, 0, 0x1.47ae147adeed6p-4}, {0.09, 21, 0, 0x1.70a3d7094cec7p-4},
        {0.10, 18, 1000, 0x1.a00a6286b6c0fp-4}, {0.09, 19, 5000, 0x1.8f8e0dde24c51p-4},
        {0.13, 13, 3000, 0x1.1785e801c3fa1p-3}, {0.11, 15, 5000, 0x1.e9389462da2f2p-4},
        {0.07, 28, 5000, 0x1.34d552f049f87p-4},
    };
    for (const Tilfaelde& t : tabel) {
        CAnn ann = AarligtAnnuitetslaan(100000, t.dRente, t.nAar, 2007);
        ann.m_dKurstab = t.dKurstab;
        CRegnskabsAarArray arr;
        std::optional<double> r;
        FordelPaaRegnskabsAar(ann, arr, r);
        ASSERT_TRUE(r.has_value()) << t.dRente << " over " << t.nAar;
        // Exact equality, not NEAR. On failure both rates print as hexfloat so the differing bits
        // can be seen, and the stream is then put back to default formatting.
        EXPECT_EQ(*r, t.dForventet) << t.dRente << " over " << t.nAar << " less " << t.dKurstab << ": "
                                    << std::hexfloat << *r << ", expected " << t.dForventet << std::defaultfloat;
        // And it is a root: the net proceeds carried forward at that rate,
        // less the payments, end within the search's 0,01 of the last debt.
        double K = 100000 - t.dKurstab;
        for (const CTermin& termin : ann.m_arrTerminer) K = K * (1 + *r) - termin.m_dYdelse;
        EXPECT_NEAR(K, 0, 0.011) << t.dRente << " over " << t.nAar << " less " << t.dKurstab;
    }
}

TEST(Regnskabsaar, TheFinalPassEndsAtExactlyZero)
{
    CAnn ann;
    ann.m_dBeloeb = 12000;
    ann.m_dKurstab = 250;
    ann.m_dtStart = D(2007, 3, 10);
    // Payment 540 less interest 40 leaves principal 500, and 24 × 500 = 12000, so the running debt
    // reaches 0 on the last row. It is still set to exactly 0 below.
    ann.m_arrTerminer = MaanedligeTerminer(D(2007, 3, 10), 24, 540, 40);
    double dGaeld = 12000;
    for (CTermin& t : ann.m_arrTerminer) t.m_dRestgaeld = dGaeld -= t.m_dAfdrag;
    ann.m_arrTerminer.back().m_dRestgaeld = 0;
    CRegnskabsAarArray arr;
    std::optional<double> r;
    FordelPaaRegnskabsAar(ann, arr, r);
    ASSERT_TRUE(r.has_value());
    // The rows run from 10 March 2007 to 9 March 2009, three calendar years.
    ASSERT_EQ(arr.size(), 3u);
    const CRegnskabsAar& sidste = arr.back();
    // In the last year the carrying amount ends at exactly 0. The effective interest is that
    // year's payment less the previous carrying amount, floored at 0, and the interest cost is
    // contribution plus effective interest.
    EXPECT_EQ(sidste.m_dAmortiseretKostpris, 0);
    double dForventet = sidste.m_dYdelse - arr[arr.size() - 2].m_dAmortiseretKostpris;
    EXPECT_EQ(sidste.m_dEffektivRente, dForventet < 0 ? 0 : dForventet);
    EXPECT_EQ(sidste.m_dRenteOmk, sidste.m_dBidrag + sidste.m_dEffektivRente);
    // The first year from 10 March: F0 = 297/365.
    EXPECT_EQ(arr[0].m_dEffektivRente, (297.0 / 365) * *r * 11750);
}

TEST(Regnskabsaar, TheSerialLoanUsesItsOwnStartAndPriceLoss)
{
    CAnn ann = AarligtAnnuitetslaan(100000, 0.05, 4, 2007);
    CSer ser;
    ser.m_dBeloeb = ann.m_dBeloeb;
    ser.m_dtStart = ann.m_dtStart;
    ser.m_arrTerminer = ann.m_arrTerminer;
    // CSer has its own m_nRegnskabsAar and m_dKurstab beside the ones it inherits from CAnn. The
    // inherited ones get a July start and a loss of 5000, the own ones calendar years and no loss.
    ser.CAnn::m_nRegnskabsAar = 6;
    ser.CAnn::m_dKurstab = 5000;
    ser.m_nRegnskabsAar = 0;
    ser.m_dKurstab = 0;
    CRegnskabsAarArray arr;
    std::optional<double> r;
    // Calendar years from 1 January and a rate of about 5 % show that the serial loan's own start
    // and loss were used, not the inherited ones.
    FordelPaaRegnskabsAar(ser, arr, r);
    ASSERT_EQ(arr.size(), 4u);
    EXPECT_EQ(arr[0].m_dtFra, D(2007, 1, 1));
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, 0.05, 1e-6);
}

TEST(Regnskabsaar, AScheduleWithoutRowsLeavesTheRateAlone)
{
    CAnn ann;
    // Three years and a rate of 7 % before the call. With no rows the years are cleared and the
    // rate is kept as it was.
    CRegnskabsAarArray arr(3);
    std::optional<double> r = 0.07;
    FordelPaaRegnskabsAar(ann, arr, r);
    EXPECT_TRUE(arr.empty());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, 0.07);

    CLeasing leasing;
    // The leasing years are cleared the same way when there are no rows.
    CLeasingAarArray arrLeasing(2);
    FordelLeasingPaaRegnskabsAar(leasing, arrLeasing);
    EXPECT_TRUE(arrLeasing.empty());
}

TEST(Regnskabsaar, WhenNoRateIsFoundTheCallerIsToldAndTheYearsStayFinite)
{
    // Price loss equal to the amount: the carrying amount starts at 0 and no
    // rate moves it, so the secant's slope is 0 on the second pass.
    CAnn ann = AarligtAnnuitetslaan(100000, 0.05, 5, 2007);
    // The price loss equals the amount, so the net proceeds are 0.
    ann.m_dKurstab = 100000;
    CRegnskabsAarArray arr;
    std::optional<double> r = 0.07;
    FordelPaaRegnskabsAar(ann, arr, r);
    // The old 0.07 is replaced by no value, so the caller can tell that no rate was found.
    EXPECT_FALSE(r.has_value());
    ASSERT_EQ(arr.size(), 5u);
    ForventEndelige(arr);
    // Debts still come from the principal alone: 100000 less the first row's principal.
    EXPECT_EQ(arr[0].m_dRestgaeld, 100000 - ann.m_arrTerminer[0].m_dAfdrag);
    for (const CRegnskabsAar& a : arr) {
        // Without a rate, effective interest and carrying amount are 0 in every year, and the
        // interest cost is the contribution alone.
        EXPECT_EQ(a.m_dEffektivRente, 0);
        EXPECT_EQ(a.m_dAmortiseretKostpris, 0);
        EXPECT_EQ(a.m_dRenteOmk, a.m_dBidrag);
    }
}

TEST(Regnskabsaar, AnAmountTooLargeToSettleToAnOereIsNoRate)
{
    // Near 1e17 the doubles are 16 apart: the search can never come within
    // 0.01 and must stop at its bound instead of running on.
    CAnn ann = AarligtAnnuitetslaan(1e17, 0.05, 10, 2007);
    // The last row ends on a debt of 3 instead of 0.
    ann.m_arrTerminer.back().m_dRestgaeld = 3;
    CRegnskabsAarArray arr;
    std::optional<double> r;
    FordelPaaRegnskabsAar(ann, arr, r);
    // No rate, and the years are still finite.
    EXPECT_FALSE(r.has_value());
    ForventEndelige(arr);
}

// --- odd schedules, from a file or typed in ---

TEST(Regnskabsaar, OddSchedulesNeitherHangNorGiveNonFiniteYears)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Tilfaelde {
        const char* strNavn;
        CDato dtStart;
        std::vector<CTermin> arrTerminer;
        // 0 means calendar years; a few cases set another start, and 99 is out of range.
        int nStart = 0;
    };
    const std::vector<Tilfaelde> tabel = {
        {"rows out of order", D(2007, 1, 1),
         {Termin(D(2009, 1, 1), D(2009, 12, 31), 500, 400, 100, 0), Termin(D(2007, 1, 1), D(2007, 12, 31), 500, 400, 100, 600),
          Termin(D(2008, 1, 1), D(2008, 12, 31), 500, 400, 100, 200)}},
        {"last row ends before the start", D(2010, 1, 1),
         {Termin(D(2007, 1, 1), D(2007, 12, 31), 500, 400, 100, 0)}},
        {"row ends before it starts", D(2007, 1, 1),
         {Termin(D(2007, 12, 31), D(2007, 1, 1), 500, 400, 100, 0)}},
        {"one-day rows", D(2007, 1, 1),
         {Termin(D(2007, 1, 1), D(2007, 1, 1), 500, 400, 100, 600), Termin(D(2007, 1, 2), D(2007, 1, 2), 600, 600, 0, 0)}},
        {"invalid dates (day 0)", CDato(0, CDato::ugyldig),
         {Termin(CDato(0, CDato::ugyldig), CDato(0, CDato::ugyldig), 500, 400, 100, 600)}},
        {"not-a-number dates", CDato(nan, CDato::gyldig),
         {Termin(CDato(nan, 0), CDato(nan, 0), 500, 400, 100, 600)}},
        {"infinite dates", CDato(-inf, 0), {Termin(CDato(-inf, 0), CDato(inf, 0), 500, 400, 100, 600)}},
        {"enormous day numbers", CDato(-1e300, 0), {Termin(CDato(-1e300, 0), CDato(1e300, 0), 500, 400, 100, 0)}},
        {"fractional day numbers", CDato(39083.7, 0), {Termin(CDato(39083.7, 0), CDato(39447.2, 0), 500, 400, 100, 0)}},
        {"year 9999, calendar years", D(9999, 1, 1), {Termin(D(9999, 1, 1), D(9999, 12, 31), 500, 400, 100, 0)}, 0},
        {"year 9999, July to June", D(9998, 12, 1),
         {Termin(D(9998, 12, 1), D(9999, 5, 31), 500, 400, 100, 600), Termin(D(9999, 6, 1), D(9999, 12, 31), 600, 600, 0, 0)}, 6},
        {"from year 100 to 9999", D(100, 1, 1), {Termin(D(100, 1, 1), D(9999, 12, 31), 500, 400, 100, 0)}, 3},
        {"start before year 100", CDato(-700000, 0), {Termin(D(2007, 1, 1), D(2007, 12, 31), 500, 400, 100, 0)}},
        {"not-a-number amounts", D(2007, 1, 1), {Termin(D(2007, 1, 1), D(2007, 12, 31), nan, 400, nan, 600)}},
        {"infinite amounts", D(2007, 1, 1), {Termin(D(2007, 1, 1), D(2007, 12, 31), inf, 400, 100, -inf)}},
        {"amounts that overflow when split", D(2007, 1, 1),
         {Termin(D(2007, 12, 1), D(2008, 1, 31), 1.7e308, 1.7e308, 0, 0)}},
        {"negative payments only", D(2007, 1, 1), {Termin(D(2007, 1, 1), D(2007, 12, 31), -500, -400, -100, 0)}},
        {"accounting-year start out of range", D(2007, 1, 1), {Termin(D(2007, 1, 1), D(2007, 12, 31), 500, 400, 100, 0)}, 99},
    };
    // SCOPED_TRACE names the case on every failure inside the loop, including failures raised in
    // the shared checks.
    for (const Tilfaelde& t : tabel) {
        SCOPED_TRACE(t.strNavn);
        CAnn ann;
        ann.m_dBeloeb = 1200;
        ann.m_dtStart = t.dtStart;
        ann.m_nRegnskabsAar = t.nStart;
        ann.m_arrTerminer = t.arrTerminer;
        CRegnskabsAarArray arr;
        std::optional<double> r;
        FordelPaaRegnskabsAar(ann, arr, r);
        // At most 10000 years, finite and gapless, and any rate found must be finite.
        EXPECT_LE(arr.size(), 10000u);
        ForventEndelige(arr);
        ForventSammenhaengende(arr);
        if (r) {
            EXPECT_TRUE(std::isfinite(*r));
        }

        // The same rows go through the leasing distribution, with a depreciation of 24 months and
        // an asset of 100 at the end.
        CLeasing leasing;
        leasing.m_dBeloeb = 1200;
        leasing.m_dAktivTilSlut = 100;
        leasing.m_nAfskrivningMaaneder = 24;
        leasing.m_dtStart = t.dtStart;
        leasing.m_nRegnskabsAar = t.nStart;
        leasing.m_arrTerminer = t.arrTerminer;
        CLeasingAarArray arrLeasing;
        FordelLeasingPaaRegnskabsAar(leasing, arrLeasing);
        EXPECT_LE(arrLeasing.size(), 10000u);
        ForventEndelige(arrLeasing);
        ForventSammenhaengende(arrLeasing);
    }
}

TEST(Regnskabsaar, TheLastYearOfTheCalendarIsLaidOut)
{
    // Year 9999 plus twelve months is no date; the years still reach the
    // last row's end.
    CAnn ann;
    ann.m_dBeloeb = 1100;
    ann.m_dtStart = D(9998, 12, 1);
    // Index 6 starts the years on 1 July, so the first year runs from July 9998.
    ann.m_nRegnskabsAar = 6;
    ann.m_arrTerminer = {Termin(D(9998, 12, 1), D(9999, 5, 31), 500, 500, 0, 600),
                         Termin(D(9999, 6, 1), D(9999, 12, 31), 600, 600, 0, 0)};
    CRegnskabsAarArray arr;
    std::optional<double> r;
    FordelPaaRegnskabsAar(ann, arr, r);
    ASSERT_EQ(arr.size(), 2u);
    EXPECT_EQ(arr[0].m_dtFra, D(9998, 7, 1));
    EXPECT_EQ(arr[1].m_dtFra, D(9999, 7, 1));
    // The second year would end on 30 June 10000, which is not a valid date. Its 366 days hold 29
    // February 10000, a leap day, since 10000 divides by 400.
    EXPECT_EQ(arr[1].m_dtTil.Status(), CDato::ugyldig);   // 30 June 10000
    EXPECT_EQ(arr[1].m_nDage, 366);
    EXPECT_DOUBLE_EQ(arr[0].m_dYdelse + arr[1].m_dYdelse, 1100);
    // The second row, 1 June–31 December 9999, has 214 days; 184 of them, from 1 July, fall in the
    // second year.
    EXPECT_DOUBLE_EQ(arr[1].m_dYdelse, 600 * 184 / 214.0);
}

TEST(Regnskabsaar, ALongSpanLaysOutEveryYearQuickly)
{
    CAnn ann;
    ann.m_dBeloeb = 1000;
    ann.m_dtStart = D(100, 1, 1);
    // One row across years 100 to 9999 gives 9900 calendar years.
    ann.m_arrTerminer = {Termin(D(100, 1, 1), D(9999, 12, 31), 1000, 1000, 0, 0)};
    CRegnskabsAarArray arr;
    std::optional<double> r;
    FordelPaaRegnskabsAar(ann, arr, r);
    ASSERT_EQ(arr.size(), 9900u);
    double dSum = 0;
    for (const CRegnskabsAar& a : arr) dSum += a.m_dYdelse;
    // The 9900 shares of the 1000 must add back to it within 1e-9.
    EXPECT_NEAR(dSum, 1000, 1e-9);
}

// --- leasing ---

CLeasing Leasing36Maaneder()
{
    CLeasing leasing;
    // Depreciates 400 less the end value 40 over 36 months. The 36 monthly rows of 12 each, with
    // interest 1, run from 1 July 2007.
    leasing.m_nAfskrivningMaaneder = 36;
    leasing.m_dUdbetaling = 0;
    leasing.m_dBeloeb = 400;
    leasing.m_dAktivTilSlut = 40;
    leasing.m_dtStart = D(2007, 7, 1);
    leasing.m_dtFoersteTermin = D(2007, 7, 1);
    leasing.m_arrTerminer = MaanedligeTerminer(D(2007, 7, 1), 36, 12, 1);
    return leasing;
}

TEST(Regnskabsaar, LeasingDepreciatesStraightLineByDays)
{
    CLeasing leasing = Leasing36Maaneder();
    CLeasingAarArray arr;
    FordelLeasingPaaRegnskabsAar(leasing, arr);
    ASSERT_EQ(arr.size(), 4u);
    EXPECT_EQ(arr[0].m_dtFra, D(2007, 1, 1));
    EXPECT_EQ(arr[3].m_dtTil, D(2010, 12, 31));

    // 360 spread over 36 twelfths of a year, that is 3 years, gives 120 a year.
    const double Y = 360 / (36 * 0.08333333333333333);
    EXPECT_DOUBLE_EQ(Y, 120);
    // 2007 from 1 July has 184 of its 365 days, and the first half of 2010 has 181.
    EXPECT_EQ(arr[0].m_dAfskrivning, 184 * Y / 365);
    EXPECT_EQ(arr[1].m_dAfskrivning, 366 * Y / 366);
    EXPECT_EQ(arr[2].m_dAfskrivning, 365 * Y / 365);
    EXPECT_NEAR(arr[3].m_dAfskrivning, 120.0 * 181 / 365, 1e-9);
    // The four years' depreciation adds to exactly the 360 to depreciate.
    EXPECT_EQ(arr[0].m_dAfskrivning + arr[1].m_dAfskrivning + arr[2].m_dAfskrivning + arr[3].m_dAfskrivning, 360);

    // Six monthly rows fall in 2007 and twelve in 2008; 2008's interest is 12 × 1.
    EXPECT_EQ(arr[0].m_dYdelse, 6 * 12);
    EXPECT_EQ(arr[1].m_dYdelse, 12 * 12);
    EXPECT_EQ(arr[3].m_dYdelse, 6 * 12);
    EXPECT_EQ(arr[1].m_dRente, 12);
}

TEST(Regnskabsaar, LeasingYearsAfterTheLastRowCarryDepreciationOnly)
{
    CLeasing leasing = Leasing36Maaneder();
    // Only 12 rows, ending June 2008, but depreciation still runs 36 months, so 2009 and 2010
    // carry depreciation and no payment or interest.
    leasing.m_arrTerminer = MaanedligeTerminer(D(2007, 7, 1), 12, 12, 1);
    CLeasingAarArray arr;
    FordelLeasingPaaRegnskabsAar(leasing, arr);
    ASSERT_EQ(arr.size(), 4u);
    for (int i : {2, 3}) {
        EXPECT_EQ(arr[i].m_dYdelse, 0) << i;
        EXPECT_EQ(arr[i].m_dRente, 0) << i;
        EXPECT_GT(arr[i].m_dAfskrivning, 0) << i;
    }
    double dSum = 0;
    for (const CLeasingAar& a : arr) dSum += a.m_dAfskrivning;
    EXPECT_EQ(dSum, 360);
}

TEST(Regnskabsaar, LeasingWithoutDepreciationMonths)
{
    CLeasing leasing = Leasing36Maaneder();
    // With no depreciation months nothing is depreciated, but the rows still give 4 years.
    leasing.m_nAfskrivningMaaneder = 0;
    CLeasingAarArray arr;
    FordelLeasingPaaRegnskabsAar(leasing, arr);
    ASSERT_EQ(arr.size(), 4u);
    for (const CLeasingAar& a : arr) EXPECT_EQ(a.m_dAfskrivning, 0);
}

TEST(Regnskabsaar, LeasingDownPaymentGoesIntoTheFirstYear)
{
    CLeasing leasing = Leasing36Maaneder();
    // The down payment is added to the first year's payment and to the base: 1000 + 400 − 40 =
    // 1360.
    leasing.m_dUdbetaling = 1000;
    CLeasingAarArray arr;
    FordelLeasingPaaRegnskabsAar(leasing, arr);
    ASSERT_EQ(arr.size(), 4u);
    EXPECT_EQ(arr[0].m_dYdelse, 1000 + 6 * 12);
    double dSum = 0;
    for (const CLeasingAar& a : arr) dSum += a.m_dAfskrivning;
    EXPECT_EQ(dSum, 1360);
}

TEST(Regnskabsaar, LeasingDepreciationPastTheCalendarStopsAt9999)
{
    CLeasing leasing = Leasing36Maaneder();
    // Two billion months reach far past year 9999. The years stop at the end of 9999, and the
    // whole 360 is still depreciated within 1e-6.
    leasing.m_nAfskrivningMaaneder = 2000000000;
    CLeasingAarArray arr;
    FordelLeasingPaaRegnskabsAar(leasing, arr);
    ASSERT_FALSE(arr.empty());
    EXPECT_EQ(arr.back().m_dtTil, D(9999, 12, 31));
    ForventEndelige(arr);
    double dSum = 0;
    for (const CLeasingAar& a : arr) dSum += a.m_dAfskrivning;
    EXPECT_NEAR(dSum, 360, 1e-6);
}

TEST(Regnskabsaar, LeasingAmountsThatOverflowGiveNoYears)
{
    CLeasing leasing = Leasing36Maaneder();
    // Amount plus down payment overflows a double, and no years are laid out.
    leasing.m_dBeloeb = 1.7e308;
    leasing.m_dUdbetaling = 1.7e308;
    CLeasingAarArray arr;
    FordelLeasingPaaRegnskabsAar(leasing, arr);
    EXPECT_TRUE(arr.empty());
}

} // namespace
} // namespace regnskabsaar_test
