// The loan report's page about the bonds' price and the figures after tax.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/talformat.h"
#include "falskflade.h"
#include "model/kurs.h"
#include "report/efterskattabel.h"
#include "report/rapport.h"

namespace efterskatrapport_test {
namespace {

// "Ønsket provenu 1.000.000, Kurs 99,47, 30 år, 5 %, bidrag 0,74 %", with costs.
CVeboDoc Realkredit(bool bKurs = true)
{
    // Builds a 120-term annuity with fixed figures and computes it with BeregnMedKurs; when bKurs
    // is false the price fields keep their defaults, which gives the loan without a price for the
    // second test.
    CVeboDoc doc;
    doc.m_nType = CVeboDoc::annuitet;
    CAnn& a = doc.m_ann;
    a.m_dBeloeb = 1000000;
    a.m_dRentesats = 5;
    a.m_nRenteperiode = 4;
    a.m_nTermin = 2;
    a.m_nAntalTerminer = 120;
    a.m_bForud = false;
    a.m_dBidragPromille = BidragPromilleForSats(0.74, 2);
    a.m_dtStart = CDato(2025, 1, 1);
    a.m_dtFoersteTermin = CDato(2025, 1, 1);
    if (bKurs) {
        a.m_kurs.m_dKurs = 99.47;
        a.m_kurs.m_dEtableringsgebyr = 3500;
        a.m_kurs.m_dTinglysning = 1825;
        a.m_kurs.m_dProvenu = 1000000;
    }
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_EQ(BeregnMedKurs(a), Udfald::beregnet);
    return doc;
}

// Every page's texts, in drawing order.
std::vector<CFalskFlade::STekst> AlleTekster(const CVeboDoc& doc, CFalskFlade& f, const CRapportIndstillinger& ind,
                                             std::vector<std::string>* pSammenstoed = nullptr)
{
    CRapport rapport(doc);
    // Page -1 only yields the page count; each page is then drawn in turn, from 1 to nSider.
    const int nSider = rapport.Tegn(f, ind, -1);
    std::vector<CFalskFlade::STekst> arr;
    for (int k = 1; k <= nSider; ++k) {
        // Clears the previous page's texts, so each overlap check sees one page only and no text
        // is appended twice.
        f.Glem();
        rapport.Tegn(f, ind, k);
        if (pSammenstoed) {
            // Texts on one line that overlap or touch.
            std::map<int, std::vector<CFalskFlade::STekst>> linjer;
            // Texts with the same y are treated as one printed line.
            for (const auto& t : f.m_arrTekster) linjer[t.y].push_back(t);
            for (auto& [y, arrT] : linjer) {
                std::sort(arrT.begin(), arrT.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
                for (size_t i = 1; i < arrT.size(); ++i)
                    if (arrT[i - 1].x + arrT[i - 1].w >= arrT[i].x)
                        pSammenstoed->push_back("side " + std::to_string(k) + ": " + arrT[i - 1].s + "|" + arrT[i].s);
            }
        }
        arr.insert(arr.end(), f.m_arrTekster.begin(), f.m_arrTekster.end());
    }
    return arr;
}

bool Har(const std::vector<CFalskFlade::STekst>& arr, const std::string& s)
{
    // A substring match, so a year or amount is found inside a longer label as well.
    return std::any_of(arr.begin(), arr.end(), [&](const auto& t) { return t.s.find(s) != std::string::npos; });
}

TEST(EfterSkatRapport, YearTableAfterTaxPrintsEveryYearWithoutOverprint)
{
    const CVeboDoc doc = Realkredit();
    const CEfterSkat e = BeregnEfterSkat(doc.m_ann, StandardSkattetabel());
    ASSERT_EQ(e.m_arrAar.size(), 30u);
    CTalFormat fmt;
    // Setting m_nMmX to nBredde / 10 keeps 10 units per millimetre, so 1340 is a narrower page at
    // the same scale, and the layout must avoid overprint there too.
    for (int nBredde : {2100, 1340}) {
        CFalskFlade f;
        f.m_nOploesningX = nBredde;
        f.m_nMmX = nBredde / 10;
        std::vector<std::string> arrSammenstoed;
        const auto arr = AlleTekster(doc, f, {}, &arrSammenstoed);
        EXPECT_EQ(arrSammenstoed, std::vector<std::string>{}) << "bredde " << nBredde;
        EXPECT_TRUE(Har(arr, "Kurs og skat:"));
        EXPECT_TRUE(Har(arr, "Effektiv rente efter skat: "));
        EXPECT_TRUE(Har(arr, "Skatteværdi af renter og bidrag: 33 % op til 50.000 kr. om året, 25 % derover."));
        // Each year's label and its payment after tax, as the table rounds it.
        for (const CEfterSkatAar& a : e.m_arrAar) {
            EXPECT_TRUE(Har(arr, std::to_string(a.m_nAar))) << a.m_nAar;
            // HeleKroner gives the amount as whole kroner, matching how the year table prints it.
            EXPECT_TRUE(Har(arr, HeleKroner(a.m_dBetaltEfterSkat))) << a.m_nAar << " " << HeleKroner(a.m_dBetaltEfterSkat);
        }
        EXPECT_TRUE(Har(arr, HeleKroner(e.m_dBetaltEfterSkat)));
        EXPECT_TRUE(Har(arr, "giver et provenu på " + fmt.FormatBeloeb(e.m_dProvenu)));
    }
}

TEST(EfterSkatRapport, UsesTheUsersTableAndLeavesLoansWithoutPriceAlone)
{
    CRapportIndstillinger ind;
    // A table with a single step gives the report's wording for one rate on the whole deduction.
    ind.m_skattetabel = CSkattetabel{{{0, 25}}};
    CFalskFlade f;
    EXPECT_TRUE(Har(AlleTekster(Realkredit(), f, ind), "Skatteværdi af renter og bidrag: 25 % af hele fradraget."));
    // A fresh surface, so nothing recorded for the first document carries over.
    CFalskFlade g;
    EXPECT_FALSE(Har(AlleTekster(Realkredit(false), g, {}), "Kurs og skat"));
}

} // namespace
} // namespace efterskatrapport_test
