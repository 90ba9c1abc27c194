// The report of an annuity or serial loan: heading, where it is stored, the
// parties and description, the notes, the terms, the effective rate, the
// accounting-year table, the schedule and the flows the ÅOP is computed from.

#include <algorithm>
#include <vector>

#include "core/dato.h"
#include "model/aop.h"
#include "model/kurs.h"
#include "report/aoptabel.h"
#include "report/efterskattabel.h"
#include "report/rapport.h"
#include "report/rapportdele.h"

namespace {

// Indexed by the term code minus one in Vilkaar, so codes 1 to 4 pick a text; any other code
// prints an empty text instead of reading outside the array.
const char* const g_arrTerminstekster[] = {"Månedlig termin", "Kvartalsvis termin", "Halvårlig termin", "Årlig termin"};

// The three texts that differ between a serial and an annuity loan. SkrivLaanerapport picks one
// set by the document's type.
struct CLaanTekster {
    // The heading's prefix; the document's title is appended to it.
    const char* m_szOverskrift;
    // Only measured, never printed: its width, trailing spaces included, is the tab stop for every
    // label line of the heading, so the values line up after the longest label.
    const char* m_szEtiketproeve;
    // Ends in a tab so the description starts at the same tab stop as the lender and borrower.
    const char* m_szBeskrivelse;
};

void Hoved(CRapportLinjer& r, const CVeboDoc& doc, const CAnn& laan, const CLaanTekster& tekster)
{
    r.u().SkrivOverskrift(tekster.m_szOverskrift + doc.Titel(), r.ErSide1());
    r.Linje(doc.m_strSti.empty() ? "Dokumentet er ikke gemt." : "Gemt som: " + doc.m_strSti);
    r.Streg();
    // The same width w is given to Noter, so the notes use the tab stop of the label lines above
    // them.
    const int w = r.u().Tekstbredde(tekster.m_szEtiketproeve);
    r.Tabstop({w});
    r.Linje("Långiver:\t" + laan.m_strKreditor);
    r.Linje("Låntager:\t" + laan.m_strDebitor);
    r.Linje(tekster.m_szBeskrivelse + laan.m_strBeskrivelse);
    r.Noter(laan.m_strAndreOplysninger, w);
}

void Vilkaar(CRapportLinjer& r, const CAnn& laan)
{
    r.Linje(laan.m_bForud ? "Terminerne betales forud." : "Terminerne betales bagud.");
    r.Linje("Lånebeløb: " + FormatBeloeb(laan.m_dBeloeb));
    r.Loebetid(laan);
    r.Linje("Rentesats fra start: " + FormatRentesats(laan.m_dRentesats) + "%");
    // A loan with no contribution gets no contribution line at all, rather than one stating zero.
    if (laan.m_dBidragPromille != 0)
        r.Linje("Der betales i hver termin et bidrag på " + FormatRentesats(laan.m_dBidragPromille) +
                " promille af restgælden.");
    const int k = laan.m_nTermin;
    r.Linje(k >= 1 && k <= 4 ? g_arrTerminstekster[k - 1] : "");
}

// The loan's events, after its rates; a loan without events prints as before.
void Haendelser(CRapportLinjer& r, const CAnn& laan, bool bSerie)
{
    if (laan.m_arrHaendelser.empty()) return;
    r.Linje("Hændelser:");
    // Each event is indented four spaces. bSerie is passed so an event can word itself for a
    // serial or an annuity loan.
    for (const CHaendelse& h : laan.m_arrHaendelser) r.Linje("    " + h.Tekst(bSerie));
}

void EffektivRente(CRapportLinjer& r, std::optional<double> dEffektivRentesats, Kostprismetode metode)
{
    // The rate is held as a fraction and shown as a percentage; 0.0425 is formatted as 4.25.
    // Without a rate, the text depends on the cost-price method.
    r.Linje("Effektiv rentesats: " +
            (dEffektivRentesats ? FormatRentesats(100 * *dEffektivRentesats) + "%" : IngenEffektivRenteTekst(metode)));
}

// What the loan costs the borrower in all, as a consumer loan must state it.
void Kreditomkostninger(CRapportLinjer& r, const CAop& aop)
{
    // An amount that could not be determined (an empty optional) is written as a phrase instead of
    // a number.
    auto Beloeb = [&r](const std::optional<double>& d) { return d ? FormatBeloeb(*d) : "kan ikke bestemmes"; };
    r.Linje("ÅOP: " + AopTekst(aop));
    r.Linje("Samlede kreditomkostninger: " + Beloeb(aop.m_dKreditomkostninger));
    r.Linje("Samlet tilbagebetalingsbeløb: " + Beloeb(aop.m_dSamletTilbagebetaling));
}

void Aarstabel(CRapportLinjer& r, const CAarstabel& t)
{
    // Column edges: the label column is as wide as "skabsår", then eight equal columns. With W =
    // 805 and f = 80, q = 90 and the edges are 80, 170, …, 710, 805; the last column takes the 5
    // left over by the division.
    r.Aarstabel(t, [&r] {
        const int W = r.W();
        const int f = r.u().Tekstbredde("skabsår");
        const int q = (W - f) / 8;
        std::vector<int> arrKanter;
        for (int k = 0; k <= 7; ++k) arrKanter.push_back(f + k * q);
        arrKanter.push_back(W);
        return arrKanter;
    }, 0, 8);
}

// A loan with the bonds' price: what the principal raised and the figures
// after tax; a loan without prints as before.
void KursOgSkat(CRapportLinjer& r, const CAnn& laan, double dKurstab, const CSkattetabel& tabel)
{
    const CKurs& k = laan.m_kurs;
    // Without a given price the section is left out entirely, heading included.
    if (!k.ErAngivet()) return;
    // Computed once; the text lines and the after-tax yearly table below both read this same
    // result.
    const CEfterSkat e = BeregnEfterSkat(laan, dKurstab, tabel);
    r.Overskrift("Kurs og skat:", 2);
    r.Linje("Kurs " + FormatRentesats(k.m_dKurs) + ", kursskæring " + FormatRentesats(k.m_dKursskaering)
            + ", kurtage " + FormatRentesats(k.m_dKurtage) + " %.");
    r.Linje("Etableringsgebyr " + FormatBeloeb(k.m_dEtableringsgebyr) + ", tinglysning "
            + FormatBeloeb(k.m_dTinglysning) + ".");
    std::string strProvenu = "Hovedstolen " + FormatBeloeb(laan.m_dBeloeb) + " giver et provenu på "
                             + FormatBeloeb(e.m_dProvenu);
    // The desired proceeds are named only when a positive target was entered.
    if (k.m_dProvenu > 0) strProvenu += " (ønsket provenu " + FormatBeloeb(k.m_dProvenu) + ")";
    r.Linje(strProvenu + ".");
    r.Linje("Bidragssats: " + FormatRentesats(BidragssatsAar(laan.m_dBidragPromille, laan.m_nTermin)) + " % p.a.");
    // The first-payment line is skipped when there are no rows, since front() needs at least one.
    if (!e.m_arrRaekker.empty())
        r.Linje("Første ydelse før skat: " + FormatBeloeb(e.m_arrRaekker.front().m_dBetalt) + ", efter skat: "
                + FormatBeloeb(e.m_arrRaekker.front().m_dBetaltEfterSkat) + ".");
    r.Linje("Effektiv rente efter skat: "
            + (e.m_dEffektivRente ? FormatRentesats(100 * *e.m_dEffektivRente) + "%" : "kunne ikke bestemmes"));
    r.Linje("Skatteværdi af renter og bidrag: " + SkattetabelBeskrivelse(tabel) + ".");
    r.Linje("Tjek de gældende satser; de kan ændres under Funktioner > Indstillinger.");
    r.Spring(1);
    // A narrow year column ("0000" wide), then six equal columns. With W = 700 and f0 = 40, q =
    // 110 and the edges are 40, 150, 260, 370, 480, 590, 700.
    r.Aarstabel(EfterSkatAarstabel(e), [&r] {
        const int W = r.W();
        const int f0 = r.u().Tekstbredde("0000");
        const int q = (W - f0) / 6;
        std::vector<int> arrKanter;
        for (int k = 0; k <= 5; ++k) arrKanter.push_back(f0 + k * q);
        arrKanter.push_back(W);
        return arrKanter;
    }, 0, 6);
    r.Spring(2);
}

void Forloeb(CRapportLinjer& r, const CAnn& laan)
{
    CUdskrift& u = r.u();
    const int W = r.W();
    const auto& arr = laan.m_arrTerminer;
    const bool bSkaev = !arr.empty() && arr[0].m_bSkaev;
    // Min and max start at zero, so each column's range always includes 0. The total is kept only
    // from the second column on, so the balance column's total stays 0.
    double arrMin[7] = {}, arrMax[7] = {}, arrTotal[7] = {};
    for (const CTermin& t : arr) {
        // The seventh value is the full payment of the term: fee plus contribution plus
        // instalment.
        const double arrV[] = {t.m_dRestgaeld, t.m_dRente, t.m_dAfdrag, t.m_dYdelse, t.m_dGebyr, t.m_dBidrag,
                               (t.m_dGebyr + t.m_dBidrag) + t.m_dYdelse};
        for (int k = 0; k < 7; ++k) {
            arrMin[k] = std::min(arrMin[k], arrV[k]);
            arrMax[k] = std::max(arrMax[k], arrV[k]);
            if (k > 0) arrTotal[k] += arrV[k];
        }
    }
    // Entries 1 to 5 are the words written in the header below, so the widths are fitted to the
    // same texts that are printed.
    const char* const arrOverskrift[] = {"Restgæld", "Rente", "Afdrag", "Ydelse", "Gebyr", "Bidrag", "ydelse"};
    std::vector<CBeloebskolonne> arrKolonner;
    for (int k = 0; k < 7; ++k) arrKolonner.push_back({arrMin[k], arrMax[k], arrTotal[k], arrOverskrift[k]});
    const std::string strSidsteEtiket = arr.empty() ? "" : Terminsetiket(arr.back().m_bSkaev, arr.size() - 1, bSkaev);
    // Given s2, the end of the date columns: four equal columns, then two fixed columns as wide as
    // " 999.999,99" for fee and contribution, then the total up to W. With W = 1000, s2 = 200 and
    // a = 100: q = 120, giving edges 320, 440, 560, 680, 780, 880, 1000.
    const CForloebskanter kanter = TilpasForloebstabel(u, strSidsteEtiket, bSkaev, arrKolonner, [&](int s2) {
        const int a = u.Tekstbredde(" 999.999,99");
        const int q = (W - 2 * a - s2) / 5;
        return std::vector<int>{s2 + q, s2 + 2 * q, s2 + 3 * q, s2 + 4 * q, s2 + 4 * q + a, s2 + 4 * q + 2 * a, W};
    });
    const int s0 = kanter.s0, s1 = kanter.s1, s2 = kanter.s2;
    const std::vector<int>& arrKant = kanter.arrKant;
    const int s3 = arrKant[0], s4 = arrKant[1], s5 = arrKant[2], s6 = arrKant[3], s7 = arrKant[4], s8 = arrKant[5];
    const int arrBeloeb[] = {s3, s4, s5, s6, s7, s8};

    r.Tabstop({s0, s1, s2, s3, s4, s5, s6, s7, s8});
    // The header is written over two lines: "Ter-"/"min" and "Samlet"/"ydelse" each form one
    // column name.
    r.Linje("Ter-\t\t\t\t\t\t\t\t\t\tSamlet");
    r.Tabstop({s0, s1});
    r.Linje("min\tFra\tTil\tRestgæld", 0, s3);
    u.SaetTabstop(0, nullptr);
    const char* const arrOrd[] = {"Rente", "Afdrag", "Ydelse", "Gebyr", "Bidrag"};
    for (int i = 0; i < 5; ++i) r.Linje(std::string("\t") + arrOrd[i], 0, arrBeloeb[i + 1]);
    r.Linje("\tydelse");
    r.TyndStreg();

    // Each total is the sum of its column as shown.
    CVistSum dRente, dAfdrag, dYdelse, dGebyr, dBidrag, dSamlet;
    for (size_t i = 0; i < arr.size(); ++i) {
        const CTermin& t = arr[i];
        // Called only for the last term, before any of that row is written.
        if (i + 1 == arr.size()) r.HoldSammenMedTotal();
        r.Tabstop({s0, s1, s2});
        r.Linje(Terminsetiket(t.m_bSkaev, i, bSkaev), 0, s0);
        r.Linje("\t" + t.m_dtFra.Format("%d/%m-%y") + "\t" + t.m_dtTil.Format("%d/%m-%y"), 0, s2);
        u.SaetTabstop(0, nullptr);
        const double arrVaerdi[] = {t.m_dRestgaeld, t.m_dRente, t.m_dAfdrag, t.m_dYdelse, t.m_dGebyr, t.m_dBidrag};
        for (int k = 0; k < 6; ++k) r.Linje("\t" + FormatBeloeb(arrVaerdi[k]), 0, arrBeloeb[k]);
        // Uses the same expression, grouping included, as the min/max pass and dSamlet. The
        // printed value, the fitted width and the total therefore come from identical doubles.
        r.Linje("\t" + FormatBeloeb((t.m_dGebyr + t.m_dBidrag) + t.m_dYdelse));
        dRente.Laeg(t.m_dRente);
        dAfdrag.Laeg(t.m_dAfdrag);
        dYdelse.Laeg(t.m_dYdelse);
        dGebyr.Laeg(t.m_dGebyr);
        dBidrag.Laeg(t.m_dBidrag);
        dSamlet.Laeg((t.m_dGebyr + t.m_dBidrag) + t.m_dYdelse);
    }
    r.TyndStreg();
    u.SaetTabstop(0, nullptr);
    // There is no sum for the remaining balance. The sums start at the interest column, hence
    // arrBeloeb[k + 1].
    const double arrSum[] = {dRente.Sum(), dAfdrag.Sum(), dYdelse.Sum(), dGebyr.Sum(), dBidrag.Sum()};
    for (int k = 0; k < 5; ++k) r.Linje("\t" + FormatBeloeb(arrSum[k]), 0, arrBeloeb[k + 1]);
    r.Linje("\t" + FormatBeloeb(dSamlet.Sum()));
    // Sets the output back to its base size for whatever follows, whatever size the table used.
    u.SaetSkriftstoerrelse(u.Grundstoerrelse());
}

} // namespace

