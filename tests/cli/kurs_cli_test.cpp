// kalvo-cli calc with a mortgage loan's price data: principal from the
// proceeds and back, the refusals of bad price data, and the figures after
// tax in --format json.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "clikoersel.h"

namespace kurs_cli_test {
namespace {

using Json = nlohmann::json;

// Tests kalvo-cli calc on a mortgage loan with price data by writing a JSON loan document to a
// file, running the program and checking its exit code, output and error text. Beregn is the
// shared path for JSON output: it returns a null Json when calc fails, so callers assert non-null
// before indexing. The tests cover the principal from the proceeds and the proceeds from the
// principal, the exit-3 refusals of bad price fields, the after-tax figures and a saved .kv file
// keeping its price data.
class KursCli : public CCliKoersel {
protected:
    // Runs calc --format json on the document; the parsed output.
    Json Beregn(const Json& dok, const std::string& strEkstra = "")
    {
        std::ofstream(Fil("ind.json")) << dok.dump();
        const int nKode = Koer("calc '" + Fil("ind.json") + "' --format json" + strEkstra);
        EXPECT_EQ(nKode, 0) << m_strFejl;
        // Parsing only on exit 0 keeps a failed run from throwing on empty or error output; the
        // EXPECT above has already recorded the failure.
        return nKode == 0 ? Json::parse(m_strUd) : Json();
    }
};

// "Ønsket provenu 1.000.000, Kurs 99,47, 30 år, 5 %, bidrag 0,74 %".
Json Realkredit()
{
    // The document gives provenu and no beloeb, so calc has to work the principal out from the
    // proceeds and the price.
    return {{"type", 2},         {"provenu", 1000000}, {"kurs", 99.47},          {"rentesats", 5},
            {"renteperiode", 4}, {"termin", 2},        {"antalTerminer", 120},   {"forud", false},
            {"bidragssatsAar", 0.74}, {"start", "2025-01-01"}, {"foersteTermin", "2025-01-01"}};
}

TEST_F(KursCli, ProceedsGiveThePrincipalAndTheFiguresAfterTax)
{
    const Json j = Beregn(Realkredit());
    ASSERT_FALSE(j.is_null());
    const Json& d = j["dokument"];
    EXPECT_EQ(d["beloeb"], 1005329);
    EXPECT_NEAR(d["bidragPromille"].get<double>(), 1.85, 1e-12);
    // The proceeds are the principal at the price, rounded to øre: 1 005 329 × 0.9947 = 1 000
    // 000.7563, so 1 000 000.76, and kurstab is the rest, 5 328.24.
    const double dProvenu = std::floor(1005329 * 0.9947 * 100 + 0.5) / 100;
    EXPECT_NEAR(d["kurstab"].get<double>(), 1005329 - dProvenu, 1e-6);
    ASSERT_FALSE(j["aop"].is_null());

    const Json& e = j["efterSkat"];
    EXPECT_NEAR(e["provenu"].get<double>(), dProvenu, 1e-6);
    EXPECT_NEAR(e["bidragssatsAar"].get<double>(), 0.74, 1e-12);
    const Json& t0 = d["terminer"][0];
    const double dFoerste = t0["ydelse"].get<double>() + t0["bidrag"].get<double>();
    EXPECT_NEAR(e["foersteYdelse"].get<double>(), dFoerste, 1e-6);
    // The first quarter's 14 400 kr. of deductions lie in the first bracket.
    EXPECT_NEAR(e["foersteYdelseEfterSkat"].get<double>(),
                dFoerste - 0.33 * (t0["rente"].get<double>() + t0["bidrag"].get<double>()), 1e-6);
    ASSERT_FALSE(e["effektivRente"].is_null());
    // The after-tax effective rate must lie below the aop figure, since the deductions lower what
    // is paid.
    EXPECT_LT(e["effektivRente"].get<double>(), j["aop"].get<double>());
    double dVaerdi = 0;
    for (const Json& a : e["aar"]) dVaerdi += a["skattevaerdi"].get<double>();
    // betaltEfterSkat is the total paid less the tax value summed over every year.
    EXPECT_NEAR(e["betaltEfterSkat"].get<double>(), e["betalt"].get<double>() - dVaerdi, 1e-6);
    EXPECT_EQ(e["terminer"].size(), d["terminer"].size());

    // The user's own table: one rate of 25 %.
    const Json k = Beregn(Realkredit(), " --skattevaerdi 25");
    // The user's table of one 25 % rate replaces the 0.33 rate used in the deduction on the first
    // payment.
    EXPECT_NEAR(k["efterSkat"]["foersteYdelseEfterSkat"].get<double>(),
                dFoerste - 0.25 * (t0["rente"].get<double>() + t0["bidrag"].get<double>()), 1e-6);
}

TEST_F(KursCli, ThePrincipalGivesTheProceeds)
{
    Json dok = Realkredit();
    dok.erase("provenu");
    dok["beloeb"] = 2000000;
    dok["kursskaering"] = 0.25;
    dok["kurtage"] = 0.15;
    dok["fasteOmkostninger"] = {{"etableringsgebyr", 3500}, {"tinglysning", 1825}};
    const Json j = Beregn(dok);
    ASSERT_FALSE(j.is_null());
    // Price less kursskaering is 99.22, giving 1 984 400; less 0.15 % kurtage (2 976.60) gives 1
    // 981 423.40; less fixed costs 3 500 + 1 825 = 5 325 gives 1 976 098.40.
    const double dProvenu = std::floor((2000000 * (99.47 - 0.25) / 100 * (1 - 0.0015) - 5325) * 100 + 0.5) / 100;
    EXPECT_EQ(j["dokument"]["beloeb"], 2000000);
    EXPECT_NEAR(j["efterSkat"]["provenu"].get<double>(), dProvenu, 1e-6);
    EXPECT_NEAR(j["dokument"]["kurstab"].get<double>(), 2000000 - dProvenu, 1e-6);
}

TEST_F(KursCli, BadPriceDataExitThreeNamingTheFieldAndWriteNothing)
{
    const struct {
        const char* szNoegle;
        Json vaerdi;
        const char* szNavn;
    } tilfaelde[] = {
        {"kurs", 0, "\"Kurs\""},
        {"kurs", 250, "\"Kurs\""},
        {"kurs", -99, "\"Kurs\""},
        {"kursskaering", 100, "\"Kursskæring\""},
        {"kurtage", 100, "\"Kurtage i %\""},
        {"fasteOmkostninger", {{"etableringsgebyr", 1000000}}, "\"Etableringsgebyr\""},
    };
    // Each case changes one field of an otherwise valid loan; exit 3 must come with a message
    // starting with the field's shown name, and no .kv file may be written.
    for (const auto& c : tilfaelde) {
        Json dok = Realkredit();
        dok[c.szNoegle] = c.vaerdi;
        std::ofstream(Fil("ind.json")) << dok.dump();
        EXPECT_EQ(Koer("calc '" + Fil("ind.json") + "' -o '" + Fil("ud.kv") + "'"), 3) << dok.dump();
        EXPECT_EQ(m_strFejl.rfind("kalvo-cli: Feltet " + std::string(c.szNavn), 0), 0u) << m_strFejl;
        EXPECT_FALSE(std::filesystem::exists(Fil("ud.kv"))) << dok.dump();
    }
    std::ofstream(Fil("ind.json")) << Realkredit().dump();
    // A --skattevaerdi of the form 33:50000 is refused with exit 2, a different code from the bad
    // fields' 3.
    EXPECT_EQ(Koer("calc '" + Fil("ind.json") + "' --skattevaerdi 33:50000"), 2) << m_strFejl;
}

TEST_F(KursCli, SavedLoanKeepsItsPriceDataAndPrintsThemAfterTax)
{
    std::ofstream(Fil("ind.json")) << Realkredit().dump();
    ASSERT_EQ(Koer("calc '" + Fil("ind.json") + "' -o '" + Fil("laan.kv") + "'"), 0) << m_strFejl;
    // The saving run also prints its text report, which must hold the price and tax section.
    EXPECT_NE(m_strUd.find("Kurs og skat"), std::string::npos) << m_strUd;
    EXPECT_NE(m_strUd.find("Første ydelse efter skat"), std::string::npos) << m_strUd;
    ASSERT_EQ(Koer("show '" + Fil("laan.kv") + "' --format json"), 0) << m_strFejl;
    const Json d = Json::parse(m_strUd);
    // show reads the saved loan back: the price and proceeds as given, and the principal calc
    // derived.
    EXPECT_EQ(d["kurs"], 99.47);
    EXPECT_EQ(d["provenu"], 1000000);
    EXPECT_EQ(d["beloeb"], 1005329);
}

} // namespace
} // namespace kurs_cli_test
