/*
 * Builds the export tables for a loan or lease document. Each cell is made through the CCelle
 * factories so that it keeps its kind, and SomTekst and ErTal later turn it into text or say
 * whether it can be a number. LaaneforloebsTabel lists the active model's terms row by row under
 * the form's headings. RegnskabsaarsTabel spreads the contract over accounting years, converts the
 * resulting year table and places the contract facts, the start year and any effective rate above
 * it. Both tables begin their facts with Kontraktfakta, whose first entry is the contract kind
 * with an empty value.
 */
#include "eksport/eksporttabel.h"

#include <cmath>
#include <optional>

#include "core/talformat.h"
#include "doc/vebodoc.h"
#include "model/regnskabsaar.h"
#include "report/aarstabel.h"

namespace {

using Raekke = std::vector<CCelle>;

const char* const g_arrTerminer[] = {"Månedlig", "Kvartalsvis", "Halvårlig", "Årlig"};
const char* const g_arrPerioder[] = {"måned", "kvartal", "halvår", "år"};

// The caller passes an index already lowered to count from 0. An index outside 0..nAntal-1 gives
// "(kode n)" instead of reading past the array; a stored termin of 5 becomes index 4 and shows
// "(kode 4)".
std::string FraTabel(const char* const* arrTekster, int nAntal, int nIndeks)
{
    if (nIndeks >= 0 && nIndeks < nAntal) return arrTekster[nIndeks];
    return "(kode " + std::to_string(nIndeks) + ")";
}

bool ErLeasing(const CVeboDoc& doc) { return doc.m_nType == CVeboDoc::leasing; }

std::string Art(const CVeboDoc& doc)
{
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: return "Annuitetslån";
    case CVeboDoc::serie: return "Serielån";
    case CVeboDoc::leasing: return "Leasing";
    default: return "Ukendt";
    }
}

using Fakta = std::vector<std::pair<std::string, CCelle>>;

void FaellesFakta(Fakta& f, const CBeregning& m, const char* strStart)
{
    f.emplace_back("Varighed i terminer", CCelle::Heltal(m.m_nAntalTerminer));
    // Termin and Renteperiode are stored counting from 1, so 1 is subtracted: a stored 2 shows as
    // "Kvartalsvis" and "kvartal".
    f.emplace_back("Termin", CCelle::Tekst(FraTabel(g_arrTerminer, 4, m.m_nTermin - 1)));
    f.emplace_back("Rentesats i %", CCelle::Sats(m.m_dRentesats));
    f.emplace_back("Rentesatsen gælder pr.", CCelle::Tekst(FraTabel(g_arrPerioder, 4, m.m_nRenteperiode - 1)));
    f.emplace_back(strStart, CCelle::Dato(m.m_dtStart));
    f.emplace_back("Dato for første termin", CCelle::Dato(m.m_dtFoersteTermin));
    f.emplace_back("Betaling", CCelle::Tekst(m.m_bForud ? "forudbetalt" : "bagudbetalt"));
    f.emplace_back("Startgebyr", CCelle::Beloeb(m.m_dStartgebyr));
    f.emplace_back("Gebyr pr. termin", CCelle::Beloeb(m.m_dGebyr));
}

