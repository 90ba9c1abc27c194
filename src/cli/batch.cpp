// calc --batch: many documents in one process. The input is JSON Lines (one
// document a line, from a file or standard input); each line gets one result
// line, in the input's order, with what calc --format json prints for it
// (the schedule's rows only with --schedule: a portfolio's key figures are
// a few hundred bytes a loan, its rows a hundred times that). A line that
// is no document gets a result of its own and the batch goes on.
// The lines are calculated by every core, a block at a time, so memory stays
// the same however long the input is.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "cli/aopudskrift.h"
#include "cli/beregn.h"
#include "cli/efterskatudskrift.h"
#include "cli/kommandoer.h"
#include "cli/svar.h"
#include "cli/udskriv.h"
#include "core/platform.h"
#include "doc/dokumentfil.h"
#include "report/rapport.h"

namespace {

using Json = nlohmann::ordered_json;

// A longer line is answered as too long without being kept: one loan of
// the longest schedule is far shorter.
constexpr size_t MAKS_LINJE_BYTES = 4u << 20;
// Lines per core in a block: enough that the cores seldom wait for each
// other at the block's end, few enough that a block's results stay small.
constexpr size_t LINJER_PR_KERNE = 32;

// Reads lines of any length from a stream, keeping at most nMaks bytes of one.
class CLinjelaeser {
public:
    explicit CLinjelaeser(std::FILE* f) : m_f(f) {}

    // false at the end of the input. bForLang: the line had more than nMaks bytes.
    bool Naeste(std::string& strLinje, bool& bForLang)
    {
        strLinje.clear();
        bForLang = false;
        bool bNoget = false;
        for (;;) {
            if (m_nPos == m_nFyldt && !Fyld()) return bNoget;
            bNoget = true;
            const char* pStart = m_buf + m_nPos;
            const char* pSlut = m_buf + m_nFyldt;
            const char* pNl = static_cast<const char*>(std::memchr(pStart, '\n', static_cast<size_t>(pSlut - pStart)));
            const char* pTil = pNl ? pNl : pSlut;
            const size_t n = static_cast<size_t>(pTil - pStart);
            if (strLinje.size() + n > MAKS_LINJE_BYTES) bForLang = true;
            if (!bForLang) strLinje.append(pStart, n);
            m_nPos += n + (pNl ? 1 : 0);
            if (pNl) break;
        }
        // A line ended by CR LF is the same line.
        if (!strLinje.empty() && strLinje.back() == '\r') strLinje.pop_back();
        return true;
    }

    // errno of a failed read, 0 when the input simply ended.
    int Fejl() const { return m_nFejl; }

private:
    bool Fyld()
    {
        m_nPos = 0;
        m_nFyldt = std::fread(m_buf, 1, sizeof m_buf, m_f);
        if (m_nFyldt == 0 && std::ferror(m_f)) m_nFejl = errno != 0 ? errno : EIO;
        return m_nFyldt > 0;
    }

