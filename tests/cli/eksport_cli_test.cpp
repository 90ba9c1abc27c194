// Export to a spreadsheet: calc --format xlsx and years --format csv|xlsx.
// A workbook is read back as a spreadsheet reads it (unzip + the sheet's
// XML) and held against the CSV of the same command, cell by cell: the
// CSV is the text the form shows, the workbook must hold the same figures
// as numbers and dates.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "clikoersel.h"
#include "core/dato.h"
#include "core/talformat.h"
#include "eksport/xlsx.h"
#include "report/aarstabel.h"

#ifdef _WIN32
#define popen _popen
#define pclose _pclose
#endif

namespace eksport_cli_test {
namespace {

const std::string g_strEksempel = std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json";

// Three kinds, each with a row the CSV shows as text ("Skæv" and its
// information), a description with ';' and '"' and a contribution.
const char* const g_strSerie =
    R"({"type":3,"beskrivelse":"Maskine; \"ny\"","beloeb":120000,"rentesats":5,"terminsafdrag":0,)"
    R"("renteperiode":4,"termin":2,"antalTerminer":8,"start":"2020-02-01","foersteTermin":"2020-04-15",)"
    R"("bidragPromille":5,"regnskabsAar":6})";
const char* const g_strLeasing =
    R"({"type":1,"beskrivelse":"Varebil","beloeb":200000,"rentesats":5,"ydelse":0,"restvaerdi":50000,)"
    R"("udbetaling":20000,"termin":1,"renteperiode":4,"antalTerminer":36,"start":"2021-03-10",)"
    R"("foersteTermin":"2021-04-01","forud":false,"afskrivningMaaneder":48})";

std::string KoerTekst(const std::string& strKommando)
{
    std::string s;
    if (FILE* p = popen(strKommando.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) s.append(buf, n);
        pclose(p);
    }
    return s;
}

std::string UdXml(std::string s)
{
    const std::pair<const char*, const char*> arr[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [a, b] : arr)
        for (size_t i = 0; (i = s.find(a, i)) != std::string::npos; i += std::string(b).size())
            s.replace(i, std::string(a).size(), b);
    return s;
}

// One cell as the sheet stores it: a number or a (shared) string, and the
// number format its style gives it.
struct SArkCelle {
    bool m_bTal = false;
    double m_dTal = 0;
    std::string m_strTekst;
    std::string m_strFormat;    // "General" when none
};

int KolonneNr(const std::string& strBogstaver)
{
    int n = 0;
    for (char c : strBogstaver) n = n * 26 + (c - 'A' + 1);
    return n - 1;
}

// The first sheet of the workbook, by (row, column) from 0, and its frozen
// rows.
struct SArk {
    std::map<std::pair<int, int>, SArkCelle> m_celler;
    int m_nFrosneRaekker = 0;
    std::string m_strNavn;

