// Every file kalvo-cli writes is whole or not written at all: the report and
// chart PDF, the chart PNG and SVG, and the workbooks, under a file-size
// limit that runs out in the last kilobytes of the write. A PDF, PNG or
// workbook once replaced the old file with a cut one and exited 0.

#include <gtest/gtest.h>

#ifndef _WIN32

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "clikoersel.h"
#include "eksport/xlsx.h"

namespace helhed_cli_test {
namespace {

using Json = nlohmann::json;

const std::string g_strEksempel = std::string(KALVO_TEST_DATA) + "/../../examples/boliglaan.json";
const std::string GAMMEL = "den gamle udgave";

std::string KoerTekst(const std::string& strKommando)
{
    std::string s;
    if (FILE* p = ::popen(strKommando.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) s.append(buf, n);
        ::pclose(p);
    }
    return s;
}

std::string UdenHale(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

bool Slutter(const std::string& s, const std::string& strSlut)
{
    return s.size() >= strSlut.size() && s.compare(s.size() - strSlut.size(), strSlut.size(), strSlut) == 0;
}

// Whole by each format's own end mark, read without Kalvo's code.
bool HelPdf(const std::string& s, const std::string&) { return s.rfind("%PDF", 0) == 0 && Slutter(UdenHale(s), "%%EOF"); }
bool HelPng(const std::string& s, const std::string&)
{
    return s.rfind("\x89PNG", 0) == 0 && Slutter(s, std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
}
bool HelSvg(const std::string& s, const std::string&) { return Slutter(UdenHale(s), "</svg>"); }
// The sheet as unzip reads it must be the whole sheet of a run without a limit.
bool HelXlsx(const std::string&, const std::string& strSti)
{
    return std::system(("unzip -tq '" + strSti + "' >/dev/null 2>&1").c_str()) == 0
           && Slutter(KoerTekst("unzip -p '" + strSti + "' xl/worksheets/sheet1.xml"), "</worksheet>");
}

class Helhed : public CCliKoersel {
protected:
    std::vector<std::string> Filer() const
    {
        std::vector<std::string> navne;
        DIR* d = ::opendir(m_strMappe.c_str());
        while (dirent* e = ::readdir(d)) {
            std::string s = e->d_name;
            if (s.rfind(".kalvo-", 0) == 0) navne.push_back(s);
        }
        ::closedir(d);
        return navne;
    }

    // A loan of 240 monthly terms: a report of several pages, a sheet of
    // some 90 KB before it is packed.
    std::string StortLaan()
    {
        Json dok = Json::parse(Laes(g_strEksempel));
        dok["antalTerminer"] = 240;
        std::ofstream(Fil("stort.json")) << dok.dump();
        EXPECT_EQ(Koer("calc '" + Fil("stort.json") + "' -o '" + Fil("stort.kv") + "'"), 0) << m_strFejl;
        return Fil("stort.kv");
    }
};

struct CUdfil {
    const char* strNavn;
    std::string strArgumenter;     // %UD% stands for the output's path
    std::string strUd;
    std::function<bool(const std::string&, const std::string&)> erHel;
    int nFraKiB;    // the limits tried: from this many KiB ...
    int nTilKiB;    // ... to this many past the full size (0: the full size in KiB, plus one)
};

std::string Udfyld(std::string s, const std::string& strUd)
{
    const size_t i = s.find("%UD%");
    return s.replace(i, 4, "'" + strUd + "'");
}

// Each output under limits a KiB apart: either exit 0 with the whole file,
// or exit 4 with a message naming it and the old file as it was; never a
// cut file, never a temporary file left.
TEST_F(Helhed, AFileSizeLimitNeverLeavesACutOutput)
{
    const std::string strKv = StortLaan();
    const bool bTegning = Koer("chart '" + strKv + "' -o '" + Fil("proeve.svg") + "'") == 0;
    std::vector<CUdfil> arr;
    if (bTegning) {
        // The fault showed when the limit fell in the last KiB; the last
        // eight are tried, each start of Qt taking its moment.
        arr.push_back({"report pdf", "report '" + strKv + "' -o %UD%", "rapport.pdf", HelPdf, -8, 0});
        arr.push_back({"chart pdf", "chart '" + strKv + "' -o %UD%", "graf.pdf", HelPdf, -8, 0});
        arr.push_back({"chart png", "chart '" + strKv + "' -o %UD%", "graf.png", HelPng, -8, 0});
        arr.push_back({"chart svg", "chart '" + strKv + "' -o %UD%", "graf.svg", HelSvg, -8, 0});
    }
    if (XlsxMulig()) {
        // The library's sheet is a file of its own, far larger than the
        // packed workbook: the limits run up past it.
        arr.push_back({"calc xlsx", "calc '" + strKv + "' --format xlsx -o %UD%", "forloeb.xlsx", HelXlsx, 1, 120});
        arr.push_back({"years xlsx", "years '" + strKv + "' --format xlsx -o %UD%", "aar.xlsx", HelXlsx, 1, 30});
    }
    if (arr.empty()) GTEST_SKIP() << "this build draws nothing and writes no .xlsx";

    for (const CUdfil& u : arr) {
        SCOPED_TRACE(u.strNavn);
        const std::string strUd = Fil(u.strUd);
        const std::string strKommando = Udfyld(u.strArgumenter, strUd);
        ASSERT_EQ(Koer(strKommando), 0) << m_strFejl;
        const std::string strHel = Laes(strUd);
        ASSERT_TRUE(u.erHel(strHel, strUd)) << "the output without a limit is not whole";
        const int nHelKiB = static_cast<int>(strHel.size() / 1024) + 1;
        const int nFra = u.nFraKiB > 0 ? u.nFraKiB : std::max(1, nHelKiB + u.nFraKiB);
        const int nTil = u.nTilKiB > 0 ? u.nTilKiB : nHelKiB;
        int nHele = 0, nAfvist = 0;
        for (int nKiB = nFra; nKiB <= nTil; ++nKiB) {
            std::ofstream(strUd, std::ios::binary | std::ios::trunc) << GAMMEL;
            // The shell's limit is in blocks of 512 bytes; kalvo-cli and the
            // drawing program it starts inherit it.
            const int nKode = Koer(strKommando, "ulimit -f " + std::to_string(2 * nKiB) + ";");
            const std::string strNu = Laes(strUd);
            if (nKode == 0) {
                ++nHele;
                EXPECT_TRUE(u.erHel(strNu, strUd)) << "exit 0 with a cut file at " << nKiB << " KiB, "
                                                   << strNu.size() << " bytes";
            } else {
                ++nAfvist;
                EXPECT_EQ(nKode, 4) << nKiB << " KiB: " << m_strFejl;
                EXPECT_EQ(strNu, GAMMEL) << "the old file was lost at " << nKiB << " KiB";
                EXPECT_EQ(m_strFejl.rfind("kalvo-cli: Filen " + strUd, 0), 0u) << m_strFejl;
            }
            EXPECT_EQ(Filer(), std::vector<std::string>()) << nKiB << " KiB";
        }
        // Both sides of the limit were met.
        EXPECT_GT(nAfvist, 0);
        EXPECT_GT(nHele, 0);
    }
}

} // namespace
} // namespace helhed_cli_test

#endif
