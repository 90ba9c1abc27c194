/*
 * Compares several documents side by side. BeregnNoegletal derives one set of key figures per
 * document from its active model: the schedule's sums, the effective rate and APR, the debt and
 * settlement on a chosen date, and optionally the amount paid after tax. Sammenlign turns those
 * figures into labelled lines. Each line holds one value and text per document, plus its
 * difference from the first document. Celler flattens the lines into a header and rows, which the
 * text and CSV forms print. The lines are appended in a fixed order, and the ÅOP fix-up depends on
 * that order.
 */
#include "report/sammenligning.h"

#include <algorithm>
#include <cmath>

#include "doc/vebodoc.h"
#include "model/aop.h"
#include "model/omlaegning.h"
#include "model/regnskabsaar.h"
#include "report/efterskattabel.h"

namespace {

const char* Art(int nType)
{
    switch (nType) {
    case CVeboDoc::annuitet: return "Annuitetslån";
    case CVeboDoc::serie: return "Serielån";
    case CVeboDoc::leasing: return "Leasing";
    default: return "(ukendt)";
    }
}

// The price loss and costs of the live loan; the serial kind keeps its own.
double Kurstab(const CVeboDoc& doc)
{
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: return doc.m_ann.m_dKurstab;
    case CVeboDoc::serie: return doc.m_ser.m_dKurstab;
    default: return 0;
    }
}

// The years are discarded, and the distribution runs here only for its effective rate. Leasing
// leaves both the rate and the ÅOP untouched.
void Aarstal(const CVeboDoc& doc, CNoegletal& n)
{
    CRegnskabsAarArray arrAar;
    std::optional<double> dRente;
    if (doc.m_nType == CVeboDoc::annuitet) FordelPaaRegnskabsAar(doc.m_ann, arrAar, dRente);
    if (doc.m_nType == CVeboDoc::serie) FordelPaaRegnskabsAar(doc.m_ser, arrAar, dRente);
    n.m_dEffektivRente = dRente;
    if (doc.m_nType == CVeboDoc::annuitet) n.m_dAop = BeregnAop(doc.m_ann).m_dAop;
    if (doc.m_nType == CVeboDoc::serie) n.m_dAop = BeregnAop(doc.m_ser).m_dAop;
}

// The debt after the last row paid on or before dt, and the settlement amount.
void PaaDato(const CVeboDoc& doc, const CBeregning& m, CDato dt, CNoegletal& n)
{
    // An invalid date, or one before the start, leaves both figures unset, so their lines show
    // "udenfor løbetiden".
    if (!dt.ErGyldig() || dt < m.m_dtStart) return;
    // The full amount is the debt until a row's payment day falls on or before dt; after that, the
    // last such row in schedule order gives the debt.
    double dGaeld = m.m_dBeloeb;
    for (int i = 0; i < static_cast<int>(m.m_arrTerminer.size()); ++i)
        if (Betalingsdag(m, i) <= dt) dGaeld = m.m_arrTerminer[i].m_dRestgaeld;
    n.m_dGaeldPaaDato = dGaeld;
    std::optional<double> x;
    // The settlement is computed on a copy in a fresh document, so the const doc is not changed.
    CVeboDoc kopi;  // the settlement amount uses the model's working rate
    if (doc.m_nType == CVeboDoc::leasing) {
        kopi.m_leasing = doc.m_leasing;
        x = kopi.m_leasing.BeloebPaaDato(dt);
    } else if (doc.m_nType == CVeboDoc::serie) {
        kopi.m_ser = doc.m_ser;
        x = kopi.m_ser.BeloebPaaDato(dt);
    } else {
        kopi.m_ann = doc.m_ann;
        x = kopi.m_ann.BeloebPaaDato(dt);
    }
    // A missing or non-finite settlement amount stays unset.
    if (x && std::isfinite(*x)) n.m_dIndfrielsePaaDato = x;
}

std::string Beloeb(double x)
{
    if (!std::isfinite(x)) return "ugyldig";
    CTalFormat f;
    return f.FormatBeloeb(x);
}

// "+" before a difference that shows as more than nothing.
std::string MedFortegn(const std::string& s)
{
    // A text made only of zeros, separators and spaces counts as zero. Example: "1.234,50" becomes
    // "+1.234,50", while "0,00" and "-5" are unchanged.
    const bool bNul = s.find_first_not_of("0,. ") == std::string::npos;
    return !s.empty() && s[0] != '-' && !bNul ? "+" + s : s;
}

std::string Procent(double dBroek)
{
    CTalFormat f;
    return f.FormatRentesats(100 * dBroek) + " %";
}

