// Saving and opening documents on disk. The tests run as root, who may write
// anywhere permissions allow; the failures are made with things root cannot
// get past either: a missing folder, a file where a folder should be, a
// folder where the file should be, and a file-size limit for a full disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "core/platform.h"
#include "doc/dokumentfil.h"

namespace dokumentfil_test {
namespace {

class Dokumentfil : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::mt19937_64 tilfaeldig(std::random_device{}());
        for (int nForsoeg = 0; nForsoeg < 100 && m_strMappe.empty(); ++nForsoeg) {
            std::string strSti = ::testing::TempDir() + "kalvo-dokfil-" + std::to_string(tilfaeldig() % 1000000000);
            std::error_code fejl;
            if (std::filesystem::create_directory(strSti, fejl)) m_strMappe = strSti;
        }
        ASSERT_FALSE(m_strMappe.empty());
        SaetIDag(CDato(2007, 1, 1));
    }
    void TearDown() override
    {
        NulstilIDag();
        std::error_code fejl;
        std::filesystem::remove_all(m_strMappe, fejl);
        EXPECT_FALSE(fejl) << fejl.message();
    }

    std::string Sti(const std::string& strNavn) const { return m_strMappe + "/" + strNavn; }

    static void Opret(const std::string& strSti, const std::string& strIndhold)
    {
        std::ofstream(strSti, std::ios::binary) << strIndhold;
    }
    static std::string Indhold(const std::string& strSti)
    {
        std::ifstream f(strSti, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Names in the folder; a temporary file left behind would show here.
    std::vector<std::string> Filer() const
    {
        std::vector<std::string> navne;
        for (const auto& e : std::filesystem::directory_iterator(m_strMappe)) {
            std::u8string s = e.path().filename().u8string();    // UTF-8 on every system
            navne.emplace_back(s.begin(), s.end());
        }
        std::sort(navne.begin(), navne.end());
        return navne;
    }

    static CVeboDoc Laan()
    {
        CVeboDoc doc;
        doc.m_nType = CVeboDoc::annuitet;
        doc.m_ann.m_strBeskrivelse = "Sommerhus på Ærø";
        doc.m_ann.m_dBeloeb = 250000;
        doc.m_ann.m_arrTerminer.resize(3);
        return doc;
    }

    std::string m_strMappe;
};

TEST_F(Dokumentfil, SavesAndOpensAKvDocument)
{
    std::string strSti = Sti("laan.kv");
    std::string strFejl;
    ASSERT_TRUE(GemDokument(strSti, Laan(), strFejl)) << strFejl;
    EXPECT_EQ(Filer(), std::vector<std::string>{"laan.kv"});

    CVeboDoc doc;
    doc.m_bAendret = true;
    ASSERT_TRUE(LaesDokument(strSti, doc, strFejl)) << strFejl;
    EXPECT_EQ(doc.m_nType, CVeboDoc::annuitet);
    EXPECT_EQ(doc.m_ann.m_strBeskrivelse, "Sommerhus på Ærø");
    EXPECT_EQ(doc.m_ann.m_arrTerminer.size(), 3u);
    EXPECT_EQ(doc.m_strSti, strSti);
    EXPECT_FALSE(doc.m_bAendret);
    EXPECT_EQ(doc.Titel(), "laan");
}

// Names are UTF-8 inside the program; the file system must get the same
// letters back, not the bytes read in another code page.
TEST_F(Dokumentfil, APathWithSpacesAndDanishLettersSavesAndOpens)
{
    const std::string strNavn = "Sommerhus på Ærø – Åbenrå.kv";
    std::string strFejl;
    ASSERT_TRUE(GemDokument(Sti(strNavn), Laan(), strFejl)) << strFejl;
    EXPECT_EQ(Filer(), std::vector<std::string>{strNavn});
    CVeboDoc doc;
    ASSERT_TRUE(LaesDokument(Sti(strNavn), doc, strFejl)) << strFejl;
    EXPECT_EQ(doc.m_ann.m_strBeskrivelse, "Sommerhus på Ærø");
    EXPECT_FALSE(LaesDokument(Sti("Sommerhus på Aero.kv"), doc, strFejl));
    EXPECT_NE(strFejl.find("mappen eller filen findes ikke."), std::string::npos) << strFejl;
}

// Permission bits and the umask are POSIX's; Windows files carry ACLs.
#ifndef _WIN32
TEST_F(Dokumentfil, ANewFileGetsTheUsualPermissionsAndAnOldOneKeepsItsOwn)
{
    mode_t gammel = ::umask(022);
    std::string strFejl;
    ASSERT_TRUE(SkrivFilSikkert(Sti("ny.kv"), "x", strFejl)) << strFejl;
    struct stat st {};
    ASSERT_EQ(::stat(Sti("ny.kv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    Opret(Sti("privat.kv"), "gammel");
    ::chmod(Sti("privat.kv").c_str(), 0600);
    ASSERT_TRUE(SkrivFilSikkert(Sti("privat.kv"), "ny", strFejl)) << strFejl;
    ASSERT_EQ(::stat(Sti("privat.kv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Indhold(Sti("privat.kv")), "ny");
    ::umask(gammel);
}

#endif

TEST_F(Dokumentfil, SavingThroughALinkReplacesTheFileItPointsTo)
{
    Opret(Sti("rigtig.kv"), "gammel");
    std::error_code fejl;
    std::filesystem::create_symlink("rigtig.kv", Sti("link.kv"), fejl);
    ASSERT_FALSE(fejl) << fejl.message();
    std::string strFejl;
    ASSERT_TRUE(SkrivFilSikkert(Sti("link.kv"), "ny", strFejl)) << strFejl;
    EXPECT_TRUE(std::filesystem::is_symlink(Sti("link.kv")));
    EXPECT_EQ(Indhold(Sti("rigtig.kv")), "ny");
}

#ifndef _WIN32
// A save to something that is no regular file, directly or through a link,
// once renamed a regular file over it: a device node (as root: /dev/full)
// or a pipe was gone. It is refused, and the node and the link stay.
TEST_F(Dokumentfil, ASaveToADeviceOrPipeIsRefusedAndLeavesItInPlace)
{
    ASSERT_EQ(::mkfifo(Sti("roer").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("roer", Sti("link.kv").c_str()), 0);
    // (A pipe in the test's folder: a device as the target would be lost
    // if the fault came back.)
    for (const char* strNavn : {"roer", "link.kv"}) {
        std::string strFejl;
        EXPECT_FALSE(SkrivFilSikkert(Sti(strNavn), "ny", strFejl)) << strNavn;
        EXPECT_EQ(strFejl, "Filen " + Sti(strNavn) + " kan ikke gemmes: det er ikke en almindelig fil (en enhed "
                           "eller et rør), og den erstattes ikke.");
    }
    struct stat st {};
    ASSERT_EQ(::lstat(Sti("roer").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat(Sti("link.kv").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Filer(), (std::vector<std::string>{"link.kv", "roer"}));
}
#endif

TEST_F(Dokumentfil, FailedSavesSayWhyAndLeaveNothingBehind)
{
    Opret(Sti("fil"), "ikke en mappe");
    ASSERT_TRUE(std::filesystem::create_directory(Sti("mappe.kv")));
    struct {
        std::string strSti;
        const char* strAarsag;
    } tilfaelde[] = {
        {Sti("findes-ikke/laan.kv"), "mappen eller filen findes ikke."},
        {Sti("fil/laan.kv"), "en del af stien er ikke en mappe."},
        {Sti("mappe.kv"), "der ligger en mappe med det navn."},
    };
    for (const auto& t : tilfaelde) {
        std::string strFejl;
        EXPECT_FALSE(SkrivFilSikkert(t.strSti, "data", strFejl)) << t.strSti;
        EXPECT_EQ(strFejl, "Filen " + t.strSti + " kan ikke gemmes: " + t.strAarsag);
    }
    EXPECT_EQ(Indhold(Sti("fil")), "ikke en mappe");
    EXPECT_EQ(Filer(), (std::vector<std::string>{"fil", "mappe.kv"}));
}

// A disk that has room for nPlads more bytes, then answers every write with
// nFejl (ENOSPC for a full disk, EFBIG for a file-size limit, ...); at most
// nDel bytes go in per call, as a system may write less than it was asked.
class CLilleDisk : public platform::CMiljoeOmslag {
public:
    CLilleDisk(size_t nPlads, int nFejl, size_t nDel)
        : CMiljoeOmslag(platform::SystemMiljoe()), m_nPlads(nPlads), m_nFejl(nFejl), m_nDel(nDel)
    {
        platform::SaetMiljoe(this);
    }
    ~CLilleDisk() override { platform::SaetMiljoe(nullptr); }

    long long Skriv(std::intptr_t fil, const char* p, size_t n, int& nFejl) override
    {
        if (m_nPlads == 0) {
            nFejl = m_nFejl;
            return -1;
        }
        n = std::min({n, m_nPlads, m_nDel});
        const long long nSkrevet = CMiljoeOmslag::Skriv(fil, p, n, nFejl);
        if (nSkrevet > 0) m_nPlads -= static_cast<size_t>(nSkrevet);
        return nSkrevet;
    }

private:
    size_t m_nPlads;
    int m_nFejl;
    size_t m_nDel;
};

// A disk that fills up half-way, by whatever the system calls it: the save
// fails with the reason, the old file keeps every byte and the temporary
// file is removed. A new file is not left half-written either.
TEST_F(Dokumentfil, AWriteThatFailsHalfWayLeavesTheOldFileUntouched)
{
    struct {
        int nFejl;
        const char* strAarsag;
    } tilfaelde[] = {
        {ENOSPC, "der er ikke plads nok på drevet."},
        {EFBIG, "filen bliver større, end drevet tillader."},
        {EIO, "der opstod en fejl på drevet."},
    };
    for (const auto& t : tilfaelde) {
        Opret(Sti("laan.kv"), "den gamle udgave");
        std::string strFejl;
        bool bOk = false, bNyOk = false;
        {
            CLilleDisk disk(1000, t.nFejl, 4096);
            bOk = SkrivFilSikkert(Sti("laan.kv"), std::string(5000, 'n'), strFejl);
            std::string strNyFejl;
            bNyOk = SkrivFilSikkert(Sti("ny.kv"), std::string(5000, 'n'), strNyFejl);
        }
        EXPECT_FALSE(bOk) << t.strAarsag;
        EXPECT_FALSE(bNyOk) << t.strAarsag;
        EXPECT_EQ(strFejl, "Filen " + Sti("laan.kv") + " kan ikke gemmes: " + t.strAarsag + " Den gemte fil er uændret.");
        EXPECT_EQ(Indhold(Sti("laan.kv")), "den gamle udgave");
        EXPECT_EQ(Filer(), std::vector<std::string>{"laan.kv"}) << t.strAarsag;
    }
}

// A system that takes a few bytes per write and a disk that takes nothing
// more without saying why: the first still saves every byte, the second is
// a full disk.
TEST_F(Dokumentfil, ShortWritesAreContinuedAndAWriteOfNothingIsAFullDisk)
{
    std::string strIndhold;
    for (int i = 0; i < 1000; ++i) strIndhold += static_cast<char>('a' + i % 26);
    std::string strFejl;
    {
        CLilleDisk disk(1u << 20, EIO, 7);
        ASSERT_TRUE(SkrivFilSikkert(Sti("laan.kv"), strIndhold, strFejl)) << strFejl;
    }
    EXPECT_EQ(Indhold(Sti("laan.kv")), strIndhold);

    {
        CLilleDisk disk(1u << 20, EIO, 0);
        EXPECT_FALSE(SkrivFilSikkert(Sti("laan.kv"), "ny", strFejl));
    }
    EXPECT_EQ(strFejl, "Filen " + Sti("laan.kv") + " kan ikke gemmes: der er ikke plads nok på drevet."
                       " Den gemte fil er uændret.");
    EXPECT_EQ(Indhold(Sti("laan.kv")), strIndhold);
    EXPECT_EQ(Filer(), std::vector<std::string>{"laan.kv"});
}

// A file-size limit and a kill from inside the write need POSIX's resource
// limits, signals and fork.
#ifndef _WIN32
// A disk that fills up half-way: the write fails after the limit, the old
// file keeps every byte and the temporary file is removed.
TEST_F(Dokumentfil, AFullDiskLeavesTheOldFileUntouched)
{
    Opret(Sti("laan.kv"), "den gamle udgave");
    rlimit gammel {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &gammel), 0);
    auto gammelSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lille = gammel;
    lille.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lille), 0);

    std::string strFejl;
    bool bOk = SkrivFilSikkert(Sti("laan.kv"), std::string(5000, 'n'), strFejl);

    ::setrlimit(RLIMIT_FSIZE, &gammel);
    std::signal(SIGXFSZ, gammelSignal);
    EXPECT_FALSE(bOk);
    EXPECT_EQ(strFejl, "Filen " + Sti("laan.kv") + " kan ikke gemmes: filen bliver større, end drevet tillader."
                       " Den gemte fil er uændret.");
    EXPECT_EQ(Indhold(Sti("laan.kv")), "den gamle udgave");
    EXPECT_EQ(Filer(), std::vector<std::string>{"laan.kv"});
}

// A save killed while it writes: the old file stays and no temporary file
// is left beside it (they used to pile up, one per killed save). The kill
// comes from inside the write, through the file-size signal, so it always
// lands half-way.
TEST_F(Dokumentfil, ASaveKilledWhileWritingLeavesOnlyTheOldFile)
{
    Opret(Sti("laan.kv"), "den gamle udgave");
    pid_t barn = ::fork();
    ASSERT_GE(barn, 0);
    if (barn == 0) {
        std::signal(SIGXFSZ, [](int) { ::kill(::getpid(), SIGKILL); });
        rlimit lille {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &lille);
        std::string strFejl;
        SkrivFilSikkert(Sti("laan.kv"), std::string(100000, 'n'), strFejl);
        ::_exit(0);
    }
    int nStatus = 0;
    ASSERT_EQ(::waitpid(barn, &nStatus, 0), barn);
    ASSERT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGKILL) << "status " << nStatus;
    EXPECT_EQ(Indhold(Sti("laan.kv")), "den gamle udgave");
    EXPECT_EQ(Filer(), std::vector<std::string>{"laan.kv"});
}

#endif

// What older saves left: our own temporary files of more than a minute ago
// go with the next save into the folder (they once stayed for a day, and a
// save killed meanwhile left megabytes behind); everything else stays.
TEST_F(Dokumentfil, ASaveRemovesItsOwnStaleTemporaryFiles)
{
    auto aeldes = [&](const std::string& strNavn, int nSekunder) {
#ifdef _WIN32
        std::error_code fejl;
        std::filesystem::last_write_time(Sti(strNavn), std::filesystem::file_time_type::clock::now()
                                                           - std::chrono::seconds(nSekunder), fejl);
        ASSERT_FALSE(fejl) << strNavn << ": " << fejl.message();
#else
        // The link's own time, not its target's.
        timeval tider[2] {};
        tider[0].tv_sec = tider[1].tv_sec = std::time(nullptr) - nSekunder;
        ASSERT_EQ(::lutimes(Sti(strNavn).c_str(), tider), 0) << strNavn;
#endif
    };
    constexpr int DAG = 24 * 3600;
    Opret(Sti(".kalvo-Ab12Cd"), "gammel");           // ours, two minutes old: goes
    aeldes(".kalvo-Ab12Cd", 120);
    Opret(Sti(".kalvo-Xy34Zw"), "i gang");           // ours, ten seconds old: may be a save running now
    aeldes(".kalvo-Xy34Zw", 10);
    Opret(Sti(".kalvo-kort"), "andet");              // not our pattern
    aeldes(".kalvo-kort", 2 * DAG);
    Opret(Sti("laan.kv.bak"), "brugerens");
    aeldes("laan.kv.bak", 2 * DAG);
    ASSERT_TRUE(std::filesystem::create_directory(Sti(".kalvo-Mappe1")));
#ifndef _WIN32
    aeldes(".kalvo-Mappe1", 2 * DAG);    // the Windows C++ library cannot date a folder
#endif
    std::vector<std::string> forventet {".kalvo-Mappe1", ".kalvo-Xy34Zw", ".kalvo-kort", "laan.kv", "laan.kv.bak"};
#ifndef _WIN32
    // Setting a link's own time needs lutimes.
    ASSERT_EQ(::symlink("laan.kv.bak", Sti(".kalvo-Link12").c_str()), 0);
    aeldes(".kalvo-Link12", 2 * DAG);
    forventet.insert(forventet.begin(), ".kalvo-Link12");
#endif

    std::string strFejl;
    ASSERT_TRUE(SkrivFilSikkert(Sti("laan.kv"), "ny", strFejl)) << strFejl;
    EXPECT_EQ(Filer(), forventet);
    EXPECT_EQ(Indhold(Sti("laan.kv.bak")), "brugerens");
}

TEST_F(Dokumentfil, ADocumentThatCannotBeEncodedIsNotWritten)
{
    Opret(Sti("laan.kv"), "den gamle udgave");
    CVeboDoc doc = Laan();
    doc.m_ann.m_strDebitor = "Łukasz";
    std::string strFejl;
    EXPECT_FALSE(GemDokument(Sti("laan.kv"), doc, strFejl));
    EXPECT_EQ(strFejl.rfind("Feltet \"Låntager\" indeholder tegn, der ikke kan gemmes: \"Ł\" (U+0141)", 0), 0u)
        << strFejl;
    EXPECT_EQ(Indhold(Sti("laan.kv")), "den gamle udgave");
    EXPECT_EQ(Filer(), std::vector<std::string>{"laan.kv"});
}

TEST_F(Dokumentfil, OpeningWhatIsNotADocumentFails)
{
    ASSERT_TRUE(std::filesystem::create_directory(Sti("mappe.kv")));
    Opret(Sti("skadet.kv"), std::string("\x02\x00\x00\x00\x02\x00", 6));
    struct Tilfaelde {
        std::string strSti;
        const char* strBesked;
    };
    std::vector<Tilfaelde> tilfaelde = {
        {Sti("mappe.kv"), "det er ikke en almindelig fil."},
        {Sti("findes-ikke.kv"), "mappen eller filen findes ikke."},
        {Sti("skadet.kv"), "Dokumentet kan ikke læses: filen slutter midt i et tal (byte 4)."},
    };
#ifndef _WIN32
    ASSERT_EQ(::mkfifo(Sti("roer.kv").c_str(), 0644), 0);  // would block a plain open
    tilfaelde.push_back({Sti("roer.kv"), "det er ikke en almindelig fil."});
#endif
    for (const auto& t : tilfaelde) {
        CVeboDoc doc;
        doc.m_nType = CVeboDoc::serie;
        std::string strFejl;
        EXPECT_FALSE(LaesDokument(t.strSti, doc, strFejl)) << t.strSti;
        EXPECT_NE(strFejl.find(t.strBesked), std::string::npos) << strFejl;
        EXPECT_EQ(doc.m_nType, CVeboDoc::serie);
    }
}

} // namespace
} // namespace dokumentfil_test
