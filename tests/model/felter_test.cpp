// The field tables: how a field's text is read and written, the commit on
// focus loss, and which member each calculation reports as solved.

#include <set>

#include <gtest/gtest.h>

#include "laanfixtur.h"
#include "model/felter.h"

namespace felter_test {
namespace {

CDato D(int aar, int maaned, int dag) { return CDato(aar, maaned, dag); }

TEST(Felter, AntalLaesesSomForanstaaendeHeltal)
{
    struct { const char* tekst; int n; } tilfaelde[] = {
        {"12", 12}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"  7", 7}, {"-3", -3}, {"+4x", 4},
        {"1.200", 1}, {"12 5", 12}, {"- 3", 0}, {"99999999999999", 2147483647}, {"-99999999999999", -2147483647 - 1},
    };
    for (const auto& t : tilfaelde)
        if (LaesAntal(t.tekst) != t.n) ADD_FAILURE() << "'" << t.tekst << "' gav " << LaesAntal(t.tekst) << ", ventet " << t.n;
}

// Leaving a field: the member changes (and the document is marked modified)
// only when the value read differs from it; the field then shows the
// written-back text.
TEST(Felter, GemFeltMarkererKunEnAendring)
{
    struct { int id; const char* tekst; bool aendret; const char* vist; } tilfaelde[] = {
        {1055, "1.234,5", true, "1.234,50"},
        {1055, "1.234,50", false, "1.234,50"},
        {1055, "1234,5", false, "1.234,50"},
        {1059, "5,1234567", true, "5,123457"},
        {1059, "5,123457", true, "5,123457"},   // the member held 5.1234567
        {1059, "5,123457", false, "5,123457"},
        {1057, "12abc", true, "12"},
        {1057, "12", false, "12"},
        {1057, "abc", true, "0"},
        {1077, "Banken", true, "Banken"},
        {1077, "Banken", false, "Banken"},
    };
    CAnn m;
    const SFelttabel<CAnn>& tabel = AnnuitetsFelter();
    for (const auto& t : tilfaelde) {
        const SFelt<CAnn>* f = tabel.Find(t.id);
        ASSERT_NE(f, nullptr) << t.id;
        EXPECT_EQ(GemFelt(m, *f, t.tekst), t.aendret) << t.id << " '" << t.tekst << "'";
        EXPECT_EQ(FeltTekst(m, *f), t.vist) << t.id << " '" << t.tekst << "'";
    }
    EXPECT_DOUBLE_EQ(m.m_dBeloeb, 1234.5);
    EXPECT_EQ(m.m_nAntalTerminer, 0);
    EXPECT_EQ(m.m_strKreditor, "Banken");
}

// Every field once; the commit order names fields of the table; a solvable
// member has its field in the commit order.
template <class M>
void KontrollerTabel(const SFelttabel<M>& tabel, const char* szNavn)
{
    std::set<int> ider;
    for (const SFelt<M>& f : tabel.m_arrFelter) {
        EXPECT_TRUE(ider.insert(f.m_nId).second) << szNavn << ": id " << f.m_nId << " to gange";
        const int nBindinger = (f.m_pd != nullptr) + (f.m_pn != nullptr) + (f.m_pstr != nullptr) + (f.m_saet != nullptr);
        EXPECT_EQ(nBindinger, 1) << szNavn << ": id " << f.m_nId;
        EXPECT_EQ(f.m_saet != nullptr, f.m_hent != nullptr) << szNavn << ": id " << f.m_nId;
        if (f.m_nLoest) {
            bool bIOrden = false;
            for (int nId : tabel.m_arrBeregnOrden) bIOrden |= nId == f.m_nId;
            EXPECT_TRUE(bIOrden) << szNavn << ": løst felt " << f.m_nId << " committes ikke før beregningen";
        }
    }
    for (int nId : tabel.m_arrBeregnOrden) EXPECT_NE(tabel.Find(nId), nullptr) << szNavn << ": " << nId;
}

TEST(Felter, TabellerneHangerSammen)
{
    KontrollerTabel(AnnuitetsFelter(), "annuitet");
    KontrollerTabel(SerieFelter(), "serie");
    KontrollerTabel(LeasingFelter(), "leasing");
    EXPECT_EQ(AnnuitetsFelter().m_arrBeregnOrden, (std::vector<int>{1063, 1055, 1057, 1059, 1091}));
}

// The serial form's price loss is the serial model's own member.
TEST(Felter, SerielaanetsKurstabErSitEget)
{
    CSer m;
    ASSERT_TRUE(GemFelt(m, *SerieFelter().Find(1169), "250,00"));
    EXPECT_EQ(m.m_dKurstab, 250);
    EXPECT_EQ(m.CAnn::m_dKurstab, 0);
}

// The leasing amount field holds amount + down payment and keeps the down
// payment when it is committed.
TEST(Felter, LeasingbeloebGaarGennemReglen)
{
    CLeasing m;
    m.VaelgBagudbetalt();
    m.m_dBeloeb = 90000;
    m.m_dUdbetaling = 10000;
    const SFelt<CLeasing>& f = *LeasingFelter().Find(1006);
    EXPECT_EQ(FeltTekst(m, f), "100.000,00");
    EXPECT_FALSE(GemFelt(m, f, "100.000,00"));
    EXPECT_TRUE(GemFelt(m, f, "120.000"));
    EXPECT_EQ(m.m_dUdbetaling, 10000);
    EXPECT_EQ(m.m_dBeloeb, 110000);
}

CAnn Laan(double dBeloeb, int n, double dRente, double dYdelse)
{
    return NytLaan<CAnn>({.dBeloeb = dBeloeb, .nAntalTerminer = n, .dRentesats = dRente, .dYdelse = dYdelse});
}

// The calculation reports the members it wrote: none when all four are
// given or the calculation fails, both where a negative value is solved too.
TEST(Felter, AnnuitetenMelderDetLoesteFelt)
{
    struct { const char* navn; CAnn m; Udfald u; unsigned loest; } tilfaelde[] = {
        {"ydelse", Laan(100000, 12, 6, 0), Udfald::beregnet, LOEST_YDELSE},
        {"beløb", Laan(0, 12, 6, 8606.64), Udfald::beregnet, LOEST_BELOEB},
        {"antal", Laan(100000, 0, 6, 8606.64), Udfald::beregnet, LOEST_ANTAL_TERMINER},
        {"rente", Laan(100000, 12, 0, 8606.64), Udfald::beregnet, LOEST_RENTESATS},
        {"alle givet", Laan(100000, 12, 6, 8606.64), Udfald::beregnet, LOEST_INTET},
        {"negativ ydelse og intet beløb", Laan(0, 12, 6, -1), Udfald::beregnet, LOEST_YDELSE | LOEST_BELOEB},
        {"negativ ydelse", Laan(100000, 12, 6, -1), Udfald::beregnet, LOEST_YDELSE},
        {"to mangler", Laan(0, 12, 6, 0), Udfald::manglerOplysninger, LOEST_INTET},
        {"gælden vokser", Laan(100000, 0, 6, 100), Udfald::loebetidUbestemt, LOEST_INTET},
        {"kan ikke afdrages", Laan(100000, 12, 0, 100), Udfald::kanIkkeAfdrages, LOEST_INTET},
    };
    for (auto& t : tilfaelde) {
        unsigned nLoest = 12345;
        EXPECT_EQ(t.m.BeregnAnnuitet(&nLoest), t.u) << t.navn;
        EXPECT_EQ(nLoest, t.loest) << t.navn;
    }
    // The irregular first term solves the rate by its own search.
    CAnn skaev = Laan(100000, 12, 0, 8606.64);
    skaev.m_dtFoersteTermin = D(2007, 1, 15);
    unsigned nLoest = 0;
    ASSERT_EQ(skaev.BeregnAnnuitet(&nLoest), Udfald::beregnet);
    EXPECT_EQ(nLoest, LOEST_RENTESATS);
    EXPECT_EQ(LoestFelt(AnnuitetsFelter(), nLoest)->m_nId, 1059);
}

TEST(Felter, SerielaanetMelderDetLoesteFelt)
{
    struct { const char* navn; double A; int n; double T; unsigned loest; } tilfaelde[] = {
        {"afdrag", 120000, 12, 0, LOEST_TERMINSAFDRAG},
        {"beløb", 0, 12, 10000, LOEST_BELOEB},
        {"antal", 120000, 0, 10000, LOEST_ANTAL_TERMINER},
        {"alle givet", 120000, 12, 10000, LOEST_INTET},
    };
    for (const auto& t : tilfaelde) {
        CSer m;
        m.m_dBeloeb = t.A;
        m.m_nAntalTerminer = t.n;
        m.m_dTerminsafdrag = t.T;
        m.m_dRentesats = 5;
        m.m_nTermin = 1;
        m.m_dtStart = m.m_dtFoersteTermin = D(2007, 1, 1);
        unsigned nLoest = 12345;
        EXPECT_EQ(m.BeregnSerie(&nLoest), Udfald::beregnet) << t.navn;
        EXPECT_EQ(nLoest, t.loest) << t.navn;
    }
}

TEST(Felter, LeasingMelderDetLoesteFelt)
{
    CLeasing m;
    m.m_dBeloeb = 100000;
    m.m_nAntalTerminer = 36;
    m.m_dRentesats = 6;
    m.m_dtStart = m.m_dtFoersteTermin = D(2007, 1, 1);
    unsigned nLoest = 0;
    ASSERT_EQ(m.BeregnLeasing({}, &nLoest), Udfald::beregnet);
    EXPECT_EQ(nLoest, LOEST_YDELSE);
    m.m_dRentesats = 0;
    ASSERT_EQ(m.BeregnLeasing({}, &nLoest), Udfald::beregnet);
    EXPECT_EQ(nLoest, LOEST_RENTESATS);
}

} // namespace
} // namespace felter_test