// Ny returns a reference into m_arrLinjer, which the next push_back may invalidate. Every caller
// therefore finishes one line before it starts another.
struct CLinjeBygger {
    CSammenligning& s;

    CSammenligningsLinje& Ny(const std::string& strEtiket, Vaerdiart art)
    {
        s.m_arrLinjer.push_back({strEtiket, art, {}, {}, {}, {}});
        return s.m_arrLinjer.back();
    }
};

// Dates travel as day numbers, and counts are cut to whole numbers.
std::string VaerdiTekst(Vaerdiart art, double x)
{
    switch (art) {
    case Vaerdiart::beloeb: return Beloeb(x);
    case Vaerdiart::antal: return std::to_string(static_cast<long long>(x));
    case Vaerdiart::dato: return CDato::FraDag(x).Format("%d/%m-%y");
    case Vaerdiart::procent: return Procent(x);
    case Vaerdiart::tekst: break;
    }
    return "";
}

std::string ForskelTekst(Vaerdiart art, double d)
{
    switch (art) {
    case Vaerdiart::beloeb: return MedFortegn(Beloeb(d));
    case Vaerdiart::antal: return MedFortegn(std::to_string(static_cast<long long>(d)));
    case Vaerdiart::dato: return MedFortegn(std::to_string(static_cast<long long>(d))) + " dage";
    case Vaerdiart::procent: return MedFortegn(Beloeb(100 * d)) + " pct.-point";
    case Vaerdiart::tekst: break;
    }
    return "";
}

// Fills a line from one figure of every document; pTekst overrides the text
// of a value (ÅOP shows as the loan report shows it).
template <class F>
void Tal(CSammenligning& s, const std::string& strEtiket, Vaerdiart art, F hent, const char* strMangler = "")
{
    // Values and texts get one entry per document, in the order of m_arrNoegletal.
    CSammenligningsLinje& l = CLinjeBygger{s}.Ny(strEtiket, art);
    for (const CNoegletal& n : s.m_arrNoegletal) {
        const std::optional<double> x = hent(n);
        l.m_arrVaerdier.push_back(x);
        l.m_arrTekster.push_back(x ? VaerdiTekst(art, *x) : strMangler);
    }
    for (size_t i = 0; i < l.m_arrVaerdier.size(); ++i) {
        std::optional<double> d;
        // The first document has no difference, and neither does any document where either value
        // is missing. The empty entries keep every array the same length.
        if (i > 0 && l.m_arrVaerdier[0] && l.m_arrVaerdier[i]) d = *l.m_arrVaerdier[i] - *l.m_arrVaerdier[0];
        l.m_arrForskelle.push_back(d);
        l.m_arrForskelTekster.push_back(d ? ForskelTekst(art, *d) : "");
    }
}

// Hvis passes a figure only when its condition holds, so documents without a schedule show the
// missing-value text.
std::optional<double> Hvis(bool b, double x) { return b ? std::optional<double>(x) : std::nullopt; }

// Counts UTF-8 code points by skipping continuation bytes, so "Første" counts 6 although it takes
// 7 bytes.
size_t Bredde(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Header and rows of the text forms: label, the values, the differences.
std::vector<std::vector<std::string>> Celler(const CSammenligning& s)
{
    // The header is an empty cell, the titles, then "Forskel <title>" for every title after the
    // first. Each row drops the first difference, which is always empty, so it lines up with that
    // header.
    std::vector<std::vector<std::string>> arr;
    std::vector<std::string> hoved{""};
    for (const std::string& t : s.m_arrTitler) hoved.push_back(t);
    for (size_t i = 1; i < s.m_arrTitler.size(); ++i) hoved.push_back("Forskel " + s.m_arrTitler[i]);
    arr.push_back(hoved);
    for (const CSammenligningsLinje& l : s.m_arrLinjer) {
        std::vector<std::string> r{l.m_strEtiket};
        r.insert(r.end(), l.m_arrTekster.begin(), l.m_arrTekster.end());
        r.insert(r.end(), l.m_arrForskelTekster.begin() + (l.m_arrForskelTekster.empty() ? 0 : 1),
                 l.m_arrForskelTekster.end());
        arr.push_back(r);
    }
    return arr;
}

} // namespace

