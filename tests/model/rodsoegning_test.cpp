// The bracketing root finder: roots of smooth and of jumping functions, the
// stop test, the bracket expansion and every way of not finding a root.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/rodsoegning.h"

namespace rodsoegning_test {
namespace {

const RodStoptest kAldrig = [](double, double) { return false; };

RodStoptest Inden(double dTol)
{
    return [dTol](double, double fx) { return std::fabs(fx) < dTol; };
}

// The debt left after n yearly payments P in arrears on 1 000 000 at rate r.
double Restgaeld(double r, int n, double P)
{
    double v = 1000000;
    for (int k = 0; k < n; ++k) v = v * (1 + r) - P;
    return v;
}

TEST(Rodsoegning, SmoothFunctionsEndOnTheirRoot)
{
    struct Tilfaelde { const char* szNavn; double (*f)(double); double a, b, dRod; };
    // Roots to the last digit from their closed forms or long-double Newton.
    const Tilfaelde tabel[] = {
        {"x^3 - 2x - 5", [](double x) { return x * x * x - 2 * x - 5; }, 2, 3, 2.0945514815423265},
        {"cos x - x", [](double x) { return std::cos(x) - x; }, 0, 1, 0.7390851332151607},
        {"e^x - 10", [](double x) { return std::exp(x) - 10; }, -5, 20, 2.302585092994046},
        {"x^2 - 2 (ends swapped)", [](double x) { return x * x - 2; }, 3, 0, 1.4142135623730951},
        {"(x - 1/3)^3 (flat at the root)", [](double x) { return std::pow(x - 1.0 / 3, 3); }, -1, 2,
         1.0 / 3},
    };
    for (const Tilfaelde& t : tabel) {
        CRod rod = SoegRod(t.f, t.a, t.b, kAldrig);
        if (!rod.HarRod() || std::fabs(rod.m_dX - t.dRod) > 1e-15 * (1 + std::fabs(t.dRod)))
            ADD_FAILURE() << t.szNavn << " on [" << t.a << ", " << t.b << "]: " << rod.m_dX << " after "
                          << rod.m_nGennemloeb << " passes, expected " << t.dRod;
    }
}

TEST(Rodsoegning, InterpolatesRatherThanHalves)
{
    // Halving [0, 1] down to 1e-12 takes 40 passes; a finder that never
    // interpolated would still pass the test above.
    CRod rod = SoegRod([](double x) { return std::cos(x) - x; }, 0, 1, Inden(1e-12));
    ASSERT_EQ(rod.m_udfald, Rodudfald::fundet);
    EXPECT_LT(rod.m_nGennemloeb, 12);
    EXPECT_LT(std::fabs(rod.m_dFx), 1e-12);
}

TEST(Rodsoegning, AJumpEndsOnAdjacentDoubles)
{
    // No double meets the stop test: the bracket closes on the jump.
    const double dSpring = 0.3;
    CRod rod = SoegRod([&](double x) { return x < dSpring ? -1.0 : 1.0; }, 0, 1, Inden(0.5));
    ASSERT_EQ(rod.m_udfald, Rodudfald::naboer);
    EXPECT_TRUE(rod.m_dX == dSpring || rod.m_dX == std::nextafter(dSpring, 0.0)) << rod.m_dX;

    // Steep: 1e20 per unit, a cents test cannot hold; the answer is one of
    // the two doubles around the root (0.1 less half of 1e-20).
    const double r0 = 0.1;
    rod = SoegRod([&](double x) { return 1e20 * (x - r0) + 0.5; }, 0, 1, Inden(0.01));
    ASSERT_EQ(rod.m_udfald, Rodudfald::naboer);
    EXPECT_LE(std::fabs(rod.m_dX - r0), std::nextafter(r0, 1.0) - r0) << rod.m_dX;
    EXPECT_LE(rod.m_nGennemloeb, MAKS_ROD_GENNEMLOEB);
}

TEST(Rodsoegning, TheStopTestEndsTheSearchWhereItHolds)
{
    // An end that meets the test is the answer without a bracket.
    CRod rod = SoegRod([](double x) { return x - 0.001; }, 0, 5, Inden(0.01));
    EXPECT_EQ(rod.m_udfald, Rodudfald::fundet);
    EXPECT_EQ(rod.m_dX, 0);
    EXPECT_EQ(rod.m_nGennemloeb, 1);

    // The test sees the point too, not only f.
    rod = SoegRod([](double x) { return x - 0.7; }, 0, 1, [](double x, double) { return x > 0.69 && x < 0.71; });
    EXPECT_EQ(rod.m_udfald, Rodudfald::fundet);
    EXPECT_NEAR(rod.m_dX, 0.7, 0.01);

    // An exact zero is found whatever the test says.
    rod = SoegRod([](double x) { return x - 0.5; }, 0, 1, kAldrig);
    EXPECT_EQ(rod.m_udfald, Rodudfald::fundet);
    EXPECT_EQ(rod.m_dX, 0.5);
}

TEST(Rodsoegning, NotFound)
{
    auto f = [](double x) { return x * x + 1; };
    CRod rod = SoegRod(f, -1, 1, kAldrig);
    EXPECT_EQ(rod.m_udfald, Rodudfald::ikkeFundet) << "same sign at both ends";

    rod = SoegRod([](double x) { return x < 0.5 ? -1.0 : std::numeric_limits<double>::quiet_NaN(); }, 0, 1,
                  kAldrig);
    EXPECT_EQ(rod.m_udfald, Rodudfald::ikkeFundet) << "NaN";

    int nKald = 0;
    rod = SoegRod([&](double x) { ++nKald; return x > 0.25 ? 1.0 : -1.0; }, 0, 1, kAldrig, 5);
    EXPECT_EQ(rod.m_udfald, Rodudfald::ikkeFundet) << "pass bound";
    EXPECT_EQ(rod.m_nGennemloeb, 5);
    EXPECT_EQ(nKald, 5);

    rod = SoegRodOpad([](double x) { return x - 2; }, 0, 0.01, 1, kAldrig);
    EXPECT_EQ(rod.m_udfald, Rodudfald::ikkeFundet) << "root above the bound";
    EXPECT_EQ(rod.m_dX, 1) << "the bound itself is tried";
}

TEST(Rodsoegning, ExpandsUpwardToTheFirstSignChange)
{
    // 30 yearly payments of 181 264,31 repay 1 000 000 at 18 % a year: the
    // debt left falls as the rate falls and is negative at 0.
    auto f = [](double r) { return Restgaeld(r, 30, 181264.31); };
    CRod rod = SoegRodOpad(f, 0, 0.01, 10, Inden(0.005));
    ASSERT_EQ(rod.m_udfald, Rodudfald::fundet);
    EXPECT_NEAR(rod.m_dX, 0.18, 1e-8);

    // Two roots, 1 and 3, the expansion passing 2 and 4: it stops at the
    // lower bracket.
    rod = SoegRodOpad([](double x) { return (x - 1) * (x - 3); }, 0, 0.5, 100, kAldrig);
    ASSERT_EQ(rod.m_udfald, Rodudfald::fundet);
    EXPECT_DOUBLE_EQ(rod.m_dX, 1);

    // A step below the start's last place still moves on.
    rod = SoegRodOpad([](double x) { return x - 1e6 - 0.5; }, 1e6, 1e-20, 1e7, Inden(1e-6));
    EXPECT_EQ(rod.m_udfald, Rodudfald::fundet);
    EXPECT_NEAR(rod.m_dX, 1e6 + 0.5, 1e-6);
}

TEST(Rodsoegning, AnOverflowCountsByItsSign)
{
    // (1 + x)^2000 overflows from x ≈ 0.43 on; the bracket [0, 0.5] has an
    // infinite end and must be narrowed by halving until values are finite.
    auto f = [](double x) { return std::pow(1 + x, 2000) - 1e10; };
    ASSERT_TRUE(std::isinf(f(0.5)));
    CRod rod = SoegRodOpad(f, 0, 0.5, 10, kAldrig);
    ASSERT_TRUE(rod.HarRod());
    EXPECT_NEAR(rod.m_dX, std::expm1(std::log(1e10) / 2000), 1e-15);
}

} // namespace
} // namespace rodsoegning_test