// What the form shows of the contract, in the form's words.
Fakta Kontraktfakta(const CVeboDoc& doc)
{
    Fakta f;
    // The kind stands first with an empty cell, so it can head the facts on its own.
    f.emplace_back(Art(doc), CCelle());
    if (doc.m_nType == CVeboDoc::annuitet || doc.m_nType == CVeboDoc::serie) {
        const bool bSerie = doc.m_nType == CVeboDoc::serie;
        // A serial loan is read as a CAnn, so the fields the two loan kinds share are taken the
        // same way for both.
        const CAnn& m = bSerie ? static_cast<const CAnn&>(doc.m_ser) : doc.m_ann;
        f.emplace_back("Beskrivelse af lån", CCelle::Tekst(m.m_strBeskrivelse));
        f.emplace_back("Beløb", CCelle::Beloeb(m.m_dBeloeb));
        if (bSerie) f.emplace_back("Terminsafdrag", CCelle::Beloeb(doc.m_ser.m_dTerminsafdrag));
        else f.emplace_back("Terminsydelse", CCelle::Beloeb(m.m_dYdelse));
        FaellesFakta(f, m, "Lånets startdato");
        f.emplace_back("Bidrag i promille af restgæld", CCelle::Sats(m.m_dBidragPromille));
        f.emplace_back("Långiver", CCelle::Tekst(m.m_strKreditor));
        f.emplace_back("Låntager", CCelle::Tekst(m.m_strDebitor));
    } else if (ErLeasing(doc)) {
        const CLeasing& m = doc.m_leasing;
        f.emplace_back("Betegnelse for det leasede", CCelle::Tekst(m.m_strBeskrivelse));
        // The amount shown for a lease is the financed sum plus the down payment: 90,000 financed
        // and 10,000 paid down shows 100,000. The down payment is also listed on its own line.
        f.emplace_back("Beløb", CCelle::Beloeb(m.m_dBeloeb + m.m_dUdbetaling));
        f.emplace_back("Udbetaling", CCelle::Beloeb(m.m_dUdbetaling));
        f.emplace_back("Restværdi", CCelle::Beloeb(m.m_dRestvaerdi));
        f.emplace_back("Terminsydelse", CCelle::Beloeb(m.m_dYdelse));
        FaellesFakta(f, m, "Leasingens startdato");
        f.emplace_back("Lessor (leasingselskabet)", CCelle::Tekst(m.m_strLessor));
        f.emplace_back("Lessee (lejeren)", CCelle::Tekst(m.m_strLessee));
    }
    return f;
}

CEksportTabel FraAarstabel(const CAarstabel& t)
{
    CEksportTabel tabel;
    for (const CAarsKolonne& k : t.m_arrKolonner) tabel.m_arrOverskrifter.push_back(Kolonnenavn(k));
    for (size_t i = 0; i < t.m_arrVaerdier.size(); ++i) {
        // A calendar year ("2027") is a number a spreadsheet can count with.
        const std::string& strEtiket = t.m_arrEtiketter[i];
        // Only a label of one to four digits counts as a year. So "2027" becomes a number cell
        // while "2027/28" stays text, and the length limit keeps std::stod well within range.
        const bool bAarstal = !strEtiket.empty() && strEtiket.size() <= 4
                              && strEtiket.find_first_not_of("0123456789") == std::string::npos;
        Raekke r{bAarstal ? CCelle::Heltal(std::stod(strEtiket)) : CCelle::Tekst(strEtiket)};
        for (double x : t.m_arrVaerdier[i]) r.push_back(CCelle::Beloeb(x));
        tabel.m_arrRaekker.push_back(std::move(r));
    }
    // A total that is absent gives an empty cell, so the totals stay under their own columns.
    Raekke total{CCelle::Tekst("I alt")};
    for (const std::optional<double>& x : t.m_arrTotaler) total.push_back(x ? CCelle::Beloeb(*x) : CCelle());
    tabel.m_arrRaekker.push_back(std::move(total));
    return tabel;
}

} // namespace

CCelle CCelle::Tekst(std::string s)
{
    CCelle c;
    c.m_art = Art::tekst;
    c.m_strTekst = std::move(s);
    return c;
}

CCelle CCelle::Beloeb(double x)
{
    CCelle c;
    c.m_art = Art::beloeb;
    c.m_dTal = x;
    return c;
}

CCelle CCelle::Sats(double x)
{
    // The number is set through Beloeb and only the kind is then changed; Heltal works the same
    // way.
    CCelle c = Beloeb(x);
    c.m_art = Art::sats;
    return c;
}

