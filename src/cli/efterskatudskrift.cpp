/*
 * Turns a loan document's price data into the after-tax figures kalvo-cli prints, as plain text or
 * as a JSON member. Both entry points pick the live loan model through Laan, which also hands back
 * the price loss that kind keeps. They pass it with the tax table to BeregnEfterSkat and lay out
 * its result. A lease, or a loan without a price, gives nothing, so its output is unchanged. The
 * text form is a block of labelled lines and a fixed-width year table. The JSON form also lists
 * the tax brackets used and, unless bTerminer is false, the rows per period.
 */
#include "cli/efterskatudskrift.h"

#include <cstdio>

#include "cli/udskriv.h"
#include "model/kurs.h"

namespace {

using Json = nlohmann::ordered_json;

// The live loan with its own price loss; nullptr for a lease.
const CAnn* Laan(const CVeboDoc& doc, double& dKurstab)
{
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: dKurstab = doc.m_ann.m_dKurstab; return &doc.m_ann;
    // The series is returned through its CAnn base; its price loss is read as CSer's own member.
    case CVeboDoc::serie: dKurstab = doc.m_ser.CSer::m_dKurstab; return &doc.m_ser;
    default: return nullptr;
    }
}

std::string Hoejre(const std::string& s, size_t nBredde)
{
    // Width in characters, not bytes: "æ" is two bytes.
    size_t nTegn = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character counts
    // once. For example, "År" is three bytes but two characters, and Hoejre("År", 6) adds four
    // spaces.
    for (unsigned char c : s) nTegn += (c & 0xC0) != 0x80;
    // A string at or past the width comes back whole, never cut, so a wide amount pushes the later
    // columns right.
    return nTegn >= nBredde ? s : std::string(nBredde - nTegn, ' ') + s;
}

std::string Venstre(const std::string& s, size_t nBredde)
{
    size_t nTegn = 0;
    for (unsigned char c : s) nTegn += (c & 0xC0) != 0x80;
    return nTegn >= nBredde ? s : s + std::string(nBredde - nTegn, ' ');
}

std::string Procent(double dBroek)
{
    // Takes a fraction: 0.0345 becomes TekstSats(3.45) followed by " %".
    return TekstSats(dBroek * 100) + " %";
}

} // namespace

std::string EfterSkatSomTekst(const CVeboDoc& doc, const CSkattetabel& tabel)
{
    double dKurstab = 0;
    const CAnn* m = Laan(doc, dKurstab);
    // An empty result tells the caller to add nothing. Unlike the JSON form, the text form also
    // refuses a loan without periods, because it reads the first after-tax row without checking.
    if (!m || !m->m_kurs.ErAngivet() || m->m_arrTerminer.empty()) return "";
    const CEfterSkat e = BeregnEfterSkat(*m, dKurstab, tabel);
    std::string s = "Kurs og skat\n";
    auto linje = [&s](const std::string& strEtiket, const std::string& strVaerdi) {
        // Labels are padded to 32 characters, so every value starts in the same column.
        s += "  " + Venstre(strEtiket, 32) + strVaerdi + "\n";
    };
    linje("Hovedstol", TekstBeloeb(m->m_dBeloeb));
    linje("Provenu", TekstBeloeb(e.m_dProvenu));
    linje("Bidragssats i % p.a.", TekstSats(BidragssatsAar(m->m_dBidragPromille, m->m_nTermin)));
    const CEfterSkatRaekke& r = e.m_arrRaekker.front();
    linje("Første ydelse før skat", TekstBeloeb(r.m_dBetalt));
    linje("Første ydelse efter skat", TekstBeloeb(r.m_dBetaltEfterSkat));
    // The effective rate is optional; when BeregnEfterSkat could not find one, the text says so
    // instead of printing a number.
    linje("Effektiv rente efter skat", e.m_dEffektivRente ? Procent(*e.m_dEffektivRente) : "kan ikke bestemmes");
    linje("Skatteværdi af fradrag", SkattetabelTekst(tabel));
    // The year column is 6 wide and each of the six figure columns is 14 wide, right-aligned.
    s += "\n" + Venstre("År", 6) + Hoejre("Rente", 14) + Hoejre("Bidrag", 14) + Hoejre("Fradrag", 14)
         + Hoejre("Skatteværdi", 14) + Hoejre("Betalt", 14) + Hoejre("Efter skat", 14) + "\n";
    for (const CEfterSkatAar& a : e.m_arrAar)
        s += Venstre(std::to_string(a.m_nAar), 6) + Hoejre(TekstBeloeb(a.m_dRente), 14)
             + Hoejre(TekstBeloeb(a.m_dBidrag), 14) + Hoejre(TekstBeloeb(a.m_dFradrag), 14)
             + Hoejre(TekstBeloeb(a.m_dSkattevaerdi), 14) + Hoejre(TekstBeloeb(a.m_dBetalt), 14)
             + Hoejre(TekstBeloeb(a.m_dBetaltEfterSkat), 14) + "\n";
    // The 42 spaces stand in for the Rente, Bidrag and Fradrag columns (3 × 14), which have no
    // totals. The totals therefore land under Skatteværdi, Betalt and Efter skat.
    s += Venstre("I alt", 6) + std::string(42, ' ') + Hoejre(TekstBeloeb(e.m_dSkattevaerdi), 14)
         + Hoejre(TekstBeloeb(e.m_dBetalt), 14) + Hoejre(TekstBeloeb(e.m_dBetaltEfterSkat), 14) + "\n";
    return s;
}

