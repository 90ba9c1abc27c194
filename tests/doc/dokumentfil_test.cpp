// Saving and opening documents on disk. The tests run as root, who may write
// anywhere permissions allow; the failures are made with things root cannot
// get past either: a missing folder, a file where a folder should be, a
// folder where the file should be, and a file-size limit for a full disk.

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "doc/dokumentfil.h"

namespace {

class Dokumentfil : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string strSkabelon = ::testing::TempDir() + "kalvo-dokfil-XXXXXX";
        ASSERT_NE(::mkdtemp(strSkabelon.data()), nullptr);
        m_strMappe = strSkabelon;
        SaetIDag(CDato(2007, 1, 1));
    }
    void TearDown() override
    {
        NulstilIDag();
        std::string strKommando = "rm -rf '" + m_strMappe + "'";
        EXPECT_EQ(std::system(strKommando.c_str()), 0);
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
        DIR* d = ::opendir(m_strMappe.c_str());
        while (dirent* e = ::readdir(d)) {
            std::string s = e->d_name;
            if (s != "." && s != "..") navne.push_back(s);
        }
        ::closedir(d);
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

TEST_F(Dokumentfil, SavingThroughALinkReplacesTheFileItPointsTo)
{
    Opret(Sti("rigtig.kv"), "gammel");
    ASSERT_EQ(::symlink("rigtig.kv", Sti("link.kv").c_str()), 0);
    std::string strFejl;
    ASSERT_TRUE(SkrivFilSikkert(Sti("link.kv"), "ny", strFejl)) << strFejl;
    struct stat st {};
    ASSERT_EQ(::lstat(Sti("link.kv").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Indhold(Sti("rigtig.kv")), "ny");
}

TEST_F(Dokumentfil, FailedSavesSayWhyAndLeaveNothingBehind)
{
    Opret(Sti("fil"), "ikke en mappe");
    ASSERT_EQ(::mkdir(Sti("mappe.kv").c_str(), 0755), 0);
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

// What older saves left: our own temporary files of more than a day ago go
// with the next save into the folder; everything else stays.
TEST_F(Dokumentfil, ASaveRemovesItsOwnStaleTemporaryFiles)
{
    auto aeldes = [&](const std::string& strNavn, int nTimer) {
        timeval tider[2] {};
        tider[0].tv_sec = tider[1].tv_sec = std::time(nullptr) - nTimer * 3600;
        ASSERT_EQ(::lutimes(Sti(strNavn).c_str(), tider), 0) << strNavn;
    };
    Opret(Sti(".kalvo-Ab12Cd"), "gammel");           // ours, two days old: goes
    aeldes(".kalvo-Ab12Cd", 48);
    Opret(Sti(".kalvo-Xy34Zw"), "i gang");           // ours, an hour old: may be a save running now
    aeldes(".kalvo-Xy34Zw", 1);
    Opret(Sti(".kalvo-kort"), "andet");              // not our pattern
    aeldes(".kalvo-kort", 48);
    Opret(Sti("laan.kv.bak"), "brugerens");
    aeldes("laan.kv.bak", 48);
    ASSERT_EQ(::mkdir(Sti(".kalvo-Mappe1").c_str(), 0755), 0);
    aeldes(".kalvo-Mappe1", 48);
    ASSERT_EQ(::symlink("laan.kv.bak", Sti(".kalvo-Link12").c_str()), 0);
    aeldes(".kalvo-Link12", 48);

    std::string strFejl;
    ASSERT_TRUE(SkrivFilSikkert(Sti("laan.kv"), "ny", strFejl)) << strFejl;
    EXPECT_EQ(Filer(), (std::vector<std::string>{".kalvo-Link12", ".kalvo-Mappe1", ".kalvo-Xy34Zw", ".kalvo-kort",
                                                 "laan.kv", "laan.kv.bak"}));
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
    ASSERT_EQ(::mkfifo(Sti("roer.kv").c_str(), 0644), 0);  // would block a plain open
    ASSERT_EQ(::mkdir(Sti("mappe.kv").c_str(), 0755), 0);
    Opret(Sti("skadet.kv"), std::string("\x02\x00\x00\x00\x02\x00", 6));
    struct {
        std::string strSti;
        const char* strBesked;
    } tilfaelde[] = {
        {Sti("roer.kv"), "det er ikke en almindelig fil."},
        {Sti("mappe.kv"), "det er ikke en almindelig fil."},
        {Sti("findes-ikke.kv"), "mappen eller filen findes ikke."},
        {Sti("skadet.kv"), "Dokumentet kan ikke læses: filen slutter midt i et tal (byte 4)."},
    };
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
