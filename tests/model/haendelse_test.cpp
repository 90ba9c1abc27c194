// Events on a loan's timeline: extra repayments and interest-only spans, as
// the annuity and serial calculations apply them.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "laanfixtur.h"
#include "model/advarsel.h"
#include "model/ann.h"
#include "model/ser.h"

namespace haendelse_test {
namespace {

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

// A loan paying its first term on its start date (no irregular row).
template <class M>
M Laan(double A, double dRente, int nTermin, int n, bool bForud, CDato dtStart = D(2025, 1, 1))
{
    return NytLaan<M>({.dBeloeb = A, .nAntalTerminer = n, .dRentesats = dRente, .nTermin = nTermin,
                       .bForud = bForud, .dtStart = dtStart});
}

double SamletRente(const CBeregning& m)
{
    double r = 0;
    for (const CTermin& t : m.m_arrTerminer) r += t.m_dRente;
    return r;
}

// Interest per term as a fraction, from the rate per year.
double Periodesats(double dRente, int nTermin)
{
    const int arrMaaneder[] = {0, 1, 3, 6, 12};
    return dRente * 0.01 * arrMaaneder[nTermin] / 12;
}

// 2 000 000 kr. at 4 % a year, 360 monthly terms in arrears, interest only
// for the first 120 terms (1 January 2025 to 31 December 2034); the payment
// is the unknown.
TEST(Haendelser, WorkedCaseTenInterestOnlyYearsInAThirtyYearLoan)
{
    CAnn m = Laan<CAnn>(2000000, 4, 1, 360, false);
    m.m_arrHaendelser = {CHaendelse::Afdragsfri(D(2025, 1, 1), D(2034, 12, 31))};
    unsigned nLoest = 0;
    ASSERT_EQ(m.BeregnAnnuitet(&nLoest), Udfald::beregnet);
    EXPECT_EQ(nLoest, LOEST_YDELSE);
    ASSERT_EQ(m.m_arrTerminer.size(), 360u);

    // Computed here from the annuity formula, not by the engine.
    const double i = 0.04 / 12;
    const double dRente = 2000000 * i;
    const double P240 = 2000000 * i / (1 - std::pow(1 + i, -240));
    const double P360 = 2000000 * i / (1 - std::pow(1 + i, -360));
    for (int k = 0; k < 120; ++k) {
        const CTermin& t = m.m_arrTerminer[k];
        EXPECT_NEAR(t.m_dYdelse, dRente, 1e-6) << "term " << k + 1;
        EXPECT_EQ(t.m_dAfdrag, 0) << "term " << k + 1;
        EXPECT_NEAR(t.m_dRestgaeld, 2000000, 1e-6) << "term " << k + 1;
        EXPECT_EQ(t.m_strInformation, "afdragsfri") << "term " << k + 1;
    }
    for (int k = 120; k < 359; ++k) {
        EXPECT_NEAR(m.m_arrTerminer[k].m_dYdelse, P240, 0.005) << "term " << k + 1;
        EXPECT_EQ(m.m_arrTerminer[k].m_strInformation, "") << "term " << k + 1;
    }
    // The solved payment is the one after the span.
    EXPECT_NEAR(m.m_dYdelse, P240, 0.005);
    EXPECT_EQ(m.m_arrTerminer.back().m_dRestgaeld, 0);
    EXPECT_EQ(m.m_arrTerminer.back().m_dtTil, D(2054, 12, 31));
    // The last term takes up what paying whole øre leaves: under half an øre
    // a term, grown by the interest to the end.
    EXPECT_NEAR(m.m_arrTerminer.back().m_dYdelse, P240, 0.005 * 240 * std::pow(1 + i, 240));

    const double dRenteMed = SamletRente(m);
    EXPECT_NEAR(dRenteMed, 120 * dRente + 240 * P240 - 2000000, 2.0);
    EXPECT_GT(dRenteMed, 360 * P360 - 2000000 + 100000);

    // Calculating again from the solved payment gives the same schedule.
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;
    ASSERT_EQ(m.BeregnAnnuitet(&nLoest), Udfald::beregnet);
    EXPECT_EQ(m.m_arrTerminer, arrFoer);
}

// Random annuity loans without fees, solved for the payment.
struct CTilfaeldigtLaan {
    CAnn m;
    int k;          // the row the event falls in
};

CTilfaeldigtLaan TilfaeldigtLaan(std::mt19937& rnd)
{
    std::uniform_int_distribution<int> termin(1, 4), aar(6, 30), forud(0, 1);
    std::uniform_real_distribution<double> rente(0.5, 12), beloeb(10000, 5e6);
    const int nTermin = termin(rnd);
    const int n = aar(rnd) * 12 / (nTermin == 1 ? 1 : nTermin == 2 ? 3 : nTermin == 3 ? 6 : 12);
    CTilfaeldigtLaan l{Laan<CAnn>(std::round(beloeb(rnd)), std::round(rente(rnd) * 100) / 100, nTermin, n,
                                  forud(rnd) == 1),
                       0};
    l.k = std::uniform_int_distribution<int>(1, n - 3)(rnd);
    return l;
}

TEST(Haendelser, ExtraRepaymentKeepingThePaymentOnRandomLoans)
{
    std::mt19937 rnd(2101);
    for (int nr = 0; nr < 150; ++nr) {
        CTilfaeldigtLaan l = TilfaeldigtLaan(rnd);
        CAnn uden = l.m;
        ASSERT_EQ(uden.BeregnAnnuitet(), Udfald::beregnet) << nr;
        const CTermin& tk = uden.m_arrTerminer[l.k];
        const double X = std::round(tk.m_dRestgaeld * 0.3 * 100) / 100;
        CAnn med = uden;
        med.m_arrHaendelser = {CHaendelse::Ekstra(tk.m_dtFra + 3, X, true)};
        ASSERT_EQ(med.BeregnAnnuitet(), Udfald::beregnet) << nr;
        const auto& a = uden.m_arrTerminer;
        const auto& b = med.m_arrTerminer;
        const std::string strSag = "loan " + std::to_string(nr) + ": " + std::to_string(l.m.m_dBeloeb) + " kr., "
                                   + std::to_string(l.m.m_dRentesats) + " %, " + std::to_string(l.m.m_nAntalTerminer)
                                   + " terms, code " + std::to_string(l.m.m_nTermin)
                                   + (l.m.m_bForud ? " prepaid" : " in arrears") + ", row " + std::to_string(l.k);
        EXPECT_LE(b.size(), a.size()) << strSag;
        EXPECT_LT(SamletRente(med), SamletRente(uden)) << strSag;
        EXPECT_EQ(b.back().m_dRestgaeld, 0) << strSag;
        // The debt after the event: X less, in arrears; prepaid, the row's
        // interest is charged on the debt after the payment, so X counts
        // grown by 1 / (1 − i).
        const double i = Periodesats(l.m.m_dRentesats, l.m.m_nTermin);
        const double dVaekst = l.m.m_bForud ? 1 / (1 - i) : 1;
        EXPECT_NEAR(a[l.k].m_dRestgaeld - b[l.k].m_dRestgaeld, X * dVaekst, 1e-6 * X) << strSag;
        // And grown by one term's interest to the next row.
        const double dNaeste = l.m.m_bForud ? 1 / (1 - i) : 1 + i;
        if (static_cast<size_t>(l.k) + 1 < b.size() - 1) {
            EXPECT_NEAR(a[l.k + 1].m_dRestgaeld - b[l.k + 1].m_dRestgaeld, X * dVaekst * dNaeste, 1e-6 * X) << strSag;
        }
        // Every row but the last pays as before, the event's row X more.
        for (size_t j = 0; j + 1 < b.size(); ++j)
            EXPECT_NEAR(b[j].m_dYdelse, a[j].m_dYdelse + (static_cast<int>(j) == l.k ? X : 0), 1e-6) << strSag << " row " << j;
    }
}

TEST(Haendelser, ExtraRepaymentKeepingTheEndOnRandomLoans)
{
    std::mt19937 rnd(2102);
    for (int nr = 0; nr < 150; ++nr) {
        CTilfaeldigtLaan l = TilfaeldigtLaan(rnd);
        CAnn uden = l.m;
        ASSERT_EQ(uden.BeregnAnnuitet(), Udfald::beregnet) << nr;
        const CTermin& tk = uden.m_arrTerminer[l.k];
        const double X = std::round(tk.m_dRestgaeld * 0.2 * 100) / 100;
        CAnn med = uden;
        med.m_arrHaendelser = {CHaendelse::Ekstra(tk.m_dtTil, X, false)};
        ASSERT_EQ(med.BeregnAnnuitet(), Udfald::beregnet) << nr;
        const auto& a = uden.m_arrTerminer;
        const auto& b = med.m_arrTerminer;
        ASSERT_EQ(b.size(), a.size()) << nr;
        EXPECT_EQ(b.back().m_dtTil, a.back().m_dtTil) << nr;
        EXPECT_EQ(b.back().m_dRestgaeld, 0) << nr;
        EXPECT_NEAR(b[l.k].m_dYdelse, a[l.k].m_dYdelse + X, 1e-6) << nr;
        EXPECT_EQ(b[l.k].m_strInformation, "ekstraordinært afdrag " + med.m_talFormat.FormatBeloeb(X)) << nr;
        for (size_t j = l.k + 1; j < b.size(); ++j)
            EXPECT_LT(b[j].m_dYdelse, a[j].m_dYdelse) << "loan " << nr << " row " << j;
        EXPECT_LT(SamletRente(med), SamletRente(uden)) << nr;
    }
}

TEST(Haendelser, InterestOnlySpanKeepsTheDebtAndStillEndsOnTheLastTerm)
{
    std::mt19937 rnd(2103);
    for (int nr = 0; nr < 150; ++nr) {
        CTilfaeldigtLaan l = TilfaeldigtLaan(rnd);
        CAnn uden = l.m;
        ASSERT_EQ(uden.BeregnAnnuitet(), Udfald::beregnet) << nr;
        const int n = static_cast<int>(uden.m_arrTerminer.size());
        const int nSlut = std::min(n - 2, l.k + std::uniform_int_distribution<int>(0, n / 3)(rnd));
        CAnn med = uden;
        // From inside the row before the first interest-only row (which
        // does not count: the span holds the rows that start in it) to
        // inside the span's last row.
        med.m_arrHaendelser = {CHaendelse::Afdragsfri(uden.m_arrTerminer[l.k - 1].m_dtFra + 1, uden.m_arrTerminer[nSlut].m_dtFra + 1)};
        ASSERT_EQ(med.BeregnAnnuitet(), Udfald::beregnet) << nr;
        const auto& b = med.m_arrTerminer;
        ASSERT_EQ(static_cast<int>(b.size()), n) << nr;
        const double dGaeld = b[l.k - 1].m_dRestgaeld;
        EXPECT_NE(b[l.k - 1].m_dAfdrag, 0) << nr;
        for (int j = l.k; j <= nSlut; ++j) {
            EXPECT_NEAR(b[j].m_dRestgaeld, dGaeld, 0.005) << "loan " << nr << " row " << j;
            EXPECT_EQ(b[j].m_dAfdrag, 0) << "loan " << nr << " row " << j;
        }
        EXPECT_GT(b[nSlut + 1].m_dAfdrag, 0) << nr;
        EXPECT_EQ(b.back().m_dRestgaeld, 0) << nr;
        EXPECT_EQ(b.back().m_dtTil, uden.m_arrTerminer.back().m_dtTil) << nr;
        // After the span the rows pay one level payment, the last one up to
        // the rounding fold (a span that ends just before the last term
        // leaves that term the whole debt).
        const double i = Periodesats(l.m.m_dRentesats, l.m.m_nTermin);
        const int nEfter = n - nSlut - 1;
        if (nEfter > 1) {
            EXPECT_NEAR(b.back().m_dYdelse, b[nSlut + 1].m_dYdelse, 0.005 * nEfter * std::pow(1 / (1 - i), nEfter)) << nr;
        }
    }
}

TEST(Haendelser, AnExtraRepaymentAboveTheDebtSettlesTheLoanAtThatRow)
{
    for (bool bForud : {false, true}) {
        CAnn a = Laan<CAnn>(100000, 6, 1, 24, bForud);
        a.m_arrHaendelser = {CHaendelse::Ekstra(D(2025, 6, 10), 1e6, false)};
        ASSERT_EQ(a.BeregnAnnuitet(), Udfald::beregnet);
        ASSERT_EQ(a.m_arrTerminer.size(), 6u) << bForud;
        EXPECT_EQ(a.m_arrTerminer.back().m_dRestgaeld, 0);
        EXPECT_LT(a.m_arrTerminer.back().m_dAfdrag, 100000);
        EXPECT_EQ(a.m_nAntalTerminer, 24);   // the contract's term count stays

        CSer s = Laan<CSer>(100000, 6, 1, 24, bForud);
        s.m_arrHaendelser = {CHaendelse::Ekstra(D(2025, 6, 10), 1e6, true)};
        ASSERT_EQ(s.BeregnSerie(), Udfald::beregnet);
        ASSERT_EQ(s.m_arrTerminer.size(), 6u) << bForud;
        EXPECT_EQ(s.m_arrTerminer.back().m_dRestgaeld, 0);
        EXPECT_NEAR(s.m_arrTerminer.back().m_dAfdrag, 100000 - 5 * s.m_dTerminsafdrag, 1e-6);
    }
}

TEST(Haendelser, SerialLoanKeepsThePrincipalOrTheEnd)
{
    // 120 000 over 12 monthly terms of 10 000 from 1 January 2025.
    CSer uden = Laan<CSer>(120000, 5, 1, 12, false);
    ASSERT_EQ(uden.BeregnSerie(), Udfald::beregnet);

    CSer kortere = uden;
    kortere.m_arrHaendelser = {CHaendelse::Ekstra(D(2025, 3, 15), 25000, true)};
    ASSERT_EQ(kortere.BeregnSerie(), Udfald::beregnet);
    // 30 000 + 25 000 repaid after March; 65 000 left at 10 000 a term.
    ASSERT_EQ(kortere.m_arrTerminer.size(), 10u);
    EXPECT_DOUBLE_EQ(kortere.m_arrTerminer[2].m_dAfdrag, 35000);
    EXPECT_DOUBLE_EQ(kortere.m_arrTerminer[3].m_dAfdrag, 10000);
    EXPECT_DOUBLE_EQ(kortere.m_arrTerminer[9].m_dAfdrag, 5000);
    EXPECT_EQ(kortere.m_arrTerminer[9].m_dRestgaeld, 0);

    CSer samme = uden;
    samme.m_arrHaendelser = {CHaendelse::Ekstra(D(2025, 3, 15), 27000, false)};
    ASSERT_EQ(samme.BeregnSerie(), Udfald::beregnet);
    ASSERT_EQ(samme.m_arrTerminer.size(), 12u);
    // 63 000 spread over the 9 terms left.
    for (size_t j = 3; j < 12; ++j) EXPECT_DOUBLE_EQ(samme.m_arrTerminer[j].m_dAfdrag, 7000) << j;
    EXPECT_EQ(samme.m_arrTerminer[11].m_dRestgaeld, 0);

    // Interest-only for April to June: 90 000 left over the 6 terms after.
    CSer fri = uden;
    fri.m_arrHaendelser = {CHaendelse::Afdragsfri(D(2025, 4, 1), D(2025, 6, 30))};
    ASSERT_EQ(fri.BeregnSerie(), Udfald::beregnet);
    ASSERT_EQ(fri.m_arrTerminer.size(), 12u);
    for (size_t j = 3; j < 6; ++j) {
        EXPECT_EQ(fri.m_arrTerminer[j].m_dAfdrag, 0) << j;
        EXPECT_DOUBLE_EQ(fri.m_arrTerminer[j].m_dRestgaeld, 90000) << j;
        EXPECT_NEAR(fri.m_arrTerminer[j].m_dRente, 90000 * 0.05 / 12, 1e-9) << j;
    }
    for (size_t j = 6; j < 12; ++j) EXPECT_DOUBLE_EQ(fri.m_arrTerminer[j].m_dAfdrag, 15000) << j;

    // Solving the principal of a loan that starts interest-only: the
    // principal after the span.
    CSer loes = Laan<CSer>(120000, 5, 1, 12, false);
    loes.m_dTerminsafdrag = 0;
    loes.m_arrHaendelser = {CHaendelse::Afdragsfri(D(2025, 1, 1), D(2025, 4, 30))};
    unsigned nLoest = 0;
    ASSERT_EQ(loes.BeregnSerie(&nLoest), Udfald::beregnet);
    EXPECT_EQ(nLoest, LOEST_TERMINSAFDRAG);
    EXPECT_DOUBLE_EQ(loes.m_dTerminsafdrag, 15000);
    EXPECT_EQ(loes.m_arrTerminer.back().m_dRestgaeld, 0);
}

TEST(Haendelser, InvalidEventsAreRefusedByNameAndChangeNothing)
{
    struct {
        const char* szHvad;
        std::vector<CHaendelse> arr;
        const char* szIBesked;
    } cases[] = {
        {"before the first term", {CHaendelse::Ekstra(D(2024, 12, 31), 1000, true)}, "uden for lånets løbetid"},
        {"after the last term", {CHaendelse::Ekstra(D(2026, 1, 1), 1000, true)}, "uden for lånets løbetid"},
        {"negative amount", {CHaendelse::Ekstra(D(2025, 5, 1), -1000, true)}, "større end 0"},
        {"zero amount", {CHaendelse::Ekstra(D(2025, 5, 1), 0, false)}, "større end 0"},
        {"span into the last term", {CHaendelse::Afdragsfri(D(2025, 6, 1), D(2025, 12, 1))}, "sidste termin"},
        {"span ends before it starts", {CHaendelse::Afdragsfri(D(2025, 6, 1), D(2025, 5, 1))}, "slutter før"},
        {"overlapping spans",
         {CHaendelse::Afdragsfri(D(2025, 2, 1), D(2025, 4, 30)), CHaendelse::Afdragsfri(D(2025, 4, 1), D(2025, 6, 30))},
         "overlapper"},
    };
    for (const auto& c : cases) {
        for (bool bSerie : {false, true}) {
            CSer s = Laan<CSer>(12000, 5, 1, 12, false);
            s.m_dYdelse = 1100;
            s.m_dTerminsafdrag = 1000;
            s.m_arrHaendelser = {};
            ASSERT_EQ(bSerie ? s.BeregnSerie() : s.BeregnAnnuitet(), Udfald::beregnet);
            s.m_arrHaendelser = c.arr;
            const CSer foer = s;
            const Udfald u = bSerie ? s.BeregnSerie() : s.BeregnAnnuitet();
            EXPECT_EQ(u, Udfald::ugyldigHaendelse) << c.szHvad << (bSerie ? " serial" : " annuity");
            EXPECT_NE(s.m_strHaendelsesFejl.find(c.szIBesked), std::string::npos)
                << c.szHvad << ": " << s.m_strHaendelsesFejl;
            // The event is named by its text.
            EXPECT_NE(s.m_strHaendelsesFejl.find(c.arr.back().Tekst(bSerie)), std::string::npos)
                << c.szHvad << ": " << s.m_strHaendelsesFejl;
            EXPECT_EQ(s.m_arrTerminer, foer.m_arrTerminer) << c.szHvad;
            EXPECT_EQ(s.m_dYdelse, foer.m_dYdelse) << c.szHvad;
            EXPECT_EQ(s.m_arrHaendelser, foer.m_arrHaendelser) << c.szHvad;
        }
    }
}

TEST(Haendelser, SettlementInsideAnInterestOnlySpanIsTheDebtPlusAccruedInterest)
{
    CAnn m = Laan<CAnn>(2000000, 4, 1, 360, false);
    m.m_arrHaendelser = {CHaendelse::Afdragsfri(D(2025, 1, 1), D(2034, 12, 31))};
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    m.m_dBidragPromille = 0.5;
    m.BeregnBidrag();
    // The last day of a row inside the span: one whole term of interest and
    // contribution on the unchanged debt.
    const double i = 0.04 / 12;
    EXPECT_NEAR(m.BeloebPaaDato(D(2030, 3, 31)).value(), 2000000 * (1 + i + 0.0005), 1e-6);
    // Part of a term: more than the debt, less than a whole term's interest.
    const double dMidt = m.BeloebPaaDato(D(2030, 3, 15)).value();
    EXPECT_GT(dMidt, 2000000);
    EXPECT_LT(dMidt, 2000000 * (1 + i + 0.0005));
}

TEST(Haendelser, RecalculationKeepsInterestOnlyRowsAfterARateChange)
{
    CAnn m = Laan<CAnn>(500000, 3, 2, 40, true);
    m.m_arrHaendelser = {CHaendelse::Afdragsfri(D(2026, 1, 1), D(2027, 12, 31))};
    ASSERT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    CRente r;
    r.m_dtGyldigFra = D(2026, 7, 1);
    r.m_dRentesats = 8;
    m.m_arrRenter = {r};
    m.GenberegnFra(0);
    for (int j = 4; j < 12; ++j) {
        const CTermin& t = m.m_arrTerminer[j];
        EXPECT_EQ(t.m_dAfdrag, 0) << j;
        EXPECT_NEAR(t.m_dRestgaeld, m.m_arrTerminer[3].m_dRestgaeld, 1e-6) << j;
        EXPECT_NEAR(t.m_dRente, t.m_dRestgaeld * Periodesats(j >= 6 ? 8 : 3, 2), 1e-6) << j;
    }
}

// 1 000 000 kr. at 4 % over 120 monthly terms: 2 000 000 paid on 15 January
// 2026 settles the 916 995,10 owed, and a repayment a year later has no loan
// left to go into. The settling row says what was paid; the later event is
// named in the warning.
TEST(Haendelser, ARepaymentBeyondTheDebtSaysWhatWasPaidAndALaterEventIsNamed)
{
    for (bool bSerie : {false, true}) {
        CSer s;
        CAnn a;
        CAnn& m = bSerie ? static_cast<CAnn&>(s) : a;
        static_cast<CAnn&>(m) = NytLaan<CAnn>({.dBeloeb = 1000000, .nAntalTerminer = 120, .dRentesats = 4,
                                                .dtStart = CDato(2025, 1, 1)});
        CHaendelse h1, h2;
        h1.m_dtFra = h1.m_dtTil = CDato(2026, 1, 15);
        h1.m_dBeloeb = 2000000;
        h2.m_dtFra = h2.m_dtTil = CDato(2027, 1, 15);
        h2.m_dBeloeb = 10000;
        m.m_arrHaendelser = {h1, h2};
        ASSERT_EQ(bSerie ? s.BeregnSerie() : a.BeregnAnnuitet(), Udfald::beregnet) << bSerie;
        const std::vector<CTermin>& arr = m.m_arrTerminer;
        ASSERT_EQ(arr.size(), 13u) << bSerie;
        const double dGaeld = arr[11].m_dRestgaeld;
        if (!bSerie) EXPECT_NEAR(dGaeld, 916995.10, 0.005);
        EXPECT_EQ(arr.back().m_strInformation, "ekstraordinært afdrag " + FormatBeloeb(dGaeld)) << bSerie;
        const std::vector<std::string> arrAdvarsler = bSerie ? Advarsler(s) : Advarsler(a);
        ASSERT_EQ(arrAdvarsler.size(), 1u) << bSerie;
        EXPECT_EQ(arrAdvarsler[0], "Hændelsen \"" + h2.Tekst(bSerie)
                                       + "\" falder efter lånets sidste termin, fordi lånet da er indfriet, og er ikke "
                                         "regnet med.");
    }
}

} // namespace
} // namespace haendelse_test
