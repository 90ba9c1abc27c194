// The interest along the rate timeline finds the changes of a span by
// halving the (ascending) rate list. These tests hold it to the rule it
// replaced, which read the whole list for every span, on random timelines:
// the same interest and the same working rate afterwards, bit for bit.

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "model/beregning.h"

namespace renteforloeb_test {
namespace {

// The rule as it was written before: every step reads the whole list.
struct CGammelRegel {
    CBeregning& m;

    double RenteForPeriode(CDato a, CDato b, double dBeloeb, double dRente)
    {
        if (a > b) return 0;
        for (const CRente& r : m.m_arrRenter) {
            if (a < r.m_dtGyldigFra && r.m_dtGyldigFra <= b) return RenteMedRenteforloeb(a, b, dBeloeb);
        }
        const CBeregning::Opdeling o = m.OpdelPeriode(a, b);
        double x = dBeloeb * (1 + o.f1 * dRente);
        for (double i = 0; i < o.n; ++i) x *= (1 + dRente);
        x *= (1 + o.f2 * dRente);
        return x - dBeloeb;
    }

    double RenteMedRenteforloeb(CDato a, CDato b, double dBeloeb)
    {
        double dSats = m.m_dRentesats;
        int k = 0;
        for (const CRente& r : m.m_arrRenter) {
            if (r.m_dtGyldigFra < a) dSats = r.m_dRentesats;
            else if (r.m_dtGyldigFra <= b) ++k;
        }
        if (k == 0) {
            m.SaetTerminsrente(dSats);
            return dBeloeb * m.m_dTerminsrente;
        }
        double dSum = 0;
        CDato dtFra = a;
        for (int nStykke = 0; nStykke <= k; ++nStykke) {
            CDato dtTil = b;
            double dNaesteSats = dSats;
            if (nStykke < k) {
                for (const CRente& r : m.m_arrRenter) {
                    const bool bEfterStart = nStykke == 0 ? r.m_dtGyldigFra >= a : r.m_dtGyldigFra > dtFra;
                    if (r.m_dtGyldigFra <= dtTil && bEfterStart) {
                        dtTil = r.m_dtGyldigFra - 1;
                        dNaesteSats = r.m_dRentesats;
                    }
                }
            }
            m.SaetTerminsrente(dSats);
            dSum += RenteForPeriode(dtFra, dtTil, dBeloeb, m.m_dTerminsrente);
            dtFra = dtTil + 1;
            dSats = dNaesteSats;
        }
        return dSum;
    }
};

bool SammeBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// A timeline of n changes from day d0 on, in ascending order: gaps of 0
// (same day) to a few hundred days, now and then a fractional day.
std::vector<CRente> Renteforloeb(std::mt19937_64& g, int n, double d0)
{
    std::uniform_int_distribution<int> spring(0, 9);
    std::uniform_int_distribution<int> dage(1, 400);
    std::uniform_real_distribution<double> sats(-1, 15);
    std::vector<CRente> arr;
    double d = d0;
    for (int i = 0; i < n; ++i) {
        const int s = spring(g);
        if (s >= 2) d += s == 9 ? dage(g) + 0.5 : dage(g);   // 0..1: the same day as the one before
        arr.push_back({CDato(d, CDato::gyldig), sats(g)});
    }
    return arr;
}

// Random models, timelines and spans (inside, around, on and between the
// changes, reversed, one day, many years), each span asked of both rules on
// a copy of the same model.
TEST(Renteforloeb, SameResultAsReadingTheWholeListOnRandomTimelines)
{
    std::mt19937_64 g(20261215);
    std::uniform_int_distribution<int> kode(1, 4), antal(0, 40), laengde(0, 3000);
    std::uniform_real_distribution<double> sats(0, 12);
    const double d0 = CDato(2000, 1, 1).Dag();
    int nSpaend = 0, nMedStykker = 0;
    for (int nModel = 0; nModel < 300; ++nModel) {
        CBeregning m;
        m.m_nTermin = kode(g);
        m.m_nRenteperiode = kode(g);
        m.m_dRentesats = sats(g);
        m.m_arrRenter = Renteforloeb(g, antal(g), d0 + laengde(g));
        std::vector<double> arrDage = {d0, d0 + 15000};
        for (const CRente& r : m.m_arrRenter)
            for (double dd : {-1.0, 0.0, 1.0}) arrDage.push_back(r.m_dtGyldigFra.Dag() + dd);
        std::uniform_int_distribution<size_t> valg(0, arrDage.size() - 1);
        std::uniform_int_distribution<int> forskyd(-40, 40);
        for (int nSpan = 0; nSpan < 60; ++nSpan) {
            const double da = arrDage[valg(g)] + (nSpan % 3 == 0 ? forskyd(g) : 0);
            const double db = nSpan % 4 == 0 ? da + laengde(g) : arrDage[valg(g)] + (nSpan % 5 == 0 ? forskyd(g) : 0);
            const CDato a(da, CDato::gyldig), b(db, CDato::gyldig);
            const double dBeloeb = 100000;

            CBeregning ny = m, gammel = m;
            ny.m_dTerminsrente = gammel.m_dTerminsrente = 0.123;
            CGammelRegel regel{gammel};
            const double dNy = ny.RenteMedRenteforloeb(a, b, dBeloeb);
            const double dGammel = regel.RenteMedRenteforloeb(a, b, dBeloeb);
            ASSERT_TRUE(SammeBits(dNy, dGammel)) << "model " << nModel << ", span " << da << ".." << db << ": " << dNy
                                                 << " vs " << dGammel;
            ASSERT_TRUE(SammeBits(ny.m_dTerminsrente, gammel.m_dTerminsrente)) << "model " << nModel;

            const double r = 0.004;
            const double dNyP = ny.RenteForPeriode(a, b, dBeloeb, r);
            const double dGammelP = regel.RenteForPeriode(a, b, dBeloeb, r);
            ASSERT_TRUE(SammeBits(dNyP, dGammelP)) << "model " << nModel << ", span " << da << ".." << db;
            ASSERT_TRUE(SammeBits(ny.m_dTerminsrente, gammel.m_dTerminsrente)) << "model " << nModel;

            ++nSpaend;
            for (const CRente& c : m.m_arrRenter)
                if (a <= c.m_dtGyldigFra && c.m_dtGyldigFra <= b) {
                    ++nMedStykker;
                    break;
                }
        }
    }
    // The random spans really cut the timeline, not only fall beside it.
    EXPECT_GT(nMedStykker, nSpaend / 4);
}

// Days so far out that a day minus one is the day itself (a hostile file
// can hold them): the piece before a change then ends on the change's own
// day. The old rule asked the timeline about that piece again and again
// until the stack ran out; the walk ends with a finite amount.
TEST(Renteforloeb, DaysWhereADayMinusOneIsTheDayEndTheWalk)
{
    const double d = 1e17;   // spacing of doubles here is 16
    CBeregning m;
    m.m_nTermin = 1;
    m.m_nRenteperiode = 4;
    m.m_dRentesats = 3;
    m.m_arrRenter = {{CDato(d, CDato::gyldig), 4}, {CDato(d, CDato::gyldig), 5}, {CDato(d + 64, CDato::gyldig), 6},
                     {CDato(d + 64, CDato::gyldig), 7}};
    const double arrSpaend[][2] = {{d - 32, d + 128}, {d, d + 64}, {d - 16, d}, {d + 16, d + 64}, {2e6, d}};
    for (const auto& sp : arrSpaend) {
        const CDato a(sp[0], CDato::gyldig), b(sp[1], CDato::gyldig);
        const double dTidslinje = m.RenteMedRenteforloeb(a, b, 1000);
        EXPECT_TRUE(std::isfinite(dTidslinje)) << sp[0] << ".." << sp[1];
        EXPECT_GE(dTidslinje, 0) << sp[0] << ".." << sp[1];
        EXPECT_TRUE(std::isfinite(m.RenteForPeriode(a, b, 1000, 0.01))) << sp[0] << ".." << sp[1];
    }
}

// A whole schedule over a long timeline: every row's interest as the old
// rule gives it for that row's span and debt.
TEST(Renteforloeb, ScheduleRowsMatchTheOldRuleRowByRow)
{
    std::mt19937_64 g(17);
    CBeregning m;
    m.m_nTermin = 1;
    m.m_nRenteperiode = 4;
    m.m_dRentesats = 5;
    m.m_bForud = false;
    m.m_dBeloeb = 1'000'000;
    m.m_dYdelse = 9000;
    m.m_nAntalTerminer = 360;
    m.m_dtStart = CDato(2020, 1, 1);
    m.m_dtFoersteTermin = CDato(2020, 1, 1);
    m.m_arrRenter = Renteforloeb(g, 2000, CDato(2019, 6, 1).Dag());
    ASSERT_TRUE(m.DanAnnuitetsforloeb());
    CBeregning gammel = m;
    CGammelRegel regel{gammel};
    double D = m.m_dBeloeb;
    for (const CTermin& t : m.m_arrTerminer) {
        const double dRente = regel.RenteMedRenteforloeb(t.m_dtFra, t.m_dtTil, D);
        if (t.m_dRente != 0 || dRente >= 0.01) {
            ASSERT_TRUE(SammeBits(t.m_dRente, dRente)) << t.m_dtFra.Dag() << ": " << t.m_dRente << " vs " << dRente;
        }
        D = t.m_dRestgaeld;
    }
}

} // namespace
} // namespace renteforloeb_test
