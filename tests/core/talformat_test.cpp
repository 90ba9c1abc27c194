/*
 * Checks CTalFormat's Danish number text. Amounts are grouped by "." with a "," and two decimals,
 * rates keep two to six decimals and whole kroner are rounded before the decimals go. Text is read
 * back with "." as the thousands separator, Afrund rounds to øre, and none of it may follow the
 * process's C locale. Each test builds its own CTalFormat, and only the locale test changes global
 * state.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "core/talformat.h"

namespace talformat_test {
namespace {

struct BeloebCase { double x; const char* forventet; };

// Every amount is grouped whatever its size: the billions used to stay
// together ("2000.000.000,00").
TEST(TalFormat, FormatBeloebGroupsEveryThreeDigits)
{
    // Rounding to two decimals happens before grouping, so 999.999 carries into a new group as
    // "1.000,00". A tiny negative such as -0.004 rounds to zero and loses its minus sign.
    const BeloebCase cases[] = {
        {0, "0,00"}, {-0.004, "0,00"}, {999.999, "1.000,00"}, {-1234567.5, "-1.234.567,50"},
        {1234567890.12, "1.234.567.890,12"}, {123.4, "123,40"}, {-123.45, "-123,45"},
        {-1234.5, "-1.234,50"}, {1234.56, "1.234,56"}, {100000, "100.000,00"},
        {2000000000, "2.000.000.000,00"}, {-2000000000, "-2.000.000.000,00"},
        {999999999999.99, "999.999.999.999,99"}, {-100000, "-100.000,00"},
        {1e15, "1.000.000.000.000.000,00"}, {-999.994, "-999,99"}, {999999.996, "1.000.000,00"},
    };
    CTalFormat f;
    for (const auto& c : cases)
        EXPECT_EQ(f.FormatBeloeb(c.x), c.forventet) << "x = " << c.x;
}

TEST(TalFormat, FormatRentesatsKeepsTwoToSixDecimals)
{
    CTalFormat f;
    EXPECT_EQ(f.FormatRentesats(7.25), "7,25");
    EXPECT_EQ(f.FormatRentesats(5), "5,00");
    EXPECT_EQ(f.FormatRentesats(4.125), "4,125");
    // Past six decimals the rate is rounded, so 0.1234567 keeps "0,123457". Trailing zeros are
    // dropped only down to two decimals, as 4.125 and 5 show.
    EXPECT_EQ(f.FormatRentesats(0.1234567), "0,123457");
    EXPECT_EQ(f.FormatRentesats(12345.5), "12345,50");
}

TEST(TalFormat, FormatHeleKronerCutsTheDecimalsAfterRounding)
{
    CTalFormat f;
    EXPECT_EQ(f.FormatHeleKroner(1234.49), "1.234");
    // 1234.996 rounds to 1235 before the decimals are cut, so it prints "1.235", not "1.234".
    EXPECT_EQ(f.FormatHeleKroner(1234.996), "1.235");
    EXPECT_EQ(f.FormatHeleKroner(0), "0");
    EXPECT_EQ(f.FormatHeleKroner(-2000000000.4), "-2.000.000.000");
}

TEST(TalFormat, LaesBeloebTreatsDotAsThousandsSeparator)
{
    // Since "." only groups, "7.25" reads as 725. Text that is empty, not a number, hexadecimal,
    // infinite, out of range or "nan" reads as 0, and a dangling exponent as in "1e" is ignored.
    struct { const char* tekst; double forventet; } cases[] = {
        {"1.234,56", 1234.56}, {"7,25", 7.25}, {"7.25", 725}, {"", 0}, {"12,5%", 12.5},
        {"  -3,5", -3.5}, {"+4", 4}, {"abc", 0}, {"-", 0}, {",5", 0.5}, {"1e3", 1000},
        {"1e", 1}, {"nan", 0}, {"inf", 0}, {"1e400", 0}, {"1e-400", 0}, {"0x10", 0},
    };
    CTalFormat f;
    for (const auto& c : cases)
        EXPECT_EQ(f.LaesBeloeb(c.tekst), c.forventet) << "tekst = \"" << c.tekst << "\"";
}

TEST(TalFormat, OmformatBeloebNormalisesTheWorkText)
{
    CTalFormat f;
    // OmformatBeloeb reads m_strArbejde, rounds it to øre and writes the formatted text back into
    // it as well as returning it.
    f.m_strArbejde = "1234567,891";
    EXPECT_EQ(f.OmformatBeloeb(), "1.234.567,89");
    EXPECT_EQ(f.m_strArbejde, "1.234.567,89");
}

TEST(TalFormat, AfrundRoundsHalfUpToOere)
{
    // Ties go toward plus infinity, so 0.125 becomes 0.13 but -0.125 becomes -0.12.
    EXPECT_DOUBLE_EQ(CTalFormat::Afrund(0.125), 0.13);
    EXPECT_DOUBLE_EQ(CTalFormat::Afrund(-0.125), -0.12);
    EXPECT_EQ(CTalFormat::Afrund(2.5), 2.5);
}

// A Danish desktop gives the C library "," as its decimal point; amount text
// must not change with it.
TEST(TalFormat, IgnoresTheProcessLocale)
{
    // The name is copied at once, because the pointer setlocale returns may be overwritten by the
    // next setlocale call.
    const char* gammel = std::setlocale(LC_NUMERIC, nullptr);
    std::string gemt = gammel ? gammel : "C";
    // The Danish locale as glibc and as the Windows C library name it.
    const char* arrNavne[] = {"da_DK.UTF-8", "Danish_Denmark.1252", "da-DK"};
    const char* pValgt = nullptr;
    for (const char* strNavn : arrNavne)
        if ((pValgt = std::setlocale(LC_NUMERIC, strNavn)) != nullptr) break;
    ASSERT_NE(pValgt, nullptr) << "the Danish locale (da_DK.UTF-8) is not installed";
    char buf[32];
    // Proves the Danish locale really took effect, so the checks below would catch code that
    // formats through it.
    std::snprintf(buf, sizeof buf, "%.2f", 1.5);
    ASSERT_STREQ(buf, "1,50") << "the locale should use ',' as its decimal point";

    CTalFormat f;
    EXPECT_EQ(f.FormatBeloeb(1234.5), "1.234,50");
    EXPECT_EQ(f.FormatRentesats(7.25), "7,25");
    EXPECT_EQ(f.LaesBeloeb("1.234,56"), 1234.56);
    // LaesDecimaltal, unlike LaesBeloeb, takes "." as the decimal point.
    EXPECT_EQ(LaesDecimaltal("2.5"), 2.5);
    std::setlocale(LC_NUMERIC, gemt.c_str());
}

} // namespace
} // namespace talformat_test
