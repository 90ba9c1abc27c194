// Dates typed as the forms show them.

#include <gtest/gtest.h>

#include "core/datolaesning.h"

namespace datolaesning_test {
namespace {

struct DatoCase {
    const char* tekst;
    SLaestDato::Tilstand tilstand;
    int aar, maaned, dag;   // when a date
};

TEST(DatoLaesning, ReadsDayMonthYearWithAnySeparatorOrDigitsAlone)
{
    const auto D = SLaestDato::dato, U = SLaestDato::ufaerdig, X = SLaestDato::ugyldig;
    const CDato foer(2026, 12, 16);
    const DatoCase cases[] = {
        {"15-03-2027", D, 2027, 3, 15}, {"15/03/2027", D, 2027, 3, 15}, {"15.03.2027", D, 2027, 3, 15},
        {"15 03 2027", D, 2027, 3, 15}, {"15032027", D, 2027, 3, 15}, {"150327", D, 2027, 3, 15},
        {"5/3/27", D, 2027, 3, 5}, {" 5-3-2027 ", D, 2027, 3, 5}, {"29-02-2028", D, 2028, 2, 29},
        // A day alone, or day and month, keep the rest of what the field held.
        {"3", D, 2026, 12, 3}, {"03", D, 2026, 12, 3}, {"1-2", D, 2026, 2, 1}, {"0102", D, 2026, 2, 1},
        // No such day, or not (yet) a date.
        {"31-02-2027", U, 0, 0, 0}, {"29-02-2027", U, 0, 0, 0}, {"32-01-2027", U, 0, 0, 0},
        {"15-13-2027", U, 0, 0, 0}, {"0-1-2027", U, 0, 0, 0}, {"15-03-207", U, 0, 0, 0},
        {"15-03-", U, 0, 0, 0}, {"1-2-3-4", U, 0, 0, 0}, {"", U, 0, 0, 0}, {"150", U, 0, 0, 0},
        {"123-1-2027", U, 0, 0, 0}, {"15-03-0099", U, 0, 0, 0},
        // Characters no date holds.
        {"15-mar-2027", X, 0, 0, 0}, {"15,03,2027", X, 0, 0, 0}, {"abc", X, 0, 0, 0},
    };
    for (const DatoCase& c : cases) {
        const SLaestDato l = LaesDato(c.tekst, foer);
        EXPECT_EQ(l.m_tilstand, c.tilstand) << '"' << c.tekst << '"';
        if (c.tilstand == D && l.m_tilstand == D) {
            EXPECT_EQ(l.m_dt.Aar(), c.aar) << c.tekst;
            EXPECT_EQ(l.m_dt.Maaned(), c.maaned) << c.tekst;
            EXPECT_EQ(l.m_dt.DagIMaaned(), c.dag) << c.tekst;
        }
    }
    // Without a date to take the rest from, a day alone is no date.
    EXPECT_EQ(LaesDato("15", CDato(2027, 2, 30)).m_tilstand, U);
}

} // namespace
} // namespace datolaesning_test
