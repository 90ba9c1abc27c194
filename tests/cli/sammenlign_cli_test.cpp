// kalvo-cli compare, refinance and chart: the figures of compare and
// refinance are the figures calc, payout and years give for the same
// files; chart writes its three formats.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "clikoersel.h"
#include "core/talformat.h"

namespace sammenlign_cli_test {
namespace {

using Json = nlohmann::json;

class SammenlignCli : public CCliKoersel {
protected:
    // A loan document of the kind, calculated by calc into NAME.kv.
    std::string Laan(const std::string& strNavn, int nType, double dRente, int nTerminer, double dKurstab,
                     bool bForud = false, const std::string& strStart = "2025-01-01", double dKurs = 0)
    {
        // Every document shares the amount of 300000, the fees and the contribution rate, so only
        // the kind, rate, term count, loss on price, timing and price tell two documents apart.
        Json j = {{"type", nType},          {"beskrivelse", strNavn}, {"beloeb", 300000},
                  {"rentesats", dRente},    {"renteperiode", 4},      {"termin", 1},
                  {"antalTerminer", nTerminer}, {"start", strStart},  {"foersteTermin", strStart},
                  {"forud", bForud},        {"gebyr", 20},            {"startgebyr", 750},
                  {"bidragPromille", 0.55}, {"kurstab", dKurstab}};
        // The field calc solves is set to 0: terminsafdrag for type 3, ydelse for the others.
        if (nType == 3) j["terminsafdrag"] = 0;
        else j["ydelse"] = 0;
        // A price of 0 leaves kurs out of the document; only a document with kurs is weighed after
        // tax further down.
        if (dKurs) j["kurs"] = dKurs;
        std::ofstream(Fil(strNavn + ".json")) << j.dump();
        // Twice: calc reads a file's fields as the form shows them, so a
        // payment solved as 1979.8700000000001 is 1979.87 the second time.
        // The second file is the one calc gives back unchanged, so calc's
        // figures for it are the figures of its stored schedule.
        EXPECT_EQ(Koer("calc '" + Fil(strNavn + ".json") + "' -o '" + Fil(strNavn + ".1.kv") + "'"), 0) << m_strFejl;
        EXPECT_EQ(Koer("calc '" + Fil(strNavn + ".1.kv") + "' -o '" + Fil(strNavn + ".kv") + "'"), 0) << m_strFejl;
        return Fil(strNavn + ".kv");
    }

