// The ÅOP figures in kalvo-cli's text and JSON: after a calculation, for a
// stored schedule, when they cannot be determined, and not for leases.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "clikoersel.h"
#include "core/talformat.h"

namespace aop_cli_test {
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

// "m/12 + d/365" read back into years, independent of the program.
double TidIAar(const std::string& s)
{
    double t = 0;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ' || s[i] == '+') {
            ++i;
            continue;
        }
        size_t nSlut = s.find('/', i);
        const double a = std::stod(s.substr(i, nSlut - i));
        i = nSlut + 1;
        size_t nNaeste = s.find(' ', i);
        const double b = std::stod(s.substr(i, nNaeste == std::string::npos ? std::string::npos : nNaeste - i));
        t += a / b;
        i = nNaeste == std::string::npos ? s.size() : nNaeste;
    }
    return t;
}

// The proof of a stored loan: every flow with its parts, its time and its
// discounted value, checked by hand the way an accountant would; the
// discounted payments add up to the amount received, to the øre. Days
// ending on 1 March 2024 count 1/366.
TEST_F(AopCli, ProofListsEveryFlowAndAddsUp)
{
    Json dok = Laan();
    dok["startgebyr"] = 1000;
    dok["gebyr"] = 25;
    dok["kurstab"] = 500;
    dok["bidragPromille"] = 0.5;
    dok["start"] = "2024-02-15";
    dok["foersteTermin"] = "2024-03-01";
    Json calc = CalcJson(dok);
    ASSERT_EQ(Koer("calc '" + Skriv(dok) + "' -o '" + Fil("laan.kv") + "'"), 0) << m_strFejl;

    ASSERT_EQ(Koer("aop '" + Fil("laan.kv") + "' --format json"), 0) << m_strFejl;
    Json j = Json::parse(m_strUd, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << m_strUd;
    EXPECT_EQ(j["aop"].get<double>(), calc["aop"].get<double>());
    EXPECT_EQ(j["modtaget"].get<double>(), 99500);
    const Json& arr = j["stroemme"];
    // The received amount, the irregular row and the 12 terms.
    ASSERT_EQ(arr.size(), 14u) << m_strUd;
    EXPECT_EQ(arr[0]["art"], "modtaget");
    EXPECT_EQ(arr[0]["dato"], "2024-02-15");
    EXPECT_EQ(arr[0]["laan"].get<double>() - arr[0]["kurstab"].get<double>(), arr[0]["beloeb"].get<double>());
    EXPECT_EQ(arr[1]["startgebyr"].get<double>(), 1000);
    const double q = 1 + j["aop"].get<double>() / 100;
    double dSum = 0, dBetalt = 0;
    for (size_t k = 1; k < arr.size(); ++k) {
        const Json& p = arr[k];
        EXPECT_EQ(p["art"], "betalt");
        EXPECT_NEAR(p["beloeb"].get<double>(), p["ydelse"].get<double>() + p["gebyr"].get<double>() +
                                                   p["startgebyr"].get<double>() + p["bidrag"].get<double>(),
                    1e-9)
            << k;
        if (k > 1) {
            EXPECT_EQ(p["startgebyr"].get<double>(), 0) << k;
        }
        const std::string strTid = p["tid"];
        EXPECT_NEAR(TidIAar(strTid), p["aar"].get<double>(), 1e-15) << strTid;
        EXPECT_NE(strTid.find("15/366"), std::string::npos) << strTid;
        EXPECT_NEAR(p["diskonteret"].get<double>(), p["beloeb"].get<double>() * std::pow(q, -p["aar"].get<double>()),
                    1e-7)
            << k;
        dSum += p["diskonteret"].get<double>();
        // Each flow as the schedule's "samlet ydelse" shows it.
        dBetalt += LaesBeloeb(FormatBeloeb(p["beloeb"].get<double>()));
    }
    EXPECT_EQ(arr[1]["tid"], "15/366");
    EXPECT_EQ(arr[2]["tid"], "1/12 + 15/366");
    EXPECT_NEAR(dSum, 99500, 0.005);
    EXPECT_NEAR(j["sumDiskonteret"].get<double>(), 99500, 0.005);
    EXPECT_NEAR(dBetalt, calc["samletTilbagebetaling"].get<double>(), 1e-6);

    // The text shows the same: the sum line, the ÅOP it is discounted at,
    // and a row per flow; CSV the table alone.
    ASSERT_EQ(Koer("aop '" + Fil("laan.kv") + "'"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find("Sum af de diskonterede betalinger: 99.500,00 = det udbetalte beløb 99.500,00\n"),
              std::string::npos)
        << m_strUd;
    EXPECT_NE(m_strUd.find("Udbetalt: lånebeløb 100.000,00 − kurstab og omkostninger 500,00 = 99.500,00\n"),
              std::string::npos)
        << m_strUd;
    const size_t nAop = m_strUd.find("\nÅOP: ");
    ASSERT_NE(nAop, std::string::npos) << m_strUd;
    EXPECT_NE(m_strUd.find(" % (regnet med ", nAop), std::string::npos) << m_strUd;
    // A row per flow: the drawdown's date, then the last term's.
    EXPECT_NE(m_strUd.find("\n15/02-24 "), std::string::npos) << m_strUd;
    EXPECT_NE(m_strUd.find("\n01/03-25 "), std::string::npos) << m_strUd;
    ASSERT_EQ(Koer("aop '" + Fil("laan.kv") + "' --format csv"), 0) << m_strFejl;
    std::istringstream csv(m_strUd);
    std::string strLinje;
    std::vector<std::string> arrLinjer;
    while (std::getline(csv, strLinje)) arrLinjer.push_back(strLinje);
    ASSERT_EQ(arrLinjer.size(), 15u) << m_strUd;
    EXPECT_EQ(arrLinjer[0], "Dato;Modtaget;Ydelse;Gebyr;Startgebyr;Bidrag;Betalt;Tid i år;Diskonteret værdi");
    EXPECT_EQ(arrLinjer[1], "15/02-24;99.500,00;;;;;;0;99.500,00");
    for (const std::string& l : arrLinjer) EXPECT_EQ(std::count(l.begin(), l.end(), ';'), 8) << l;
}

TEST_F(AopCli, ProofRefusesLeasesAndLoansWithoutIt)
{
    Json leasing = {{"type", 1},       {"beloeb", 100000},     {"antalTerminer", 36}, {"rentesats", 6},
                    {"ydelse", 0},     {"restvaerdi", 20000},  {"termin", 1},         {"renteperiode", 4},
                    {"start", "2024-01-01"}, {"foersteTermin", "2024-01-01"}, {"forud", false}};
    EXPECT_EQ(Koer("aop '" + Skriv(leasing) + "'"), 3);
    EXPECT_NE(m_strFejl.find("leasingkontrakt har ingen ÅOP"), std::string::npos) << m_strFejl;
    EXPECT_TRUE(m_strUd.empty()) << m_strUd;
    // Not calculated: no schedule.
    EXPECT_EQ(Koer("aop '" + Skriv(Laan()) + "'"), 3);
    EXPECT_NE(m_strFejl.find("ÅOP kan ikke bestemmes"), std::string::npos) << m_strFejl;
    EXPECT_EQ(Koer("aop '" + Skriv(Laan()) + "' --format xml"), 2);
    EXPECT_EQ(Koer("aop"), 2);
}

} // namespace
} // namespace aop_cli_test
