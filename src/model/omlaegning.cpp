#include "model/omlaegning.h"

#include <cmath>
#include <map>
#include <vector>

#include "model/ann.h"
#include "model/efterskat.h"

namespace {

const char* const UDENFOR = "Datoen ligger udenfor det gamle låns løbetid.";

// The row that holds dt (the last of several), or −1 outside the schedule;
// the last row's last day counts as outside, as for the settlement amount.
int RaekkeForDato(const CBeregning& m, CDato dt)
{
    const std::vector<CTermin>& arr = m.m_arrTerminer;
    if (arr.empty() || dt < m.m_dtStart || dt >= arr.back().m_dtTil) return -1;
    for (int k = static_cast<int>(arr.size()) - 1; k >= 0; --k)
        if (arr[k].m_dtFra <= dt && dt <= arr[k].m_dtTil) return k;
    return -1;
}

double GaeldFoer(const CBeregning& m, int k) { return k == 0 ? m.m_dBeloeb : m.m_arrTerminer[k - 1].m_dRestgaeld; }

double TerminerPrAar(const CBeregning& m) { return 12.0 / MaanederForKode(m.m_nTermin); }

// The first regular row from k on; the last row when all are irregular.
int FoersteAlmindelige(const CBeregning& m, int k)
{
    const int n = static_cast<int>(m.m_arrTerminer.size());
    for (int i = k; i < n; ++i)
        if (!m.m_arrTerminer[i].m_bSkaev) return i;
    return n - 1;
}

bool Endelige(const COmlaegning& o)
{
    for (double x : {o.m_dRestgaeld, o.m_dIndfrielse, o.m_dNytProvenu, o.m_dOmkostninger, o.m_dOverskud,
                     o.m_dYdelseFoer, o.m_dYdelseEfter, o.m_dAarFoer, o.m_dAarEfter, o.m_dGaeldNySlut,
                     o.m_dYdelseFoerEfterSkat, o.m_dYdelseEfterEfterSkat})
        if (!std::isfinite(x)) return false;
    return true;
}

COmlaegning Afvist(const std::string& strFejl)
{
    COmlaegning o;
    o.m_strFejl = strFejl;
    return o;
}

// What each row of a loan costs the borrower: its total, or after tax its
// total less the tax value of its interest and contribution.
std::vector<double> Betalinger(const CBeregning& m, const CSkattetabel* pTabel)
{
    std::vector<double> arr;
    if (pTabel) {
        // Only the rows are used; the price loss would only change the proceeds.
        for (const CEfterSkatRaekke& r : BeregnEfterSkat(m, 0, *pTabel).m_arrRaekker)
            arr.push_back(r.m_dBetaltEfterSkat);
    } else {
        for (const CTermin& t : m.m_arrTerminer) arr.push_back(t.Samlet());
    }
    return arr;
}

// The saving of each payment day from the day of the move to the old
// loan's last payment: the old rows no longer paid less the new rows paid.
std::map<double, double> Besparelser(const CBeregning& gammel, const std::vector<double>& arrGamle,
                                     int nFoersteGamle, const CBeregning& ny, const std::vector<double>& arrNye,
                                     CDato dtSidste)
{
    std::map<double, double> arr;
    for (int i = nFoersteGamle; i < static_cast<int>(gammel.m_arrTerminer.size()); ++i)
        arr[Betalingsdag(gammel, i).Dag()] += arrGamle[i];
    for (int i = 0; i < static_cast<int>(ny.m_arrTerminer.size()); ++i) {
        const CDato dt = Betalingsdag(ny, i);
        if (dt <= dtSidste) arr[dt.Dag()] -= arrNye[i];
    }
    return arr;
}

void FindTilbagebetaling(double dOmkostninger, const std::map<double, double>& arrBesparelser, CDato dtDato,
                         Tilbagebetaling& tilbage, CDato& dtTilbagebetalt)
{
    if (dOmkostninger <= 0) {
        tilbage = Tilbagebetaling::straks;
        dtTilbagebetalt = dtDato;
        return;
    }
    double dSum = 0;
    for (const auto& [dDag, dBesparelse] : arrBesparelser) {
        dSum += dBesparelse;
        if (dSum >= dOmkostninger) {
            tilbage = Tilbagebetaling::paaDato;
            dtTilbagebetalt = CDato::FraDag(dDag);
            return;
        }
    }
    tilbage = Tilbagebetaling::aldrig;
}

} // namespace

CDato Betalingsdag(const CBeregning& m, int nRaekke)
{
    const CTermin& t = m.m_arrTerminer[nRaekke];
    return m.m_bForud ? t.m_dtFra : t.m_dtTil + 1;
}

