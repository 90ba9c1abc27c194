#include "cli/beregn.h"

namespace {

// A form shows a frequency code outside 1..4 as 4, and so stores 4.
void RetKoder(CBeregning& m)
{
    if (m.m_nRenteperiode < 1 || m.m_nRenteperiode > 4) m.m_nRenteperiode = 4;
    if (m.m_nTermin < 1 || m.m_nTermin > 4) m.m_nTermin = 4;
}

// A field read back from its text: amounts keep two decimals, rates six.
void SomBeloebsfelt(double& x)
{
    CTalFormat f;
    x = f.LaesBeloeb(f.FormatBeloeb(x));
}

void SomSatsfelt(double& x)
{
    CTalFormat f;
    x = f.LaesBeloeb(f.FormatRentesats(x));
}

// What the annuity form holds when its calculate command runs: every field
// was filled from the model (a frequency code outside 1..4 shown, and so
// stored, as 4) and the amount, term-count, rate and contribution fields
// are read back from their text, so amounts carry at most two decimals and
// rates at most six.
void IndlaesAnnuitetsfelter(CAnn& m)
{
    RetKoder(m);
    SomBeloebsfelt(m.m_dYdelse);
    SomBeloebsfelt(m.m_dBeloeb);
    SomSatsfelt(m.m_dRentesats);
    SomSatsfelt(m.m_dBidragPromille);
}

// The member BeregnAnnuitet solves, by the same tests it branches on.
std::optional<std::string> LoestAnnuitetsfelt(const CAnn& m)
{
    if (m.m_dRentesats <= 0) return "rentesats";
    if (m.m_dYdelse == 0) return "ydelse";
    if (m.m_dBeloeb == 0) return "beloeb";
    if (m.m_nAntalTerminer == 0) return "antalTerminer";
    if (m.m_dYdelse < 0) return "ydelse";
    if (m.m_dBeloeb < 0) return "beloeb";
    if (m.m_nAntalTerminer < 0) return "antalTerminer";
    return std::nullopt;
}

// The serial form commits principal per term, amount, term count, rate and
// contribution from their text before it calculates.
void IndlaesSeriefelter(CSer& m)
{
    RetKoder(m);
    SomBeloebsfelt(m.m_dTerminsafdrag);
    SomBeloebsfelt(m.m_dBeloeb);
    SomSatsfelt(m.m_dRentesats);
    SomSatsfelt(m.m_dBidragPromille);
}

// The member BeregnSerie solves: the missing one, else the first it
// solves because it is negative.
std::optional<std::string> LoestSeriefelt(const CSer& m)
{
    if (m.m_dTerminsafdrag == 0) return "terminsafdrag";
    if (m.m_dBeloeb == 0) return "beloeb";
    if (m.m_nAntalTerminer == 0) return "antalTerminer";
    if (m.m_dTerminsafdrag < 0) return "terminsafdrag";
    if (m.m_dBeloeb < 0) return "beloeb";
    if (m.m_nAntalTerminer < 0) return "antalTerminer";
    return std::nullopt;
}

// The leasing form commits payment, leasing amount, term count and rate
// from their text. The amount field shows amount + down payment; a prepaid
// lease has no down payment, so one stored with it (a file written
// elsewhere) is financed in full, as choosing "forudbetalt" on the form does.
void IndlaesLeasingfelter(CLeasing& m)
{
    RetKoder(m);
    CTalFormat f;
    const std::string strLeasingbeloeb = f.FormatBeloeb(m.Leasingbeloeb());
    if (m.m_bForud) m.VaelgForudbetalt();
    // Nor are the depreciation months ever negative.
    m.SaetAfskrivningMaaneder(m.m_nAfskrivningMaaneder);
    SomBeloebsfelt(m.m_dYdelse);
    m.SaetLeasingbeloeb(f.LaesBeloeb(strLeasingbeloeb));
    SomSatsfelt(m.m_dRentesats);
}

std::optional<std::string> LoestLeasingfelt(const CLeasing& m)
{
    if (m.m_dRentesats <= 0) return "rentesats";
    if (m.m_dYdelse == 0) return "ydelse";
    if (m.m_dBeloeb == 0) return "beloeb";
    if (m.m_nAntalTerminer == 0) return "antalTerminer";
    if (m.m_dYdelse < 0) return "ydelse";
    if (m.m_dBeloeb < 0) return "beloeb";
    if (m.m_nAntalTerminer < 0) return "antalTerminer";
    return std::nullopt;
}

// "Første ydelse": --first-payment is the confirmed answer, read back as
// the dialog's field shows it (rate text, at most six decimals); without it
// the first payment stays the regular payment.
FoersteYdelseSpoergsmaal FoersteYdelse(std::optional<double> foersteYdelse)
{
    return [foersteYdelse](double dYdelse, double) {
        if (!foersteYdelse) return dYdelse;
        CTalFormat f;
        return f.LaesBeloeb(f.FormatRentesats(*foersteYdelse));
    };
}

CBeregningsresultat IkkeTilgaengelig(const char* strBesked)
{
    CBeregningsresultat res;
    res.m_bTilgaengelig = false;
    res.m_strBesked = strBesked;
    res.m_strOverskrift = "Fejl";
    return res;
}

} // namespace

CBeregningsresultat BeregnDokument(CVeboDoc& doc, std::optional<double> foersteYdelse)
{
    CBeregningsresultat res;
    CUdfaldsbesked besked{"", ""};
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: {
        IndlaesAnnuitetsfelter(doc.m_ann);
        std::optional<std::string> loest = LoestAnnuitetsfelt(doc.m_ann);
        res.m_udfald = doc.m_ann.BeregnAnnuitet();
        if (res.m_udfald == Udfald::beregnet) res.m_strLoest = loest;
        besked = BeskedForUdfald(res.m_udfald);
        break;
    }
    case CVeboDoc::serie: {
        IndlaesSeriefelter(doc.m_ser);
        std::optional<std::string> loest = LoestSeriefelt(doc.m_ser);
        res.m_udfald = doc.m_ser.BeregnSerie();
        if (res.m_udfald == Udfald::beregnet) res.m_strLoest = loest;
        besked = CSer::Besked(res.m_udfald);
        break;
    }
    case CVeboDoc::leasing: {
        IndlaesLeasingfelter(doc.m_leasing);
        std::optional<std::string> loest = LoestLeasingfelt(doc.m_leasing);
        res.m_udfald = doc.m_leasing.BeregnLeasing(FoersteYdelse(foersteYdelse));
        if (res.m_udfald == Udfald::beregnet) res.m_strLoest = loest;
        besked = CLeasing::Besked(res.m_udfald);
        break;
    }
    default:
        return IkkeTilgaengelig("Dokumentet har ingen kendt type og kan ikke beregnes.");
    }
    res.m_strBesked = besked.m_strTekst;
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
    }
    return "ugyldigt-resultat";
}