    const SArkCelle* Celle(int r, int k) const
    {
        auto it = m_celler.find({r, k});
        return it == m_celler.end() ? nullptr : &it->second;
    }
    // The row whose columns A and B hold these texts, -1 when none (the
    // facts have a "Termin" too, with its value two columns on).
    int RaekkeMed(const std::string& strA, const std::string& strB) const
    {
        for (const auto& [pos, c] : m_celler) {
            const SArkCelle* b = Celle(pos.first, 1);
            if (pos.second == 0 && !c.m_bTal && c.m_strTekst == strA && b && !b->m_bTal && b->m_strTekst == strB)
                return pos.first;
        }
        return -1;
    }
};

SArk LaesArk(const std::string& strFil)
{
    auto Del = [&](const char* strNavn) { return KoerTekst("unzip -p '" + strFil + "' " + strNavn); };
    SArk ark;
    std::vector<std::string> arrStrenge;
    const std::string strSst = Del("xl/sharedStrings.xml");
    const std::regex si("<si>(.*?)</si>"), t("<t[^>]*>([^<]*)</t>");
    for (auto it = std::sregex_iterator(strSst.begin(), strSst.end(), si); it != std::sregex_iterator(); ++it) {
        std::string s, strSi = (*it)[1];
        for (auto jt = std::sregex_iterator(strSi.begin(), strSi.end(), t); jt != std::sregex_iterator(); ++jt)
            s += UdXml((*jt)[1]);
        arrStrenge.push_back(s);
    }
    // Styles: the number format of each cell style. Id 4 is the built-in #,##0.00.
    const std::string strStil = Del("xl/styles.xml");
    std::map<int, std::string> formater{{0, "General"}, {4, "#,##0.00"}};
    const std::regex numFmt(R"re(<numFmt numFmtId="(\d+)" formatCode="([^"]*)")re");
    for (auto it = std::sregex_iterator(strStil.begin(), strStil.end(), numFmt); it != std::sregex_iterator(); ++it)
        formater[std::stoi((*it)[1])] = UdXml((*it)[2]);
    std::vector<std::string> arrStilFormat;
    const size_t nXfs = strStil.find("<cellXfs");
    const std::string strXfs = strStil.substr(nXfs, strStil.find("</cellXfs>") - nXfs);
    const std::regex xf(R"re(<xf numFmtId="(\d+)")re");
    for (auto it = std::sregex_iterator(strXfs.begin(), strXfs.end(), xf); it != std::sregex_iterator(); ++it)
        arrStilFormat.push_back(formater.count(std::stoi((*it)[1])) ? formater[std::stoi((*it)[1])] : "?");

    const std::string strArk = Del("xl/worksheets/sheet1.xml");
    std::smatch m;
    if (std::regex_search(strArk, m, std::regex(R"re(<pane ySplit="(\d+)"[^>]*state="frozen")re")))
        ark.m_nFrosneRaekker = std::stoi(m[1]);
    const std::string strBog = Del("xl/workbook.xml");
    if (std::regex_search(strBog, m, std::regex(R"re(<sheet name="([^"]*)")re"))) ark.m_strNavn = UdXml(m[1]);
    const std::regex c(R"re(<c r="([A-Z]+)(\d+)"([^>]*?)(?:/>|>(.*?)</c>))re");
    for (auto it = std::sregex_iterator(strArk.begin(), strArk.end(), c); it != std::sregex_iterator(); ++it) {
        const std::string strAttr = (*it)[3], strIndhold = (*it)[4];
        SArkCelle celle;
        std::smatch a, v;
        int nStil = std::regex_search(strAttr, a, std::regex(R"re(s="(\d+)")re")) ? std::stoi(a[1]) : 0;
        celle.m_strFormat = nStil < static_cast<int>(arrStilFormat.size()) ? arrStilFormat[nStil] : "?";
        std::regex_search(strIndhold, v, std::regex("<v>([^<]*)</v>"));
        const std::string strV = v.empty() ? "" : std::string(v[1]);
        if (strAttr.find("t=\"s\"") != std::string::npos) celle.m_strTekst = arrStrenge.at(std::stoul(strV));
        else if (strAttr.find("t=\"") != std::string::npos) celle.m_strTekst = UdXml(strV);
        else {
            celle.m_bTal = true;
            celle.m_dTal = std::strtod(strV.c_str(), nullptr);
        }
        ark.m_celler[{std::stoi((*it)[2]) - 1, KolonneNr((*it)[1])}] = celle;
    }
    return ark;
}

// "1.234,56" → 1234.56
double DanskTal(const std::string& s)
{
    std::string t;
    for (char c : s)
        if (c != '.') t += c == ',' ? '.' : c;
    return std::strtod(t.c_str(), nullptr);
}

// A CSV text split into lines and fields (';', '"' quoting).
std::vector<std::vector<std::string>> LaesCsv(const std::string& s)
{
    std::vector<std::vector<std::string>> arr(1, std::vector<std::string>(1));
    bool bCitat = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (bCitat) {
            if (c == '"' && i + 1 < s.size() && s[i + 1] == '"') arr.back().back() += s[++i];
            else if (c == '"') bCitat = false;
            else arr.back().back() += c;
        } else if (c == '"') bCitat = true;
        else if (c == ';') arr.back().emplace_back();
        else if (c == '\n') arr.emplace_back(1);
        else arr.back().back() += c;
    }
    if (arr.back().size() == 1 && arr.back()[0].empty()) arr.pop_back();
    return arr;
}

class EksportCli : public CCliKoersel {
protected:
    void SetUp() override
    {
        CCliKoersel::SetUp();
        if (!XlsxMulig()) GTEST_SKIP() << "this build writes no .xlsx";
    }

    std::string Dokument(const std::string& strNavn, const char* strJson)
    {
        std::ofstream(Fil(strNavn)) << strJson;
        return Fil(strNavn);
    }

    // The CSV rows against the sheet from the header row down: every text
    // cell equal, every figure a number that the form would show as the
    // CSV shows it, amounts formatted #,##0.00, dates dd/mm-yyyy.
    void SammenlignMedCsv(const SArk& ark, const std::string& strCsv, const std::string& strHvad)
    {
        const auto csv = LaesCsv(strCsv);
        ASSERT_FALSE(csv.empty()) << strHvad;
        const int nOverskrift = ark.RaekkeMed(csv[0][0], csv[0][1]);
        ASSERT_GE(nOverskrift, 0) << strHvad << ": no header row " << csv[0][0];
        EXPECT_EQ(ark.m_nFrosneRaekker, nOverskrift + 1) << strHvad << ": the header row is not the last frozen row";
        CTalFormat fmt;
        for (size_t i = 0; i < csv.size(); ++i) {
            for (size_t k = 0; k < csv[i].size(); ++k) {
                const std::string& strVist = csv[i][k];
                const SArkCelle* c = ark.Celle(nOverskrift + static_cast<int>(i), static_cast<int>(k));
                const std::string strSted = strHvad + " row " + std::to_string(i) + " column " + csv[0][k];
                if (!c) {
                    EXPECT_EQ(strVist, "") << strSted;
                    continue;
                }
                if (!c->m_bTal) {
                    EXPECT_EQ(c->m_strTekst, strVist) << strSted;
                    continue;
                }
                if (c->m_strFormat == "#,##0.00") {
                    EXPECT_EQ(fmt.FormatBeloeb(c->m_dTal), strVist) << strSted << " holds " << c->m_dTal;
                    // The number is the shown øre itself, not the unrounded amount.
                    EXPECT_EQ(c->m_dTal, fmt.LaesBeloeb(strVist)) << strSted << " holds " << c->m_dTal;
                } else if (c->m_strFormat == "dd/mm-yyyy") {
                    EXPECT_EQ(CDato(c->m_dTal, CDato::gyldig).Format("%d/%m-%y"), strVist) << strSted;
                } else {
                    EXPECT_EQ(c->m_strFormat, "General") << strSted;
                    EXPECT_EQ(std::to_string(static_cast<long long>(c->m_dTal)), strVist) << strSted;
                }
                // A figure the CSV shows is never text in the workbook.
            }
        }
        // Nothing below the table.
        for (const auto& [pos, c] : ark.m_celler)
            EXPECT_LT(pos.first, nOverskrift + static_cast<int>(csv.size())) << strHvad << " has a cell below the table";
    }
};

TEST_F(EksportCli, ScheduleWorkbookHoldsTheCsvFiguresAsNumbersAndDates)
{
    const std::pair<std::string, std::string> tilfaelde[] = {
        {"annuitet", g_strEksempel},
        {"serie", Dokument("serie.json", g_strSerie)},
        {"leasing", Dokument("leasing.json", g_strLeasing)},
    };
    for (const auto& [strHvad, strInd] : tilfaelde) {
        ASSERT_EQ(Koer("calc '" + strInd + "' --format csv"), 0) << strHvad << m_strFejl;
        const std::string strCsv = m_strUd;
        ASSERT_EQ(Koer("calc '" + strInd + "' --format xlsx -o '" + Fil(strHvad + ".xlsx") + "'"), 0)
            << strHvad << m_strFejl;
        EXPECT_TRUE(m_strUd.empty()) << strHvad << ": a workbook run prints nothing on stdout";
        const SArk ark = LaesArk(Fil(strHvad + ".xlsx"));
        // A lease's sheet is its "Leasingforløb".
        EXPECT_EQ(ark.m_strNavn, strHvad == "leasing" ? "Leasingforløb" : "Låneforløb");
        SammenlignMedCsv(ark, strCsv, strHvad);
        // The dates of the schedule are real dates: the day after a row's
        // last day is the next row's first.
        const int h = ark.RaekkeMed("Termin", "fra");
        for (int r = h + 1; ark.Celle(r + 1, 1); ++r) {
            ASSERT_TRUE(ark.Celle(r, 2) && ark.Celle(r, 2)->m_bTal && ark.Celle(r + 1, 1)->m_bTal) << strHvad << r;
            EXPECT_EQ(ark.Celle(r, 2)->m_dTal + 1, ark.Celle(r + 1, 1)->m_dTal) << strHvad << " row " << r;
        }
    }
}

TEST_F(EksportCli, FactsAboveTheTableAreTheDocumentsValues)
{
    ASSERT_EQ(Koer("calc '" + g_strEksempel + "' --format xlsx -o '" + Fil("a.xlsx") + "'"), 0) << m_strFejl;
    const SArk ark = LaesArk(Fil("a.xlsx"));
    // label → value two columns to its right, as the facts are laid out
    std::map<std::string, const SArkCelle*> fakta;
    const int h = ark.RaekkeMed("Termin", "fra");
    for (const auto& [pos, c] : ark.m_celler)
        if (pos.first < h && !c.m_bTal) fakta[c.m_strTekst] = ark.Celle(pos.first, pos.second + 2);
    ASSERT_TRUE(fakta.count("Annuitetslån"));
    const struct { const char* strEtiket; double dVaerdi; const char* strFormat; } tal[] = {
        {"Beløb", 100000, "#,##0.00"},                 // the input file's amount
        {"Varighed i terminer", 12, "General"},
        {"Rentesats i %", 6, "0.00####"},
        {"Lånets startdato", CDato(2007, 1, 1).Dag(), "dd/mm-yyyy"},
    };
    for (const auto& t : tal) {
        ASSERT_TRUE(fakta.count(t.strEtiket) && fakta[t.strEtiket]) << t.strEtiket;
        EXPECT_TRUE(fakta[t.strEtiket]->m_bTal) << t.strEtiket;
        EXPECT_EQ(fakta[t.strEtiket]->m_dTal, t.dVaerdi) << t.strEtiket;
        EXPECT_EQ(fakta[t.strEtiket]->m_strFormat, t.strFormat) << t.strEtiket;
    }
    ASSERT_TRUE(fakta["Långiver"]);
    EXPECT_EQ(fakta["Långiver"]->m_strTekst, "Eksempel Bank");
    // The solved payment stands with the facts, equal to the schedule's.
    ASSERT_TRUE(fakta["Terminsydelse"] && ark.Celle(h + 1, 6));
    EXPECT_EQ(fakta["Terminsydelse"]->m_dTal, ark.Celle(h + 1, 6)->m_dTal);
}

TEST_F(EksportCli, YearTableAsCsvAndWorkbook)
{
    const std::pair<std::string, std::string> tilfaelde[] = {
        {"annuitet", g_strEksempel},
        {"serie", Dokument("serie.json", g_strSerie)},
        {"leasing", Dokument("leasing.json", g_strLeasing)},
    };
    for (const auto& [strHvad, strInd] : tilfaelde) {
        const std::string strBeregnet = Fil(strHvad + "-beregnet.json");
        ASSERT_EQ(Koer("calc '" + strInd + "' -o '" + strBeregnet + "'"), 0) << strHvad << m_strFejl;
        ASSERT_EQ(Koer("years '" + strBeregnet + "' --format csv"), 0) << strHvad << m_strFejl;
        const std::string strCsv = m_strUd;
        const auto csv = LaesCsv(strCsv);
        ASSERT_GE(csv.size(), 3u) << strHvad << ": header, a year and the totals\n" << strCsv;
        EXPECT_EQ(csv.back()[0], "I alt") << strHvad;
        // Each year's figure in whole kroner is the one kalvo-cli years
        // shows in its text table.
        ASSERT_EQ(Koer("years '" + strBeregnet + "'"), 0) << strHvad;
        std::istringstream tekst(m_strUd);
        std::string strLinje;
        bool bFundet = false;
        while (std::getline(tekst, strLinje))
            if (strLinje.rfind(csv[1][0] + " ", 0) == 0) {
                bFundet = true;
                EXPECT_NE(strLinje.find(" " + HeleKroner(DanskTal(csv[1][1])) + " "), std::string::npos)
                    << strHvad << ": " << strLinje << " / " << csv[1][1];
            }
        EXPECT_TRUE(bFundet) << strHvad << ": year " << csv[1][0] << " not in\n" << m_strUd;

        ASSERT_EQ(Koer("years '" + strBeregnet + "' --format xlsx -o '" + Fil(strHvad + "-aar.xlsx") + "'"), 0)
            << strHvad << m_strFejl;
        const SArk ark = LaesArk(Fil(strHvad + "-aar.xlsx"));
        EXPECT_EQ(ark.m_strNavn, "Regnskabsår");
        SammenlignMedCsv(ark, strCsv, strHvad + " years");
    }
}

#if defined(__linux__)
// The workbook library, and the zip, zlib and crypto libraries it brings, are
// loaded by the run that writes a workbook and by no other: the loader's own
// account of the files it opens (LD_DEBUG=files) names them only then.
TEST_F(EksportCli, WorkbookLibraryIsLoadedOnlyToWriteAWorkbook)
{
    const struct {
        std::string strArgumenter;
        bool bIndlaest;
    } tilfaelde[] = {
        {"show '" + g_strEksempel + "'", false},
        {"calc '" + g_strEksempel + "'", false},
        {"calc '" + g_strEksempel + "' --format csv", false},
        {"years '" + g_strEksempel + "'", false},
        {"calc '" + g_strEksempel + "' --format xlsx -o '" + Fil("laan.xlsx") + "'", true},
    };
    for (const auto& t : tilfaelde) {
        ASSERT_EQ(Koer(t.strArgumenter, "LD_DEBUG=files "), 0) << t.strArgumenter << m_strFejl;
        ASSERT_NE(m_strFejl.find("file="), std::string::npos) << "the loader says nothing: " << m_strFejl;
        for (const char* szBibliotek : {"libxlsxwriter", "libminizip", "libcrypto"})
            EXPECT_EQ(m_strFejl.find(std::string("file=") + szBibliotek) != std::string::npos, t.bIndlaest)
                << t.strArgumenter << ": " << szBibliotek;
    }
}
#endif

TEST_F(EksportCli, RefusedWorkbooksLeaveNoFileAndOldFilesAlone)
{
    std::ofstream(Fil("gammel.xlsx")) << "gammel";
    std::ofstream(Fil("mangler.json")) << R"({"type":2,"beloeb":100000,"antalTerminer":12})";
    const struct { std::string strArgumenter; int nKode; std::string strFil; } tabel[] = {
        {"calc '" + g_strEksempel + "' --format xlsx", 2, ""},                          // no -o
        {"calc '" + g_strEksempel + "' --format xlsx -o '" + Fil("ud.kv") + "'", 2, Fil("ud.kv")},
        {"calc '" + Fil("mangler.json") + "' --format xlsx -o '" + Fil("m.xlsx") + "'", 3, Fil("m.xlsx")},
        {"calc '" + g_strEksempel + "' --format xlsx -o '" + Fil("ingen/mappe/ud.xlsx") + "'", 4, ""},
        {"show '" + g_strEksempel + "' --format xlsx", 2, ""},
        {"calc '/ingen/sådan/fil.json' --format xlsx -o '" + Fil("gammel.xlsx") + "'", 4, ""},
    };
    for (const auto& t : tabel) {
        EXPECT_EQ(Koer(t.strArgumenter), t.nKode) << t.strArgumenter << "\n" << m_strFejl;
        EXPECT_FALSE(m_strFejl.empty()) << t.strArgumenter;
        if (!t.strFil.empty()) {
            EXPECT_FALSE(std::filesystem::exists(t.strFil)) << t.strArgumenter;
        }
    }
    EXPECT_EQ(Laes(Fil("gammel.xlsx")), "gammel");
    // Only our own files are in the folder: no temporary file was left.
    for (const auto& e : std::filesystem::directory_iterator(m_strMappe)) {
        const std::string strNavn = e.path().filename().string();
        EXPECT_TRUE(strNavn == "gammel.xlsx" || strNavn == "mangler.json" || (strNavn[0] == '.' && strNavn.size() == 7))
            << strNavn;
    }
}

// A spreadsheet program opens the workbook and saves it as CSV: the
// figures are those of calc --format csv. LibreOffice is a large install,
// so the test runs where it is present.
TEST_F(EksportCli, SpreadsheetRoundTripGivesTheCsvValues)
{
    if (KoerTekst("command -v soffice").empty()) GTEST_SKIP() << "soffice (LibreOffice) is not installed";
    const std::string strInd = Dokument("serie.json", g_strSerie);
    ASSERT_EQ(Koer("calc '" + strInd + "' --format csv"), 0) << m_strFejl;
    const auto csv = LaesCsv(m_strUd);
    ASSERT_EQ(Koer("calc '" + strInd + "' --format xlsx -o '" + Fil("rundtur.xlsx") + "'"), 0) << m_strFejl;
    KoerTekst("cd '" + m_strMappe + "' && soffice -env:UserInstallation=file://" + m_strMappe +
              "lo --headless --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76,1' --outdir ud rundtur.xlsx"
              " >/dev/null 2>&1");
    const auto lo = LaesCsv(Laes(Fil("ud/rundtur.csv")));
    ASSERT_FALSE(lo.empty()) << "soffice wrote no CSV";
    size_t h = 0;
    while (h < lo.size() && !(lo[h][0] == "Termin" && lo[h].size() > 1 && lo[h][1] == "fra")) ++h;
    ASSERT_LT(h, lo.size());
    ASSERT_EQ(lo.size() - h, csv.size());
    // Amounts to kroner.øre without thousands marks; dates to d/m/yy.
    auto Dansk = [](std::string s) {
        std::string t;
        for (char c : s)
            if (c != '.') t += c == ',' ? '.' : c;
        return t;
    };
    auto Engelsk = [](std::string s) {
        std::string t;
        for (char c : s)
            if (c != ',') t += c;
        return t;
    };
    const std::regex dato(R"((\d\d)/(\d\d)-\d\d(\d\d))");
    for (size_t i = 0; i < csv.size(); ++i)
        for (size_t k = 0; k < csv[i].size(); ++k) {
            std::string a = csv[i][k], b = k < lo[h + i].size() ? lo[h + i][k] : "";
            b = std::regex_replace(b, dato, "$1/$2-$3");
            if (i > 0 && k >= 3 && k + 1 < csv[i].size()) {
                a = Dansk(a);
                b = Engelsk(b);
            }
            EXPECT_EQ(a, b) << "row " << i << " column " << csv[0][k];
        }
}

} // namespace
} // namespace eksport_cli_test
