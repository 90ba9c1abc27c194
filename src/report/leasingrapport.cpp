// The report of a leasing contract: heading, where it is stored, the
// parties and the leased object, the notes, the terms, the accounting-year
// statement with deferred tax and the schedule.

#include <algorithm>
#include <vector>

#include "model/leasing.h"
#include "report/rapport.h"
#include "report/rapportdele.h"

namespace {

// Each text ends in a full stop because Vilkaar appends the payment sentence to the same line. For
// an unknown code the line begins with that sentence's leading space.
const char* const g_arrTerminstekster[] = {"Månedlig termin.", "Kvartalsvis termin.", "Halvårlig termin.",
                                           "Årlig termin."};

void Hoved(CRapportLinjer& r, const CVeboDoc& doc, const CLeasing& l)
{
    r.u().SkrivOverskrift("Leasing: " + doc.Titel(), r.ErSide1());
    r.Linje(doc.m_strSti.empty() ? "Dokumentet er ikke gemt." : "Gemt som: " + doc.m_strSti);
    r.Streg();
    // The widest label plus spaces sets the tab stop for all four label lines and for the notes.
    const int w = r.u().Tekstbredde("Betegnelse for det leasede:    ");
    r.Tabstop({w});
    r.Linje("Lessor (leasingselskabet):\t" + l.m_strLessor);
    r.Linje("Lessee (lejeren):\t" + l.m_strLessee);
    r.Linje("Betegnelse for det leasede:\t" + l.m_strBeskrivelse);
    r.Linje("Fabrikat m.v.:\t" + l.m_strFabrikat);
    r.Noter(l.m_strAndreOplysninger, w);
}

void Vilkaar(CRapportLinjer& r, const CLeasing& l)
{
    // The leasing amount shown is the down payment plus the financed amount.
    r.Linje("Leasingbeløb: " + FormatBeloeb(l.m_dUdbetaling + l.m_dBeloeb));
    if (l.m_dRestvaerdi != 0) r.Linje("Restværdi efter endt leasing: " + FormatBeloeb(l.m_dRestvaerdi));
    r.Loebetid(l);
    const int D = l.m_nAfskrivningMaaneder;
    // Only whole months are spelled out: 42 months prints "3 år og 6 måneder", 36 prints "3 år".
    if (D % 12 != 0)
        r.Linje("Afskrivningsperiode: " + std::to_string(D / 12) + " år og " + std::to_string(D % 12) + " måneder");
    else
        r.Linje("Afskrivningsperiode: " + std::to_string(D / 12) + " år");
    r.Linje("Rentesats fra start: " + FormatRentesats(l.m_dRentesats) + "%");
    const int k = l.m_nTermin;
    r.Linje(std::string(k >= 1 && k <= 4 ? g_arrTerminstekster[k - 1] : "") +
            (l.m_bForud ? " Terminerne betales forud." : " Terminerne betales bagud."));
}

// The statement with all columns when the page is wide enough; otherwise
// up to the liability, and the deferred tax as a table of its own.
void Opgoerelse(CRapportLinjer& r, const CAarstabel& t)
{
    CUdskrift& u = r.u();
    const int W = r.W();
    // Wide enough means room for a year label, three deferred-tax-width headers and seven amounts.
    const bool bBred =
        W > u.Tekstbredde("2002/03 ") + 3 * u.Tekstbredde("Udskudt skat ") + 7 * u.Tekstbredde(" 12.345.678");
    const int nSidste = bBred ? LK_REGULERING : LK_GAELD;
    r.Aarstabel(t, [&] {
        const int fNu = u.Tekstbredde("skabsår");
        // nSidste + 1 edges: the label column, then nSidste - 1 equal columns ending at W. The
        // divisor is 10 or 7 depending on how many columns fit.
        const int q = (W - fNu) / (bBred ? 10 : 7);
        std::vector<int> arrKanter;
        for (int k = 0; k < nSidste; ++k) arrKanter.push_back(fNu + k * q);
        arrKanter.push_back(W);
        return arrKanter;
    }, 0, nSidste);
    r.Spring(2);
    if (bBred) return;

    // Every line of the deferred-tax table ends with an empty line end.
    const int f2 = u.Tekstbredde("Regnskabsår");
    // A label column as wide as "Regnskabsår", then three equal columns up to W.
    const int q2 = (W - f2) / 3;
    const std::vector<int> T = {f2, f2 + q2, f2 + 2 * q2, f2 + 3 * q2};
    // Empty text writes nothing, leaving the cell blank.
    auto celle = [&](int k, const std::string& s) {
        if (!s.empty()) r.Celle(T, k, s, T[static_cast<size_t>(k)]);
    };
    for (int nLinje = 1; nLinje <= 2; ++nLinje) {
        // The label column's name is printed only on the second header line, beside the second
        // line of each column name.
        if (nLinje == 2) r.Linje("Regnskabsår", 0, T[0]);
        for (int k = 1; k <= 3; ++k) {
            const CAarsKolonne& kol = t.m_arrKolonner[static_cast<size_t>(LK_GRUNDLAG + k - 1)];
            u.SaetTabstop(0, nullptr);
            r.Linje(std::string("\t") + (nLinje == 1 ? kol.m_strLinje1 : kol.m_strLinje2), 0, T[static_cast<size_t>(k)]);
        }
        r.Linje("");
    }
    r.Delstreg(0, T[3], false);
    for (size_t i = 0; i < t.m_arrVaerdier.size(); ++i) {
        if (i + 1 == t.m_arrVaerdier.size()) r.HoldSammenMedTotal();
        r.Linje(t.m_arrEtiketter[i], 0, T[0]);
        for (int k = 1; k <= 3; ++k) celle(k, HeleKroner(t.m_arrVaerdier[i][static_cast<size_t>(LK_GRUNDLAG + k - 2)]));
        r.Linje("");
    }
    r.Delstreg(0, T[3], false);
    celle(3, HeleKroner(*t.m_arrTotaler[LK_REGULERING - 1]));
    r.Linje("");
    r.Spring(2);
}

void Forloeb(CRapportLinjer& r, const CLeasing& l)
{
    CUdskrift& u = r.u();
    const int W = r.W();
    const auto& arr = l.m_arrTerminer;
    const bool bSkaev = !arr.empty() && arr[0].m_bSkaev;
    double arrMin[6] = {}, arrMax[6] = {}, arrTotal[6] = {};
    for (size_t i = 0; i < arr.size(); ++i) {
        const CTermin& t = arr[i];
        // The down payment counts in the first term's values here as well, so the fitted widths
        // and totals match what is printed.
        const double dEkstra = i == 0 ? l.m_dUdbetaling : 0;
        const double arrV[] = {t.m_dRestgaeld, t.m_dRente, t.m_dAfdrag, t.m_dYdelse + dEkstra, t.m_dGebyr,
                               (t.m_dGebyr + t.m_dYdelse) + dEkstra};
        for (int k = 0; k < 6; ++k) {
            arrMin[k] = std::min(arrMin[k], arrV[k]);
            arrMax[k] = std::max(arrMax[k], arrV[k]);
            if (k > 0) arrTotal[k] += arrV[k];
        }
    }
    const char* const arrOverskrift[] = {"Restgæld", "Rente", "Afdrag", "Ydelse", "Gebyr", "ydelse"};
    std::vector<CBeloebskolonne> arrKolonner;
    for (int k = 0; k < 6; ++k) arrKolonner.push_back({arrMin[k], arrMax[k], arrTotal[k], arrOverskrift[k]});
    const std::string strSidsteEtiket = arr.empty() ? "" : Terminsetiket(arr.back().m_bSkaev, arr.size() - 1, bSkaev);
    const CForloebskanter kanter = TilpasForloebstabel(u, strSidsteEtiket, bSkaev, arrKolonner, [&](int s2) {
        // The total column gets a seventh of the width after s2; the rest is split into five. With
        // W = 900 and s2 = 200: q7 = 100, q = 120, giving edges 320, 440, 560, 680, 800, 900.
        const int q7 = (W - s2) / 7;
        const int q = (W - s2 - q7) / 5;
        return std::vector<int>{s2 + q, s2 + 2 * q, s2 + 3 * q, s2 + 4 * q, W - q7, W};
    });
    const int s0 = kanter.s0, s1 = kanter.s1, s2 = kanter.s2;
    const std::vector<int>& arrKant = kanter.arrKant;
    const int s3 = arrKant[0], s4 = arrKant[1], s5 = arrKant[2], s6 = arrKant[3], s7 = arrKant[4];
    const int arrBeloeb[] = {s3, s4, s5, s6, s7};

    r.Tabstop({s0, s1, s2, s3, s4, s5, s6, s7});
    r.Linje("Ter-\t\t\t\t\t\t\t\t\tSamlet");
    r.Tabstop({s0, s1});
    r.Linje("min\tFra\tTil\tRestgæld", 0, s3);
    u.SaetTabstop(0, nullptr);
    const char* const arrOrd[] = {"Rente", "Afdrag", "Ydelse", "Gebyr"};
    for (int i = 0; i < 4; ++i) r.Linje(std::string("\t") + arrOrd[i], 0, arrBeloeb[i + 1]);
    r.Linje("\tydelse");
    r.TyndStreg();

    // Each total is the sum of its column as shown.
    CVistSum dRente, dAfdrag, dYdelse, dGebyr, dSamlet;
    for (size_t i = 0; i < arr.size(); ++i) {
        const CTermin& t = arr[i];
        if (i + 1 == arr.size()) r.HoldSammenMedTotal();
        // The first row's payment includes the down payment.
        const double dEkstra = i == 0 ? l.m_dUdbetaling : 0;
        r.Tabstop({s0, s1, s2});
        r.Linje(Terminsetiket(t.m_bSkaev, i, bSkaev), 0, s0);
        r.Linje("\t" + t.m_dtFra.Format("%d/%m-%y") + "\t" + t.m_dtTil.Format("%d/%m-%y"), 0, s2);
        u.SaetTabstop(0, nullptr);
        const double arrVaerdi[] = {t.m_dRestgaeld, t.m_dRente, t.m_dAfdrag, t.m_dYdelse + dEkstra, t.m_dGebyr};
        for (int k = 0; k < 5; ++k) r.Linje("\t" + FormatBeloeb(arrVaerdi[k]), 0, arrBeloeb[k]);
        r.Linje("\t" + FormatBeloeb((t.m_dGebyr + t.m_dYdelse) + dEkstra));
        dRente.Laeg(t.m_dRente);
        dAfdrag.Laeg(t.m_dAfdrag);
        dYdelse.Laeg(t.m_dYdelse + dEkstra);
        dGebyr.Laeg(t.m_dGebyr);
        dSamlet.Laeg((t.m_dGebyr + t.m_dYdelse) + dEkstra);
    }
    r.TyndStreg();
    u.SaetTabstop(0, nullptr);
    const double arrSum[] = {dRente.Sum(), dAfdrag.Sum(), dYdelse.Sum(), dGebyr.Sum()};
    for (int k = 0; k < 4; ++k) r.Linje("\t" + FormatBeloeb(arrSum[k]), 0, arrBeloeb[k + 1]);
    r.Linje("\t" + FormatBeloeb(dSamlet.Sum()));
    u.SaetSkriftstoerrelse(u.Grundstoerrelse());
}

} // namespace

