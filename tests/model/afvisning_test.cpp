// Values that mean nothing are refused before a calculation, by the rule the
// forms and kalvo-cli share: a negative amount used to "calculate" a payment
// of -506,69 and a growing debt, a 500.000 kr. down payment on a 450.000 kr.
// car a payment of -6.552,61.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/felter.h"

namespace afvisning_test {
namespace {

CAnn Laan()
{
    CAnn m;
    m.m_dBeloeb = 100000;
    m.m_nAntalTerminer = 12;
    m.m_dRentesats = 6;
    return m;
}

CLeasing Bil()
{
    CLeasing m;
    m.m_dBeloeb = 400000;       // financed; the amount field shows 450.000 with the down payment
    m.m_bForud = false;        // paid in arrears: a down payment
    m.m_dUdbetaling = 50000;
    m.m_dRestvaerdi = 100000;
    m.m_nAntalTerminer = 36;
    m.m_dRentesats = 5;
    return m;
}

struct FeltCase {
    int id;
    const char* tekst;
    const char* besked;     // nullptr: accepted
};

template <class M>
void Kontroller(const M& m, const SFelttabel<M>& tabel, const FeltCase& c)
{
    const SFelt<M>* f = tabel.Find(c.id);
    ASSERT_NE(f, nullptr) << c.id;
    std::optional<SAfvisning> a = AfvisFelt(m, *f, c.tekst);
    if (!c.besked) {
        EXPECT_FALSE(a) << c.id << " '" << c.tekst << "' refused: " << a->m_strBesked;
        return;
    }
    ASSERT_TRUE(a) << c.id << " '" << c.tekst << "' accepted";
    EXPECT_EQ(a->m_strBesked, c.besked) << c.id << " '" << c.tekst << "'";
}

const char* const NEGATIVT = " kan ikke være negativt. Skriv 0 eller lad feltet stå tomt, hvis værdien er ukendt.";

std::string Neg(const char* szNavn)
{
    return std::string("Feltet \"") + szNavn + "\"" + NEGATIVT;
}

TEST(Afvisning, AnnuityFieldsRefuseNegativeValuesAndTextThatIsNoNumber)
{
    const std::string b = Neg("Beløb"), y = Neg("Terminsydelse"), n = Neg("Varighed i terminer"),
                      r = Neg("Rentesats i %"), s = Neg("Startgebyr"), g = Neg("Gebyr pr. termin"),
                      p = Neg("Bidrag i promille af restgæld");
    const FeltCase cases[] = {
        {1055, "-100.000", b.c_str()}, {1063, "-506,69", y.c_str()}, {1057, "-12", n.c_str()},
        {1059, "-1", r.c_str()}, {1093, "-1,00", s.c_str()}, {1095, "-25", g.c_str()}, {1091, "-0,5", p.c_str()},
        {1055, "2,500,000",
         "Feltet \"Beløb\" kan ikke læses som et tal: \"2,500,000\". Skriv et beløb som 2.500.000,00 eller 2 500 000 kr."},
        {1057, "12abc", "Feltet \"Varighed i terminer\" kan ikke læses som et tal: \"12abc\". Skriv et helt antal, fx 360."},
        {1059, "7.25", "Feltet \"Rentesats i %\" kan ikke læses som et tal: \"7.25\". Skriv et tal med komma, fx 4,25."},
        {1057, "99999999999", "Feltet \"Varighed i terminer\" kan ikke læses som et tal: \"99999999999\". Skriv et helt antal, fx 360."},
        // 0 and empty mean unknown; the price loss may be a gain; texts are free.
        {1055, "", nullptr}, {1063, "0", nullptr}, {1055, "2 500 000 kr.", nullptr}, {1097, "-5.000", nullptr},
        {1081, "-abc", nullptr},
    };
    const CAnn m = Laan();
    for (const FeltCase& c : cases) Kontroller(m, AnnuitetsFelter(), c);
}

TEST(Afvisning, SerialPrincipalIsRefusedNegative)
{
    CSer m;
    const std::string t = Neg("Terminsafdrag");
    Kontroller(m, SerieFelter(), {1110, "-100", t.c_str()});
}

TEST(Afvisning, LeaseDownPaymentAndResidualValueMustLieBelowTheAmount)
{
    const std::string u = Neg("Udbetaling"), rv = Neg("Restværdi"), a = Neg("Leasingaktiv til slut"),
                      m = Neg("Afskrivning i måneder");
    const char* const UDBETALING = "Feltet \"Udbetaling\" skal være mindre end feltet \"Beløb\".";
    const char* const RESTVAERDI = "Feltet \"Restværdi\" skal være mindre end feltet \"Beløb\".";
    const FeltCase cases[] = {
        {1056, "-1", u.c_str()}, {1054, "-1", rv.c_str()}, {1058, "-1", a.c_str()}, {1031, "-3", m.c_str()},
        {1056, "500.000", UDBETALING}, {1056, "449.999,99", nullptr},
        // A down payment of the whole lease amount leaves the financed amount
        // at 0, the unknown the calculation solves: compared once solved.
        {1056, "450.000", nullptr},
        {1054, "450.000", RESTVAERDI}, {1054, "449.000", nullptr},
        // Lowering the amount below what stands in the other fields names that field.
        {1006, "100.000", RESTVAERDI}, {1006, "40.000", UDBETALING}, {1006, "100.000,01", nullptr},
        // An unknown amount (0) is solved; nothing to compare with.
        {1006, "0", nullptr},
    };
    const CLeasing bil = Bil();
    for (const FeltCase& c : cases) Kontroller(bil, LeasingFelter(), c);
}

// A figure too large to mean anything has a bound in the form as on the
// command line: 1e308 once became an infinite per mille, stored as 0 without
// a word, and an amount of 1e300 a contribution of 8e302 a row.
TEST(Afvisning, FieldsRefuseValuesBeyondTheirBound)
{
    auto Stort = [](const char* szNavn, const char* szMaks) {
        return std::string("Feltet \"") + szNavn + "\" kan højst være " + szMaks
               + ". Et større tal giver ingen mening her.";
    };
    const std::string b = Stort("Beløb", "1.000.000.000.000,00"), r = Stort("Rentesats i %", "1.000,00"),
                      p = Stort("Bidrag i promille af restgæld", "1.000,00"),
                      k = Stort("Kurstab + omkostninger", "plus/minus 1.000.000.000.000,00");
    const std::string strEnorm = "1" + std::string(300, '0');
    const FeltCase cases[] = {
        {1055, "1.000.000.000.000,00", nullptr}, {1055, "1.000.000.000.000,01", b.c_str()},
        {1055, strEnorm.c_str(), b.c_str()},
        {1059, "1.000", nullptr}, {1059, "1.000,5", r.c_str()},
        {1091, "999,99", nullptr}, {1091, "1.001", p.c_str()},
        // The price loss may be a gain, within the same bound either way.
        {1097, "-1.000.000.000.000", nullptr}, {1097, "-1.000.000.000.001", k.c_str()},
    };
    const CAnn m = Laan();
    for (const FeltCase& c : cases) Kontroller(m, AnnuitetsFelter(), c);

    // The whole contract, as kalvo-cli refuses it, by the key; no number at
    // all is beyond every bound.
    for (double x : {1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        CAnn laan = Laan();
        laan.m_dBidragPromille = x;
        const std::optional<SAfvisning> a = AfvisKontrakt(laan, AnnuitetsFelter());
        ASSERT_TRUE(a) << x;
        EXPECT_EQ(a->m_strNoegle, "bidragPromille") << x;
    }
    const std::optional<SAfvisning> a = AfvisVaerdi("bidragssatsAar", 100.01);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->m_strBesked, Stort("Bidragssats i % p.a.", "100,00"));
    EXPECT_FALSE(AfvisVaerdi("bidragssatsAar", 100));
}

TEST(Afvisning, AContractHoldingAValueThatMeansNothingIsRefusedWhole)
{
    CAnn laan = Laan();
    EXPECT_FALSE(AfvisKontrakt(laan, AnnuitetsFelter()));
    laan.m_dBeloeb = -100000;
    ASSERT_TRUE(AfvisKontrakt(laan, AnnuitetsFelter()));
    EXPECT_EQ(AfvisKontrakt(laan, AnnuitetsFelter())->m_strNoegle, "beloeb");

    CLeasing bil = Bil();
    EXPECT_FALSE(AfvisKontrakt(bil, LeasingFelter()));
    bil.m_dUdbetaling = 500000;
    bil.m_dBeloeb = -50000;     // as storing the down payment leaves it
    ASSERT_TRUE(AfvisKontrakt(bil, LeasingFelter()));
    EXPECT_EQ(AfvisKontrakt(bil, LeasingFelter())->m_strNoegle, "udbetaling");
}

} // namespace
} // namespace afvisning_test