COmlaegning BeregnOmlaegning(const CAnn& gammel, const CBeregning& ny, double dNytKurstab,
                             const COmlaegningsValg& valg)
{
    if (!valg.m_dtDato.ErGyldig()) return Afvist("Datoen for omlægningen er ikke en gyldig dato.");
    const int k = RaekkeForDato(gammel, valg.m_dtDato);
    if (k < 0) return Afvist(UDENFOR);
    if (ny.m_arrTerminer.empty()) return Afvist("Det nye lån har intet låneforløb. Beregn det først.");
    if (valg.m_dKurs && !(*valg.m_dKurs > 0 && std::isfinite(*valg.m_dKurs)))
        return Afvist("Kursen skal være et tal over 0.");

    COmlaegning o;
    CAnn kopi = gammel;     // the settlement amount uses the model's working rate
    const std::optional<double> dPaaDato = kopi.BeloebPaaDato(valg.m_dtDato);
    if (!dPaaDato) return Afvist(UDENFOR);
    const double dIndfrielse = *dPaaDato;
    // Prepaid rows were paid on their first day: the debt after row k is
    // what is left. In arrears row k is still to be paid.
    o.m_dRestgaeld = gammel.m_bForud ? gammel.m_arrTerminer[k].m_dRestgaeld : GaeldFoer(gammel, k);
    const double dLoebet = dIndfrielse - o.m_dRestgaeld;
    const double dKursvaerdi = valg.m_dKurs ? o.m_dRestgaeld * *valg.m_dKurs / 100 : o.m_dRestgaeld;
    o.m_dIndfrielse = dKursvaerdi + dLoebet;
    o.m_dNytBeloeb = ny.m_dBeloeb;
    o.m_dNytProvenu = ny.m_dBeloeb - dNytKurstab;
    o.m_dOmkostninger = (o.m_dIndfrielse - o.m_dRestgaeld) + dNytKurstab + valg.m_dOmkostninger;
    o.m_dOverskud = o.m_dNytProvenu - o.m_dIndfrielse - valg.m_dOmkostninger;

    const int nFoersteGamle = gammel.m_bForud ? k + 1 : k;
    if (nFoersteGamle < static_cast<int>(gammel.m_arrTerminer.size()))
        o.m_dYdelseFoer = gammel.m_arrTerminer[FoersteAlmindelige(gammel, nFoersteGamle)].Samlet();
    const int f = FoersteAlmindelige(ny, 0);
    o.m_dYdelseEfter = ny.m_arrTerminer[f].Samlet();
    // The start fee rides on the first row's fee; it is a cost once, not part of a term.
    const bool bStartgebyr = f == 0 && ny.m_arrTerminer[0].m_dGebyr >= ny.m_dStartgebyr;
    if (bStartgebyr) o.m_dYdelseEfter -= ny.m_dStartgebyr;
    o.m_dAarFoer = o.m_dYdelseFoer * TerminerPrAar(gammel);
    o.m_dAarEfter = o.m_dYdelseEfter * TerminerPrAar(ny);

    const CDato dtSidsteBetaling = Betalingsdag(gammel, static_cast<int>(gammel.m_arrTerminer.size()) - 1);
    FindTilbagebetaling(o.m_dOmkostninger,
                        Besparelser(gammel, Betalinger(gammel, nullptr), nFoersteGamle, ny, Betalinger(ny, nullptr),
                                    dtSidsteBetaling),
                        valg.m_dtDato, o.m_tilbage, o.m_dtTilbagebetalt);
    if (valg.m_pSkattetabel && KontrollerSkattetabel(*valg.m_pSkattetabel).empty()) {
        const std::vector<double> arrGamle = Betalinger(gammel, valg.m_pSkattetabel);
        const std::vector<double> arrNye = Betalinger(ny, valg.m_pSkattetabel);
        o.m_bEfterSkat = true;
        if (nFoersteGamle < static_cast<int>(gammel.m_arrTerminer.size()))
            o.m_dYdelseFoerEfterSkat = arrGamle[FoersteAlmindelige(gammel, nFoersteGamle)];
        o.m_dYdelseEfterEfterSkat = arrNye[f] - (bStartgebyr ? ny.m_dStartgebyr : 0);
        FindTilbagebetaling(o.m_dOmkostninger,
                            Besparelser(gammel, arrGamle, nFoersteGamle, ny, arrNye, dtSidsteBetaling),
                            valg.m_dtDato, o.m_tilbageEfterSkat, o.m_dtTilbagebetaltEfterSkat);
    }

    o.m_dtGammelSlut = gammel.m_arrTerminer.back().m_dtTil;
    o.m_dGaeldGammelSlut = gammel.m_arrTerminer.back().m_dRestgaeld;
    o.m_dGaeldNySlut = ny.m_dBeloeb;
    for (const CTermin& t : ny.m_arrTerminer)
        if (t.m_dtTil <= o.m_dtGammelSlut) o.m_dGaeldNySlut = t.m_dRestgaeld;

    if (!std::isfinite(dIndfrielse) || !Endelige(o))
        return Afvist("Omlægningen kan ikke beregnes: et af lånene giver ikke endelige tal.");
    o.m_bGyldig = true;
    return o;
}

std::string TilbagebetalingsTekst(const COmlaegning& o, bool bEfterSkat)
{
    switch (bEfterSkat ? o.m_tilbageEfterSkat : o.m_tilbage) {
    case Tilbagebetaling::straks: return "straks (omlægningen har ingen omkostninger at tjene hjem)";
    case Tilbagebetaling::paaDato:
        return (bEfterSkat ? o.m_dtTilbagebetaltEfterSkat : o.m_dtTilbagebetalt).Format("%d/%m-%y");
    case Tilbagebetaling::aldrig: break;
    }
    return "aldrig: besparelsen dækker ikke omkostningerne, før det gamle lån er betalt ud";
}