CCelle CCelle::Heltal(double x)
{
    CCelle c = Beloeb(x);
    c.m_art = Art::heltal;
    return c;
}

CCelle CCelle::Dato(const CDato& dt)
{
    CCelle c;
    c.m_art = Art::dato;
    c.m_dt = dt;
    return c;
}

bool CCelle::ErTal() const
{
    switch (m_art) {
    case Art::beloeb:
    case Art::sats:
    case Art::heltal: return std::isfinite(m_dTal);
    // A date counts as a number only when it is valid and its day number is finite.
    case Art::dato: return m_dt.ErGyldig() && std::isfinite(m_dt.Dag());
    default: return false;
    }
}

std::string CCelle::SomTekst() const
{
    CTalFormat f;
    switch (m_art) {
    case Art::tomt: return {};
    case Art::tekst: return m_strTekst;
    case Art::beloeb: return std::isfinite(m_dTal) ? f.FormatBeloeb(m_dTal) : "ugyldig";
    case Art::sats: return std::isfinite(m_dTal) ? f.FormatRentesats(m_dTal) : "ugyldig";
    // The cast truncates toward zero, so 3.7 would be written as "3".
    case Art::heltal: return std::isfinite(m_dTal) ? std::to_string(static_cast<long long>(m_dTal)) : "ugyldig";
    case Art::dato:
        // The null status is tested before validity, so a date that was never set reads "(ingen
        // dato)" rather than "(ugyldig dato)".
        if (m_dt.Status() == CDato::null) return "(ingen dato)";
        if (!m_dt.ErGyldig() || !std::isfinite(m_dt.Dag())) return "(ugyldig dato)";
        return m_dt.Format("%d/%m-%y");
    }
    // This is reached only when m_art holds a value outside the enum.
    return {};
}

CEksportTabel LaaneforloebsTabel(const CVeboDoc& doc)
{
    CEksportTabel tabel;
    tabel.m_strNavn = ErLeasing(doc) ? "Leasingforløb" : "Låneforløb";
    tabel.m_arrFakta = Kontraktfakta(doc);
    // A lease has no "bidrag" column, so its rows have 10 cells and a loan's rows have 11. The
    // cells pushed below must follow the same order.
    if (ErLeasing(doc))
        tabel.m_arrOverskrifter = {"Termin", "fra", "til", "restgæld", "rente", "afdrag", "ydelse", "gebyr",
                                   "samlet ydelse", "information"};
    else
        tabel.m_arrOverskrifter = {"Termin", "fra", "til", "restgæld", "rente", "afdrag", "ydelse", "gebyr",
                                   "bidrag", "samlet ydelse", "information"};
    const CBeregning* m = doc.AktivModel();
    // Without an active model the table keeps its name, facts and headings but has no rows.
    if (!m) return tabel;
    const auto& terminer = m->m_arrTerminer;
    // When the first term is skew it is labelled "Skæv", and f shifts the numbering so the next
    // row is term 1: with i = 1, 1 + 1 - 1 = 1.
    const int f = !terminer.empty() && terminer[0].m_bSkaev ? 1 : 0;
    tabel.m_arrRaekker.reserve(terminer.size());
    for (size_t i = 0; i < terminer.size(); ++i) {
        const CTermin& t = terminer[i];
        Raekke r;
        r.reserve(tabel.m_arrOverskrifter.size());
        r.push_back(t.m_bSkaev ? CCelle::Tekst("Skæv") : CCelle::Heltal(static_cast<double>(i) + 1 - f));
        r.push_back(CCelle::Dato(t.m_dtFra));
        r.push_back(CCelle::Dato(t.m_dtTil));
        r.push_back(CCelle::Beloeb(t.m_dRestgaeld));
        r.push_back(CCelle::Beloeb(t.m_dRente));
        r.push_back(CCelle::Beloeb(t.m_dAfdrag));
        if (ErLeasing(doc)) {
            // The down payment is added only to the first row's payment and total.
            const double dEkstra = i == 0 ? doc.m_leasing.m_dUdbetaling : 0;
            r.push_back(CCelle::Beloeb(t.m_dYdelse + dEkstra));
            r.push_back(CCelle::Beloeb(t.m_dGebyr));
            r.push_back(CCelle::Beloeb(t.m_dGebyr + t.m_dYdelse + dEkstra));
        } else {
            r.push_back(CCelle::Beloeb(t.m_dYdelse));
            r.push_back(CCelle::Beloeb(t.m_dGebyr));
            r.push_back(CCelle::Beloeb(t.m_dBidrag));
            r.push_back(CCelle::Beloeb(t.m_dGebyr + t.m_dBidrag + t.m_dYdelse));
        }
        r.push_back(CCelle::Tekst(t.m_strInformation));
        tabel.m_arrRaekker.push_back(std::move(r));
    }
    return tabel;
}

