// kalvo-cli calc --batch: one result line per input line, in order, each the
// same as calc --format json gives for that document alone (the schedule's
// rows with --schedule); bad lines get a result of their own without
// stopping the batch.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "clikoersel.h"

namespace batch_cli_test {
namespace {

using Json = nlohmann::ordered_json;

const std::string g_strEksempel = std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json";

class BatchCli : public CCliKoersel {
protected:
    std::string SkrivLinjer(const std::string& strNavn, const std::vector<std::string>& arrLinjer,
                            const char* strSlut = "\n")
    {
        std::ofstream f(Fil(strNavn), std::ios::binary);
        for (const std::string& s : arrLinjer) f << s << strSlut;
        return Fil(strNavn);
    }

    static std::vector<Json> Resultater(const std::string& strUd)
    {
        std::vector<Json> arr;
        std::istringstream ss(strUd);
        for (std::string s; std::getline(ss, s);) arr.push_back(Json::parse(s));
        return arr;
    }

    // What calc --format json prints for the document alone.
    Json Alene(const std::string& strDokument)
    {
        std::ofstream(Fil("alene.json")) << strDokument;
        Koer("calc '" + Fil("alene.json") + "' --format json");
        return Json::parse(m_strUd);
    }

    static Json Laan(double dBeloeb, int nTerminer)
    {
        Json j = Json::parse(Laes(g_strEksempel));
        j["beloeb"] = dBeloeb;
        j["antalTerminer"] = nTerminer;
        return j;
    }
};

TEST_F(BatchCli, EachLineGivesWhatCalcGivesForItAloneInTheSameOrder)
{
    // More lines than one block of the worker threads, of different
    // lengths, so a result written out of turn shows.
    std::vector<std::string> arrLinjer;
    for (int i = 0; i < 300; ++i) arrLinjer.push_back(Laan(1000 + 997 * i, 1 + (i * 37) % 360).dump());
    arrLinjer.push_back(Json::parse(Laes(g_strEksempel)).dump());   // the README's example
    const std::string strFil = SkrivLinjer("laan.jsonl", arrLinjer);
    ASSERT_EQ(Koer("calc --batch '" + strFil + "' --schedule"), 0) << m_strFejl;
    const std::vector<Json> arr = Resultater(m_strUd);
    ASSERT_EQ(arr.size(), arrLinjer.size());
    for (size_t i = 0; i < arr.size(); ++i) {
        ASSERT_EQ(arr[i]["udfald"], "beregnet") << "linje " << i + 1;
        EXPECT_EQ(arr[i]["dokument"]["beloeb"], Json::parse(arrLinjer[i])["beloeb"]) << "linje " << i + 1;
    }
    // A few compared whole, bit for bit, with calc on the document alone.
    for (size_t i : {size_t{0}, size_t{117}, arrLinjer.size() - 1})
        EXPECT_EQ(arr[i].dump(), Alene(arrLinjer[i]).dump()) << "linje " << i + 1;

    // Without --schedule: the same, less the rows.
    ASSERT_EQ(Koer("calc --batch '" + strFil + "'"), 0) << m_strFejl;
    const std::vector<Json> arrUden = Resultater(m_strUd);
    ASSERT_EQ(arrUden.size(), arr.size());
    for (size_t i = 0; i < arr.size(); ++i) {
        Json j = arr[i];
        ASSERT_EQ(j["dokument"]["terminer"].size(), Json::parse(arrLinjer[i])["antalTerminer"]) << "linje " << i + 1;
        j["dokument"].erase("terminer");
        EXPECT_EQ(arrUden[i].dump(), j.dump()) << "linje " << i + 1;
    }
}

TEST_F(BatchCli, ABadLineGetsItsOwnResultAndTheBatchGoesOn)
{
    Json jUkendt = Laan(5000, 12);
    jUkendt["ukendtNoegle"] = 1;
    Json jUloeseligt = Laan(100000, 12);
    jUloeseligt["ydelse"] = 10;           // never repays the loan: not calculated
    jUloeseligt["antalTerminer"] = 0;
    const std::vector<std::string> arrLinjer = {
        Laan(5000, 12).dump(), "{ikke json", "", jUkendt.dump(), "[1, 2]", R"({"type": 9})",
        jUloeseligt.dump(), Laan(6000, 24).dump(),
    };
    struct Forventet {
        const char* strUdfald;
        const char* strBeskedDel;   // part of the message; "" for none
    };
    const Forventet tabel[] = {
        {"beregnet", ""},
        {"ugyldigt-dokument", "Linje 2: "},
        {"ugyldigt-dokument", "Linje 3: "},
        {"ugyldigt-dokument", "ukendtNoegle"},
        {"ugyldigt-dokument", "Linje 5: "},
        {"ugyldigt-dokument", "'type'"},
        {nullptr, ""},   // whatever calc says of it alone
        {"beregnet", ""},
    };
    EXPECT_EQ(Koer("calc --batch '" + SkrivLinjer("blandet.jsonl", arrLinjer) + "'"), 3) << m_strFejl;
    const std::vector<Json> arr = Resultater(m_strUd);
    ASSERT_EQ(arr.size(), arrLinjer.size()) << m_strUd;
    for (size_t i = 0; i < arr.size(); ++i) {
        const Forventet& f = tabel[i];
        if (!f.strUdfald) {
            Json jAlene = Alene(arrLinjer[i]);
            EXPECT_NE(jAlene["udfald"], "beregnet");
            jAlene["dokument"].erase("terminer");
            EXPECT_EQ(arr[i].dump(), jAlene.dump()) << "linje " << i + 1;
            continue;
        }
        EXPECT_EQ(arr[i]["udfald"], f.strUdfald) << "linje " << i + 1 << ": " << arr[i].dump();
        if (arr[i]["udfald"] == "ugyldigt-dokument") {
            EXPECT_NE(arr[i]["besked"].get<std::string>().find(f.strBeskedDel), std::string::npos) << arr[i].dump();
            EXPECT_TRUE(arr[i]["dokument"].is_null());
            EXPECT_TRUE(arr[i]["loest"].is_null());
        }
    }
    // The key a refusal is about, where there is one.
    EXPECT_EQ(arr[3]["noegle"], "ukendtNoegle");
    EXPECT_EQ(arr[5]["noegle"], "type");
    EXPECT_TRUE(arr[1]["noegle"].is_null());
}

// calc --format json once printed nothing on stdout for a value it refused
// (a price of 300, a negative amount) or a file it could not read, while
// the batch printed a result line for the same document: a program reading
// stdout got nothing to read. Alone and in a batch the refusal is now the
// same object, naming the key, and the message still goes to stderr.
TEST_F(BatchCli, ARefusalIsTheSameObjectAloneAndInABatch)
{
    Json jKurs = Laan(100000, 12);
    jKurs["kurs"] = 300;
    Json jNegativ = Laan(-5, 12);
    Json jUkendt = Laan(100000, 12);
    jUkendt["ukendtNoegle"] = 1;
    const struct {
        const char* strNavn;
        std::string strDokument;
        int nAfslutning;
        Json noegle;
        const char* strBeskedDel;
    } arr[] = {
        {"kurs over 200", jKurs.dump(), 3, "kurs", "Kurs"},
        {"negativt beløb", jNegativ.dump(), 3, "beloeb", "negativt"},
        {"ukendt nøgle", jUkendt.dump(), 4, "ukendtNoegle", "'ukendtNoegle'"},
        {"nøgle to gange", R"({"type": 2, "beloeb": 100, "beloeb": 200})", 4, "beloeb", "mere end én gang"},
        {"ikke JSON", "{ikke json", 4, nullptr, "JSON"},
    };
    for (const auto& t : arr) {
        SCOPED_TRACE(t.strNavn);
        std::ofstream(Fil("alene.json")) << t.strDokument;
        EXPECT_EQ(Koer("calc '" + Fil("alene.json") + "' --format json"), t.nAfslutning) << m_strFejl;
        EXPECT_NE(m_strFejl.find(t.strBeskedDel), std::string::npos) << m_strFejl;
        const std::vector<Json> arrAlene = Resultater(m_strUd);
        ASSERT_EQ(arrAlene.size(), 1u) << m_strUd;
        const Json& alene = arrAlene[0];
        EXPECT_EQ(alene["udfald"], "ugyldigt-dokument");
        EXPECT_EQ(alene["noegle"], t.noegle);
        EXPECT_NE(alene["besked"].get<std::string>().find(t.strBeskedDel), std::string::npos) << alene.dump();
        for (const char* strNull : {"loest", "advarsel", "dokument"}) EXPECT_TRUE(alene[strNull].is_null()) << strNull;

        ASSERT_EQ(Koer("calc --batch '" + SkrivLinjer("en.jsonl", {t.strDokument}) + "'"), 3) << m_strFejl;
        const std::vector<Json> arrBatch = Resultater(m_strUd);
        ASSERT_EQ(arrBatch.size(), 1u) << m_strUd;
        std::vector<std::string> arrAleneNoegler, arrBatchNoegler;
        for (const auto& [k, v] : alene.items()) arrAleneNoegler.push_back(k);
        for (const auto& [k, v] : arrBatch[0].items()) arrBatchNoegler.push_back(k);
        EXPECT_EQ(arrAleneNoegler, arrBatchNoegler);
        EXPECT_EQ(arrBatch[0]["udfald"], "ugyldigt-dokument");
        EXPECT_EQ(arrBatch[0]["noegle"], t.noegle);
    }
}

TEST_F(BatchCli, ReadsStandardInputAndWindowsLineEnds)
{
    const std::vector<std::string> arrLinjer = {Laan(1000, 3).dump(), Laan(2000, 6).dump()};
    const std::string strFil = SkrivLinjer("crlf.jsonl", arrLinjer, "\r\n");
    for (const std::string& strArg : {"calc --batch - < '" + strFil + "'", "calc --batch < '" + strFil + "'",
                                      "calc --format json --batch < '" + strFil + "'", "calc --batch '" + strFil + "'"}) {
        ASSERT_EQ(Koer(strArg), 0) << strArg << "\n" << m_strFejl;
        const std::vector<Json> arr = Resultater(m_strUd);
        ASSERT_EQ(arr.size(), 2u) << strArg;
        EXPECT_EQ(arr[1]["dokument"]["beloeb"], 2000) << strArg;
    }
    // An empty input is an empty batch.
    EXPECT_EQ(Koer("calc --batch '" + SkrivLinjer("tom.jsonl", {}) + "'"), 0) << m_strFejl;
    EXPECT_TRUE(m_strUd.empty());
}

TEST_F(BatchCli, WrongUseAndInputThatCannotBeRead)
{
    const std::string strFil = SkrivLinjer("et.jsonl", {Laan(1000, 3).dump()});
    struct Tilfaelde {
        std::string strArgumenter;
        int nKode;
    };
    const Tilfaelde tabel[] = {
        {"calc --batch '" + strFil + "' --format text", 2},
        {"calc --batch '" + strFil + "' --format csv", 2},
        {"calc --batch '" + strFil + "' -o '" + Fil("ud.json") + "'", 2},
        {"calc --batch '" + strFil + "' '" + strFil + "'", 2},
        {"calc --batch '" + strFil + "' --first-payment abc", 2},
        {"calc --batch= ", 2},
        {"calc --batch '" + Fil("findes-ikke.jsonl") + "'", 4},
        {"calc --batch '" + m_strMappe + "'", 4},
    };
    for (const Tilfaelde& t : tabel) {
        EXPECT_EQ(Koer(t.strArgumenter), t.nKode) << t.strArgumenter << "\n" << m_strFejl;
        EXPECT_TRUE(m_strUd.empty()) << t.strArgumenter;
        EXPECT_FALSE(m_strFejl.empty()) << t.strArgumenter;
    }
}

} // namespace
} // namespace batch_cli_test
