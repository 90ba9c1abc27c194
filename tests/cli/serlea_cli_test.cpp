// kalvo-cli calc on serial and leasing documents: the engine's edge cases
// through the command line, the first-payment answer, exit codes and files.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "clikoersel.h"

namespace serlea_cli_test {
namespace {

using Json = nlohmann::json;

class SerleaCli : public CCliKoersel {
protected:
    std::string Skriv(const std::string& strNavn, const Json& j) const
    {
        std::ofstream(Fil(strNavn)) << j.dump();
        return Fil(strNavn);
    }

    // calc --format json on a document; the parsed answer.
    Json Beregn(const Json& dokument, const std::string& strEkstra = "", int nForventetKode = 0)
    {
        std::string strInd = Skriv("ind.json", dokument);
        int nKode = Koer("calc '" + strInd + "' --format json " + strEkstra);
        EXPECT_EQ(nKode, nForventetKode) << m_strFejl;
        EXPECT_FALSE(std::regex_search(m_strUd, std::regex(R"([:\[,]\s*-?(nan|inf|NaN|Infinity)\b)")))
            << m_strUd;
        Json j = Json::parse(m_strUd, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << m_strUd;
        return j;
    }
};

Json Serie(double A, int n, double T)
{
    return {{"type", 3}, {"beloeb", A}, {"antalTerminer", n}, {"terminsafdrag", T}, {"rentesats", 0},
            {"termin", 1}, {"renteperiode", 4}, {"start", "2024-01-01"}, {"foersteTermin", "2024-01-01"},
            {"forud", false}};
}

Json Leasing(double A, int n, double R, double P, double S)
{
    return {{"type", 1}, {"beloeb", A}, {"antalTerminer", n}, {"rentesats", R}, {"ydelse", P},
            {"restvaerdi", S}, {"termin", 1}, {"renteperiode", 4}, {"start", "2024-01-01"},
            {"foersteTermin", "2024-01-01"}, {"forud", false}};
}

TEST_F(SerleaCli, SerialEdgeCases)
{
    Json j = Beregn(Serie(100000, 0, 3000));
    EXPECT_EQ(j["udfald"], "beregnet");
    EXPECT_EQ(j["loest"], "antalTerminer");
    const Json& d = j["dokument"];
    EXPECT_EQ(d["antalTerminer"], 34);
    ASSERT_EQ(d["terminer"].size(), 34u);
    EXPECT_NEAR(d["terminer"][33]["afdrag"].get<double>(), 1000, 1e-9);
    EXPECT_EQ(d["terminer"][33]["restgaeld"].get<double>(), 0);

    j = Beregn(Serie(1000, 3, 333.20));
    EXPECT_EQ(j["loest"], nullptr);
    EXPECT_NEAR(j["dokument"]["terminer"][2]["afdrag"].get<double>(), 333.60, 1e-9);
    EXPECT_EQ(j["dokument"]["terminer"][2]["restgaeld"].get<double>(), 0);

    Json skaev = Serie(12000, 12, 0);
    skaev["foersteTermin"] = "2024-01-16";
    j = Beregn(skaev);
    EXPECT_EQ(j["loest"], "terminsafdrag");
    EXPECT_EQ(j["dokument"]["terminsafdrag"], 1000);
    ASSERT_EQ(j["dokument"]["terminer"].size(), 13u);
    EXPECT_TRUE(j["dokument"]["terminer"][0]["skaev"].get<bool>());
    EXPECT_NEAR(j["dokument"]["terminer"][0]["afdrag"].get<double>(), 1000.0 * 15 / 31, 1e-9);
}

TEST_F(SerleaCli, SerialFailuresExitWithThreeAndTheMessage)
{
    Json j = Beregn(Serie(100000, 0, 0), "", 3);
    EXPECT_EQ(j["udfald"], "mangler-oplysninger");
    EXPECT_EQ(j["besked"],
              "Mindst to af værdierne 'Beløb', 'Varighed i terminer' og 'Terminsafdrag' skal være angivet.");
    EXPECT_NE(m_strFejl.find("Der mangler oplysninger"), std::string::npos);

    // A typed term count of two thousand million builds nothing.
    j = Beregn(Serie(100000, 2000000000, 0), "", 3);
    EXPECT_EQ(j["udfald"], "loebetid-ubestemt");
    EXPECT_TRUE(j["dokument"]["terminer"].empty());
    // The field shows øre: a principal of 1e-300 per term is 0,00, one value missing too many.
    j = Beregn(Serie(1e12, 0, 1e-300), "", 3);
    EXPECT_EQ(j["udfald"], "mangler-oplysninger");
    // An amount of 1e300 means nothing and is refused by its key.
    j = Beregn(Serie(1e300, 0, 1e-300), "", 3);
    EXPECT_EQ(j["udfald"], "ugyldigt-dokument");
    EXPECT_EQ(j["noegle"], "beloeb");
    j = Beregn(Serie(1e12, 0, 0.01), "", 3);
    EXPECT_EQ(j["udfald"], "loebetid-ubestemt");
}

TEST_F(SerleaCli, LeasingRateSearchAndTheFirstPayment)
{
    // Not confirmed: the first payment is the regular payment.
    Json j = Beregn(Leasing(100000, 12, 0, 8606.64, 0));
    EXPECT_EQ(j["udfald"], "beregnet");
    EXPECT_EQ(j["loest"], "rentesats");
    const double dLige = j["dokument"]["rentesats"].get<double>();
    EXPECT_GT(dLige, 5.99);
    EXPECT_LT(dLige, 6.0001);
    EXPECT_NEAR(j["dokument"]["terminer"][0]["ydelse"].get<double>(), 8606.64, 1e-9);

    j = Beregn(Leasing(100000, 12, 0, 8606.64, 0), "--first-payment 15000");
    EXPECT_NEAR(j["dokument"]["terminer"][0]["ydelse"].get<double>(), 15000, 1e-9);
    EXPECT_NEAR(j["dokument"]["terminer"][1]["ydelse"].get<double>(), 8606.64, 1e-9);
    EXPECT_GT(j["dokument"]["rentesats"].get<double>(), dLige + 1);

    // A short first term with the payment left as it is: 15/31 of it.
    Json skaev = Leasing(100000, 12, 0, 9000, 0);
    skaev["foersteTermin"] = "2024-01-16";
    j = Beregn(skaev);
    ASSERT_EQ(j["dokument"]["terminer"].size(), 13u);
    EXPECT_NEAR(j["dokument"]["terminer"][0]["ydelse"].get<double>(), 9000.0 * 15 / 31, 1e-6);
}

TEST_F(SerleaCli, LeasingCannotBeRepaidKeepsTheStoredSchedule)
{
    // A calculated lease whose fourth row the user raised, saved as .kv.
    Json j = Beregn(Leasing(100000, 12, 6, 0, 0), "-o '" + Fil("laan.kv") + "'");
    ASSERT_EQ(j["udfald"], "beregnet");
    const Json foerste = j["dokument"];
    Json gemt = foerste;
    gemt["terminer"][3]["ydelse"] = 12000;
    gemt["rentesats"] = 0;
    gemt["ydelse"] = 8000;

    // 11 × 8.000 + 12.000 = 100.000: equality cannot be repaid.
    j = Beregn(gemt, "--first-payment 12000 -o '" + Fil("ikke.json") + "'", 3);
    EXPECT_EQ(j["udfald"], "kan-ikke-afdrages");
    EXPECT_EQ(j["besked"], "Leasingbeløbet kan ikke afdrages med den valgte ydelse og løbetid.\n"
                           "Ydelse * løbetid skal være større end leasingbeløbet.");
    EXPECT_EQ(j["dokument"]["terminer"], gemt["terminer"]);
    EXPECT_EQ(j["dokument"]["rentesats"], 0);
    EXPECT_NE(m_strFejl.find("Fejl"), std::string::npos);
    EXPECT_FALSE(std::ifstream(Fil("ikke.json")).good());

    // The saved .kv reads back with its schedule.
    ASSERT_EQ(Koer("show '" + Fil("laan.kv") + "' --format json"), 0) << m_strFejl;
    Json vist = Json::parse(m_strUd);
    EXPECT_EQ(vist["ydelse"], foerste["ydelse"]);
    EXPECT_EQ(vist["terminer"], foerste["terminer"]);
}

TEST_F(SerleaCli, LeasingResidualValueAndCommittedFields)
{
    Json skaev = Leasing(100000, 36, 6, 0, 20000);
    skaev["foersteTermin"] = "2024-01-16";
    Json j = Beregn(skaev);
    EXPECT_EQ(j["loest"], "ydelse");
    ASSERT_EQ(j["dokument"]["terminer"].size(), 37u);
    EXPECT_NEAR(j["dokument"]["terminer"][36]["restgaeld"].get<double>(), 20000, 1e-6);

    // Prepaid with a stored down payment: the whole leasing amount is
    // financed; negative depreciation months are 0.
    Json forud = Leasing(90000, 12, 6, 0, 0);
    forud["forud"] = true;
    forud["udbetaling"] = 10000;
    forud["afskrivningMaaneder"] = -5;
    j = Beregn(forud);
    EXPECT_EQ(j["dokument"]["udbetaling"], 0);
    EXPECT_EQ(j["dokument"]["beloeb"], 100000);
    EXPECT_EQ(j["dokument"]["afskrivningMaaneder"], 0);

    // In arrears the down payment stays and only the rest is financed.
    Json bagud = Leasing(90000, 12, 6, 0, 0);
    bagud["udbetaling"] = 10000;
    j = Beregn(bagud);
    EXPECT_EQ(j["dokument"]["udbetaling"], 10000);
    EXPECT_EQ(j["dokument"]["beloeb"], 90000);
}

TEST_F(SerleaCli, LeasingBoundsReportAndExit)
{
    // A negative amount is refused before the rate search (it used to search in vain).
    const std::string strNegativ = Skriv("negativ.json", Leasing(-100000, 12, 0, 1000, 0));
    EXPECT_EQ(Koer("calc '" + strNegativ + "' --format json"), 3);
    EXPECT_NE(m_strFejl.find("Feltet \"Beløb\" kan ikke være negativt."), std::string::npos) << m_strFejl;

    Json j = Beregn(Leasing(100000, 2000000000, 6, 0, 0), "", 3);
    EXPECT_EQ(j["udfald"], "ugyldigt-resultat");

    j = Beregn(Leasing(100000, 0, 12, 1000, 0), "", 3);
    EXPECT_EQ(j["udfald"], "loebetid-ubestemt");
    EXPECT_EQ(j["dokument"]["antalTerminer"], 0);

    // A first payment that is no amount is wrong usage.
    std::string strInd = Skriv("ind.json", Leasing(100000, 12, 0, 8606.64, 0));
    EXPECT_EQ(Koer("calc '" + strInd + "' --first-payment tolv"), 2);
}

} // namespace
} // namespace serlea_cli_test
