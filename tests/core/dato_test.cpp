#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "core/dato.h"

namespace dato_test {
namespace {

TEST(Dato, OleDayNumbersAndCalendarFields)
{
    EXPECT_EQ(CDato(1899, 12, 30).Dag(), 0);
    EXPECT_EQ(CDato(1900, 1, 1).Dag(), 2);
    EXPECT_EQ(CDato(2007, 1, 1).Dag(), 39083);
    CDato d(2008, 12, 31);
    EXPECT_EQ(d.Aar(), 2008);
    EXPECT_EQ(d.Maaned(), 12);
    EXPECT_EQ(d.DagIMaaned(), 31);
    EXPECT_EQ(d.DagIAaret(), 366);
    EXPECT_EQ(CDato(2007, 3, 1).DagIAaret(), 60);
    EXPECT_EQ(CDato(2007, 3, 1) - CDato(2007, 2, 1), 28);
    EXPECT_TRUE(CDato(2007, 3, 1) > CDato(2007, 2, 28));
    EXPECT_EQ(CDato(2007, 2, 28) + 1, CDato(2007, 3, 1));
    EXPECT_EQ(CDato().Format("%d/%m %Y"), "30/12 1899");
}

TEST(Dato, OleEpochIsTheStepToTheUnixCalendar)
{
    // 1 January 1970 is day 0 of the Unix calendar and day 25569 of the OLE one.
    EXPECT_EQ(CDato(1970, 1, 1).Dag(), -static_cast<double>(OLE_EPOKE));
}

// Each day counts in its own calendar year's length; the figures are the
// days of each year the span covers over that year's length.
// Every day value the calendar takes (day numbers are clamped to
// −700 000..3 000 000, about the years −17..10113) converts to the calendar
// as std::chrono's civil calendar does, and a date of the years 100..9999
// converts back to its day; a fraction of a day belongs to its day.
TEST(Dato, CalendarAgreesWithTheCivilCalendarOnEveryDay)
{
    using namespace std::chrono;
    long long nFejl = 0;
    for (double d = -700000; d <= 3000000; ++d) {
        const year_month_day ymd{sys_days{days{static_cast<long long>(d) + OLE_EPOKE}}};
        const CKalenderdag k = CDato::FraDag(d).Kalender();
        const int nAar = static_cast<int>(ymd.year());
        const int nMaaned = static_cast<int>(static_cast<unsigned>(ymd.month()));
        const int nDag = static_cast<int>(static_cast<unsigned>(ymd.day()));
        const bool bTilbage = nAar < 100 || nAar > 9999 || CDato(nAar, nMaaned, nDag).Dag() == d;
        const CKalenderdag kBroek = CDato::FraDag(d + 0.75).Kalender();
        if (k.nAar != nAar || k.nMaaned != nMaaned || k.nDag != nDag || !bTilbage || kBroek.nDag != nDag)
            if (++nFejl < 5) ADD_FAILURE() << "day " << d;
    }
    EXPECT_EQ(nFejl, 0);
    // Far outside the calendar the day is clamped, not wrapped.
    for (double d : {-1e12, -700000.0, 3000000.0, 1e12}) {
        const double dKlemt = d < 0 ? -700000.0 : 3000000.0;
        const year_month_day ymd{sys_days{days{static_cast<long long>(dKlemt) + OLE_EPOKE}}};
        EXPECT_EQ(CDato::FraDag(d).Aar(), static_cast<int>(ymd.year())) << d;
        EXPECT_EQ(CDato::FraDag(d).DagIMaaned(), static_cast<int>(static_cast<unsigned>(ymd.day()))) << d;
    }
}

TEST(Dato, AarBroekCountsEachDayInItsOwnYear)
{
    struct Tilfaelde {
        CDato a, b;
        double dAar;
    };
    const Tilfaelde arr[] = {
        {CDato(2023, 1, 1), CDato(2023, 12, 31), 1.0},
        {CDato(2024, 1, 1), CDato(2024, 1, 1), 1.0 / 366},
        {CDato(2023, 1, 1), CDato(2023, 1, 1), 1.0 / 365},
        // 1 July 2024 is day 183 of a leap year, 30 June 2025 day 181.
        {CDato(2024, 7, 1), CDato(2025, 6, 30), 184.0 / 366 + 181.0 / 365},
        // 2021..2029 whole; 15 March 2020 is day 75, 14 March 2030 day 73.
        {CDato(2020, 3, 15), CDato(2030, 3, 14), 9 + 292.0 / 366 + 73.0 / 365},
        {CDato(2023, 12, 31), CDato(2024, 1, 1), 1.0 / 365 + 1.0 / 366},
        // The end before the start: no span.
        {CDato(2024, 1, 2), CDato(2024, 1, 1), 0.0},
    };
    for (const Tilfaelde& t : arr) {
        const double d = AarBroek(t.a, t.b);
        if (std::abs(d - t.dAar) > 1e-12)
            ADD_FAILURE() << t.a.Format("%d/%m %Y") << " .. " << t.b.Format("%d/%m %Y") << ": " << d
                          << " years, expected " << t.dAar;
    }
}

TEST(Dato, DaysThatDoNotExistAreInvalid)
{
    EXPECT_EQ(CDato(2007, 2, 29).Status(), CDato::ugyldig);
    EXPECT_EQ(CDato(2008, 2, 29).Status(), CDato::gyldig);
    EXPECT_EQ(CDato(2007, 13, 1).Status(), CDato::ugyldig);
    EXPECT_EQ(CDato(2007, 4, 31).Status(), CDato::ugyldig);
    EXPECT_EQ(CDato(10000, 1, 1).Status(), CDato::ugyldig);
}

TEST(Dato, TextPatterns)
{
    CDato d(2007, 3, 5);
    EXPECT_EQ(d.Format("%d/%m-%y"), "05/03-07");
    EXPECT_EQ(d.Format("%d/%m %Y"), "05/03 2007");
    EXPECT_EQ(d.Format("%Y"), "2007");
    EXPECT_EQ(d.Format("%y"), "07");
}

TEST(Dato, LeapYearsAndMonthLengths)
{
    EXPECT_FALSE(ErSkudaar(CDato(1900, 2, 1)));
    EXPECT_TRUE(ErSkudaar(CDato(2000, 2, 1)));
    EXPECT_TRUE(ErSkudaar(CDato(2008, 7, 1)));
    EXPECT_EQ(DageIMaaned(CDato(1900, 2, 1)), 28);
    EXPECT_EQ(DageIMaaned(CDato(2000, 2, 1)), 29);
    EXPECT_EQ(DageIMaaned(CDato(2007, 4, 10)), 30);
    EXPECT_EQ(DageIMaaned(CDato(2007, 12, 10)), 31);
}

TEST(Dato, LaegMaanederTilKeepsMonthEnds)
{
    struct { CDato fra; int k; CDato forventet; } cases[] = {
        {CDato(2007, 1, 31), 1, CDato(2007, 2, 28)},
        {CDato(2008, 1, 31), 1, CDato(2008, 2, 29)},
        {CDato(2007, 2, 28), 1, CDato(2007, 3, 31)},
        {CDato(2007, 1, 30), 1, CDato(2007, 2, 28)},
        {CDato(2006, 11, 15), 3, CDato(2007, 2, 15)},
        {CDato(2008, 2, 29), 12, CDato(2009, 2, 28)},
        {CDato(2006, 12, 31), 2, CDato(2007, 2, 28)},
        {CDato(2007, 12, 1), 12, CDato(2008, 12, 1)},
        {CDato(2007, 12, 1), 13, CDato(2009, 1, 1)},
        {CDato(2007, 6, 10), 0, CDato(2007, 6, 10)},
    };
    for (auto c : cases) {
        CDato d = c.fra;
        LaegMaanederTil(d, c.k);
        EXPECT_EQ(d.Format("%d/%m %Y"), c.forventet.Format("%d/%m %Y"))
            << "from " << c.fra.Format("%d/%m %Y") << " + " << c.k;
    }
}

TEST(Dato, LaegMaanederTilPastTheCalendarLeavesAnInvalidDate)
{
    CDato d(2007, 1, 1);
    LaegMaanederTil(d, 2000000000LL);
    EXPECT_EQ(d.Status(), CDato::ugyldig);
}

TEST(Dato, TodayCanBeFixed)
{
    SaetIDag(CDato(2007, 1, 1));
    EXPECT_EQ(IDag(), CDato(2007, 1, 1));
    NulstilIDag();
    EXPECT_TRUE(IDag().ErGyldig());
}

} // namespace
} // namespace dato_test
