// kalvo-cli years and payout: the accounting years and the payout amount of
// a stored schedule, on the README's example and on a leasing document.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "clikoersel.h"
#include "core/talformat.h"

namespace aar_cli_test {
namespace {

using Json = nlohmann::json;

// Whether one of the words stands alone in the text, not inside a longer
// word (a regular expression's \b; std::regex took seconds on the long
// outputs of the far-out schedules).
bool StaarSomOrd(const std::string& strTekst, std::initializer_list<std::string_view> ord)
{
    const auto ErOrdtegn = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const std::string_view o : ord) {
        for (size_t i = strTekst.find(o); i != std::string::npos; i = strTekst.find(o, i + 1)) {
            const size_t nEfter = i + o.size();
            if ((i == 0 || !ErOrdtegn(strTekst[i - 1])) && (nEfter == strTekst.size() || !ErOrdtegn(strTekst[nEfter])))
                return true;
        }
    }
    return false;
}

const std::string g_strEksempel = std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json";

class AarCli : public CCliKoersel {
protected:
    std::string Skriv(const std::string& strNavn, const Json& j) const
    {
        std::ofstream(Fil(strNavn)) << j.dump();
        return Fil(strNavn);
    }

    // A command with --format json that must succeed; the parsed answer.
    Json KoerJson(const std::string& strArgumenter)
    {
        EXPECT_EQ(Koer(strArgumenter + " --format json"), 0) << m_strFejl;
        EXPECT_FALSE(StaarSomOrd(m_strUd, {"nan", "inf", "NaN", "Infinity"})) << m_strUd;
        Json j = Json::parse(m_strUd, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << m_strUd;
        return j;
    }

    // The README's example, calculated and saved; its stored document.
    Json BeregnetEksempel()
    {
        EXPECT_EQ(Koer("calc '" + g_strEksempel + "' -o '" + Fil("laan.json") + "'"), 0) << m_strFejl;
        return Json::parse(Laes(Fil("laan.json")));
    }
};

// Monthly rows from start on (YYYY-MM-01 dates), each paying 12 with 1 interest.
Json MaanedligeRaekker(int nAar, int nMaaned, int nAntal)
{
    Json arr = Json::array();
    double dGaeld = 400;
    for (int i = 0; i < nAntal; ++i) {
        int m = nMaaned + i, a = nAar + (m - 1) / 12;
        m = (m - 1) % 12 + 1;
        static const int arrDage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int nSidste = arrDage[m - 1] + (m == 2 && a % 4 == 0 ? 1 : 0);
        char fra[16], til[16];
        std::snprintf(fra, sizeof fra, "%04d-%02d-01", a, m);
        std::snprintf(til, sizeof til, "%04d-%02d-%02d", a, m, nSidste);
        dGaeld -= 11;
        arr.push_back({{"fra", fra}, {"til", til}, {"ydelse", 12}, {"afdrag", 11}, {"rente", 1}, {"restgaeld", dGaeld}});
    }
    return arr;
}

// 36 months' depreciation of 360 from 1 July 2007, calendar years.
Json Leasingdokument(int nRaekker)
{
    return {{"type", 1}, {"beloeb", 400}, {"udbetaling", 0}, {"aktivTilSlut", 40}, {"afskrivningMaaneder", 36},
            {"regnskabsAar", 0}, {"rentesats", 3}, {"termin", 1}, {"renteperiode", 4}, {"antalTerminer", nRaekker},
            {"start", "2007-07-01"}, {"foersteTermin", "2007-07-01"}, {"forud", false},
            {"terminer", MaanedligeRaekker(2007, 7, nRaekker)}};
}

TEST_F(AarCli, TheStoredExampleHasNoScheduleAndSoNoYears)
{
    Json j = KoerJson("years '" + g_strEksempel + "'");
    EXPECT_TRUE(j["effektivRentesats"].is_null());
    EXPECT_EQ(j["aar"], Json::array());
    EXPECT_EQ(Koer("years '" + g_strEksempel + "'"), 0);
    EXPECT_EQ(m_strUd, "Intet forløb beregnet.\n");

    j = KoerJson("payout '" + g_strEksempel + "' --date 2007-06-15");
    EXPECT_TRUE(j["beloeb"].is_null());
    EXPECT_EQ(j["besked"], "Datoen ligger udenfor lånets løbetid.");
}

TEST_F(AarCli, YearsOfTheCalculatedExample)
{
    Json dok = BeregnetEksempel();
    ASSERT_FALSE(dok["terminer"].empty());
    double dYdelse = 0, dRente = 0;
    for (const Json& t : dok["terminer"]) {
        dYdelse += t["ydelse"].get<double>();
        dRente += t["rente"].get<double>();
    }

    Json j = KoerJson("years '" + Fil("laan.json") + "'");
    ASSERT_TRUE(j["effektivRentesats"].is_number());
    ASSERT_EQ(j["aar"].size(), 1u);   // twelve monthly rows in 2007
    const Json& aar = j["aar"][0];
    EXPECT_EQ(aar["fra"], "2007-01-01");
    EXPECT_EQ(aar["til"], "2007-12-31");
    EXPECT_EQ(aar["dage"], 365);
    EXPECT_NEAR(aar["ydelse"].get<double>(), dYdelse, 1e-6);
    EXPECT_NEAR(aar["rente"].get<double>(), dRente, 1e-6);
    EXPECT_EQ(aar["amortiseretKostpris"].get<double>(), 0);
    // One year: its effective interest is all the payment beyond the proceeds.
    EXPECT_NEAR(aar["effektivRente"].get<double>(), dYdelse - dok["beloeb"].get<double>(), 1e-6);
    for (const char* strNoegle : {"fra", "til", "dage", "rente", "afdrag", "ydelse", "restgaeld", "effektivRente",
                                  "bidrag", "amortiseretKostpris", "renteOmk"})
        EXPECT_TRUE(aar.contains(strNoegle)) << strNoegle;

    ASSERT_EQ(Koer("years '" + Fil("laan.json") + "'"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find("Regnskabsåret går fra 1. januar til 31. december\n"), std::string::npos) << m_strUd;
    EXPECT_TRUE(std::regex_search(m_strUd, std::regex(R"(Effektiv rentesats: \d+,\d{2,6}%\n)"))) << m_strUd;
    // The report's whole-krone figures: the interest of the year, rounded.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(m_strUd, m, std::regex(R"(\n2007 +(\S+) )"))) << m_strUd;
    EXPECT_EQ(m[1].str(), CTalFormat().FormatHeleKroner(std::floor(aar["rente"].get<double>() + 0.5)));
    EXPECT_NE(m_strUd.find("\nI alt "), std::string::npos) << m_strUd;
}

TEST_F(AarCli, PayoutOfTheCalculatedExample)
{
    Json dok = BeregnetEksempel();
    const Json& terminer = dok["terminer"];
    ASSERT_GE(terminer.size(), 6u);

    // In arrears: the debt before the row plus what has run up since it began.
    Json j = KoerJson("payout '" + Fil("laan.json") + "' --date 2007-06-15");
    EXPECT_EQ(j["dato"], "2007-06-15");
    ASSERT_TRUE(j["beloeb"].is_number());
    double dFoer = terminer[4]["restgaeld"].get<double>();
    EXPECT_GT(j["beloeb"].get<double>(), dFoer);
    EXPECT_LT(j["beloeb"].get<double>(), dFoer + terminer[5]["rente"].get<double>());
    EXPECT_FALSE(j.contains("besked"));

    ASSERT_EQ(Koer("payout '" + Fil("laan.json") + "' --date 2007-06-15"), 0);
    EXPECT_TRUE(std::regex_search(m_strUd, std::regex("^Dato hvor lånet udbetales: 15/06-2007\n"
                                                      "Beløb inkl. renter og bidrag, men eksl. gebyr: [0-9.]+,\\d\\d\n$")))
        << m_strUd;

    // The last row's last day is already outside; so is a day before the start.
    std::string strSidste = terminer.back()["til"];
    for (const std::string& strDato : {strSidste, std::string("2006-12-31")}) {
        EXPECT_EQ(Koer("payout '" + Fil("laan.json") + "' --date " + strDato), 0) << strDato;
        EXPECT_NE(m_strUd.find("Datoen ligger udenfor lånets løbetid."), std::string::npos) << m_strUd;
    }
}

TEST_F(AarCli, LeasingYearsCarryTheDepreciation)
{
    std::string strFil = Skriv("leasing.json", Leasingdokument(12));
    Json j = KoerJson("years '" + strFil + "'");
    EXPECT_FALSE(j.contains("effektivRentesats"));
    ASSERT_EQ(j["aar"].size(), 4u);
    double dSum = 0;
    for (const Json& aar : j["aar"]) dSum += aar["afskrivning"].get<double>();
    EXPECT_EQ(dSum, 360);
    EXPECT_NEAR(j["aar"][0]["afskrivning"].get<double>(), 120.0 * 184 / 365, 1e-9);
    EXPECT_EQ(j["aar"][0]["ydelse"], 72);
    EXPECT_EQ(j["aar"][1]["ydelse"], 72);
    EXPECT_EQ(j["aar"][2]["ydelse"], 0);   // after the last row: depreciation only
    EXPECT_GT(j["aar"][2]["afskrivning"].get<double>(), 0);
    EXPECT_EQ(j["aar"][3]["til"], "2010-12-31");
    for (const char* strNoegle : {"fra", "til", "dage", "ydelse", "afskrivning", "rente"})
        EXPECT_TRUE(j["aar"][0].contains(strNoegle)) << strNoegle;

    ASSERT_EQ(Koer("years '" + strFil + "'"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find("Leasingydelse"), std::string::npos) << m_strUd;
    // The report's statement: asset, liability and deferred tax by year.
    EXPECT_NE(m_strUd.find("Leasingaktiv"), std::string::npos) << m_strUd;
    EXPECT_NE(m_strUd.find("Udskudt skat 22%"), std::string::npos) << m_strUd;
    EXPECT_EQ(m_strUd.find("Effektiv"), std::string::npos) << m_strUd;

    ASSERT_EQ(Koer("payout '" + strFil + "' --date 2008-01-10"), 0) << m_strFejl;
    EXPECT_TRUE(std::regex_search(m_strUd, std::regex("Dato hvor leasingen udbetales: 10/01-2008\n"
                                                      "Beløb inkl. renter, men eksl. gebyr: [0-9.]+,\\d\\d\n")))
        << m_strUd;
    Json p = KoerJson("payout '" + strFil + "' --date 2009-01-10");
    EXPECT_TRUE(p["beloeb"].is_null());
    EXPECT_EQ(p["besked"], "Datoen ligger udenfor lånets løbetid.");
}

TEST_F(AarCli, NoEffectiveRateIsSaidSo)
{
    // Price loss equal to the amount: nothing is left to carry at any rate.
    Json dok = BeregnetEksempel();
    dok["kurstab"] = dok["beloeb"];
    std::string strFil = Skriv("kurstab.json", dok);
    Json j = KoerJson("years '" + strFil + "'");
    EXPECT_TRUE(j["effektivRentesats"].is_null());
    EXPECT_EQ(j["aar"].size(), 1u);
    ASSERT_EQ(Koer("years '" + strFil + "'"), 0);
    EXPECT_NE(m_strUd.find("Effektiv rentesats: kunne ikke bestemmes\n"), std::string::npos) << m_strUd;

    // The effective-interest method's bounded search finds no sign change
    // and says why.
    j = KoerJson("years '" + strFil + "' --metode effektiv");
    EXPECT_TRUE(j["effektivRentesats"].is_null());
    ASSERT_TRUE(j["besked"].is_string()) << j;
    EXPECT_NE(j["besked"].get<std::string>().find("kan ikke bestemmes (ingen rentesats"), std::string::npos) << j;
    ASSERT_EQ(Koer("years '" + strFil + "' --metode effektiv"), 0);
    EXPECT_NE(m_strUd.find("Effektiv rentesats: " + j["besked"].get<std::string>() + "\n"), std::string::npos)
        << m_strUd;
}

// --metode effektiv: the README's example, which has no costs, is carried
// at its debt with the rate 6 % compounded monthly; with a price loss and
// fees the year's interest costs add up to all that is paid less the net
// amount. Without the option, or with aarlig, the years are those of before.
TEST_F(AarCli, YearsByTheEffectiveInterestMethod)
{
    Json dok = BeregnetEksempel();
    const std::string strFil = Fil("laan.json");
    const Json aarlig = KoerJson("years '" + strFil + "'");
    EXPECT_EQ(aarlig["metode"], "aarlig");
    EXPECT_EQ(KoerJson("years '" + strFil + "' --metode aarlig"), aarlig);

    const Json j = KoerJson("years '" + strFil + "' --metode effektiv");
    EXPECT_EQ(j["metode"], "effektiv");
    ASSERT_TRUE(j["effektivRentesats"].is_number()) << j;
    EXPECT_NEAR(j["effektivRentesats"].get<double>(), std::pow(1.005, 12) - 1, 1e-7);
    ASSERT_EQ(j["aar"].size(), 1u);
    EXPECT_NEAR(j["aar"][0]["amortiseretKostpris"].get<double>(), 0, 0.005);
    EXPECT_EQ(j["aar"][0]["restgaeld"], aarlig["aar"][0]["restgaeld"]);
    EXPECT_EQ(j["aar"][0]["ydelse"], aarlig["aar"][0]["ydelse"]);

    // Two years of a loan with costs: 24 terms, price loss, start fee, fees.
    dok["antalTerminer"] = 24;
    dok["ydelse"] = 0;
    dok["kurstab"] = 2000;
    dok["startgebyr"] = 500;
    dok["gebyr"] = 20;
    dok["terminer"] = Json::array();
    const std::string strMedOmk = Skriv("omk.json", dok);
    ASSERT_EQ(Koer("calc '" + strMedOmk + "' -o '" + Fil("omk.json") + "'"), 0) << m_strFejl;
    const Json beregnet = Json::parse(Laes(Fil("omk.json")));
    double dBetalt = 0;
    for (const Json& t : beregnet["terminer"])
        dBetalt += t["ydelse"].get<double>() + t["gebyr"].get<double>() + t["bidrag"].get<double>();
    const Json e = KoerJson("years '" + Fil("omk.json") + "' --metode effektiv");
    ASSERT_EQ(e["aar"].size(), 2u);
    double dRenteOmk = 0;
    for (const Json& a : e["aar"]) dRenteOmk += a["renteOmk"].get<double>();
    EXPECT_NEAR(dRenteOmk, dBetalt - (100000 - 2000), 0.005);
    // The costs are interest spread over the years: the carrying amount
    // starts below the debt.
    EXPECT_LT(e["aar"][0]["amortiseretKostpris"].get<double>(), e["aar"][0]["restgaeld"].get<double>() - 100);

    ASSERT_EQ(Koer("years '" + Fil("omk.json") + "' --metode effektiv"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find("Amortiseret kostpris beregnet efter den effektive rentes metode.\nEffektiv rentesats: "),
              std::string::npos) << m_strUd;
    ASSERT_EQ(Koer("years '" + Fil("omk.json") + "'"), 0) << m_strFejl;
    EXPECT_EQ(m_strUd.find("effektive rentes metode"), std::string::npos) << m_strUd;
}

// A lease by the effective-interest method: the lessee's liability at each
// year's end, ending at the residual value, and the rate.
TEST_F(AarCli, LeasingYearsByTheEffectiveInterestMethod)
{
    const Json lease = {{"type", 1}, {"beloeb", 200000}, {"udbetaling", 0}, {"antalTerminer", 36},
                        {"rentesats", 5}, {"ydelse", 0}, {"restvaerdi", 40000}, {"aktivTilSlut", 40000},
                        {"afskrivningMaaneder", 36}, {"termin", 1}, {"renteperiode", 4}, {"start", "2024-04-01"},
                        {"foersteTermin", "2024-04-01"}, {"forud", false}};
    const std::string strFil = Skriv("lease.json", lease);
    ASSERT_EQ(Koer("calc '" + strFil + "' -o '" + strFil + "'"), 0) << m_strFejl;
    const Json beregnet = Json::parse(Laes(strFil));
    const Json j = KoerJson("years '" + strFil + "' --metode effektiv");
    EXPECT_EQ(j["metode"], "effektiv");
    ASSERT_TRUE(j["effektivRentesats"].is_number()) << j;
    EXPECT_NEAR(j["effektivRentesats"].get<double>(), std::pow(1 + 0.05 / 12, 12) - 1, 1e-7);
    ASSERT_FALSE(j["aar"].empty());
    for (const Json& a : j["aar"]) EXPECT_TRUE(a.contains("gaeld")) << a;
    EXPECT_EQ(j["aar"].back()["gaeld"], beregnet["terminer"].back()["restgaeld"]);

    ASSERT_EQ(Koer("years '" + strFil + "' --metode effektiv"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find("Leasinggæld og rente beregnet efter den effektive rentes metode.\nEffektiv rentesats: "),
              std::string::npos) << m_strUd;
}

TEST_F(AarCli, OddStoredSchedulesAnswerWithFiniteFigures)
{
    // The check below finds a lone word, and not one inside another.
    ASSERT_TRUE(StaarSomOrd("1,5 nan\n", {"nan"}) && StaarSomOrd("inf", {"inf"}));
    ASSERT_FALSE(StaarSomOrd("banana info", {"nan", "inf"}));
    Json dok = Leasingdokument(3);
    dok["type"] = 2;
    for (const char* strNoegle : {"udbetaling", "aktivTilSlut", "afskrivningMaaneder"}) dok.erase(strNoegle);
    const Json arrTilfaelde[] = {
        // rows out of order
        Json::array({dok["terminer"][2], dok["terminer"][0], dok["terminer"][1]}),
        // a row that ends before it starts, and a date that is no valid day
        Json::array({{{"fra", "2007-09-30"}, {"til", "2007-07-01"}, {"ydelse", 12}, {"restgaeld", 0}},
                     {{"fra", {{"status", 1}, {"dag", 0}}}, {"til", {{"status", 1}, {"dag", 0}}}, {"ydelse", 5}}}),
        // the last year of the calendar
        Json::array({{{"fra", "9999-06-01"}, {"til", "9999-12-31"}, {"ydelse", 400}, {"afdrag", 400}}}),
    };
    for (const Json& arrTerminer : arrTilfaelde) {
        SCOPED_TRACE(arrTerminer.dump());
        for (int nType : {1, 2, 3}) {
            Json d = dok;
            d["type"] = nType;
            d["terminer"] = arrTerminer;
            std::string strFil = Skriv("skaev.json", d);
            KoerJson("payout '" + strFil + "' --date 2007-08-15");
            for (const char* strMetode : {"aarlig", "effektiv"}) {
                const std::string strYears = "years '" + strFil + "' --metode " + strMetode;
                Json j = KoerJson(strYears);
                EXPECT_TRUE(j["aar"].is_array());
                EXPECT_EQ(Koer(strYears), 0) << m_strFejl;
                EXPECT_FALSE(StaarSomOrd(m_strUd, {"nan", "inf"})) << m_strUd;
            }
        }
    }
}

// Dates in years and payout are "YYYY-MM-DD" with four digits, as in the
// document, also before the year 1000. They used to come out as "804-01-01"
// and "100-03-01", which a reader of the format cannot take.
TEST_F(AarCli, DatesBeforeTheYear1000KeepFourDigits)
{
    const double dDag = -400000;   // 31 October 804
    Json dok = {{"type", 2}, {"beloeb", 100}, {"antalTerminer", 1}, {"termin", 4}, {"forud", false},
                {"start", {{"status", 0}, {"dag", dDag}}}, {"foersteTermin", {{"status", 0}, {"dag", dDag}}},
                {"terminer", Json::array({{{"fra", {{"status", 0}, {"dag", dDag}}},
                                           {"til", {{"status", 0}, {"dag", dDag + 300}}},
                                           {"ydelse", 100}, {"afdrag", 100}}})}};
    std::string strFil = Skriv("gammelt.json", dok);
    Json j = KoerJson("years '" + strFil + "'");
    ASSERT_EQ(j["aar"].size(), 2u);
    EXPECT_EQ(j["aar"][0]["fra"], "0804-01-01");
    EXPECT_EQ(j["aar"][1]["til"], "0805-12-31");
    EXPECT_EQ(KoerJson("show '" + strFil + "'")["start"], "0804-10-31");

    Json p = KoerJson("payout '" + strFil + "' --date 0100-03-01");
    EXPECT_EQ(p["dato"], "0100-03-01");
}

TEST_F(AarCli, WrongUseAndUnreadableFiles)
{
    struct Tilfaelde { std::string strArgumenter; int nKode; };
    const Tilfaelde tabel[] = {
        {"payout '" + g_strEksempel + "'", 2},                              // no date
        {"payout '" + g_strEksempel + "' --date 2007-02-30", 2},            // no such day
        {"payout '" + g_strEksempel + "' --date 15/06-2007", 2},
        {"payout '" + g_strEksempel + "' --date 2007-06-15 --format csv", 2},
        {"years '" + g_strEksempel + "' --format pdf", 2},
        {"years '" + g_strEksempel + "' --format xlsx", 2},                // a workbook needs -o
        {"years '" + g_strEksempel + "' -o aar.xlsx", 2},                  // -o without --format xlsx
        {"years", 2},
        {"years '" + g_strEksempel + "' --metode", 2},
        {"years '" + g_strEksempel + "' --metode Effektiv", 2},
        {"years '" + g_strEksempel + "' --metode ifrs", 2},
        {"years '/ingen/sådan/fil.json'", 4},
        {"payout '/ingen/sådan/fil.json' --date 2007-06-15", 4},
    };
    for (const Tilfaelde& t : tabel) {
        EXPECT_EQ(Koer(t.strArgumenter), t.nKode) << t.strArgumenter << "\n" << m_strFejl;
        EXPECT_TRUE(m_strUd.empty()) << t.strArgumenter << "\n" << m_strUd;
        EXPECT_FALSE(m_strFejl.empty()) << t.strArgumenter;
    }
}

} // namespace
} // namespace aar_cli_test