// Without a model, only the kind and its name are set. With an empty schedule, the amount and the
// proceeds are set but m_bForloeb stays false, so those lines show "intet forløb". For leasing,
// the down payment is added to the amount, the proceeds, the first payment and the sum repaid. It
// enters the last payment only when there is a single row.
CNoegletal BeregnNoegletal(const CVeboDoc& doc, CDato dt, const CSkattetabel* pTabel)
{
    CNoegletal n;
    n.m_nType = doc.m_nType;
    n.m_strArt = Art(doc.m_nType);
    const CBeregning* m = doc.AktivModel();
    if (!m) return n;
    const bool bLeasing = doc.m_nType == CVeboDoc::leasing;
    const double dUdbetaling = bLeasing ? doc.m_leasing.m_dUdbetaling : 0;
    n.m_dBeloeb = m->m_dBeloeb + dUdbetaling;
    // Example: a loan of 1,000,000 with a price loss of 20,000 gives proceeds of 980,000.
    n.m_dProvenu = m->m_dBeloeb - Kurstab(doc) + dUdbetaling;
    const std::vector<CTermin>& arr = m->m_arrTerminer;
    if (arr.empty()) return n;
    n.m_bForloeb = true;
    n.m_dFoersteYdelse = arr.front().Samlet() + dUdbetaling;
    n.m_dSidsteYdelse = arr.back().Samlet() + (arr.size() == 1 ? dUdbetaling : 0);
    // Irregular rows are not counted as terms.
    n.m_nTerminer = static_cast<int>(std::count_if(arr.begin(), arr.end(), [](const CTermin& t) { return !t.m_bSkaev; }));
    n.m_dtSlut = arr.back().m_dtTil;
    // Sums of the amounts as the schedule shows them.
    CVistSum renter, bidragOgGebyr, tilbagebetalt;
    tilbagebetalt.Laeg(dUdbetaling);
    for (const CTermin& t : arr) {
        renter.Laeg(t.m_dRente);
        bidragOgGebyr.Laeg(t.m_dBidrag);
        bidragOgGebyr.Laeg(t.m_dGebyr);
        // The sum repaid takes each row's fee, contribution and payment; interest is not added to
        // it separately.
        tilbagebetalt.Laeg(t.m_dGebyr + t.m_dBidrag + t.m_dYdelse);
    }
    n.m_dRenter = renter.Sum();
    n.m_dBidragOgGebyr = bidragOgGebyr.Sum();
    n.m_dTilbagebetalt = tilbagebetalt.Sum();
    Aarstal(doc, n);
    PaaDato(doc, *m, dt, n);
    // The after-tax figure needs a tax table, and it stays unset when DokumentEfterSkat gives
    // nothing.
    if (pTabel)
        if (const std::optional<CEfterSkat> e = DokumentEfterSkat(doc, *pTabel)) n.m_dBetaltEfterSkat = e->m_dBetaltEfterSkat;
    return n;
}

