#include <gtest/gtest.h>

#include "core/dato.h"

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