void SkrivLaanerapport(CUdskrift& u, const CVeboDoc& doc, const CRegnskabsAarArray& arrAar,
                       std::optional<double> dEffektivRentesats, int& nSide, int nAktuelSide,
                       const CSkattetabel* pSkattetabel, Kostprismetode metode)
{
    const bool bSerie = doc.m_nType == CVeboDoc::serie;
    // A serial loan is read through its CAnn part, so the shared sections below serve both kinds.
    const CAnn& laan = bSerie ? static_cast<const CAnn&>(doc.m_ser) : doc.m_ann;
    const CLaanTekster tekster = bSerie ? CLaanTekster{"Serielån: ", "Beskrivelse af serielån:    ",
                                                       "Beskrivelse af serielån:\t"}
                                        : CLaanTekster{"Annuitetslån: ", "Beskrivelse af annuitetslån:    ",
                                                       "Beskrivelse af annuitetslån:\t"};
    // The serial loan's own start index, not the one it inherits.
    const int nStart = bSerie ? doc.m_ser.m_nRegnskabsAar : doc.m_ann.m_nRegnskabsAar;
    CRapportLinjer r(u, nSide, nAktuelSide);
    Hoved(r, doc, laan, tekster);
    Vilkaar(r, laan);
    Haendelser(r, laan, bSerie);
    // A loan without terms ends the report after the heading, terms and events.
    if (laan.m_arrTerminer.empty()) return;
    r.Advarsler(DokumentAdvarsler(doc));
    EffektivRente(r, dEffektivRentesats, metode);
    // The ÅOP, and its evidence at the end, are computed from the concrete loan type, not from the
    // CAnn view.
    Kreditomkostninger(r, bSerie ? BeregnAop(doc.m_ser) : BeregnAop(doc.m_ann));
    r.Linje(RegnskabsAarTekst(nStart));
    if (metode != Kostprismetode::aarlig) r.Linje(KostprismetodeOverskrift(metode, false));
    r.Spring(1);
    Aarstabel(r, LaanAarstabel(arrAar, nStart));
    r.Spring(2);
    // The qualified name reads CSer's own price loss rather than the one in its CAnn part. Without
    // a tax table the standard table is used.
    KursOgSkat(r, laan, bSerie ? doc.m_ser.CSer::m_dKurstab : doc.m_ann.m_dKurstab,
               pSkattetabel ? *pSkattetabel : StandardSkattetabel());
    // The heading, the two lines of column names, their rule and a first row.
    r.Overskrift("Låneforløb:", 4);
    Forloeb(r, laan);
    SkrivAopTabel(r, LavAopTabel(bSerie ? DanAopBevis(doc.m_ser) : DanAopBevis(doc.m_ann)));
}
