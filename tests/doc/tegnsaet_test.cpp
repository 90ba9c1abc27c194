/*
 * Tests the two conversions between Windows-1252 and UTF-8. Windows1252TilUtf8 returns its result,
 * while Utf8TilWindows1252 fills an output string and a problem string and returns whether the
 * whole input converted. The table of 0x80..0x9F is checked in both directions, and every byte
 * value must survive a round trip. Characters outside the code page must make the conversion fail
 * and be named in the problem text. Malformed UTF-8 must fail with a message containing "ikke
 * gyldig UTF-8".
 */
#include <gtest/gtest.h>

#include "doc/tegnsaet.h"

namespace tegnsaet_test {
namespace {

// Windows-1252 0x80..0x9F as published by the code page's owner; the five
// undefined bytes are read as the C1 control of the same value.
struct CByteTegn {
    unsigned char b;
    const char* strUtf8;
};
const CByteTegn k80Til9F[] = {
    {0x80, "€"}, {0x81, "\xC2\x81"}, {0x82, "‚"}, {0x83, "ƒ"}, {0x84, "„"}, {0x85, "…"}, {0x86, "†"},
    {0x87, "‡"}, {0x88, "ˆ"}, {0x89, "‰"}, {0x8A, "Š"}, {0x8B, "‹"}, {0x8C, "Œ"}, {0x8D, "\xC2\x8D"},
    {0x8E, "Ž"}, {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"}, {0x91, "‘"}, {0x92, "’"}, {0x93, "“"},
    {0x94, "”"}, {0x95, "•"}, {0x96, "–"}, {0x97, "—"}, {0x98, "˜"}, {0x99, "™"}, {0x9A, "š"},
    {0x9B, "›"}, {0x9C, "œ"}, {0x9D, "\xC2\x9D"}, {0x9E, "ž"}, {0x9F, "Ÿ"},
};

TEST(Tegnsaet, UpperHalfOfTheCodePageBothWays)
{
    for (const CByteTegn& t : k80Til9F) {
        // The cast keeps the bit pattern, so a byte above 0x7F still reaches the converter as that
        // byte where char is signed.
        std::string strByte(1, static_cast<char>(t.b));
        EXPECT_EQ(Windows1252TilUtf8(strByte), t.strUtf8) << "byte 0x" << std::hex << int(t.b);
        std::string strUd, strProblem;
        EXPECT_TRUE(Utf8TilWindows1252(t.strUtf8, strUd, strProblem)) << t.strUtf8;
        EXPECT_EQ(strUd, strByte) << "byte 0x" << std::hex << int(t.b);
    }
}

TEST(Tegnsaet, DanishLettersAreSingleBytes)
{
    std::string strUd, strProblem;
    ASSERT_TRUE(Utf8TilWindows1252("æøåÆØÅ é ü ß ½ ©", strUd, strProblem));
    EXPECT_EQ(strUd, "\xE6\xF8\xE5\xC6\xD8\xC5 \xE9 \xFC \xDF \xBD \xA9");
    EXPECT_EQ(Windows1252TilUtf8(strUd), "æøåÆØÅ é ü ß ½ ©");
}

TEST(Tegnsaet, EveryByteSurvivesTheRoundTrip)
{
    std::string strAlle;
    // All 256 values, NUL included, go into one std::string by appending, so the round trip also
    // checks that no byte is dropped and the length stays 256.
    for (int b = 0; b < 256; ++b) strAlle += static_cast<char>(b);
    std::string strUtf8 = Windows1252TilUtf8(strAlle);
    std::string strTilbage, strProblem;
    // strProblem is printed on failure, so the message names the characters that were refused.
    ASSERT_TRUE(Utf8TilWindows1252(strUtf8, strTilbage, strProblem)) << strProblem;
    EXPECT_EQ(strTilbage, strAlle);
}

TEST(Tegnsaet, CharactersOutsideTheCodePageAreNamed)
{
    struct {
        const char* strInd;
        const char* strProblem;
    } tilfaelde[] = {
        {"pil → op", "\"→\" (U+2192)"},
        {"Ł", "\"Ł\" (U+0141)"},
        {"😀", "\"😀\" (U+1F600)"},
        {"\xC2\x80", "(U+0080)"},   // C1 control whose byte means €
        {"a→b→c✓", "\"→\" (U+2192), \"✓\" (U+2713)"},
        {"αβγδεζη", "\"α\" (U+03B1), \"β\" (U+03B2), \"γ\" (U+03B3), \"δ\" (U+03B4), \"ε\" (U+03B5) og 2 andre"},
    };
    // In the last case seven letters fail: the text names the first five, then "og 2 andre" for
    // the remaining 7 − 5.
    for (const auto& t : tilfaelde) {
        std::string strUd, strProblem;
        EXPECT_FALSE(Utf8TilWindows1252(t.strInd, strUd, strProblem)) << t.strInd;
        EXPECT_EQ(strProblem, t.strProblem) << t.strInd;
    }
}

TEST(Tegnsaet, InvalidUtf8IsRefused)
{
    const char* ugyldige[] = {
        "\xC3",             // cut
        "a\xFF" "b",        // never a UTF-8 byte
        "\xC0\xAF",         // overlong "/"
        "\xE0\x80\xAF",     // overlong
        "\xED\xA0\x80",     // surrogate
        "\xF4\x90\x80\x80", // past U+10FFFF
        "\x80",             // continuation alone
        "\xE2\x82",         // cut "€"
    };
    for (const char* s : ugyldige) {
        std::string strUd, strProblem;
        // PrintToString shows the raw bytes in readable form, so the failing input can be
        // identified.
        EXPECT_FALSE(Utf8TilWindows1252(s, strUd, strProblem)) << testing::PrintToString(s);
        EXPECT_NE(strProblem.find("ikke gyldig UTF-8"), std::string::npos) << strProblem;
    }
}

} // namespace
} // namespace tegnsaet_test
