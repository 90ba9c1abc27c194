// kalvo-cli calc refuses a document holding a value that means nothing, as
// the form does: exit 3, the Danish message naming the field on stderr, and
// nothing written. It used to calculate a negative payment.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "clikoersel.h"

namespace afvisning_cli_test {
namespace {

using Json = nlohmann::json;

class AfvisningCli : public CCliKoersel {};

Json Annuitet()
{
    return {{"type", 2}, {"beloeb", 100000}, {"antalTerminer", 12}, {"rentesats", 6}, {"ydelse", 0},
            {"termin", 1}, {"renteperiode", 4}, {"start", "2024-01-01"}, {"foersteTermin", "2024-01-01"}};
}

Json Serie()
{
    return {{"type", 3}, {"beloeb", 100000}, {"antalTerminer", 10}, {"rentesats", 5}, {"terminsafdrag", 0},
            {"termin", 1}, {"renteperiode", 4}, {"start", "2024-01-01"}, {"foersteTermin", "2024-01-01"}};
}

// The car: 450.000 kr. shown as the amount, 50.000 of it paid down.
Json Bil()
{
    return {{"type", 1}, {"beloeb", 400000}, {"udbetaling", 50000}, {"antalTerminer", 36}, {"rentesats", 5},
            {"ydelse", 0}, {"restvaerdi", 100000}, {"termin", 1}, {"renteperiode", 4},
            {"start", "2024-01-01"}, {"foersteTermin", "2024-01-01"}, {"forud", false}};
}

template <class T>
Json Med(Json j, const char* szNoegle, T x)
{
    j[szNoegle] = x;
    return j;
}

std::string ForStort(const char* szNavn, const char* szMaks)
{
    return std::string("Feltet \"") + szNavn + "\" kan højst være " + szMaks + ". Et større tal giver ingen mening her.";
}

std::string Negativt(const char* szNavn)
{
    return std::string("Feltet \"") + szNavn
        + "\" kan ikke være negativt. Skriv 0 eller lad feltet stå tomt, hvis værdien er ukendt.";
}

TEST_F(AfvisningCli, RefusedInputsExitThreeWithTheMessageAndWriteNothing)
{
    // The down payment of 500.000 on the 450.000 kr. car: financed -50.000.
    Json over = Bil();
    over["beloeb"] = -50000;
    over["udbetaling"] = 500000;
    const struct {
        Json dok;
        std::string besked;
        const char* strNoegle;      // the key the refusal names
    } cases[] = {
        {Med(Annuitet(), "beloeb", -100000), Negativt("Beløb"), "beloeb"},
        {Med(Annuitet(), "ydelse", -506.69), Negativt("Terminsydelse"), "ydelse"},
        {Med(Annuitet(), "antalTerminer", -12), Negativt("Varighed i terminer"), "antalTerminer"},
        // -1 terms beside a payment used to count as unknown and be solved.
        {Med(Med(Annuitet(), "antalTerminer", -1), "ydelse", 8606.64), Negativt("Varighed i terminer"), "antalTerminer"},
        // A negative amount used to send the rate search looking.
        {Med(Med(Med(Annuitet(), "beloeb", -100000), "rentesats", 0), "ydelse", 1000), Negativt("Beløb"), "beloeb"},
        {Med(Annuitet(), "rentesats", -6), Negativt("Rentesats i %"), "rentesats"},
        {Med(Annuitet(), "gebyr", -25), Negativt("Gebyr pr. termin"), "gebyr"},
        {Med(Annuitet(), "startgebyr", -1000), Negativt("Startgebyr"), "startgebyr"},
        {Med(Annuitet(), "bidragPromille", -0.5), Negativt("Bidrag i promille af restgæld"), "bidragPromille"},
        {Med(Serie(), "terminsafdrag", -10000), Negativt("Terminsafdrag"), "terminsafdrag"},
        {Med(Serie(), "beloeb", -1), Negativt("Beløb"), "beloeb"},
        {Med(Bil(), "restvaerdi", -1), Negativt("Restværdi"), "restvaerdi"},
        {Med(Bil(), "udbetaling", -1), Negativt("Udbetaling"), "udbetaling"},
        {Med(Bil(), "rentesats", -5), Negativt("Rentesats i %"), "rentesats"},
        {over, "Feltet \"Udbetaling\" skal være mindre end feltet \"Beløb\".", "udbetaling"},
        // Too large to mean anything: a contribution of 8e302 a row once came of it.
        {Med(Annuitet(), "beloeb", 1e300), ForStort("Beløb", "1.000.000.000.000,00"), "beloeb"},
        {Med(Annuitet(), "rentesats", 1e308), ForStort("Rentesats i %", "1.000,00"), "rentesats"},
        {Med(Annuitet(), "bidragPromille", 1000.5), ForStort("Bidrag i promille af restgæld", "1.000,00"), "bidragPromille"},
        {Med(Annuitet(), "gebyr", 2e12), ForStort("Gebyr pr. termin", "1.000.000.000.000,00"), "gebyr"},
        {Med(Serie(), "terminsafdrag", 1e15), ForStort("Terminsafdrag", "1.000.000.000.000,00"), "terminsafdrag"},
        {Med(Bil(), "restvaerdi", 1e200), ForStort("Restværdi", "1.000.000.000.000,00"), "restvaerdi"},
        {Med(Bil(), "restvaerdi", 450000), "Feltet \"Restværdi\" skal være mindre end feltet \"Beløb\".", "restvaerdi"},
    };
    for (const auto& c : cases) {
        std::ofstream(Fil("ind.json")) << c.dok.dump();
        const int nKode = Koer("calc '" + Fil("ind.json") + "' -o '" + Fil("ud.json") + "' --format json");
        EXPECT_EQ(nKode, 3) << c.dok.dump();
        EXPECT_EQ(m_strFejl, "kalvo-cli: " + c.besked + "\n") << c.dok.dump();
        // A program reading stdout learns the same (it once got nothing).
        const Json svar = Json::parse(m_strUd);
        EXPECT_EQ(svar["udfald"], "ugyldigt-dokument");
        EXPECT_EQ(svar["besked"], c.besked);
        EXPECT_EQ(svar["noegle"], c.strNoegle);
        EXPECT_FALSE(std::filesystem::exists(Fil("ud.json"))) << c.dok.dump();
    }
}

TEST_F(AfvisningCli, ZeroStillMeansUnknownAndIsSolved)
{
    std::ofstream(Fil("ind.json")) << Bil().dump();
    ASSERT_EQ(Koer("calc '" + Fil("ind.json") + "' --format json"), 0) << m_strFejl;
    const Json j = Json::parse(m_strUd);
    EXPECT_EQ(j["loest"], "ydelse");
    EXPECT_GT(j["dokument"]["ydelse"].get<double>(), 0);
}

// A lease whose amount is asked for is not refused for its down payment:
// the amount is compared once it is solved. Without the down payment the
// same payments finance 744 036,67; with it the lease amount is that plus
// the down payment, and the financed amount the same.
TEST_F(AfvisningCli, ALeaseAmountToBeSolvedIsNotComparedWithTheDownPayment)
{
    const Json lease = Json::parse(R"({"type": 1, "termin": 2, "renteperiode": 2, "forud": false, "rentesats": 6.169,
        "gebyr": 57.01, "start": "2012-12-06", "foersteTermin": "2012-12-06", "beloeb": 0, "udbetaling": 148551.12,
        "restvaerdi": 0, "afskrivningMaaneder": 30, "antalTerminer": 8, "ydelse": 120619.3})");
    double dFinansieret[2] = {};
    for (int k = 0; k < 2; ++k) {
        std::ofstream(Fil("lease.json")) << (k == 0 ? lease : Med(lease, "udbetaling", 0)).dump();
        ASSERT_EQ(Koer("calc '" + Fil("lease.json") + "' --format json"), 0) << m_strFejl;
        const Json j = Json::parse(m_strUd);
        EXPECT_EQ(j["loest"], "beloeb");
        dFinansieret[k] = j["dokument"]["beloeb"].get<double>();
    }
    EXPECT_NEAR(dFinansieret[1], 744036.67, 0.005);
    EXPECT_NEAR(dFinansieret[0], dFinansieret[1], 0.005);
}

} // namespace
} // namespace afvisning_cli_test
