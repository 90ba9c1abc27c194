// The ÅOP figures in kalvo-cli's text and JSON: after a calculation, for a
// stored schedule, when they cannot be determined, and not for leases.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "clikoersel.h"

namespace {

using Json = nlohmann::ordered_json;

// 100 000 at 6 % a year, 12 monthly terms in arrears, from 1 January 2007.
Json Laan()
{
    return Json{{"type", 2},          {"beloeb", 100000},     {"rentesats", 6},
                {"ydelse", 0},        {"renteperiode", 4},    {"termin", 1},
                {"antalTerminer", 12}, {"start", "2007-01-01"}, {"foersteTermin", "2007-01-01"},
                {"forud", false}};
}

class AopCli : public CCliKoersel {
protected:
    std::string Skriv(const Json& j)
    {
        std::ofstream(Fil("ind.json")) << j.dump();
        return Fil("ind.json");
    }
    Json CalcJson(const Json& dok, int nForventet = 0)
    {
        EXPECT_EQ(Koer("calc '" + Skriv(dok) + "' --format json"), nForventet) << m_strFejl;
        Json j = Json::parse(m_strUd, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << m_strUd;
        return j;
    }
};

TEST_F(AopCli, CalcAndShowPrintTheFigures)
{
    // The plain loan: (1 + 0,06/12)^12 − 1 = 6,17 %; 12 payments of
    // 8 606,64 with the last one 8 606,68.
    Json j = CalcJson(Laan());
    EXPECT_NEAR(j["aop"].get<double>(), (std::pow(1.005, 12) - 1) * 100, 1e-3);
    EXPECT_NEAR(j["samletTilbagebetaling"].get<double>(), 11 * 8606.64 + 8606.68, 0.006);
    EXPECT_NEAR(j["samletTilbagebetaling"].get<double>() - j["kreditomkostninger"].get<double>(), 100000, 1e-6);
    // Derived, so not part of the document that would be saved.
    EXPECT_FALSE(j["dokument"].contains("aop"));

    const std::string strTekst = "\nÅOP: 6,2 %\nSamlede kreditomkostninger: 3.279,72\n"
                                 "Samlet tilbagebetalingsbeløb: 103.279,72\n";
    ASSERT_EQ(Koer("calc '" + Skriv(Laan()) + "' -o '" + Fil("laan.kv") + "'"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find(strTekst), std::string::npos) << m_strUd;
    ASSERT_EQ(Koer("show '" + Fil("laan.kv") + "'"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find(strTekst), std::string::npos) << m_strUd;

    // A start fee of 1 000 and 25 a month: dearer, and the fees are in the cost.
    Json dyr = Laan();
    dyr["startgebyr"] = 1000;
    dyr["gebyr"] = 25;
    Json k = CalcJson(dyr);
    EXPECT_GT(k["aop"].get<double>(), j["aop"].get<double>() + 1);
    EXPECT_NEAR(k["kreditomkostninger"].get<double>() - j["kreditomkostninger"].get<double>(), 1000 + 12 * 25, 1e-6);
}

TEST_F(AopCli, UndeterminedIsNullAndSaidSo)
{
    // Amount and payment both missing: nothing calculated, no schedule.
    Json ingen = Laan();
    ingen["beloeb"] = 0;
    Json j = CalcJson(ingen, 3);
    ASSERT_TRUE(j.contains("aop"));
    EXPECT_TRUE(j["aop"].is_null());
    EXPECT_TRUE(j["kreditomkostninger"].is_null());
    EXPECT_TRUE(j["samletTilbagebetaling"].is_null());
    ASSERT_EQ(Koer("show '" + Skriv(ingen) + "'"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find("\nÅOP: kan ikke bestemmes\nSamlede kreditomkostninger: kan ikke bestemmes\n"),
              std::string::npos)
        << m_strUd;

    // Price loss and costs as large as the amount: nothing received, yet
    // the totals stand.
    Json alt = Laan();
    alt["kurstab"] = 100000;
    Json k = CalcJson(alt);
    EXPECT_TRUE(k["aop"].is_null());
    EXPECT_NEAR(k["kreditomkostninger"].get<double>(), k["samletTilbagebetaling"].get<double>(), 1e-6);
}

TEST_F(AopCli, SerialLoansHaveItLeasesDoNot)
{
    Json serie = {{"type", 3},        {"beloeb", 60000},      {"antalTerminer", 24}, {"terminsafdrag", 0},
                  {"rentesats", 9},   {"renteperiode", 4},    {"termin", 1},         {"startgebyr", 750},
                  {"start", "2024-03-01"}, {"foersteTermin", "2024-03-01"}, {"forud", false}};
    Json j = CalcJson(serie);
    // The start fee puts it above the 9,38 % of the rate alone.
    EXPECT_GT(j["aop"].get<double>(), (std::pow(1.0075, 12) - 1) * 100 + 0.5);

    Json leasing = {{"type", 1},       {"beloeb", 100000},     {"antalTerminer", 36}, {"rentesats", 6},
                    {"ydelse", 0},     {"restvaerdi", 20000},  {"termin", 1},         {"renteperiode", 4},
                    {"start", "2024-01-01"}, {"foersteTermin", "2024-01-01"}, {"forud", false}};
    Json l = CalcJson(leasing);
    EXPECT_FALSE(l.contains("aop"));
    EXPECT_FALSE(l.contains("kreditomkostninger"));
    ASSERT_EQ(Koer("calc '" + Skriv(leasing) + "'"), 0) << m_strFejl;
    EXPECT_EQ(m_strUd.find("ÅOP"), std::string::npos) << m_strUd;
}

} // namespace