    Json KoerJson(const std::string& strArgumenter, int nForventet = 0)
    {
        EXPECT_EQ(Koer(strArgumenter), nForventet) << strArgumenter << "\n" << m_strFejl;
        // Parsing without exceptions gives a discarded value on bad output, so the test fails on
        // its expectations instead of aborting.
        return Json::parse(m_strUd, nullptr, false);
    }
};

TEST_F(SammenlignCli, CompareGivesWhatCalcPayoutAndYearsGive)
{
    // An annuity, a type 3 loan and an annuity paid in advance without a loss on price.
    const std::string a = Laan("Tilbud A", 2, 5, 240, 3000);
    const std::string b = Laan("Tilbud B", 3, 4.5, 300, 4500);
    const std::string c = Laan("Tilbud C", 2, 6, 120, 0, true);
    // The date fixes the payout amount each document is compared on.
    const Json s = KoerJson("compare '" + a + "' '" + b + "' '" + c + "' --dato 2031-05-20 --format json");
    ASSERT_EQ(s["dokumenter"].size(), 3u);
    EXPECT_EQ(s["dato"], "2031-05-20");
    int i = 0;
    // i follows the file order, so compare must keep its documents in the order given.
    for (const std::string& f : {a, b, c}) {
        const Json& d = s["dokumenter"][i];
        const Json calc = KoerJson("calc '" + f + "' --format json");
        const Json& dok = calc["dokument"];
        // The sums of the amounts as the schedule shows them.
        auto vist = [](const Json& x) { return LaesBeloeb(FormatBeloeb(x.get<double>())); };
        double dRenter = 0, dBidragGebyr = 0, dSamlet = 0;
        for (const Json& t : dok["terminer"]) {
            dRenter += vist(t["rente"]);
            dBidragGebyr += vist(t["bidrag"]) + vist(t["gebyr"]);
            // Here the row total is rounded once as shown, not part by part, so it can differ from
            // adding the rounded parts.
            dSamlet += LaesBeloeb(FormatBeloeb(t["gebyr"].get<double>() + t["bidrag"].get<double>()
                                               + t["ydelse"].get<double>()));
        }
        // A tolerance of 1e-6 allows for the doubles being added in another order.
        EXPECT_NEAR(d["renter"].get<double>(), dRenter, 1e-6) << f;
        EXPECT_NEAR(d["bidragOgGebyr"].get<double>(), dBidragGebyr, 1e-6) << f;
        EXPECT_EQ(d["tilbagebetalt"].get<double>(), calc["samletTilbagebetaling"].get<double>()) << f;
        EXPECT_NEAR(d["tilbagebetalt"].get<double>(), dSamlet, 1e-6) << f;
        EXPECT_EQ(d["aop"], calc["aop"]) << f;
        EXPECT_EQ(d["beloeb"], dok["beloeb"]) << f;
        // For Tilbud A that is 300000 - 3000 = 297000.
        EXPECT_EQ(d["provenu"].get<double>(), dok["beloeb"].get<double>() - dok["kurstab"].get<double>()) << f;
        EXPECT_EQ(d["antalTerminer"], dok["antalTerminer"]) << f;
        EXPECT_EQ(d["slut"], dok["terminer"].back()["til"]) << f;
        const Json payout = KoerJson("payout '" + f + "' --date 2031-05-20 --format json");
        // The payout command at the same date must give the same amount, which ties compare to
        // payout.
        EXPECT_EQ(d["indfrielse"], payout["beloeb"]) << f;
        const Json years = KoerJson("years '" + f + "' --format json");
        EXPECT_EQ(d["effektivRentesats"], years["effektivRentesats"]) << f;
        // Differences exist only from the second document on, each against the first: B's interest
        // minus A's.
        if (i > 0) {
            const Json& a0 = s["dokumenter"][0];
            EXPECT_EQ(d["forskel"]["renter"].get<double>(), d["renter"].get<double>() - a0["renter"].get<double>());
            EXPECT_EQ(d["forskel"]["antalTerminer"].get<double>(),
                      d["antalTerminer"].get<double>() - a0["antalTerminer"].get<double>());
        }
        ++i;
    }
}

TEST_F(SammenlignCli, CompareTextAndCsvNameTheFilesAndRefuseWrongUse)
{
    const std::string a = Laan("A", 2, 5, 240, 0);
    const std::string b = Laan("B", 2, 4, 240, 0);
    ASSERT_EQ(Koer("compare '" + a + "' '" + b + "' --dato 2026-01-01 --format csv"), 0) << m_strFejl;
    // The first cell is empty; A and B are both the beskrivelse and the file stem here.
    EXPECT_EQ(m_strUd.substr(0, m_strUd.find('\n')), ";A;B;Forskel B");
    EXPECT_NE(m_strUd.find("\nRenter i alt;"), std::string::npos);
    ASSERT_EQ(Koer("compare '" + a + "' '" + b + "' --dato 2026-01-01"), 0);
    // The date prints as day/month-year in two digits: 2026-01-01 becomes 01/01-26.
    EXPECT_NE(m_strUd.find("Restgæld 01/01-26"), std::string::npos) << m_strUd;
    struct {
        std::string strOrd;
        int nKode;
    } const arr[] = {
        {"compare '" + a + "'", 2},                                              // one file
        {"compare '" + a + "' '" + a + "' '" + a + "' '" + a + "' '" + a + "'", 2},  // five
        {"compare '" + a + "' '" + b + "' --dato 2026-02-30", 2},
        {"compare '" + a + "' '" + b + "' --format xml", 2},
        {"compare '" + a + "' '" + Fil("findes-ikke.kv") + "'", 4},
    };
    for (const auto& c : arr) {
        EXPECT_EQ(Koer(c.strOrd), c.nKode) << c.strOrd;
        EXPECT_FALSE(m_strFejl.empty()) << c.strOrd;
    }
}

TEST_F(SammenlignCli, RefinanceSettlesAtThePayoutAmountOrAtAPrice)
{
    // The new loan starts on the switch date at a lower rate, with a loss on price of 6000.
    const std::string gammel = Laan("Gammelt", 2, 6, 360, 0);
    const std::string ny = Laan("Nyt", 2, 4, 300, 6000, false, "2030-01-01");
    const Json payout = KoerJson("payout '" + gammel + "' --date 2030-01-01 --format json");
    const Json o = KoerJson("refinance '" + gammel + "' '" + ny + "' --dato 2030-01-01 --omkostninger 2500 --format json");
    EXPECT_EQ(o["indfrielse"], payout["beloeb"]);
    // 300000 less the loss on price 6000 gives 294000.
    EXPECT_EQ(o["nytProvenu"].get<double>(), 300000 - 6000);
    // The premium over the debt, the loss on price and the given costs of 2500 make up the total.
    EXPECT_NEAR(o["omkostningerIAlt"].get<double>(),
                o["indfrielse"].get<double>() - o["restgaeld"].get<double>() + 6000 + 2500, 1e-6);
    // A lower rate: the payment falls, and the costs are earned back on a day.
    EXPECT_LT(o["ydelseEfter"].get<double>(), o["ydelseFoer"].get<double>());
    EXPECT_TRUE(o["tjentHjem"].is_string()) << o.dump();
    // At price 85 the debt is bought back for less.
    const Json k = KoerJson("refinance '" + gammel + "' '" + ny + "' --dato 2030-01-01 --kurs 85 --format json");
    // Price 85 takes 15 % off the debt: a debt of 200000 is bought back for 30000 less.
    EXPECT_NEAR(k["indfrielse"].get<double>(),
                o["indfrielse"].get<double>() - 0.15 * o["restgaeld"].get<double>(), 1e-6);
    ASSERT_EQ(Koer("refinance '" + gammel + "' '" + ny + "' --dato 2030-01-01 --kurs 85"), 0);
    EXPECT_NE(m_strUd.find("Indfrielse ved opkøb til kurs 85"), std::string::npos) << m_strUd;
}

TEST_F(SammenlignCli, RefinanceSaysPlainlyWhatCannotBeWeighed)
{
    // Twelve terms from 2025-01-01 end long before 2030-01-01, the date asked for next.
    const std::string gammel = Laan("Gammelt", 2, 6, 12, 0);
    const std::string ny = Laan("Nyt", 2, 6, 12, 0);
    // Outside the old loan: a calculation outcome (3), with the reason.
    EXPECT_EQ(Koer("refinance '" + gammel + "' '" + ny + "' --dato 2030-01-01"), 3);
    EXPECT_NE(m_strFejl.find("udenfor"), std::string::npos) << m_strFejl;
    // The same loan on the same day saves nothing and earns nothing back.
    const Json o = KoerJson("refinance '" + gammel + "' '" + ny + "' --dato 2025-01-01 --omkostninger 100 --format json");
    // With nothing saved there is no day for the costs to be earned back, and the text says
    // aldrig.
    EXPECT_TRUE(o["tjentHjem"].is_null()) << o.dump();
    ASSERT_EQ(Koer("refinance '" + gammel + "' '" + ny + "' --dato 2025-01-01 --omkostninger 100"), 0);
    EXPECT_NE(m_strUd.find("aldrig"), std::string::npos) << m_strUd;
    // Exit 2 for a missing date, a price of 0 and negative costs.
    EXPECT_EQ(Koer("refinance '" + gammel + "' '" + ny + "'"), 2);                       // no --dato
    EXPECT_EQ(Koer("refinance '" + gammel + "' '" + ny + "' --dato 2025-01-01 --kurs 0"), 2);
    EXPECT_EQ(Koer("refinance '" + gammel + "' '" + ny + "' --dato 2025-01-01 --omkostninger -5"), 2);
}

TEST_F(SammenlignCli, ChartWritesPdfSvgAndPng)
{
    const std::string a = Laan("Graf", 2, 5, 240, 0);
    struct {
        const char* strNavn;
        std::string strBegyndelse;
    } const arr[] = {{"g.pdf", "%PDF"}, {"g.png", "\x89PNG"}, {"g.svg", "<?xml"}};
    for (const auto& c : arr) {
        ASSERT_EQ(Koer("chart '" + a + "' -o '" + Fil(c.strNavn) + "'"), 0) << c.strNavn << ": " << m_strFejl;
        EXPECT_EQ(Laes(Fil(c.strNavn)).substr(0, c.strBegyndelse.size()), c.strBegyndelse) << c.strNavn;
    }
    // The SVG keeps its figures as text: the axes' Danish amounts and dates.
    const std::string strSvg = Laes(Fil("g.svg"));
    // The labels are looked for as whole text elements, so each must be drawn as its own text.
    for (const char* s : {"300.000", "Restgæld", "Rente og afdrag", ">01/01-30<", ">2025<"})
        EXPECT_NE(strSvg.find(s), std::string::npos) << s;
    // An extension of no known format and a missing -o are wrong usage; an unreadable input file
    // is exit 4.
    EXPECT_EQ(Koer("chart '" + a + "' -o '" + Fil("g.txt") + "'"), 2);
    EXPECT_EQ(Koer("chart '" + a + "'"), 2);
    EXPECT_EQ(Koer("chart '" + Fil("findes-ikke.kv") + "' -o '" + Fil("h.svg") + "'"), 4);
}

// A loan with a price is also weighed after tax: compare totals it after
// tax as calc does, refinance earns the costs back after tax too; other
// documents print what they did.
TEST_F(SammenlignCli, ALoanWithAPriceIsWeighedAfterTax)
{
    const std::string bank = Laan("Bank", 2, 6, 240, 0);
    const std::string bank2 = Laan("Bank2", 2, 5, 240, 0, false, "2027-01-01");
    // Only this document carries a price (99), which makes it weighed after tax.
    const std::string rk = Laan("Realkredit", 2, 4, 240, 0, false, "2027-01-01", 99);
    const Json s = KoerJson("compare '" + bank + "' '" + rk + "' --dato 2028-01-01 --format json");
    // A document without a price has no after-tax field at all.
    EXPECT_FALSE(s["dokumenter"][0].contains("betaltEfterSkat"));
    const Json calc = KoerJson("calc '" + rk + "' --format json");
    EXPECT_EQ(s["dokumenter"][1]["betaltEfterSkat"], calc["efterSkat"]["betaltEfterSkat"]);
    // The first document has no after-tax figure, so there is no difference to give.
    EXPECT_TRUE(s["dokumenter"][1]["forskel"]["betaltEfterSkat"].is_null());
    // A table of one bracket at 0 %: nothing is worth anything in tax.
    const Json nul = KoerJson("compare '" + bank + "' '" + rk + "' --skattevaerdi 0 --format json");
    // With tax worth 0 % the after-tax total equals the plain total.
    EXPECT_DOUBLE_EQ(nul["dokumenter"][1]["betaltEfterSkat"].get<double>(),
                     nul["dokumenter"][1]["tilbagebetalt"].get<double>());
    ASSERT_EQ(Koer("compare '" + bank + "' '" + rk + "'"), 0);
    EXPECT_NE(m_strUd.find("Tilbagebetalt efter skat"), std::string::npos);
    ASSERT_EQ(Koer("compare '" + bank + "' '" + bank2 + "'"), 0);
    // Two documents without a price print no after-tax line.
    EXPECT_EQ(m_strUd.find("efter skat"), std::string::npos);

    const Json r = KoerJson("refinance '" + bank + "' '" + rk + "' --dato 2027-01-01 --omkostninger 5000 --format json");
    ASSERT_TRUE(r.contains("efterSkat"));
    // The tax value makes the payment after tax lower than before.
    EXPECT_LT(r["efterSkat"]["ydelseEfter"].get<double>(), r["ydelseEfter"].get<double>());
    EXPECT_TRUE(r["efterSkat"]["tjentHjem"].is_string());
    // Without a price, refinance weighs after tax only when --skattevaerdi is given.
    EXPECT_FALSE(KoerJson("refinance '" + bank + "' '" + bank2 + "' --dato 2027-01-01 --format json")
                     .contains("efterSkat"));
    EXPECT_TRUE(KoerJson("refinance '" + bank + "' '" + bank2 + "' --dato 2027-01-01 --skattevaerdi 30 --format json")
                    .contains("efterSkat"));
    ASSERT_EQ(Koer("refinance '" + bank + "' '" + rk + "' --dato 2027-01-01"), 0);
    EXPECT_NE(m_strUd.find("Tjent hjem efter skat"), std::string::npos);
    // A malformed tax table and a value of 120 are both wrong usage.
    EXPECT_EQ(Koer("refinance '" + bank + "' '" + rk + "' --dato 2027-01-01 --skattevaerdi 33:x"), 2);
    EXPECT_EQ(Koer("compare '" + bank + "' '" + rk + "' --skattevaerdi 120"), 2);
}

} // namespace
} // namespace sammenlign_cli_test
