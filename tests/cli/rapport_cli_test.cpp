// kalvo-cli report: the PDF of a loan and of a lease with no display, its
// text against what years and show print, the settings it reads, and its
// exit codes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "clikoersel.h"
#include "core/talformat.h"

namespace rapport_cli_test {
namespace {

using Json = nlohmann::json;

const std::string g_strEksempel = std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json";

class RapportCli : public CCliKoersel {
protected:
    void SetUp() override
    {
        CCliKoersel::SetUp();
        // The report reads the user's font and margins; each test has its own.
#ifdef _WIN32
        ::_putenv_s("XDG_CONFIG_HOME", Fil("config").c_str());
#else
        ::setenv("XDG_CONFIG_HOME", Fil("config").c_str(), 1);
#endif
    }

    // The tests that read a PDF's text or page count need pdftotext and
    // pdfinfo; the others run without them.
    static bool PopplerFindes()
    {
        return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0;
    }

    // The PDF's text in reading order, columns kept apart.
    std::string PdfTekst(const std::string& strPdf)
    {
        const std::string strTxt = strPdf + ".txt";
        EXPECT_EQ(std::system(("pdftotext -layout '" + strPdf + "' '" + strTxt + "'").c_str()), 0);
        return Laes(strTxt);
    }

    int Sider(const std::string& strPdf)
    {
        std::string strInfo = Fil("info.txt");
        std::system(("pdfinfo '" + strPdf + "' > '" + strInfo + "'").c_str());
        std::smatch m;
        const std::string s = Laes(strInfo);
        return std::regex_search(s, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : -1;
    }

    Json KoerJson(const std::string& strArgumenter)
    {
        EXPECT_EQ(Koer(strArgumenter + " --format json"), 0) << m_strFejl;
        return Json::parse(m_strUd);
    }

    // Calculates a document and stores it as .kv.
    std::string Beregnet(const Json& dok, const std::string& strNavn)
    {
        std::ofstream(Fil(strNavn + ".json")) << dok.dump();
        EXPECT_EQ(Koer("calc '" + Fil(strNavn + ".json") + "' -o '" + Fil(strNavn + ".kv") + "'"), 0) << m_strFejl;
        return Fil(strNavn + ".kv");
    }

    static std::string Hele(double x) { return CTalFormat().FormatHeleKroner(std::floor(x + 0.5)); }
    static std::string Beloeb(double x) { return CTalFormat().FormatBeloeb(x); }
};

TEST_F(RapportCli, TheLoanReportHoldsTheAmountsOfYearsAndShow)
{
    if (!PopplerFindes()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) mangler";
    const std::string strKv = Beregnet(Json::parse(Laes(g_strEksempel)), "laan");
    ASSERT_EQ(Koer("report '" + strKv + "' -o '" + Fil("laan.pdf") + "'"), 0) << m_strFejl;
    EXPECT_TRUE(m_strUd.empty()) << m_strUd;
    EXPECT_TRUE(m_strFejl.empty()) << m_strFejl;
    const std::string s = PdfTekst(Fil("laan.pdf"));
    EXPECT_NE(s.find("Annuitetslån: laan"), std::string::npos) << s;
    EXPECT_NE(s.find("Gemt som: " + strKv), std::string::npos) << s;

    const Json aar = KoerJson("years '" + strKv + "'");
    ASSERT_FALSE(aar["aar"].empty());
    CTalFormat fmt;
    EXPECT_NE(s.find("Effektiv rentesats: " + fmt.FormatRentesats(100 * aar["effektivRentesats"].get<double>()) + "%"),
              std::string::npos) << s;
    for (const Json& a : aar["aar"])
        for (const char* szFelt : {"rente", "afdrag", "ydelse", "effektivRente", "renteOmk"})
            EXPECT_NE(s.find(" " + Hele(a[szFelt].get<double>())), std::string::npos) << szFelt << "\n" << s;

    const Json dok = KoerJson("show '" + strKv + "'");
    for (const Json& t : dok["terminer"]) {
        // One schedule row: remaining debt, interest, principal, payment in order.
        const std::string strRaekke = Beloeb(t["restgaeld"].get<double>()) + " +" + Beloeb(t["rente"].get<double>()) +
                                      " +" + Beloeb(t["afdrag"].get<double>()) + " +" +
                                      Beloeb(t["ydelse"].get<double>()) + " ";
        EXPECT_TRUE(std::regex_search(s, std::regex(strRaekke))) << strRaekke << "\n" << s;
    }
}

TEST_F(RapportCli, TheLeasingReportHoldsItsStatement)
{
    if (!PopplerFindes()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) mangler";
    const Json lease = {{"type", 1}, {"beloeb", 200000}, {"udbetaling", 0}, {"antalTerminer", 36},
                        {"rentesats", 5}, {"ydelse", 0}, {"restvaerdi", 40000}, {"aktivTilSlut", 40000},
                        {"afskrivningMaaneder", 36}, {"termin", 1}, {"renteperiode", 4}, {"start", "2024-04-01"},
                        {"foersteTermin", "2024-04-01"}, {"forud", false}, {"lessor", "Leasing A/S"},
                        {"lessee", "Bo Ørsted"}, {"fabrikat", "Ford Transit"}};
    const std::string strKv = Beregnet(lease, "leasing");
    ASSERT_EQ(Koer("report '" + strKv + "' -o '" + Fil("leasing.PDF") + "'"), 0) << m_strFejl;
    const std::string s = PdfTekst(Fil("leasing.PDF"));
    EXPECT_NE(s.find("Leasing: leasing"), std::string::npos) << s;
    EXPECT_NE(s.find("Bo Ørsted"), std::string::npos) << s;
    EXPECT_NE(s.find("Leasingbeløb: 200.000,00"), std::string::npos) << s;
    EXPECT_NE(s.find("Afskrivningsperiode: 3 år"), std::string::npos) << s;
    const Json aar = KoerJson("years '" + strKv + "'");
    ASSERT_EQ(aar["aar"].size(), 4u);   // April 2024 to March 2027
    for (const Json& a : aar["aar"])
        for (const char* szFelt : {"ydelse", "afskrivning", "rente"})
            EXPECT_NE(s.find(" " + Hele(a[szFelt].get<double>())), std::string::npos) << szFelt << "\n" << s;
}

// The year table by the effective-interest method: chosen with --metode,
// or in the settings the desktop program writes; its heading names it, and
// the figures are those of years --metode effektiv.
TEST_F(RapportCli, TheYearTableFollowsTheChosenMethod)
{
    if (!PopplerFindes()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) mangler";
    Json laan = Json::parse(Laes(g_strEksempel));
    laan["kurstab"] = 2000;
    laan["antalTerminer"] = 36;
    const std::string strKv = Beregnet(laan, "laan");
    const Json aar = KoerJson("years '" + strKv + "' --metode effektiv");
    ASSERT_TRUE(aar["effektivRentesats"].is_number());
    const std::string strOverskrift = "Amortiseret kostpris beregnet efter den effektive rentes metode.";
    auto TjekEffektiv = [&](const std::string& s) {
        EXPECT_NE(s.find(strOverskrift), std::string::npos) << s;
        EXPECT_NE(s.find("Effektiv rentesats: "
                         + CTalFormat().FormatRentesats(100 * aar["effektivRentesats"].get<double>()) + "%"),
                  std::string::npos) << s;
        for (const Json& a : aar["aar"])
            for (const char* szFelt : {"effektivRente", "amortiseretKostpris", "renteOmk"})
                EXPECT_NE(s.find(" " + Hele(a[szFelt].get<double>())), std::string::npos) << szFelt << "\n" << s;
    };
    ASSERT_EQ(Koer("report '" + strKv + "' -o '" + Fil("a.pdf") + "' --metode effektiv"), 0) << m_strFejl;
    TjekEffektiv(PdfTekst(Fil("a.pdf")));

    ASSERT_EQ(Koer("report '" + strKv + "' -o '" + Fil("b.pdf") + "'"), 0) << m_strFejl;
    EXPECT_EQ(PdfTekst(Fil("b.pdf")).find(strOverskrift), std::string::npos);

    ASSERT_EQ(std::system(("mkdir -p '" + Fil("config/Mavro") + "'").c_str()), 0);
    std::ofstream(Fil("config/Mavro/Kalvo.conf")) << "[General]\nAmortiseretKostpris=effektiv\n";
    ASSERT_EQ(Koer("report '" + strKv + "' -o '" + Fil("c.pdf") + "'"), 0) << m_strFejl;
    TjekEffektiv(PdfTekst(Fil("c.pdf")));
    // The option overrides the setting.
    ASSERT_EQ(Koer("report '" + strKv + "' -o '" + Fil("d.pdf") + "' --metode aarlig"), 0) << m_strFejl;
    EXPECT_EQ(PdfTekst(Fil("d.pdf")).find(strOverskrift), std::string::npos);
}

TEST_F(RapportCli, FontAndMarginsComeFromTheUserSettings)
{
    if (!PopplerFindes()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) mangler";
    Json dok = Json::parse(Laes(g_strEksempel));
    dok["antalTerminer"] = 240;
    const std::string strKv = Beregnet(dok, "lang");
    ASSERT_EQ(Koer("report '" + strKv + "' -o '" + Fil("12.pdf") + "'"), 0) << m_strFejl;
    ASSERT_EQ(std::system(("mkdir -p '" + Fil("config/Mavro") + "'").c_str()), 0);
    std::ofstream(Fil("config/Mavro/Kalvo.conf")) << "[General]\nFontPointSize=8\nTopMargin=5\nBottomMargin=5\n";
    ASSERT_EQ(Koer("report '" + strKv + "' -o '" + Fil("8.pdf") + "'"), 0) << m_strFejl;
    const int n12 = Sider(Fil("12.pdf")), n8 = Sider(Fil("8.pdf"));
    EXPECT_GT(n12, 1);
    EXPECT_LT(n8, n12);
}

// The chart page of a loan with an interest-only span (years whose bar
// has no principal) and of a plain loan reads in a PDF reader without a
// complaint: poppler says nothing on stderr while it reads every page.
TEST_F(RapportCli, TheChartPageReadsWithoutComplaint)
{
    if (!PopplerFindes()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) mangler";
    ASSERT_EQ(std::system(("mkdir -p '" + Fil("config/Mavro") + "'").c_str()), 0);
    std::ofstream(Fil("config/Mavro/Kalvo.conf")) << "[General]\nGrafside=1\n";
    const std::string strMappe = std::string(KALVO_TEST_DATA) + "/../../examples/";
    for (const char* szNavn : {"afdragsfrihed", "boliglaan"}) {
        const std::string strKv = Beregnet(Json::parse(Laes(strMappe + szNavn + ".json")), szNavn);
        const std::string strPdf = Fil(std::string(szNavn) + ".pdf"), strFejl = Fil(std::string(szNavn) + ".err");
        ASSERT_EQ(Koer("report '" + strKv + "' -o '" + strPdf + "'"), 0) << m_strFejl;
        ASSERT_EQ(std::system(("pdftotext '" + strPdf + "' /dev/null 2> '" + strFejl + "'").c_str()), 0);
        EXPECT_EQ(Laes(strFejl), "") << szNavn;
        EXPECT_NE(PdfTekst(strPdf).find("Låneforløbet i grafer"), std::string::npos) << szNavn;
    }
}

TEST_F(RapportCli, WrongUseAndFilesThatCannotBeReadOrWritten)
{
    const std::string strKv = Beregnet(Json::parse(Laes(g_strEksempel)), "laan");
    std::ofstream(Fil("tekst.kv")) << "x";     // ends inside its first number
    struct Tilfaelde {
        std::string strArgumenter;
        int nKode;
    };
    const Tilfaelde tabel[] = {
        {"report '" + strKv + "'", 2},                                       // no -o
        {"report '" + strKv + "' -o '" + Fil("ud.txt") + "'", 2},            // not a PDF name
        {"report -o '" + Fil("ud.pdf") + "'", 2},                            // no input
        {"report '" + Fil("findes-ikke.kv") + "' -o '" + Fil("ud.pdf") + "'", 4},
        {"report '" + Fil("tekst.kv") + "' -o '" + Fil("ud.pdf") + "'", 4},
        {"report '" + strKv + "' -o '" + Fil("ingen/mappe/ud.pdf") + "'", 4},
    };
    for (const Tilfaelde& t : tabel) {
        EXPECT_EQ(Koer(t.strArgumenter), t.nKode) << t.strArgumenter << "\n" << m_strFejl;
        EXPECT_TRUE(m_strUd.empty()) << t.strArgumenter;
        EXPECT_FALSE(m_strFejl.empty()) << t.strArgumenter;
        EXPECT_TRUE(Laes(Fil("ud.pdf")).empty()) << t.strArgumenter;
    }
}

// One word of a PDF page as pdftotext -bbox gives it.
struct COrd {
    double x0, y0, x1, y1;
    std::string s;
};

std::vector<std::vector<COrd>> PdfOrd(const std::string& strBbox)
{
    std::vector<std::vector<COrd>> arrSider;
    const std::regex side("<page "), ord(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::istringstream ind(strBbox);
    std::string l;
    std::smatch m;
    while (std::getline(ind, l)) {
        if (std::regex_search(l, side)) arrSider.emplace_back();
        else if (!arrSider.empty() && std::regex_search(l, m, ord))
            arrSider.back().push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return arrSider;
}

// What went wrong on the pages: two words of one line whose boxes overlap,
// or figures drawn so close that pdftotext reads them as one word (two
// decimal commas, a whole-krone group of four digits, or a date followed
// directly by more digits).
std::string Overlap(const std::vector<std::vector<COrd>>& arrSider)
{
    const std::regex sammen(R"(,[^,]*,|,\d\d-|\.\d{4}|/\d\d-\d{3})");
    std::string strFejl;
    for (size_t p = 0; p < arrSider.size(); ++p) {
        const auto& arr = arrSider[p];
        for (size_t i = 0; i < arr.size(); ++i) {
            if (std::regex_search(arr[i].s, sammen))
                strFejl += "side " + std::to_string(p + 1) + ": \"" + arr[i].s + "\" is two figures run together\n";
            for (size_t j = i + 1; j < arr.size(); ++j) {
                const COrd &a = arr[i], &b = arr[j];
                const double dLodret = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                if (dLodret < 0.5 * std::min(a.y1 - a.y0, b.y1 - b.y0)) continue;   // not one line
                if (std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 0.1)
                    strFejl += "side " + std::to_string(p + 1) + ": \"" + a.s + "\" overlaps \"" + b.s + "\"\n";
            }
        }
    }
    return strFejl;
}

// The borrower's 2,5 mio. over 30 years, a 2 mia. loan with every column in
// use and a lease, at the default font size and a larger one: no two words of
// a line touch, with the real metrics of the report font. The totals of the
// 2,5 mio. schedule used to print on top of each other, and large debts ran
// into the "Til" date.
TEST_F(RapportCli, NoTwoWordsOfALineOverlapInThePdf)
{
    if (!PopplerFindes()) GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) mangler";
    Json laan = Json::parse(Laes(g_strEksempel));
    laan["beloeb"] = 2500000;
    laan["antalTerminer"] = 360;
    laan["rentesats"] = 4.5;
    Json mia = laan;
    mia["beloeb"] = 2000000000;
    mia["bidragPromille"] = 0.5;
    mia["gebyr"] = 25000;
    mia["startgebyr"] = 1000000;
    mia["foersteTermin"] = "2007-01-20";
    Json graense = laan;
    graense["beloeb"] = 999999999999.99;
    graense["antalTerminer"] = 12;
    graense["bidragPromille"] = 9.99;
    graense["gebyr"] = 999999999999.99;
    const Json lease = {{"type", 1}, {"beloeb", 450000}, {"udbetaling", 50000}, {"antalTerminer", 48},
                        {"rentesats", 6.5}, {"ydelse", 0}, {"restvaerdi", 90000}, {"aktivTilSlut", 90000},
                        {"afskrivningMaaneder", 48}, {"termin", 1}, {"renteperiode", 4}, {"start", "2027-01-01"},
                        {"foersteTermin", "2027-01-01"}, {"forud", false}, {"lessor", "Leasing A/S"}};
    const std::pair<const char*, Json> arrDok[] = {{"laan", laan}, {"mia", mia}, {"graense", graense}, {"lease", lease}};
    std::vector<std::string> arrKv;
    for (const auto& [szNavn, dok] : arrDok) arrKv.push_back(Beregnet(dok, szNavn));

    ASSERT_EQ(std::system(("mkdir -p '" + Fil("config/Mavro") + "'").c_str()), 0);
    for (int nPunkt : {12, 16}) {
        std::ofstream(Fil("config/Mavro/Kalvo.conf")) << "[General]\nFontPointSize=" << nPunkt << "\n";
        for (size_t i = 0; i < arrKv.size(); ++i) {
            const std::string strPdf = Fil(std::string(arrDok[i].first) + std::to_string(nPunkt) + ".pdf");
            ASSERT_EQ(Koer("report '" + arrKv[i] + "' -o '" + strPdf + "'"), 0) << m_strFejl;
            ASSERT_EQ(std::system(("pdftotext -bbox '" + strPdf + "' '" + strPdf + ".html'").c_str()), 0);
            const auto arrSider = PdfOrd(Laes(strPdf + ".html"));
            ASSERT_FALSE(arrSider.empty()) << strPdf;
            size_t nOrd = 0;
            for (const auto& side : arrSider) nOrd += side.size();
            EXPECT_GT(nOrd, 100u) << strPdf;
            EXPECT_EQ(Overlap(arrSider), "") << arrDok[i].first << " at " << nPunkt << " points";
        }
    }
}

} // namespace
} // namespace rapport_cli_test