CEksportTabel RegnskabsaarsTabel(const CVeboDoc& doc, double dSkattesats, Kostprismetode metode)
{
    CEksportTabel tabel;
    const CBeregning* m = doc.AktivModel();
    const bool bEffektiv = metode == Kostprismetode::effektivRente;
    // When nothing is calculated there are no year rows, but the contract facts are still built
    // below.
    if (m && !m->m_arrTerminer.empty()) {
        std::optional<double> dEffektiv;
        if (ErLeasing(doc)) {
            CLeasingAarArray arrAar;
            FordelLeasingPaaRegnskabsAar(doc.m_leasing, arrAar, dEffektiv, metode);
            tabel = FraAarstabel(LeasingOpgoerelse(doc.m_leasing, arrAar, dSkattesats));
        } else {
            const bool bSerie = doc.m_nType == CVeboDoc::serie;
            CRegnskabsAarArray arrAar;
            if (bSerie) FordelPaaRegnskabsAar(doc.m_ser, arrAar, dEffektiv, metode);
            else FordelPaaRegnskabsAar(doc.m_ann, arrAar, dEffektiv, metode);
            const int nStart = bSerie ? doc.m_ser.m_nRegnskabsAar : doc.m_ann.m_nRegnskabsAar;
            tabel = FraAarstabel(LaanAarstabel(arrAar, nStart));
        }
        if (bEffektiv) tabel.m_arrFakta.emplace_back(KostprismetodeOverskrift(metode, ErLeasing(doc)), CCelle());
        // A loan always gets the effective-rate line, while a lease gets it only under the
        // effective-interest method. The rate is held as a fraction and multiplied by 100 for the
        // percentage, so 0.0525 shows as 5.25.
        if (!ErLeasing(doc) || bEffektiv)
            tabel.m_arrFakta.emplace_back("Effektiv rentesats i %", dEffektiv ? CCelle::Sats(100 * *dEffektiv)
                                                                              : CCelle::Tekst(IngenEffektivRenteTekst(metode)));
    }
    tabel.m_strNavn = "Regnskabsår";
    Fakta f = Kontraktfakta(doc);
    // The start year is read from whichever contract the document's type selects.
    const int nStart = ErLeasing(doc) ? doc.m_leasing.m_nRegnskabsAar
                       : doc.m_nType == CVeboDoc::serie ? doc.m_ser.m_nRegnskabsAar
                                                         : doc.m_ann.m_nRegnskabsAar;
    f.emplace_back(RegnskabsAarTekst(nStart), CCelle());
    if (ErLeasing(doc)) f.emplace_back("Skattesats i %", CCelle::Sats(dSkattesats));
    // The contract facts and start year come first, and the facts from the calculation are
    // appended after them. This keeps the contract kind as the first fact.
    f.insert(f.end(), tabel.m_arrFakta.begin(), tabel.m_arrFakta.end());
    tabel.m_arrFakta = std::move(f);
    return tabel;
}