void TilfoejEfterSkatJson(Json& j, const CVeboDoc& doc, const CSkattetabel& tabel, bool bTerminer)
{
    double dKurstab = 0;
    const CAnn* m = Laan(doc, dKurstab);
    // There is no schedule check here. Empty rows are handled below by writing null first
    // payments.
    if (!m || !m->m_kurs.ErAngivet()) return;
    const CEfterSkat e = BeregnEfterSkat(*m, dKurstab, tabel);
    Json o = Json::object();
    Json trin = Json::array();
    // Each bracket is written as its start ("fra") and its rate ("sats"), in table order.
    for (const CSkattetrin& t : tabel.m_arrTrin) trin.push_back({{"fra", t.m_dFra}, {"sats", t.m_dSats}});
    o["skattevaerdi"] = std::move(trin);
    o["hovedstol"] = m->m_dBeloeb;
    o["provenu"] = e.m_dProvenu;
    o["bidragssatsAar"] = BidragssatsAar(m->m_dBidragPromille, m->m_nTermin);
    if (e.m_arrRaekker.empty()) {
        o["foersteYdelse"] = nullptr;
        o["foersteYdelseEfterSkat"] = nullptr;
    } else {
        o["foersteYdelse"] = e.m_arrRaekker.front().m_dBetalt;
        o["foersteYdelseEfterSkat"] = e.m_arrRaekker.front().m_dBetaltEfterSkat;
    }
    o["betalt"] = e.m_dBetalt;
    o["skattevaerdiIAlt"] = e.m_dSkattevaerdi;
    o["betaltEfterSkat"] = e.m_dBetaltEfterSkat;
    // Written in percent (fraction × 100), as the text form shows it; null when no rate was found.
    o["effektivRente"] = e.m_dEffektivRente ? Json(*e.m_dEffektivRente * 100) : Json(nullptr);
    Json aar = Json::array();
    for (const CEfterSkatAar& a : e.m_arrAar)
        aar.push_back({{"aar", a.m_nAar}, {"rente", a.m_dRente}, {"bidrag", a.m_dBidrag}, {"fradrag", a.m_dFradrag},
                       {"skattevaerdi", a.m_dSkattevaerdi}, {"betalt", a.m_dBetalt},
                       {"betaltEfterSkat", a.m_dBetaltEfterSkat}});
    o["aar"] = std::move(aar);
    // Without bTerminer, "efterSkat" has no "terminer" key at all.
    if (!bTerminer) {
        j["efterSkat"] = std::move(o);
        return;
    }
    Json raekker = Json::array();
    // Each row carries only its year, deduction, tax value and payment after tax.
    for (const CEfterSkatRaekke& r : e.m_arrRaekker)
        raekker.push_back({{"aar", r.m_nAar}, {"fradrag", r.m_dFradrag}, {"skattevaerdi", r.m_dSkattevaerdi},
                           {"betaltEfterSkat", r.m_dBetaltEfterSkat}});
    o["terminer"] = std::move(raekker);
    j["efterSkat"] = std::move(o);
}