// The header columns come from arrTitler and the value columns from arrDok, so they line up when
// both have the same length.
CSammenligning Sammenlign(const std::vector<const CVeboDoc*>& arrDok, const std::vector<std::string>& arrTitler,
                          CDato dtDato, const CSkattetabel* pTabel)
{
    CSammenligning s;
    s.m_arrTitler = arrTitler;
    s.m_dtDato = dtDato;
    for (const CVeboDoc* p : arrDok) s.m_arrNoegletal.push_back(BeregnNoegletal(*p, dtDato, pTabel));

    // The "Art" line is built by hand because its value is a text. Its nullopt values and empty
    // differences keep its arrays as long as those of the other lines.
    CSammenligningsLinje& art = CLinjeBygger{s}.Ny("Art", Vaerdiart::tekst);
    for (const CNoegletal& n : s.m_arrNoegletal) {
        art.m_arrVaerdier.push_back(std::nullopt);
        art.m_arrTekster.push_back(n.m_strArt);
        art.m_arrForskelle.push_back(std::nullopt);
        art.m_arrForskelTekster.push_back("");
    }
    using N = const CNoegletal&;
    const char* strIntet = "intet forløb";
    Tal(s, "Beløb", Vaerdiart::beloeb, [](N n) { return std::optional<double>(n.m_dBeloeb); });
    Tal(s, "Provenu", Vaerdiart::beloeb, [](N n) { return std::optional<double>(n.m_dProvenu); });
    Tal(s, "Første ydelse", Vaerdiart::beloeb, [](N n) { return Hvis(n.m_bForloeb, n.m_dFoersteYdelse); }, strIntet);
    Tal(s, "Sidste ydelse", Vaerdiart::beloeb, [](N n) { return Hvis(n.m_bForloeb, n.m_dSidsteYdelse); }, strIntet);
    Tal(s, "Antal terminer", Vaerdiart::antal, [](N n) { return Hvis(n.m_bForloeb, n.m_nTerminer); }, strIntet);
    Tal(s, "Slutdato", Vaerdiart::dato, [](N n) { return Hvis(n.m_bForloeb, n.m_dtSlut.Dag()); }, strIntet);
    Tal(s, "Renter i alt", Vaerdiart::beloeb, [](N n) { return Hvis(n.m_bForloeb, n.m_dRenter); }, strIntet);
    Tal(s, "Bidrag og gebyrer i alt", Vaerdiart::beloeb,
        [](N n) { return Hvis(n.m_bForloeb, n.m_dBidragOgGebyr); }, strIntet);
    Tal(s, "Tilbagebetalt i alt", Vaerdiart::beloeb, [](N n) { return Hvis(n.m_bForloeb, n.m_dTilbagebetalt); },
        strIntet);
    // The after-tax line appears only when at least one document has that figure; the rest then
    // show "ingen kurs".
    if (std::any_of(s.m_arrNoegletal.begin(), s.m_arrNoegletal.end(), [](N n) { return n.m_dBetaltEfterSkat; }))
        Tal(s, "Tilbagebetalt efter skat", Vaerdiart::beloeb, [](N n) { return n.m_dBetaltEfterSkat; },
            "ingen kurs");
    Tal(s, "ÅOP", Vaerdiart::procent, [](N n) { return n.m_dAop; }, "kan ikke bestemmes");
    Tal(s, "Effektiv rentesats", Vaerdiart::procent, [](N n) { return n.m_dEffektivRente; }, "kan ikke bestemmes");
    // ÅOP shows with one decimal, as the loan report and kalvo-cli calc show it.
    CSammenligningsLinje& aop = s.m_arrLinjer[s.m_arrLinjer.size() - 2];
    for (size_t i = 0; i < s.m_arrNoegletal.size(); ++i) {
        if (!aop.m_arrVaerdier[i]) continue;
        CAop a;
        a.m_dAop = aop.m_arrVaerdier[i];
        aop.m_arrTekster[i] = AopTekst(a);
    }
    // The date is added to the labels only when it is valid.
    const std::string strDato = dtDato.ErGyldig() ? " " + dtDato.Format("%d/%m-%y") : "";
    Tal(s, "Restgæld" + strDato, Vaerdiart::beloeb, [](N n) { return n.m_dGaeldPaaDato; }, "udenfor løbetiden");
    Tal(s, "Indfrielse" + strDato, Vaerdiart::beloeb, [](N n) { return n.m_dIndfrielsePaaDato; },
        "udenfor løbetiden");
    return s;
}

// The widths are the widest cell per column, counted in code points. In tab form the cells are
// just joined with tabs. Otherwise the first column is left-aligned and the others are
// right-aligned after two spaces, and trailing spaces are trimmed.
std::string SammenligningSomTekst(const CSammenligning& s, bool bTabulator)
{
    const auto arr = Celler(s);
    std::vector<size_t> arrBredder;
    for (const auto& r : arr)
        for (size_t k = 0; k < r.size(); ++k) {
            if (arrBredder.size() <= k) arrBredder.push_back(0);
            arrBredder[k] = std::max(arrBredder[k], Bredde(r[k]));
        }
    std::string strUd;
    for (const auto& r : arr) {
        std::string l;
        for (size_t k = 0; k < r.size(); ++k) {
            if (bTabulator) {
                l += (k ? "\t" : "") + r[k];
                continue;
            }
            // The subtraction cannot wrap, because each width is the maximum over every row, this
            // one included.
            const std::string strFyld(arrBredder[k] - Bredde(r[k]), ' ');
            l += k == 0 ? r[k] + strFyld : "  " + strFyld + r[k];
        }
        while (!bTabulator && !l.empty() && l.back() == ' ') l.pop_back();
        strUd += l + "\n";
    }
    return strUd;
}

// Fields are separated by semicolons. A field holding a semicolon, a quote, CR or LF is quoted
// with its quotes doubled, so a"b becomes "a""b".
std::string SammenligningSomCsv(const CSammenligning& s)
{
    std::string strUd;
    for (const auto& r : Celler(s)) {
        for (size_t k = 0; k < r.size(); ++k) {
            const std::string& f = r[k];
            std::string strFelt = f;
            if (f.find_first_of(";\"\r\n") != std::string::npos) {
                strFelt = "\"";
                for (char c : f) strFelt += c == '"' ? std::string("\"\"") : std::string(1, c);
                strFelt += "\"";
            }
            strUd += (k ? ";" : "") + strFelt;
        }
        strUd += "\n";
    }
    return strUd;
}
