// The layout engine on a surface with fixed metrics (falskflade.h): 10 units
// per character, line height 22, margins of 100 units, printable 1900 × 2770.

#include <gtest/gtest.h>

#include "falskflade.h"
#include "report/udskrift.h"

namespace udskrift_test {
namespace {

// A page with room for exactly nLinjer lines of 22 units between the margins.
CFalskFlade LavSide(int nLinjer)
{
    CFalskFlade f;
    f.m_nOploesningY = 200 + 22 * nLinjer;
    f.m_nMmY = f.m_nOploesningY / 10;   // still 10 units per millimetre, truncated
    return f;
}

TEST(Udskrift, MarginsUseTruncatedUnitsPerMillimetre)
{
    CFalskFlade f;
    f.m_nOploesningX = 4960;   // 23.6 units per mm across: a 10 mm margin is 230, not 236
    f.m_nOploesningY = 7016;   // 23.6 down
    CRapportIndstillinger ind;
    ind.m_nRightMargin = 20;
    ind.m_nBottomMargin = 0;
    CUdskrift u(f, ind);
    EXPECT_EQ(u.Skrivebredde(), 4960 - 230 - 460);
    EXPECT_EQ(u.Skrivehoejde(), 7016 - 230);
    int nSide = 1;
    u.SkrivLinje("x", nSide, 1);
    ASSERT_EQ(f.m_arrTekster.size(), 1u);
    EXPECT_EQ(f.m_arrTekster[0].x, 230);
    EXPECT_EQ(f.m_arrTekster[0].y, 230);
    EXPECT_EQ(u.Linjehoejde(), 22);
    u.AfslutUdskrift();
    EXPECT_EQ(f.m_arrSkrifter, (std::vector<std::string>{"opret Arial 12", "genskab"}));
}

TEST(Udskrift, FieldsAreSplitAtEverySeparator)
{
    EXPECT_EQ(CUdskrift::AntalFelter("", "\t"), 1);
    EXPECT_EQ(CUdskrift::AntalFelter("\t\tx", "\t"), 3);
    EXPECT_EQ(CUdskrift::HentFelt("\t\tx", "\t", 0), "");
    EXPECT_EQ(CUdskrift::HentFelt("\t\tx", "\t", 2), "x");
    EXPECT_EQ(CUdskrift::HentFelt("a\tbc\td", "\t", 1), "bc");
    EXPECT_EQ(CUdskrift::HentFelt("a\tbc\td", "\t", 3), "");
    EXPECT_EQ(CUdskrift::AntalFelter("a::b::", "::"), 3);
    EXPECT_EQ(CUdskrift::HentFelt("a::b::", "::", 1), "b");
}

TEST(Udskrift, TextIsCutByWholeCharacters)
{
    CFalskFlade f;
    CUdskrift u(f, {});
    EXPECT_EQ(u.TilpasTekst("æøåabc", 60), "æøåabc");
    EXPECT_EQ(u.TilpasTekst("æøåabc", 35), "æøå");
    EXPECT_EQ(u.TilpasTekst("æøåabc", 9), "");
    EXPECT_EQ(u.TilpasTekst("æøåabc", -5), "");
}

TEST(Udskrift, WrappingRules)
{
    struct Tilfaelde {
        const char* szTekst;
        int nBredde;
        std::vector<std::string> arrLinjer;
    };
    const Tilfaelde tabel[] = {
        {"", 100, {""}},
        {"kort", 100, {"kort"}},
        // a line break, also as CR/LF; the text's last break opens no line
        {"ab\r\ncd\nef\r\n", 100, {"ab", "cd", "ef"}},
        {"ab\n\ncd", 100, {"ab", "", "cd"}},
        // a width exactly at the limit keeps every measured character
        {"abc def ghi", 60, {"abc de", "f ghi"}},
        // broken after a space, which stays on the line
        {"abc def ghi", 55, {"abc ", "def ", "ghi"}},
        // no space: hyphenated, each piece plus "-" narrower than the limit
        {"abcdefghijklmnopqrstuvwxyz", 95, {"abcdefgh-", "ijklmnop-", "qrstuvwx-", "yz"}},
        // a space 13 characters before the one that stopped the scan counts…
        {"aaaaaa bbbbbbbbbbbbbbbbbbbb", 195, {"aaaaaa ", "bbbbbbbbbbbbbbbbbb-", "bb"}},
        // …one 14 characters before does not
        {"aaaaa bbbbbbbbbbbbbbbbbbbbb", 195, {"aaaaa bbbbbbbbbbbb-", "bbbbbbbbb"}},
        // a column narrower than one character and "-" still moves on
        {"abc", 5, {"a-", "b-", "c-"}},
        {"æøå", 25, {"æ-", "øå"}},
    };
    CFalskFlade f;
    CUdskrift u(f, {});
    for (const Tilfaelde& t : tabel) {
        std::string strIngen;
        const int n = u.OmbrydTekst(t.szTekst, t.nBredde, 0, strIngen);
        std::vector<std::string> arr;
        for (int k = 1; k <= n; ++k) {
            std::string s;
            u.OmbrydTekst(t.szTekst, t.nBredde, k, s);
            arr.push_back(s);
        }
        EXPECT_EQ(arr, t.arrLinjer) << "\"" << t.szTekst << "\" at width " << t.nBredde;
    }
}

TEST(Udskrift, ALineEndingExactlyOnTheBottomMarginStartsTheNextPage)
{
    // 88 units: the fourth line would end on the margin; 89: it fits.
    for (int nEkstra : {0, 1}) {
        CFalskFlade f = LavSide(4);
        f.m_nOploesningY += nEkstra;
        CUdskrift u(f, {});
        ASSERT_EQ(u.Skrivehoejde(), 88 + nEkstra);
        int nSide = 1;
        for (const char* s : {"a", "b", "c", "d", "e"}) u.SkrivLinje(s, nSide, 2);
        EXPECT_EQ(nSide, 2);
        EXPECT_EQ(f.Side(), nEkstra ? "100: 100:e\n" : "100: 100:d\n122: 100:e\n") << nEkstra;
    }
}

TEST(Udskrift, RulesAtTheTopOfAPageAreNotDrawnAndTakeNoSpace)
{
    CFalskFlade f = LavSide(5);     // 110 units
    CUdskrift u(f, {});
    int nSide = 1;
    u.SkrivLinje("a", nSide, 1);
    u.TegnStreg(nSide, 1);          // at y 22 + 11, takes a line
    u.TegnTyndStreg(nSide, 1);      // at y 44 + 5, takes half a line
    u.TegnDelstreg(nSide, 1, 10, 50, true);   // at y 55 itself
    u.TegnDelstreg(nSide, 1, 10, 50, false);  // at y 66 + 5
    EXPECT_EQ(u.Y(), 77);
    u.SkrivLinje("b", nSide, 1);
    EXPECT_EQ(nSide, 1);
    u.TegnStreg(nSide, 2);          // 99 + 22 reaches 110: page 2, where it vanishes
    EXPECT_EQ(nSide, 2);
    EXPECT_EQ(u.Y(), 0);
    u.TegnTyndStreg(nSide, 2);
    u.TegnDelstreg(nSide, 2, 0, 10, true);
    EXPECT_EQ(u.Y(), 0);
    u.SkrivLinje("c", nSide, 1);
    EXPECT_EQ(f.Side(), "100: 100:a\n"
                        "133: —— 100..2000\n"
                        "149: —— 100..2000\n"
                        "155: —— 110..150\n"
                        "171: —— 110..150\n"
                        "177: 100:b\n");
}

TEST(Udskrift, ARowOfSeveralCallsMovesToTheNextPageWhole)
{
    CFalskFlade f = LavSide(4);
    CUdskrift u(f, {});
    int nSide = 1;
    for (int i = 0; i < 3; ++i) u.SkrivLinje("x", nSide, 2);
    EXPECT_EQ(u.Y(), 66);
    u.SkrivLinje("A", nSide, 2, 0, 500);    // 66 + 22 reaches 88: the row starts page 2
    EXPECT_EQ(nSide, 2);
    EXPECT_EQ(u.Y(), 0);
    u.SkrivLinje("\tB", nSide, 2, 0, 800);
    u.SkrivLinje("\tC", nSide, 2);
    EXPECT_EQ(u.Y(), 22);
    EXPECT_EQ(f.Side(), "100: 100:A 890:B 1990:C\n");
}

TEST(Udskrift, HeadingTakesItsHeightAlsoWhenNotDrawn)
{
    for (bool bTegn : {true, false}) {
        CFalskFlade f;
        CUdskrift u(f, {});
        u.SkrivOverskrift("Lån", bTegn);
        EXPECT_EQ(u.Y(), 36);
        EXPECT_EQ(f.Side(), bTegn ? "100: 100:Lån\n" : "");
        EXPECT_EQ(f.m_arrSkrifter, (std::vector<std::string>{"opret Arial 12", "overskrift", "normal"}));
    }
}

TEST(Udskrift, FieldsAtTabStopsAndTheRightAlignedField)
{
    CFalskFlade f;
    CUdskrift u(f, {});
    int nSide = 1;
    const int arrStop[] = {300, 400};
    u.SaetTabstop(1, arrStop);
    u.SkrivLinje("\t\tX", nSide, 1, 0, 600);         // fields 0 and 1 empty, X ends at 600; no move down
    u.SkrivLinje("a\tb\tc\td", nSide, 1, 0, -1);     // on the same line: c at the printable width, d not drawn
    u.SaetTabstop(2, arrStop);
    // field 0 cut 5 before the first stop, field 1 5 before the next, the
    // last stop's field at the printable width
    u.SkrivLinje(std::string(40, '0') + "\t" + std::string(12, '1') + "\t" + std::string(160, '2'), nSide, 1);
    // text without tabs is drawn whole
    u.SkrivLinje(std::string(200, '3'), nSide, 1);
    EXPECT_EQ(f.Side(), "100: 100:a 400:b 690:X 1990:c\n"
                        "122: 100:" + std::string(29, '0') + " 400:" + std::string(9, '1') + " 500:" +
                            std::string(150, '2') + "\n"
                        "144: 100:" + std::string(200, '3') + "\n");
}

TEST(Udskrift, AWrappedFieldTakesItsLinesAndTheOtherFieldsStandOnItsLast)
{
    CFalskFlade f = LavSide(5);
    CUdskrift u(f, {});
    int nSide = 1;
    const int arrStop[] = {260};
    u.SaetTabstop(1, arrStop);
    u.SkrivLinje("x", nSide, 1);
    // column 200..255: 5 characters
    EXPECT_EQ(u.ReserverLinje("en\r\nto tre\tZ", nSide, 200, true), 66);
    u.SkrivLinje("en\r\nto tre\tZ", nSide, 1, 200, -1, true);
    EXPECT_EQ(u.Y(), 88);
    EXPECT_EQ(f.Side(), "100: 100:x\n"
                        "122: 300:en\n"
                        "144: 300:to \n"
                        "166: 300:tre 360:Z\n");
    // A wrapped block taller than the room left starts the next page whole.
    u.SkrivLinje("a\nb\tc", nSide, 2, 200, -1, true);
    EXPECT_EQ(nSide, 2);
    EXPECT_EQ(u.Y(), 44);
}

TEST(Udskrift, TheCountingPassDrawsNothing)
{
    CFalskFlade f;
    CUdskrift u(f, {});
    int nSide = 1;
    u.SkrivOverskrift("Overskrift", false);
    for (int i = 0; i < 300; ++i) {
        u.SkrivLinje("linje\t1", nSide, -1, 0, 500);
        u.SkrivLinje("\t2", nSide, -1);
        u.TegnTyndStreg(nSide, -1);
    }
    EXPECT_GT(nSide, 1);
    EXPECT_TRUE(f.m_arrTekster.empty());
    EXPECT_TRUE(f.m_arrLinjer.empty());
}

} // namespace
} // namespace udskrift_test
