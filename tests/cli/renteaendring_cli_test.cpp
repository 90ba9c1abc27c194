// kalvo-cli calc and a solved payment: the loan is repaid through its rate
// changes (--renteaendring ydelse|loebetid, kept with the document) and
// through an irregular first term; a loan left in debt has no totals.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "clikoersel.h"

namespace renteaendring_cli_test {
namespace {

using Json = nlohmann::json;

const std::string g_strEksempel = std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json";

class RenteaendringCli : public CCliKoersel {
protected:
    std::string Skriv(const std::string& strNavn, const Json& j) const
    {
        std::ofstream(Fil(strNavn)) << j.dump();
        return Fil(strNavn);
    }
    // The example with 8 % from 1 July 2007 and the payment to be solved.
    static Json MedRenteaendring()
    {
        Json j = Json::parse(Laes(g_strEksempel));
        j["ydelse"] = 0;
        j["renter"] = Json::array({{{"rentesats", 8}, {"gyldigFra", "2007-07-01"}}});
        return j;
    }
};

TEST_F(RenteaendringCli, TheSolvedPaymentRepaysTheLoanThroughTheChange)
{
    // With no option the document is stored with ydelse, as with --renteaendring ydelse; loebetid
    // gives one term more, 13 rows against 12, while the solved payment is 8606.64 in all three
    // cases.
    const struct {
        const char* szArgument;
        const char* szValg;
        size_t nRaekker;
    } tilfaelde[] = {{"", "ydelse", 12}, {" --renteaendring ydelse", "ydelse", 12},
                     {" --renteaendring loebetid", "loebetid", 13}};
    for (const auto& c : tilfaelde) {
        // Written again on each pass, so every case starts from the unsolved document and not from
        // one an earlier case changed.
        const std::string strFil = Skriv("laan.json", MedRenteaendring());
        const std::string strUd = Fil("ud.json");
        // -o saves the solved document while --format json prints the result, which is what
        // m_strUd holds here.
        ASSERT_EQ(Koer("calc '" + strFil + "' --format json -o '" + strUd + "'" + c.szArgument), 0) << m_strFejl;
        const Json j = Json::parse(m_strUd);
        EXPECT_EQ(j["loest"], "ydelse");
        EXPECT_TRUE(j["advarsel"].is_null()) << j["advarsel"];
        // Compared exactly, so the solved payment must come out at this value to the øre.
        EXPECT_EQ(j["dokument"]["ydelse"], 8606.64);
        EXPECT_EQ(j["dokument"]["renteaendring"], c.szValg);
        // The stored term count follows the rows the schedule really has, so loebetid also changes
        // antalTerminer.
        EXPECT_EQ(j["dokument"]["antalTerminer"], c.nRaekker);
        const Json& arr = j["dokument"]["terminer"];
        ASSERT_EQ(arr.size(), c.nRaekker);
        EXPECT_EQ(arr.back()["restgaeld"], 0);
        EXPECT_TRUE(j["kreditomkostninger"].is_number());

        // The saved document calculated again gives the same schedule.
        ASSERT_EQ(Koer("calc '" + strUd + "' --format json"), 0) << m_strFejl;
        const Json igen = Json::parse(m_strUd);
        // The saved document already holds its payment, so nothing is solved the second time and
        // loest is null.
        EXPECT_TRUE(igen["loest"].is_null());
        EXPECT_TRUE(igen["advarsel"].is_null()) << igen["advarsel"];
        // Whole rows are compared, so every amount and date must come back unchanged.
        EXPECT_EQ(igen["dokument"]["terminer"], arr);
    }
}

TEST_F(RenteaendringCli, AWrongChoiceOrKindIsWrongUsage)
{
    const std::string strFil = Skriv("laan.json", MedRenteaendring());
    // Exit 2 marks wrong usage; an unknown choice is refused before anything is calculated.
    EXPECT_EQ(Koer("calc '" + strFil + "' --renteaendring rente"), 2);
    EXPECT_NE(m_strFejl.find("--renteaendring skal være ydelse eller loebetid"), std::string::npos) << m_strFejl;
    // A type 3 document that is otherwise complete, so the option alone is what the command
    // refuses.
    const std::string strSerie = Skriv(
        "serie.json", Json::parse(R"({"type":3,"beloeb":100000,"rentesats":4,"renteperiode":4,"termin":2,
            "antalTerminer":3,"start":"2025-01-01","foersteTermin":"2025-01-01","forud":false})"));
    EXPECT_EQ(Koer("calc '" + strSerie + "' --renteaendring ydelse"), 2);
    EXPECT_NE(m_strFejl.find("--renteaendring gælder kun annuitetslån"), std::string::npos) << m_strFejl;
}

TEST_F(RenteaendringCli, AnIrregularFirstTermEndsAtNothingOnTheLastTerm)
{
    // The start lies two months before the first term, which gives the loan its irregular first
    // span.
    const std::string strFil = Skriv(
        "skaev.json",
        Json::parse(R"({"type":2,"beloeb":1000000,"rentesats":5,"ydelse":0,"renteperiode":4,"termin":1,
            "antalTerminer":240,"forud":false,"start":"2025-11-01","foersteTermin":"2026-01-01"})"));
    ASSERT_EQ(Koer("calc '" + strFil + "' --format json"), 0) << m_strFejl;
    const Json j = Json::parse(m_strUd);
    EXPECT_TRUE(j["advarsel"].is_null()) << j["advarsel"];
    const Json& arr = j["dokument"]["terminer"];
    // 241 rows for 240 terms: the span from start to first term is a row of its own.
    ASSERT_EQ(arr.size(), 241u);
    EXPECT_EQ(arr.back()["restgaeld"], 0);
    // A positive last payment with debt still left the row before shows the debt is met exactly at
    // the last term and not earlier.
    EXPECT_GT(arr.back()["ydelse"].get<double>(), 0);
    EXPECT_GT(arr[arr.size() - 2]["restgaeld"].get<double>(), 0);
}

TEST_F(RenteaendringCli, ALoanLeftInDebtHasNoTotals)
{
    Json laan = Json::parse(Laes(g_strEksempel));
    // A fixed payment of 8000 is not solved, and for the example it leaves debt after the last
    // term.
    laan["ydelse"] = 8000;
    const std::string strFil = Skriv("laan.json", laan);
    ASSERT_EQ(Koer("calc '" + strFil + "' --format json"), 0) << m_strFejl;
    const Json j = Json::parse(m_strUd);
    // Without a repaid loan the totals are null in JSON rather than a figure.
    EXPECT_TRUE(j["kreditomkostninger"].is_null()) << j["kreditomkostninger"];
    EXPECT_TRUE(j["samletTilbagebetaling"].is_null()) << j["samletTilbagebetaling"];
    EXPECT_TRUE(j["aop"].is_null());
    ASSERT_EQ(Koer("calc '" + strFil + "'"), 0) << m_strFejl;
    // Text output states it in words on the same lines where the figures would stand.
    EXPECT_NE(m_strUd.find("\nSamlede kreditomkostninger: kan ikke bestemmes\n"), std::string::npos) << m_strUd;
    EXPECT_NE(m_strUd.find("\nSamlet tilbagebetalingsbeløb: kan ikke bestemmes\n"), std::string::npos) << m_strUd;
}

} // namespace
} // namespace renteaendring_cli_test
