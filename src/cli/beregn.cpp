#include "cli/beregn.h"

namespace {

// What the annuity form holds when its calculate command runs: every field
// was filled from the model (a frequency code outside 1..4 shown, and so
// stored, as 4) and the amount, term-count, rate and contribution fields
// are read back from their text, so amounts carry at most two decimals and
// rates at most six.
void IndlaesAnnuitetsfelter(CAnn& m)
{
    if (m.m_nRenteperiode < 1 || m.m_nRenteperiode > 4) m.m_nRenteperiode = 4;
    if (m.m_nTermin < 1 || m.m_nTermin > 4) m.m_nTermin = 4;
    CTalFormat f;
    auto Beloeb = [&](double& x) { x = f.LaesBeloeb(f.FormatBeloeb(x)); };
    auto Sats = [&](double& x) { x = f.LaesBeloeb(f.FormatRentesats(x)); };
    Beloeb(m.m_dYdelse);
    Beloeb(m.m_dBeloeb);
    Sats(m.m_dRentesats);
    Sats(m.m_dBidragPromille);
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
    (void)foersteYdelse;    // asked by the leasing rate search only
    CBeregningsresultat res;
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: {
        IndlaesAnnuitetsfelter(doc.m_ann);
        std::optional<std::string> loest = LoestAnnuitetsfelt(doc.m_ann);
        res.m_udfald = doc.m_ann.BeregnAnnuitet();
        if (res.m_udfald == Udfald::beregnet) res.m_strLoest = loest;
        break;
    }
    case CVeboDoc::serie:
        return IkkeTilgaengelig("Serielån kan endnu ikke beregnes fra kommandolinjen.");
    case CVeboDoc::leasing:
        return IkkeTilgaengelig("Leasing kan endnu ikke beregnes fra kommandolinjen.");
    default:
        return IkkeTilgaengelig("Dokumentet har ingen kendt type og kan ikke beregnes.");
    }
    CUdfaldsbesked besked = BeskedForUdfald(res.m_udfald);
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
