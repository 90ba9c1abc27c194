// Typed numbers are read whole or refused: the leading-number reading took
// "2 500 000" for 2, "2,500,000" for 2,5, "2.5OO.OOO" (letter O) for 25 and
// "abc" for 0, and the form calculated with them without a word.

#include <gtest/gtest.h>

#include <optional>

#include "core/tallaesning.h"

namespace tallaesning_test {
namespace {

struct LaesCase {
    const char* tekst;
    Talart art;
    std::optional<double> forventet;    // nullopt: refused
};

const char* Navn(Talart art)
{
    return art == Talart::beloeb ? "beloeb" : art == Talart::sats ? "sats" : "antal";
}

TEST(TalLaesning, ReadsAWholeDanishNumberOrRefusesIt)
{
    const auto B = Talart::beloeb, S = Talart::sats, A = Talart::antal;
    const std::nullopt_t nej = std::nullopt;
    const LaesCase cases[] = {
        // Thousands by ".", a space, a no-break space (U+00A0) or a narrow one (U+202F).
        {"2.500.000", B, 2500000}, {"2 500 000", B, 2500000}, {"2\xC2\xA0" "500\xC2\xA0" "000", B, 2500000},
        {"2\xE2\x80\xAF" "500\xE2\x80\xAF" "000,50", B, 2500000.5}, {"2500000", B, 2500000},
        {"1.234,56", B, 1234.56}, {"1234,5", B, 1234.5}, {"0,05", B, 0.05}, {"12,", B, 12},
        // "kr." or "kr" before or after, any case, blanks around.
        {"2 500 000 kr.", B, 2500000}, {"2.500.000kr", B, 2500000}, {"kr. 1.000,00", B, 1000},
        {"  Kr 750  ", B, 750}, {"-506,69", B, -506.69}, {"+12", B, 12},
        // Empty is 0: unknown.
        {"", B, 0}, {"   ", B, 0},
        // What used to read as something else.
        {"2,500,000", B, nej}, {"2.5OO.OOO", B, nej}, {"abc", B, nej}, {"12abc", B, nej},
        {"7.25", B, nej}, {"1.5", B, nej}, {"7.", B, nej}, {".5", B, nej}, {"1.2345", B, nej},
        {"2500.000", B, nej}, {"2.500 000", B, nej}, {"2  500", B, nej}, {"1e5", B, nej},
        {"kr.", B, nej}, {"--5", B, nej}, {"5 %", B, nej}, {"5 kr. kr.", B, nej}, {"5-", B, nej},
        // Rates: "%" instead of "kr.".
        {"4,25", S, 4.25}, {"12,5%", S, 12.5}, {"5 %", S, 5}, {"7.25", S, nej}, {"4,25 kr.", S, nej},
        // Counts: whole, grouped or not.
        {"360", A, 360}, {"1.200", A, 1200}, {" 12 ", A, 12}, {"12abc", A, nej}, {"12,5", A, nej},
        {"abc", A, nej}, {"12 kr.", A, nej}, {"12%", A, nej},
    };
    for (const LaesCase& c : cases) {
        const std::optional<double> x = LaesTal(c.tekst, c.art);
        if (!c.forventet) {
            EXPECT_FALSE(x.has_value()) << '"' << c.tekst << "\" as " << Navn(c.art) << " read as " << x.value_or(0);
        } else {
            ASSERT_TRUE(x.has_value()) << '"' << c.tekst << "\" as " << Navn(c.art) << " refused";
            EXPECT_EQ(*x, *c.forventet) << '"' << c.tekst << "\" as " << Navn(c.art);
        }
    }
}

TEST(TalLaesning, ANumberTooLargeForADoubleIsRefused)
{
    const std::string str(400, '9');
    EXPECT_FALSE(LaesTal(str, Talart::beloeb).has_value());
}

} // namespace
} // namespace tallaesning_test
