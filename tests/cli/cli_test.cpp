// kalvo-cli as a script sees it: exit codes, the three formats, the JSON
// document read back bit for bit, and the messages for files that are not
// Kalvo documents.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "clikoersel.h"
#include "core/dato.h"

namespace cli_test {
namespace {

using Json = nlohmann::ordered_json;

bool Findes(const std::string& strSti) { return access(strSti.c_str(), F_OK) == 0; }

int AntalLinjer(const std::string& s)
{
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

bool HarNanEllerInf(const std::string& s)
{
    static const std::regex re("\\b(nan|inf|infinity)\\b", std::regex::icase);
    return std::regex_search(s, re);
}

// 100 000 at 6 % a year, 12 monthly terms in arrears, from 1 January 2007.
Json Laan()
{
    return Json{{"type", 2},          {"beskrivelse", "Boliglån"}, {"beloeb", 100000}, {"rentesats", 6},
                {"ydelse", 0},        {"renteperiode", 4},         {"termin", 1},      {"antalTerminer", 12},
                {"start", "2007-01-01"}, {"foersteTermin", "2007-01-01"}, {"forud", false}};
}

Json Med(Json j, const Json& aendringer)
{
    for (const auto& [k, v] : aendringer.items()) j[k] = v;
    return j;
}

class Cli : public CCliKoersel {
protected:
    std::string SkrivTekst(const std::string& strNavn, const std::string& strIndhold) const
    {
        std::ofstream(Fil(strNavn), std::ios::binary) << strIndhold;
        return Fil(strNavn);
    }
    std::string Skriv(const std::string& strNavn, const Json& j) const { return SkrivTekst(strNavn, j.dump()); }

    Json CalcJson(const Json& dok, int nForventetAfslutning)
    {
        std::string strInd = Skriv("ind.json", dok);
        EXPECT_EQ(Koer("calc '" + strInd + "' --format json"), nForventetAfslutning) << m_strFejl;
        EXPECT_FALSE(HarNanEllerInf(m_strUd)) << m_strUd;
        try {
            return Json::parse(m_strUd);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "no JSON on stdout: " << m_strUd;
            return Json::object();
        }
    }
};

TEST_F(Cli, CalcViserLaanetSomProgrammetGoer)
{
    std::string strInd = Skriv("laan.json", Laan());
    ASSERT_EQ(Koer("calc '" + strInd + "'"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find("Udfald: beregnet (løst: ydelse)"), std::string::npos) << m_strUd;
    EXPECT_NE(m_strUd.find("8.606,64"), std::string::npos);
    EXPECT_NE(m_strUd.find("100.000,00"), std::string::npos);
    std::regex reOverskrift("Termin +fra +til +restgæld +rente +afdrag +ydelse +gebyr +bidrag +samlet ydelse +information");
    EXPECT_TRUE(std::regex_search(m_strUd, reOverskrift)) << m_strUd;
    // Row 1: 500,00 interest on 100 000, the rest of 8 606,64 is principal.
    std::regex reRaekke1("\n1 +01/01-07 +31/01-07 +91\\.893,36 +500,00 +8\\.106,64 +8\\.606,64 +0,00 +0,00 +8\\.606,64\n");
    EXPECT_TRUE(std::regex_search(m_strUd, reRaekke1)) << m_strUd;
    EXPECT_TRUE(std::regex_search(m_strUd, std::regex("\n12 +01/12-07 +31/12-07 +0,00 ")));
    EXPECT_TRUE(m_strFejl.empty()) << m_strFejl;
}

TEST_F(Cli, CalcCsvErForloebetMedSemikolon)
{
    std::string strInd = Skriv("laan.json", Laan());
    ASSERT_EQ(Koer("calc '" + strInd + "' --format csv"), 0) << m_strFejl;
    std::istringstream ss(m_strUd);
    std::string strLinje;
    std::getline(ss, strLinje);
    EXPECT_EQ(strLinje, "Termin;fra;til;restgæld;rente;afdrag;ydelse;gebyr;bidrag;samlet ydelse;information");
    std::getline(ss, strLinje);
    EXPECT_EQ(strLinje, "1;01/01-07;31/01-07;91.893,36;500,00;8.106,64;8.606,64;0,00;0,00;8.606,64;");
    EXPECT_EQ(AntalLinjer(m_strUd), 13);
}

TEST_F(Cli, CsvCiteererFelterMedSemikolonOgAnfoerselstegn)
{
    Json dok = Med(Laan(), {{"terminer", Json::array({Json{{"fra", "2007-01-01"}, {"til", "2007-01-31"},
                                                           {"information", "a;b \"c\""}}})}});
    std::string strInd = Skriv("laan.json", dok);
    ASSERT_EQ(Koer("show '" + strInd + "' --format csv"), 0) << m_strFejl;
    EXPECT_NE(m_strUd.find(";\"a;b \"\"c\"\"\"\n"), std::string::npos) << m_strUd;
}

struct CUdfaldsTilfaelde {
    const char* strNavn;
    Json aendringer;
    int nAfslutning;
    const char* strUdfald;
    const char* strBesked;  // nullptr when calculated
};

// The outcomes of the annuity calculation, through the command line.
TEST_F(Cli, CalcUdfaldOgAfslutningskoder)
{
    const CUdfaldsTilfaelde arr[] = {
        {"ydelse", Json::object(), 0, "beregnet", nullptr},
        {"mangler", {{"rentesats", 0}}, 3, "mangler-oplysninger",
         "Mindst tre af værdierne 'Beløb', 'Varighed i terminer', 'Rentesats i %' og 'Terminsydelse' skal være angivet."},
        {"kan ikke afdrages", {{"rentesats", 0}, {"ydelse", 8000}}, 3, "kan-ikke-afdrages",
         "Hovedstolen kan ikke afdrages med den valgte ydelse og løbetid. Ydelse * løbetid > hovedstol."},
        {"løbetid", {{"antalTerminer", 0}, {"ydelse", 500}}, 3, "loebetid-ubestemt",
         "Løbetiden kunne ikke bestemmes da gælden vokser, og dermed aldrig bliver afdraget!"},
        // The bound on the term count is named.
        {"2 000 000 000 terminer", {{"antalTerminer", 2000000000}}, 3, "ugyldigt-resultat",
         "Højst 6.000 terminer: feltet \"Varighed i terminer\" kan ikke være 2.000.000.000."},
        {"12 000 terminer", {{"antalTerminer", 12000}}, 3, "ugyldigt-resultat",
         "Højst 6.000 terminer: feltet \"Varighed i terminer\" kan ikke være 12.000."},
        // Negative values, and values beyond a field's bound (a rate of
        // 1e308 %), are refused before anything is calculated (afvisning_cli_test.cpp).
    };
    for (const CUdfaldsTilfaelde& c : arr) {
        SCOPED_TRACE(c.strNavn);
        Json dok = Med(Laan(), c.aendringer);
        Json svar = CalcJson(dok, c.nAfslutning);
        EXPECT_EQ(svar["udfald"], c.strUdfald);
        if (c.strBesked) {
            EXPECT_EQ(svar["besked"], c.strBesked);
            EXPECT_TRUE(svar["loest"].is_null());
            EXPECT_NE(m_strFejl.find(c.strBesked), std::string::npos) << m_strFejl;
            EXPECT_EQ(AntalLinjer(m_strFejl), 1) << m_strFejl;
        } else {
            EXPECT_TRUE(svar["besked"].is_null());
        }
        // Text and CSV never show a number that is not one either.
        std::string strInd = Fil("ind.json");
        for (const char* strFormat : {"text", "csv"}) {
            EXPECT_EQ(Koer("calc '" + strInd + "' --format " + strFormat), c.nAfslutning);
            EXPECT_FALSE(HarNanEllerInf(m_strUd)) << m_strUd;
        }
    }
}

// Which value was solved is the command line's to say; the solved figures
// are the engine's and are checked with it. One case shows the solved value
// written into the document with the schedule that goes with it.
TEST_F(Cli, CalcLoeserHverNoegleVaerdi)
{
    struct Tilfaelde {
        Json aendringer;
        const char* strLoest;
    };
    const Tilfaelde tabel[] = {
        {{{"ydelse", 0}}, "ydelse"},
        {{{"antalTerminer", 0}, {"ydelse", 8606.64}}, "antalTerminer"},
        {{{"rentesats", 0}, {"ydelse", 8606.64}}, "rentesats"},
        {{{"beloeb", 0}, {"ydelse", 8606.64}}, "beloeb"},
    };
    for (const Tilfaelde& t : tabel) {
        Json svar = CalcJson(Med(Laan(), t.aendringer), 0);
        EXPECT_EQ(svar["loest"], t.strLoest) << t.aendringer.dump();
    }

    // 10000 a month at 0,5 % leaves 100000 × 1,005^10 − 10000 × (1,005^10 − 1) / 0,005
    // = 2833,75 after 10 terms: an 11th term pays 2833,75 × 1,005 = 2847,92.
    Json terminer = CalcJson(Med(Laan(), {{"antalTerminer", 0}, {"ydelse", 10000}}), 0);
    EXPECT_EQ(terminer["loest"], "antalTerminer");
    EXPECT_EQ(terminer["dokument"]["antalTerminer"], 11);
    ASSERT_EQ(terminer["dokument"]["terminer"].size(), 11u);
    EXPECT_NEAR(terminer["dokument"]["terminer"][10]["ydelse"].get<double>(), 2847.92, 0.005);
}

TEST_F(Cli, CalcIndlaeserFelterneSomFormularen)
{
    // The form shows the amount with two decimals and the rate with six;
    // committing the fields reads those texts back.
    Json svar = CalcJson(Med(Laan(), {{"beloeb", 100000.004}, {"rentesats", 6.0000004}}), 0);
    EXPECT_EQ(svar["dokument"]["beloeb"].get<double>(), 100000);
    EXPECT_EQ(svar["dokument"]["rentesats"].get<double>(), 6);
    EXPECT_EQ(svar["dokument"]["ydelse"].get<double>(), 8606.64);
}

TEST_F(Cli, JsonLaesesTilbageBitForBit)
{
    std::string strInd = Skriv("laan.json", Laan());
    std::string strUd = Fil("ud.json");
    ASSERT_EQ(Koer("calc '" + strInd + "' -o '" + strUd + "'"), 0) << m_strFejl;
    ASSERT_EQ(Koer("show '" + strUd + "' --format json"), 0) << m_strFejl;
    EXPECT_EQ(m_strUd, Laes(strUd));

    // Doubles whose shortest text is long, and dates that are not plain days.
    const double arrTal[] = {0.1, 1.0 / 3, 5.999999999999999, -0.0, 1e-300, 9007199254740993.0, 8606.640000000001,
                             1.7976931348623157e308, 4.9e-324};
    Json dok = Laan();
    Json terminer = Json::array();
    for (double d : arrTal)
        terminer.push_back(Json{{"ydelse", d}, {"restgaeld", -d}, {"fra", {{"status", 0}, {"dag", 39083.5}}},
                                {"til", "2007-01-31"}});
    dok["terminer"] = terminer;
    dok["start"] = Json{{"status", 1}, {"dag", 39083}};
    dok["foersteTermin"] = Json{{"status", 2}, {"dag", 0}};
    std::string strTal = Skriv("tal.json", dok);
    std::string strKopi = Fil("kopi.json");
    ASSERT_EQ(Koer("convert '" + strTal + "' '" + strKopi + "'"), 0) << m_strFejl;
    Json kopi = Json::parse(Laes(strKopi));
    for (size_t k = 0; k < std::size(arrTal); ++k) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(kopi["terminer"][k]["ydelse"].get<double>()),
                  std::bit_cast<std::uint64_t>(arrTal[k]))
            << arrTal[k];
        EXPECT_EQ(std::bit_cast<std::uint64_t>(kopi["terminer"][k]["restgaeld"].get<double>()),
                  std::bit_cast<std::uint64_t>(-arrTal[k]));
    }
    EXPECT_EQ(kopi["terminer"][0]["fra"], (Json{{"status", 0}, {"dag", 39083.5}}));
    EXPECT_EQ(kopi["start"], (Json{{"status", 1}, {"dag", 39083.0}}));
    EXPECT_EQ(kopi["foersteTermin"], (Json{{"status", 2}, {"dag", 0.0}}));

    // Through the .kv format and back: the same bytes.
    std::string strKv = Fil("kopi.kv"), strIgen = Fil("igen.json");
    ASSERT_EQ(Koer("convert '" + strKopi + "' '" + strKv + "'"), 0) << m_strFejl;
    ASSERT_EQ(Koer("convert '" + strKv + "' '" + strIgen + "'"), 0) << m_strFejl;
    EXPECT_EQ(Laes(strIgen), Laes(strKopi));
}

// Arguments reach the program as UTF-8 on every system: a file named with
// spaces and Danish letters is written, found again and named in messages
// with the same letters.
TEST_F(Cli, FilnavneMedMellemrumOgDanskeBogstaver)
{
    std::string strInd = Skriv("laan.json", Laan());
    std::string strKv = Fil("Sommerhus på Ærø – lån.kv");
    ASSERT_EQ(Koer("calc '" + strInd + "' -o '" + strKv + "'"), 0) << m_strFejl;
    ASSERT_EQ(Koer("show '" + strKv + "' --format json"), 0) << m_strFejl;
    EXPECT_EQ(Json::parse(m_strUd)["beskrivelse"], "Boliglån");
    std::string strMangler = Fil("Åbenrå øst.kv");
    EXPECT_EQ(Koer("show '" + strMangler + "'"), 4);
    EXPECT_NE(m_strFejl.find(strMangler), std::string::npos) << m_strFejl;
}

TEST_F(Cli, ManglendeNoeglerFaarEtNytDokumentsVaerdier)
{
    std::string strInd = Skriv("tom.json", Json{{"type", 2}});
    ASSERT_EQ(Koer("show '" + strInd + "' --format json"), 0) << m_strFejl;
    Json j = Json::parse(m_strUd);
    std::string strIDag = IDag().Format("%Y-%m-%d");
    EXPECT_EQ(j["start"], strIDag);
    EXPECT_EQ(j["foersteTermin"], strIDag);
    EXPECT_EQ(j["renteperiode"], 4);
    EXPECT_EQ(j["termin"], 4);
    EXPECT_EQ(j["forud"], true);
    EXPECT_EQ(j["beloeb"], 0.0);
    // Only the annuity record's members.
    EXPECT_FALSE(j.contains("terminsafdrag"));
    EXPECT_FALSE(j.contains("lessor"));
    EXPECT_FALSE(j.contains("restvaerdi"));
}

struct CDaarligFil {
    const char* strNavn;
    std::string strIndhold;
    const char* strNaevner;    // what the message must name
};

// Nothing is written and the message is one line naming what is wrong.
TEST_F(Cli, DaarligeFilerGiverAfslutning4)
{
    const CDaarligFil arr[] = {
        {"ikke JSON", "{\"type\": 2, ", "JSON"},
        {"forkert type", R"({"type": 2, "beloeb": "100"})", "'beloeb'"},
        {"ukendt nøgle", R"({"type": 2, "rente": 6})", "'rente'"},
        {"dato findes ikke", R"({"type": 2, "start": "2007-02-30"})", "2007-02-30"},
        {"dato i forkert form", R"({"type": 2, "start": "1/1-2007"})", "'start'"},
        {"heltal med decimaler", R"({"type": 2, "antalTerminer": 1.5})", "'antalTerminer'"},
        {"heltal for stort", R"({"type": 2, "antalTerminer": 3000000000})", "'antalTerminer'"},
        {"i en termin", R"({"type": 2, "terminer": [{"fra": "2007-13-01"}]})", "terminer[0].fra"},
        {"ukendt i en rente", R"({"type": 2, "renter": [{"sats": 1}]})", "renter[0].sats"},
        {"tal for stort", R"({"type": 2, "beloeb": 1e400})", "for stort"},
        {"uden type", R"({"beloeb": 1})", "'type'"},
        // Once an infinite per mille, stored as 0 without a word.
        {"bidragssats for stor", R"({"type": 2, "termin": 2, "bidragssatsAar": 1e308})", "'bidragssatsAar'"},
        {"ukendt type", R"({"type": 7})", "'type'"},
        {"ikke et objekt", "[1, 2]", "objekt"},
        {"leasingnøgle i et lån", R"({"type": 2, "lessor": "x"})", "'lessor'"},
        {"lånenøgle i en leasing", R"({"type": 1, "kreditor": "x"})", "'kreditor'"},
        // The last of two keys of one name used to win without a word.
        {"nøgle to gange", R"({"type": 2, "beloeb": 100, "beloeb": 200})", "'beloeb' står mere end én gang"},
        {"nøgle to gange i en rente", R"({"type": 2, "renter": [{"gyldigFra": "2007-01-01", "rentesats": 5,
                                          "rentesats": 6}]})", "'rentesats' står mere end én gang"},
        {"samme nøgle skrevet anderledes", R"({"type": 2, "beloeb": 1, "\u0062eloeb": 2})", "'beloeb'"},
        // A date left out used to be today, so the file gave another
        // schedule every day.
        {"rente uden dato", R"({"type": 2, "renter": [{"rentesats": 5}]})", "'renter[0].gyldigFra' mangler"},
        {"termin uden til", R"({"type": 2, "terminer": [{"fra": "2007-01-01"}]})", "'terminer[0].til' mangler"},
        {"ekstra afdrag uden dato", R"({"type": 2, "haendelser": [{"type": "ekstraAfdrag", "beloeb": 1000}]})",
         "'haendelser[0].dato' mangler"},
        {"afdragsfrihed uden til", R"({"type": 2, "haendelser": [{"type": "afdragsfrihed", "fra": "2008-01-01"}]})",
         "'haendelser[0].til' mangler"},
    };
    for (const CDaarligFil& c : arr) {
        SCOPED_TRACE(c.strNavn);
        std::string strInd = SkrivTekst("daarlig.json", c.strIndhold);
        std::string strUd = Fil("ud.json");
        for (const std::string& strKommando :
             {"calc '" + strInd + "' -o '" + strUd + "'", "show '" + strInd + "'", "convert '" + strInd + "' '" + strUd + "'"}) {
            EXPECT_EQ(Koer(strKommando), 4) << strKommando;
            EXPECT_EQ(AntalLinjer(m_strFejl), 1) << m_strFejl;
            EXPECT_NE(m_strFejl.find(c.strNaevner), std::string::npos) << m_strFejl;
            EXPECT_TRUE(m_strUd.empty()) << m_strUd;
            EXPECT_FALSE(Findes(strUd));
        }
    }
    EXPECT_EQ(Koer("show '" + Fil("findes-ikke.json") + "'"), 4);
    EXPECT_EQ(Koer("show '" + SkrivTekst("laan.txt", Laan().dump()) + "'"), 4);
}

