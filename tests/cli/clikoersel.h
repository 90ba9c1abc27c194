#pragma once
// A fixture for tests that run kalvo-cli as a script does: a fresh folder
// per test for the files it reads and writes, and the program's stdout,
// stderr and exit code after each run. Needs KALVO_CLI (the program's path).

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

class CCliKoersel : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string strSkabelon = ::testing::TempDir() + "kalvo-cli-XXXXXX";
        ASSERT_NE(::mkdtemp(strSkabelon.data()), nullptr);
        m_strMappe = strSkabelon + "/";
    }
    void TearDown() override { std::system(("rm -rf '" + m_strMappe + "'").c_str()); }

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
        std::string strKommando = strForan + "'" + KALVO_CLI + "' " + strArgumenter + " >"
                                  + (strStdout.empty() ? "'" + strUdfil + "'" : strStdout) + " 2>'"
                                  + strFejlfil + "'";
        int nStatus = std::system(strKommando.c_str());
        m_strUd = strStdout.empty() ? Laes(strUdfil) : std::string();
        m_strFejl = Laes(strFejlfil);
        return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    }

    std::string m_strMappe;     // ends with '/'
    std::string m_strUd, m_strFejl;
};
