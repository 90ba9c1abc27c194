// What a schedule recalculates after a row was edited, or equal payments
// were asked for from a term: the rules the forms' row editor and "&Ens
// ydelser..." apply, for an annuity loan, a serial loan and a lease.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/raekkeregler.h"

namespace raekkeregler_test {
namespace {

// 100000 kr. over 12 monthly terms in arrears from 1 January 2007 at 6 % a
// year, with a contribution of 1 per mille a term.
template <class T>
void SaetReferencelaan(T& m)
{
    m.m_dBeloeb = 100000;
    m.m_dRentesats = 6;
    m.m_nRenteperiode = 4;
    m.m_nTermin = 1;
    m.m_nAntalTerminer = 12;
    m.m_dtStart = CDato(2007, 1, 1);
    m.m_dtFoersteTermin = CDato(2007, 1, 1);
    m.m_bForud = false;
}

CAnn Annuitetslaan()
{
    CAnn m;
    SaetReferencelaan(m);
    m.m_dBidragPromille = 1;
    m.m_dYdelse = 0;
    EXPECT_EQ(m.BeregnAnnuitet(), Udfald::beregnet);
    return m;
}

CSer Serielaan()
{
    CSer m;
    SaetReferencelaan(m);
    m.m_dBidragPromille = 1;
    m.m_dTerminsafdrag = 0;
    m.BeregnSerie();
    return m;
}

// Answers the question as told and counts it.
struct SSpoergsmaal {
    bool m_bFremover = true;
    int m_nStillet = 0;
    FremoverSpoergsmaal Fremover()
    {
        return [this] {
            ++m_nStillet;
            return m_bFremover;
        };
    }
};

bool ErIndfriet(const CBeregning& m)
{
    return std::fabs(m.m_arrTerminer.back().m_dRestgaeld) < 1;
}

// The contributions are those of the rows as they now stand.
template <class T>
bool BidragFoelger(const T& m)
{
    T kopi = m;
    kopi.BeregnBidrag();
    return kopi.m_arrTerminer == m.m_arrTerminer;
}

enum class Efter { uaendret, ligeYdelser, sammeYdelser };

// Row 3's payment edited in an annuity loan: the box carries it to every
// later row; otherwise a moved payment asks whether the later payments or
// the length gives, and an unmoved one changes nothing.
TEST(Raekkeregler, AnnuityRowEditIsFollowedAsAnswered)
{
    struct Tilfaelde {
        const char* strNavn;
        double dNyYdelse;
        bool bSamme;
        bool bFremover;
        int nSpoergsmaal;
        Efter efter;
    };
    const Tilfaelde tabel[] = {
        {"the box, a higher payment", 10000, true, true, 0, Efter::sammeYdelser},
        {"a higher payment, the later payments give", 10000, false, true, 1, Efter::ligeYdelser},
        {"a higher payment, the length gives", 10000, false, false, 1, Efter::sammeYdelser},
        {"a payment moved by less than 0.01", -1, false, true, 0, Efter::uaendret},
    };
    const int k = 3;
    const CAnn foer = Annuitetslaan();
    const double dFoer = foer.m_arrTerminer[k].m_dYdelse;
    for (const Tilfaelde& t : tabel) {
        CAnn m = foer;
        m.m_arrTerminer[k].m_dYdelse = t.dNyYdelse > 0 ? t.dNyYdelse : dFoer + 0.005;
        const std::vector<CTermin> arrRettet = m.m_arrTerminer;
        SSpoergsmaal s;
        s.m_bFremover = t.bFremover;
        EXPECT_EQ(FoelgRaekkeAnnuitet(m, k, t.bSamme, dFoer, s.Fremover()), t.efter != Efter::uaendret) << t.strNavn;
        EXPECT_EQ(s.m_nStillet, t.nSpoergsmaal) << t.strNavn;
        const auto& arr = m.m_arrTerminer;
        if (t.efter == Efter::uaendret) {
            EXPECT_TRUE(arr == arrRettet) << t.strNavn;
            continue;
        }
        for (int i = 0; i <= k; ++i) EXPECT_EQ(arr[i].m_dYdelse, arrRettet[i].m_dYdelse) << t.strNavn << ", row " << i;
        EXPECT_TRUE(ErIndfriet(m)) << t.strNavn << ": the last row ends on " << arr.back().m_dRestgaeld;
        EXPECT_TRUE(BidragFoelger(m)) << t.strNavn;
        // A higher payment repays sooner: the later payments fall, or the
        // loan's last payment is smaller.
        const double dSenere = arr[k + 1].m_dYdelse;
        if (t.efter == Efter::ligeYdelser) {
            EXPECT_LT(dSenere, foer.m_arrTerminer[k + 1].m_dYdelse - 1) << t.strNavn;
            for (std::size_t i = k + 1; i + 1 < arr.size(); ++i)
                EXPECT_NEAR(arr[i].m_dYdelse, dSenere, 0.01) << t.strNavn << ", row " << i;
        } else {
            const double dVentet = t.bSamme ? t.dNyYdelse : foer.m_arrTerminer[k + 1].m_dYdelse;
            for (std::size_t i = k + 1; i + 1 < arr.size(); ++i)
                EXPECT_EQ(arr[i].m_dYdelse, dVentet) << t.strNavn << ", row " << i;
            EXPECT_LE(arr.size(), foer.m_arrTerminer.size()) << t.strNavn;
            EXPECT_LT(arr.back().m_dYdelse, dVentet) << t.strNavn;
        }
    }
}

// A serial loan carries its principal the same way; its payments follow.
TEST(Raekkeregler, SerialRowEditCarriesThePrincipal)
{
    const int k = 2;
    const CSer foer = Serielaan();
    const double dFoer = foer.m_arrTerminer[k].m_dAfdrag;
    for (bool bSamme : {true, false}) {
        CSer m = foer;
        m.m_arrTerminer[k].m_dAfdrag = dFoer * 1.5;
        SSpoergsmaal s;
        s.m_bFremover = false;
        EXPECT_TRUE(FoelgRaekkeSerie(m, k, bSamme, dFoer, s.Fremover())) << bSamme;
        EXPECT_EQ(s.m_nStillet, bSamme ? 0 : 1) << bSamme;
        const auto& arr = m.m_arrTerminer;
        EXPECT_EQ(arr[k].m_dAfdrag, dFoer * 1.5) << bSamme;
        // The box gives the later rows the new principal; the length that
        // gives keeps theirs.
        EXPECT_EQ(arr[k + 1].m_dAfdrag, bSamme ? dFoer * 1.5 : foer.m_arrTerminer[k + 1].m_dAfdrag) << bSamme;
        EXPECT_LE(arr.size(), foer.m_arrTerminer.size()) << bSamme;
        // The loan ends sooner: its last principal is the smaller rest.
        EXPECT_LT(arr.back().m_dAfdrag, bSamme ? dFoer * 1.5 : foer.m_arrTerminer[k + 1].m_dAfdrag) << bSamme;
        EXPECT_TRUE(ErIndfriet(m)) << bSamme << ": the last row ends on " << arr.back().m_dRestgaeld;
        EXPECT_TRUE(BidragFoelger(m)) << bSamme;
    }
}

// "&Ens ydelser..." from row k: the rows from k on get one payment, the loan
// is still repaid, and the contributions follow.
TEST(Raekkeregler, EqualPaymentsFromARow)
{
    const int k = 4;
    CAnn m = Annuitetslaan();
    m.m_arrTerminer[2].m_dYdelse = 12000;
    m.m_arrTerminer[6].m_dYdelse = 3000;
    m.GenberegnFra(0);
    m.BeregnBidrag();
    const CAnn foer = m;
    EnsYdelserFraAnnuitet(m, k);
    const auto& arr = m.m_arrTerminer;
    for (int i = 0; i < k; ++i) EXPECT_TRUE(arr[i] == foer.m_arrTerminer[i]) << "row " << i;
    for (std::size_t i = k + 1; i + 1 < arr.size(); ++i) EXPECT_NEAR(arr[i].m_dYdelse, arr[k].m_dYdelse, 0.01) << "row " << i;
    EXPECT_TRUE(ErIndfriet(m)) << "the last row ends on " << arr.back().m_dRestgaeld;
    EXPECT_TRUE(BidragFoelger(m));
}

// A lease's last row needs only to end near the residual value; any other
// row is left to the general rule.
TEST(Raekkeregler, LeaseLastRowOnlyHasToMeetTheResidualValue)
{
    CLeasing foer;
    SaetReferencelaan(foer);
    foer.m_nAntalTerminer = 36;
    foer.SaetLeasingbeloeb(300000);
    foer.VaelgBagudbetalt();
    foer.SaetUdbetaling(20000, 300000);
    foer.m_dRestvaerdi = 100000;
    foer.m_dYdelse = 0;
    foer.BeregnLeasing({});
    const int nSidste = static_cast<int>(foer.m_arrTerminer.size()) - 1;

    struct Tilfaelde {
        const char* strNavn;
        int k;
        double dTillaeg;        // added to row k's payment
        bool bRammer;
    };
    const Tilfaelde tabel[] = {
        {"the last row, a little more", nSidste, 0.5, true},
        {"the last row, far less", nSidste, -500, false},
        {"another row", 10, 0.5, false},
    };
    for (const Tilfaelde& t : tabel) {
        CLeasing m = foer;
        m.m_arrTerminer[t.k].m_dYdelse += t.dTillaeg;
        const std::vector<CTermin> arrRettet = m.m_arrTerminer;
        EXPECT_EQ(SidsteLeasingraekkeRammer(m, t.k), t.bRammer) << t.strNavn;
        // Only the last row is recalculated, and only when it is the one edited.
        for (int i = 0; i < nSidste; ++i) EXPECT_TRUE(m.m_arrTerminer[i] == arrRettet[i]) << t.strNavn << ", row " << i;
        if (t.k != nSidste) {
            EXPECT_TRUE(m.m_arrTerminer == arrRettet) << t.strNavn;
        }
    }
}

} // namespace
} // namespace raekkeregler_test