TEST_F(Cli, CalcGemmerKunEtBeregnetDokument)
{
    std::string strInd = Skriv("mangler.json", Med(Laan(), {{"rentesats", 0}}));
    std::string strUd = Fil("ud.json");
    EXPECT_EQ(Koer("calc '" + strInd + "' -o '" + strUd + "'"), 3);
    EXPECT_FALSE(Findes(strUd));
}

TEST_F(Cli, ForkertBrugGiverAfslutning2)
{
    std::string strInd = Skriv("laan.json", Laan());
    const std::string arr[] = {
        "",
        "beregn '" + strInd + "'",
        "calc",
        "calc '" + strInd + "' --format xml",
        "calc '" + strInd + "' --format",
        "calc '" + strInd + "' --ukendt 1",
        "calc '" + strInd + "' --first-payment abc",
        "calc '" + strInd + "' -o '" + Fil("ud.txt") + "'",
        "show '" + strInd + "' ekstra",
        "convert '" + strInd + "'",
        "report '" + strInd + "'",      // no -o
    };
    for (const std::string& strArg : arr) {
        EXPECT_EQ(Koer(strArg), 2) << strArg;
        EXPECT_FALSE(m_strFejl.empty()) << strArg;
        EXPECT_TRUE(m_strUd.empty()) << strArg;
    }
    EXPECT_FALSE(Findes(Fil("ud.txt")));
    EXPECT_EQ(Koer("calc '" + strInd + "' --first-payment 1234.5 --format=csv"), 0) << m_strFejl;
}

} // namespace
} // namespace cli_test
