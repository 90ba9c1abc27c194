#pragma once
// A fixture for tests that run kalvo-cli as a script does: a fresh folder
// per test for the files it reads and writes, and the program's stdout,
// stderr and exit code after each run. Needs KALVO_CLI (the program's path).

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

class CCliKoersel : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strMappe = NyMappe("kalvo-cli-");
        ASSERT_FALSE(m_strMappe.empty());
        m_strMappe += "/";
    }
    void TearDown() override
    {
        std::error_code fejl;
        std::filesystem::remove_all(m_strMappe, fejl);
    }

    // A new empty folder in the test's temporary folder; empty when none
    // could be made.
    static std::string NyMappe(const std::string& strPraefiks)
    {
        static std::mt19937_64 tilfaeldig(std::random_device{}());
        for (int nForsoeg = 0; nForsoeg < 100; ++nForsoeg) {
            std::string strSti = ::testing::TempDir() + strPraefiks + std::to_string(tilfaeldig() % 1000000000);
            std::error_code fejl;
            if (std::filesystem::create_directory(strSti, fejl)) return strSti;
        }
        return {};
    }

    // A path in the test's folder.
    std::string Fil(const std::string& strNavn) const { return m_strMappe + strNavn; }

    // The whole file, bytes as they are; empty when it cannot be read.
    static std::string Laes(const std::string& strSti)
    {
        std::ifstream f(strSti, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }

    // Runs kalvo-cli with the arguments (already quoted where needed);
    // stdout in m_strUd, stderr in m_strFejl; returns the exit code, -1 when
    // the program did not exit normally. The two capture files are hidden so
    // they cannot clash with a test's own file names. strForan runs in the
    // same shell first (a limit such as "ulimit -f 64;"). strStdout, when
    // given, is where stdout goes instead, as the shell reads it after '>'
    // ("/dev/full", "&-" for a closed stdout); m_strUd stays empty then.
    int Koer(const std::string& strArgumenter, const std::string& strForan = "", const std::string& strStdout = "")
    {
        const std::string strUdfil = Fil(".stdout"), strFejlfil = Fil(".stderr");
#ifdef _WIN32
        (void)strStdout;    // the tests that redirect it are POSIX's
        // cmd.exe quotes with double quotes only, and the whole line gets one
        // more pair, which it strips. No test path holds a quote of its own.
        std::string strArg = strArgumenter;
        for (char& c : strArg)
            if (c == '\'') c = '"';
        std::string strKommando = "\"" + strForan + "\"" + KALVO_CLI + "\" " + strArg + " >\"" + strUdfil + "\" 2>\""
                                  + strFejlfil + "\"\"";
        // _wsystem, as system() would read the UTF-8 line in the ANSI code page.
        std::u8string strU8(strKommando.begin(), strKommando.end());
        // Wine's cmd.exe now and then answers 9009 ("not recognized") for a
        // program that is there; kalvo-cli itself never exits with 9009, so
        // the line is tried again then.
        int nStatus = 9009;
        for (int nForsoeg = 0; nForsoeg < 3 && nStatus == 9009; ++nForsoeg)
            nStatus = ::_wsystem(std::filesystem::path(strU8).wstring().c_str());
        m_strUd = Laes(strUdfil);
        m_strFejl = Laes(strFejlfil);
        return nStatus;
#else
        std::string strKommando = strForan + "'" + KALVO_CLI + "' " + strArgumenter + " >"
                                  + (strStdout.empty() ? "'" + strUdfil + "'" : strStdout) + " 2>'"
                                  + strFejlfil + "'";
        int nStatus = std::system(strKommando.c_str());
        m_strUd = strStdout.empty() ? Laes(strUdfil) : std::string();
        m_strFejl = Laes(strFejlfil);
        return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
#endif
    }

    std::string m_strMappe;     // ends with '/'
    std::string m_strUd, m_strFejl;
};
