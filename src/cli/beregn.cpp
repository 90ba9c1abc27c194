#include "cli/beregn.h"

#include <vector>

#include "model/felter.h"
#include "model/kurs.h"

namespace {

// A form shows a frequency code outside 1..4 as 4, and so stores 4.
void RetKoder(CBeregning& m)
{
    if (m.m_nRenteperiode < 1 || m.m_nRenteperiode > 4) m.m_nRenteperiode = 4;
    if (m.m_nTermin < 1 || m.m_nTermin > 4) m.m_nTermin = 4;
}

// What each form holds when its calculate command runs: every field was
// filled from the model, and the calculate command commits the fields of
// its commit order from that text.
template <class M>
void IndlaesFelter(M& m, const SFelttabel<M>& tabel)
{
    RetKoder(m);
    GemFelterSomVist(m, tabel);
}

// The leasing amount field shows amount + down payment as filled; a prepaid
// lease has no down payment, so one stored with it (a file written
// elsewhere) is financed in full, as choosing "forudbetalt" on the form does.
void IndlaesLeasingfelter(CLeasing& m)
{
    RetKoder(m);
    const SFelttabel<CLeasing>& tabel = LeasingFelter();
    std::vector<std::string> arrVist;
    for (int nId : tabel.m_arrBeregnOrden) arrVist.push_back(FeltTekst(m, *tabel.Find(nId)));
    if (m.m_bForud) m.VaelgForudbetalt();
    // Nor are the depreciation months ever negative.
    m.SaetAfskrivningMaaneder(m.m_nAfskrivningMaaneder);
    for (std::size_t i = 0; i < arrVist.size(); ++i) GemFelt(m, *tabel.Find(tabel.m_arrBeregnOrden[i]), arrVist[i]);
}

template <class M>
std::optional<std::string> LoestNoegle(const SFelttabel<M>& tabel, unsigned nLoest)
{
    const SFelt<M>* f = LoestFelt(tabel, nLoest);
    if (!f) return std::nullopt;
    return std::string(f->m_szNoegle);
}

// "Første ydelse": --first-payment is the confirmed answer, read back as
// the dialog's field shows it (rate text, at most six decimals); without it
// the first payment stays the regular payment.
FoersteYdelseSpoergsmaal FoersteYdelse(std::optional<double> foersteYdelse)
{
    return [foersteYdelse](double dYdelse, double) {
        if (!foersteYdelse) return dYdelse;
        return LaesBeloeb(FormatRentesats(*foersteYdelse));
    };
}

CBeregningsresultat IkkeTilgaengelig(const std::string& strBesked, const std::string& strNoegle = "")
{
    CBeregningsresultat res;
    res.m_bTilgaengelig = false;
    res.m_strBesked = strBesked;
    res.m_strNoegle = strNoegle;
    res.m_strOverskrift = "Fejl";
    return res;
}

// A value that means nothing is refused as the form refuses it when its
// calculate command has committed the fields.
template <class M>
std::optional<SAfvisning> Afvist(const M& m, const SFelttabel<M>& tabel)
{
    return AfvisKontrakt(m, tabel);
}

} // namespace

CBeregningsresultat BeregnDokument(CVeboDoc& doc, std::optional<double> foersteYdelse)
{
    CBeregningsresultat res;
    CUdfaldsbesked besked{"", ""};
    unsigned nLoest = LOEST_INTET;
    switch (doc.m_nType) {
    case CVeboDoc::annuitet:
        if (auto a = Afvist(doc.m_ann, AnnuitetsFelter())) return IkkeTilgaengelig(a->m_strBesked, a->m_strNoegle);
        IndlaesFelter(doc.m_ann, AnnuitetsFelter());
        res.m_udfald = BeregnMedKurs(doc.m_ann, &nLoest);
        res.m_strLoest = LoestNoegle(AnnuitetsFelter(), nLoest);
        besked = BeskedForUdfald(res.m_udfald);
        break;
    case CVeboDoc::serie:
        if (auto a = Afvist(doc.m_ser, SerieFelter())) return IkkeTilgaengelig(a->m_strBesked, a->m_strNoegle);
        IndlaesFelter(doc.m_ser, SerieFelter());
        res.m_udfald = BeregnMedKurs(doc.m_ser, &nLoest);
        res.m_strLoest = LoestNoegle(SerieFelter(), nLoest);
        besked = CSer::Besked(res.m_udfald);
        break;
    case CVeboDoc::leasing:
        IndlaesLeasingfelter(doc.m_leasing);
        if (auto a = Afvist(doc.m_leasing, LeasingFelter())) return IkkeTilgaengelig(a->m_strBesked, a->m_strNoegle);
        res.m_udfald = doc.m_leasing.BeregnLeasing(FoersteYdelse(foersteYdelse), &nLoest);
        res.m_strLoest = LoestNoegle(LeasingFelter(), nLoest);
        besked = CLeasing::Besked(res.m_udfald);
        break;
    default:
        return IkkeTilgaengelig("Dokumentet har ingen kendt type og kan ikke beregnes.");
    }
    res.m_strBesked = besked.m_strTekst;
    // An event is refused by name.
    if (res.m_udfald == Udfald::ugyldigHaendelse && doc.AktivModel())
        res.m_strBesked = doc.AktivModel()->m_strHaendelsesFejl;
    // And the bound on the term count is named.
    if (res.m_udfald == Udfald::ugyldigtResultat && doc.AktivModel())
        if (std::optional<std::string> s = TerminGraense(*doc.AktivModel())) res.m_strBesked = *s;
    res.m_strOverskrift = besked.m_strOverskrift;
    return res;
}

const char* UdfaldsNavn(Udfald udfald)
{
    switch (udfald) {
    case Udfald::beregnet: return "beregnet";
    case Udfald::manglerOplysninger: return "mangler-oplysninger";
    case Udfald::kanIkkeAfdrages: return "kan-ikke-afdrages";
    case Udfald::loebetidUbestemt: return "loebetid-ubestemt";
    case Udfald::ikkeFundet: return "ikke-fundet";
    case Udfald::ugyldigtResultat: return "ugyldigt-resultat";
    case Udfald::ugyldigHaendelse: return "ugyldig-haendelse";
    }
    return "ugyldigt-resultat";
}
