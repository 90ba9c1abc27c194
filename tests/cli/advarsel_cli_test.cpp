// kalvo-cli and the warnings of a calculated document: "advarsel" in calc's
// JSON, a line on stderr and in the text output, the exit code still 0; and
// the deferred-tax rate of the leasing statement (--skattesats).

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "clikoersel.h"
#include "core/talformat.h"

namespace advarsel_cli_test {
namespace {

using Json = nlohmann::json;

// The example loan document sits two levels above KALVO_TEST_DATA, and Laan reads it afresh on
// each call, so cases cannot affect each other.
const std::string g_strEksempel = std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json";

class AdvarselCli : public CCliKoersel {
protected:
    // The temporary ofstream is flushed and closed at the end of the statement, so the file is
    // complete before its path is returned and used.
    std::string Skriv(const std::string& strNavn, const Json& j) const
    {
        std::ofstream(Fil(strNavn)) << j.dump();
        return Fil(strNavn);
    }
    // Only the amount, the payment, 360 terms and 4 % are overridden; the example's dates and term
    // settings stay as given. A payment of 0 is solved for.
    static Json Laan(double dBeloeb, double dYdelse)
    {
        Json j = Json::parse(Laes(g_strEksempel));
        j["beloeb"] = dBeloeb;
        j["antalTerminer"] = 360;
        j["rentesats"] = 4;
        j["ydelse"] = dYdelse;
        return j;
    }
    // A lease of 400 000 over 36 terms, with 40 000 both as residual value and as the asset's
    // final value. Only the depreciation months vary: 0 draws the warning and 36 does not.
    static Json Lease(int nAfskrivning)
    {
        return {{"type", 1}, {"beloeb", 400000}, {"antalTerminer", 36}, {"rentesats", 5}, {"ydelse", 0},
                {"restvaerdi", 40000}, {"aktivTilSlut", 40000}, {"afskrivningMaaneder", nAfskrivning},
                {"termin", 1}, {"renteperiode", 4}, {"start", "2027-01-01"}, {"foersteTermin", "2027-01-01"},
                {"forud", false}};
    }
};

TEST_F(AdvarselCli, CalcWarnsWhenTheGivenPaymentDoesNotFitAndKeepsTheFigures)
{
    // 2 500 000 at 4 % over 360 months pays 11 935,49; half of it leaves debt,
    // twice of it repays the loan in about twelve years.
    struct Tilfaelde {
        double dYdelse;
        const char* szBegynder;
    };
    // Each payment is paired with the start its warning must have. 6 000 is about half the fitting
    // 11 935,49 and leaves debt, while 24 000 is about twice it and finishes early.
    const Tilfaelde arr[] = {
        {6000, "Lånet er ikke afviklet efter sidste termin: restgæld "},
        {24000, "Lånet er afviklet før sidste termin: gælden er betalt efter termin "},
    };
    for (const Tilfaelde& t : arr) {
        const std::string strFil = Skriv("laan.json", Laan(2500000, t.dYdelse));
        ASSERT_EQ(Koer("calc '" + strFil + "' --format json"), 0) << m_strFejl;
        const Json j = Json::parse(m_strUd);
        EXPECT_EQ(j["udfald"], "beregnet");
        ASSERT_TRUE(j["advarsel"].is_string()) << m_strUd.substr(0, 300);
        const std::string a = j["advarsel"];
        // rfind at position 0 checks only a prefix, so the figure after it may vary.
        EXPECT_EQ(a.rfind(t.szBegynder, 0), 0u) << a;
        EXPECT_NE(a.find(". Slet terminsydelsen og beregn igen for at finde ydelsen."), std::string::npos) << a;
        const Json& arrRaekker = j["dokument"]["terminer"];
        ASSERT_EQ(arrRaekker.size(), 360u);
        EXPECT_EQ(j["dokument"]["ydelse"], t.dYdelse) << "the payment given stays";
        // Only the underpaid case must name the remaining debt. It is formatted the way the
        // program prints amounts, taken from the last row's restgaeld.
        if (t.dYdelse < 10000) {
            EXPECT_NE(a.find(CTalFormat().FormatBeloeb(arrRaekker.back()["restgaeld"].get<double>())), std::string::npos)
                << a;
        }
        // The warning also reaches stderr with the program prefix, though the exit code is 0.
        EXPECT_NE(m_strFejl.find("kalvo-cli: Advarsel: " + a + "\n"), std::string::npos) << m_strFejl;

        // The same file in text output must carry the warning as a line of its own.
        ASSERT_EQ(Koer("calc '" + strFil + "'"), 0);
        EXPECT_NE(m_strUd.find("\nAdvarsel: " + a + "\n"), std::string::npos) << m_strUd.substr(0, 400);
    }

    // Solved, the schedule fits: no warning anywhere.
    ASSERT_EQ(Koer("calc '" + Skriv("loest.json", Laan(2500000, 0)) + "' --format json"), 0) << m_strFejl;
    // Once the payment is solved, there is no warning in the JSON and nothing on stderr.
    EXPECT_TRUE(Json::parse(m_strUd)["advarsel"].is_null());
    EXPECT_EQ(m_strFejl, "");
}

TEST_F(AdvarselCli, ALeaseWithoutDepreciationIsWarnedAbout)
{
    ASSERT_EQ(Koer("calc '" + Skriv("l0.json", Lease(0)) + "' --format json"), 0) << m_strFejl;
    const Json j = Json::parse(m_strUd);
    EXPECT_EQ(j["advarsel"], "Afskrivning i måneder er 0: leasingaktivet på 400.000,00 afskrives ikke, og hele "
                             "aktivet indgår i grundlaget for udskudt skat. Angiv afskrivningsperioden i måneder.");
    ASSERT_EQ(Koer("calc '" + Skriv("l36.json", Lease(36)) + "' --format json"), 0) << m_strFejl;
    EXPECT_TRUE(Json::parse(m_strUd)["advarsel"].is_null()) << m_strUd.substr(0, 300);
}

TEST_F(AdvarselCli, TheDeferredTaxRateIsAnOptionOfYearsAndReport)
{
    const std::string strFil = Fil("lease.json");
    // calc saves the lease with -o, so each years run below reads the same calculated document and
    // only the rate option differs.
    ASSERT_EQ(Koer("calc '" + Skriv("ind.json", Lease(36)) + "' -o '" + strFil + "'"), 0) << m_strFejl;

    // The basis of each year's deferred tax is the same at any rate; the tax
    // is that basis times the rate.
    ASSERT_EQ(Koer("years '" + strFil + "'"), 0) << m_strFejl;
    // Without --skattesats, the heading shows a rate of 22 %.
    EXPECT_NE(m_strUd.find("Udskudt skat 22%"), std::string::npos) << m_strUd;
    ASSERT_EQ(Koer("years '" + strFil + "' --skattesats 30"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find("Udskudt skat 30%"), std::string::npos) << m_strUd;
    // A decimal comma is accepted, as in the Danish number format the output uses.
    ASSERT_EQ(Koer("years '" + strFil + "' --skattesats 22,5"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find("Udskudt skat 22,5%"), std::string::npos) << m_strUd;
    ASSERT_EQ(Koer("years '" + strFil + "' --skattesats 25 --format json"), 0) << m_strFejl;
    EXPECT_EQ(Json::parse(m_strUd)["skattesats"], 25);

    // Each refused value gives exit 2 and a stderr message naming skattesats. The values are a
    // non-number, one below 0, one above 100, and one with a percent sign.
    for (const char* szForkert : {"abc", "-1", "101", "22%"}) {
        EXPECT_EQ(Koer("years '" + strFil + "' --skattesats '" + szForkert + "'"), 2) << szForkert;
        EXPECT_NE(m_strFejl.find("skattesats"), std::string::npos) << m_strFejl;
        // For report, only the exit code is checked.
        EXPECT_EQ(Koer("report '" + strFil + "' -o '" + Fil("x.pdf") + "' --skattesats '" + szForkert + "'"), 2)
            << szForkert;
    }
}

} // namespace
} // namespace advarsel_cli_test