    std::FILE* m_f;
    char m_buf[1 << 16];
    size_t m_nPos = 0;
    size_t m_nFyldt = 0;
    int m_nFejl = 0;
};

// A line that gave no calculation: the keys of every result, with the
// line's number in the message.
std::string Fejlresultat(size_t nLinje, const std::string& strBesked, const std::string& strNoegle = "")
{
    return AfvisningSomJson("Linje " + std::to_string(nLinje) + ": " + strBesked, strNoegle);
}

struct CBatchvalg {
    std::optional<double> m_foersteYdelse;
    bool m_bTerminer = false;   // --schedule: the rows of each schedule too
};

struct CLinjeresultat {
    std::string m_strUd;
    bool m_bBeregnet = false;
};

// The line's result as calc --format json gives it, on one line; the
// schedule's rows only when asked for.
void BeregnLinje(const std::string& strLinje, bool bForLang, size_t nLinje, const CBatchvalg& valg,
                 CLinjeresultat& res)
{
    res.m_bBeregnet = false;
    if (bForLang) {
        res.m_strUd = Fejlresultat(nLinje, "linjen er længere end " + std::to_string(MAKS_LINJE_BYTES >> 20)
                                               + " MB og kan ikke være et dokument.");
        return;
    }
    CVeboDoc doc;
    std::string strFejl, strNoegle;
    if (!LaesJson(strLinje, doc, strFejl, &strNoegle)) {
        res.m_strUd = Fejlresultat(nLinje, strFejl, strNoegle);
        return;
    }
    CBeregningsresultat beregning;
    Json j;
    if (!BeregnSomJson(doc, valg.m_foersteYdelse, StandardSkattetabel(), valg.m_bTerminer, beregning, j, strFejl)) {
        // A refusal names the key of the value refused.
        res.m_strUd = Fejlresultat(nLinje, strFejl, beregning.m_bTilgaengelig ? "" : beregning.m_strNoegle);
        return;
    }
    const bool bBeregnet = beregning.m_udfald == Udfald::beregnet;
    try {
        res.m_strUd = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict) + "\n";
    } catch (const nlohmann::json::exception&) {
        res.m_strUd = Fejlresultat(nLinje, UGYLDIG_UTF8);
        return;
    }
    res.m_bBeregnet = bBeregnet;
}