void SkrivLeasingrapport(CUdskrift& u, const CVeboDoc& doc, const CLeasingAarArray& arrAar, double dSkattesats,
                         int& nSide, int nAktuelSide, Kostprismetode metode, std::optional<double> dEffektivRentesats)
{
    const CLeasing& l = doc.m_leasing;
    CRapportLinjer r(u, nSide, nAktuelSide);
    Hoved(r, doc, l);
    Vilkaar(r, l);
    // A contract without terms ends the report after the heading and terms.
    if (l.m_arrTerminer.empty()) return;
    r.Advarsler(DokumentAdvarsler(doc));
    r.Linje(RegnskabsAarTekst(l.m_nRegnskabsAar));
    // Unlike the loan report, the effective rate is printed only when the method is not the yearly
    // one, together with the method's heading.
    if (metode != Kostprismetode::aarlig) {
        r.Linje(KostprismetodeOverskrift(metode, true));
        r.Linje("Effektiv rentesats: " + (dEffektivRentesats ? FormatRentesats(100 * *dEffektivRentesats) + "%"
                                                              : IngenEffektivRenteTekst(metode)));
    }
    r.Spring(1);
    Opgoerelse(r, LeasingOpgoerelse(l, arrAar, dSkattesats));
    // The heading, the two lines of column names, their rule and a first row.
    r.Overskrift("Leasingforløb:", 4);
    Forloeb(r, l);
}