// A meeting point for a fixed number of threads, used again and again: each
// arrival waits until all of them have come. A mutex and a condition
// variable, which every platform's threads provide (std::barrier's waiting
// hung under Windows threads as Wine gives them).
class CMoede {
public:
    explicit CMoede(size_t n) : m_n(n) {}
    void KomOgVent()
    {
        std::unique_lock<std::mutex> laas(m_mutex);
        const size_t nRunde = m_nRunde;
        if (++m_nKommet == m_n) {
            m_nKommet = 0;
            ++m_nRunde;
            m_cv.notify_all();
            return;
        }
        m_cv.wait(laas, [&] { return m_nRunde != nRunde; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    const size_t m_n;
    size_t m_nKommet = 0;
    size_t m_nRunde = 0;
};

// The block of lines being calculated, shared by the threads.
struct CBlok {
    std::vector<std::string> m_arrLinjer;
    std::vector<char> m_arrForLang;
    std::vector<CLinjeresultat> m_arrResultater;
    size_t m_nAntal = 0;
    size_t m_nFoersteLinje = 1;
    CBatchvalg m_valg;
    std::atomic<size_t> m_nNaeste{0};
    bool m_bSlut = false;

    void Beregn()
    {
        for (size_t i; (i = m_nNaeste.fetch_add(1)) < m_nAntal;)
            BeregnLinje(m_arrLinjer[i], m_arrForLang[i] != 0, m_nFoersteLinje + i, m_valg,
                        m_arrResultater[i]);
    }
};

// The words after "calc": "--batch" with an optional FILE or "-" after it
// (standard input without one), "--schedule", and the options calc shares.
bool LaesBatchArgumenter(const std::vector<std::string>& arrOrd, std::string& strInd, CArgumenter& arg,
                         bool& bTerminer, std::string& strFejl)
{
    std::vector<std::string> arrRest;
    strInd = "-";
    for (size_t i = 0; i < arrOrd.size(); ++i) {
        const std::string& s = arrOrd[i];
        if (s.rfind("--batch=", 0) == 0) {
            strInd = s.substr(8);
        } else if (s == "--schedule") {
            bTerminer = true;
        } else if (s == "--batch") {
            if (i + 1 < arrOrd.size() && (arrOrd[i + 1] == "-" || arrOrd[i + 1].rfind("-", 0) != 0))
                strInd = arrOrd[++i];
        } else {
            arrRest.push_back(s);
        }
    }
    if (!LaesArgumenter(arrRest, {"--first-payment", "--format"}, 0, arg, strFejl)) {
        if (!arrRest.empty() && arrRest[0].rfind("-", 0) != 0)
            strFejl = "med --batch læses dokumenterne fra FILE eller standardinput, ikke fra '" + arrRest[0] + "'.";
        return false;
    }
    Format format;
    if (!LaesFormat(arg, {Format::json}, format, strFejl)) return false;
    if (strInd.empty()) {
        strFejl = "--batch= mangler et filnavn.";
        return false;
    }
    return true;
}

} // namespace

bool ErBatch(const std::vector<std::string>& arrOrd)
{
    return std::any_of(arrOrd.begin(), arrOrd.end(),
                       [](const std::string& s) { return s == "--batch" || s.rfind("--batch=", 0) == 0; });
}

int KommandoCalcBatch(const std::vector<std::string>& arrOrd)
{
    std::string strInd, strFejl;
    CArgumenter arg;
    CBlok blok;
    if (!LaesBatchArgumenter(arrOrd, strInd, arg, blok.m_valg.m_bTerminer, strFejl)) return ForkertBrug("calc", strFejl);
    double dFoersteYdelse = 0;
    if (arg.Har("--first-payment") && !LaesBeloebArgument(arg.Vaerdi("--first-payment"), dFoersteYdelse))
        return ForkertBrug("calc", "'" + arg.Vaerdi("--first-payment") + "' er ikke et beløb.");
    if (arg.Har("--first-payment")) blok.m_valg.m_foersteYdelse = dFoersteYdelse;

    std::FILE* f = stdin;
    if (strInd != "-") {
        int nFejl = 0;
        f = platform::AabnTilLaesning(strInd, nFejl);
        if (!f) {
            std::fprintf(stderr, "kalvo-cli: %s: %s\n", SynligeStyretegn(strInd).c_str(), FejlAarsag(nFejl).c_str());
            return afslutFil;
        }
    }

    platform::BeholdFrigivetHukommelse();
    const size_t nTraade = std::max(1u, std::thread::hardware_concurrency());
    const size_t nBlok = LINJER_PR_KERNE * nTraade;
    blok.m_arrLinjer.resize(nBlok);
    blok.m_arrForLang.resize(nBlok);
    blok.m_arrResultater.resize(nBlok);
    // Two meetings per block: the block is read (start), every line of it
    // is calculated (done). This thread reads and writes between them.
    CMoede start(nTraade), faerdig(nTraade);
    std::vector<std::thread> arrHjaelpere;
    for (size_t i = 1; i < nTraade; ++i)
        arrHjaelpere.emplace_back([&] {
            for (;;) {
                start.KomOgVent();
                if (blok.m_bSlut) return;
                blok.Beregn();
                faerdig.KomOgVent();
            }
        });

    CLinjelaeser laeser(f);
    bool bAlleBeregnet = true;
    for (bool bMere = true; bMere && UdskriftFejl() == 0;) {
        blok.m_nAntal = 0;
        bool bForLang = false;
        while (blok.m_nAntal < nBlok && (bMere = laeser.Naeste(blok.m_arrLinjer[blok.m_nAntal], bForLang)))
            blok.m_arrForLang[blok.m_nAntal++] = bForLang;
        if (blok.m_nAntal == 0) break;
        blok.m_nNaeste = 0;
        start.KomOgVent();
        blok.Beregn();
        faerdig.KomOgVent();
        for (size_t i = 0; i < blok.m_nAntal; ++i) {
            SkrivUd(blok.m_arrResultater[i].m_strUd);
            bAlleBeregnet = bAlleBeregnet && blok.m_arrResultater[i].m_bBeregnet;
        }
        blok.m_nFoersteLinje += blok.m_nAntal;
    }
    blok.m_bSlut = true;
    start.KomOgVent();
    for (std::thread& t : arrHjaelpere) t.join();

    const int nLaesefejl = laeser.Fejl();
    if (f != stdin) std::fclose(f);
    if (nLaesefejl != 0) {
        std::fprintf(stderr, "kalvo-cli: %s: %s\n", strInd == "-" ? "standardinput" : SynligeStyretegn(strInd).c_str(),
                     FejlAarsag(nLaesefejl).c_str());
        return afslutFil;
    }
    return bAlleBeregnet ? afslutOk : afslutIkkeBeregnet;
}
