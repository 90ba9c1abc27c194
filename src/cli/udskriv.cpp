/*
 * Renders a document for a terminal: a block of its fields, with labels padded to one column and
 * values after them, then the rate history, any events, the schedule as an aligned table, and
 * finally the ÅOP text. Widths are counted in UTF-8 characters, so Danish letters line up. It also
 * gives the schedule as CSV, and helpers that make amounts, rates and control characters
 * printable.
 */
#include "cli/udskriv.h"

#include "cli/aopudskrift.h"
#include "eksport/csv.h"
#include "eksport/eksporttabel.h"

#include <cmath>
#include <vector>

namespace {

using Raekke = std::vector<std::string>;

const char* const g_arrTerminer[] = {"Månedlig", "Kvartalsvis", "Halvårlig", "Årlig"};
const char* const g_arrPerioder[] = {"måned", "kvartal", "halvår", "år"};
const char* const g_arrRegnskabsAar[] = {
    "januar - december", "februar - januar", "marts - februar", "april - marts",
    "maj - april", "juni - maj", "juli - juni", "august - juli",
    "september - august", "oktober - september", "november - oktober", "december - november"};

// A code outside the table gives "(kode N)" instead of reading past the array; since callers pass
// a one-based code minus one, a term of 0 prints "(kode -1)".
std::string FraTabel(const char* const* arrTekster, int nAntal, int nIndeks)
{
    if (nIndeks >= 0 && nIndeks < nAntal) return arrTekster[nIndeks];
    return "(kode " + std::to_string(nIndeks) + ")";
}

std::string Dato(const CDato& dt, const char* strMoenster)
{
    // A null date is checked first, so it reads "(ingen dato)" rather than "(ugyldig dato)".
    if (dt.Status() == CDato::null) return "(ingen dato)";
    if (!dt.ErGyldig() || !std::isfinite(dt.Dag())) return "(ugyldig dato)";
    return dt.Format(strMoenster);
}

// Display width of UTF-8 text: continuation bytes take no column.
size_t Bredde(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Udfyld(const std::string& s, size_t nBredde, bool bHoejre)
{
    // Text already as wide as, or wider than, nBredde gets no padding and is not cut.
    std::string strFyld(nBredde > Bredde(s) ? nBredde - Bredde(s) : 0, ' ');
    return bHoejre ? strFyld + s : s + strFyld;
}

// The schedule list's header and rows as the form shows them.
Raekke Overskrifter(const CEksportTabel& tabel) { return tabel.m_arrOverskrifter; }

std::vector<Raekke> Raekker(const CEksportTabel& tabel)
{
    std::vector<Raekke> arr;
    arr.reserve(tabel.m_arrRaekker.size());
    for (const auto& celler : tabel.m_arrRaekker) {
        Raekke r;
        r.reserve(celler.size());
        for (const CCelle& c : celler) r.push_back(c.SomTekst());
        arr.push_back(std::move(r));
    }
    return arr;
}

void Linje(std::string& s, const std::string& strEtiket, const std::string& strVaerdi)
{
    // Two spaces plus a 32-wide label put every value at column 34, the indent Indrykket uses.
    // Trailing spaces are then trimmed, so an empty value leaves no blanks.
    std::string t = "  " + Udfyld(strEtiket, 32, false) + strVaerdi;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    s += t + "\n";
}

// Multi-line texts stay readable: later lines are indented under the first.
std::string Indrykket(const std::string& s)
{
    std::string t;
    for (char c : s) {
        t += c;
        if (c == '\n') t += std::string(34, ' ');
    }
    return t;
}

void Faelles(std::string& s, const CBeregning& m, const char* strStart)
{
    Linje(s, "Varighed i terminer", std::to_string(m.m_nAntalTerminer));
    // m_nTermin is one-based: 1 gives "Månedlig" and 4 gives "Årlig".
    Linje(s, "Termin", FraTabel(g_arrTerminer, 4, m.m_nTermin - 1));
    Linje(s, "Rentesats i %", TekstSats(m.m_dRentesats) + " pr. " + FraTabel(g_arrPerioder, 4, m.m_nRenteperiode - 1));
    Linje(s, strStart, Dato(m.m_dtStart, "%d/%m-%Y"));
    Linje(s, "Dato for første termin", Dato(m.m_dtFoersteTermin, "%d/%m-%Y"));
    Linje(s, "Betaling", m.m_bForud ? "forudbetalt" : "bagudbetalt");
    Linje(s, "Startgebyr", TekstBeloeb(m.m_dStartgebyr));
    Linje(s, "Gebyr pr. termin", TekstBeloeb(m.m_dGebyr));
}

void Laan(std::string& s, const CAnn& m, bool bSerie, double dTerminsafdrag, int nRegnskabsAar, double dKurstab)
{
    s += std::string(bSerie ? "Serielån" : "Annuitetslån") + "\n";
    Linje(s, "Beskrivelse af lån", Indrykket(m.m_strBeskrivelse));
    Linje(s, "Beløb", TekstBeloeb(m.m_dBeloeb));
    if (bSerie) Linje(s, "Terminsafdrag", TekstBeloeb(dTerminsafdrag));
    else Linje(s, "Terminsydelse", TekstBeloeb(m.m_dYdelse));
    Faelles(s, m, "Lånets startdato");
    Linje(s, "Bidrag i promille af restgæld", TekstSats(m.m_dBidragPromille));
    Linje(s, "Kurstab + omkostninger", TekstBeloeb(dKurstab));
    // A loan without price data prints as before they existed.
    if (const CKurs& k = m.m_kurs; k.ErAngivet()) {
        Linje(s, "Kurs", TekstSats(k.m_dKurs));
        Linje(s, "Kursskæring", TekstSats(k.m_dKursskaering));
        Linje(s, "Kurtage i %", TekstSats(k.m_dKurtage));
        Linje(s, "Etableringsgebyr", TekstBeloeb(k.m_dEtableringsgebyr));
        Linje(s, "Tinglysning", TekstBeloeb(k.m_dTinglysning));
        Linje(s, "Ønsket provenu", TekstBeloeb(k.m_dProvenu));
    }
    Linje(s, "Långiver", Indrykket(m.m_strKreditor));
    Linje(s, "Låntager", Indrykket(m.m_strDebitor));
    // The accounting year is a zero-based index, unlike the term and rate-period codes.
    Linje(s, "Regnskabsår", FraTabel(g_arrRegnskabsAar, 12, nRegnskabsAar));
    Linje(s, "Andre oplysninger", Indrykket(m.m_strAndreOplysninger));
}

void Leasing(std::string& s, const CLeasing& m)
{
    s += "Leasing\n";
    Linje(s, "Betegnelse for det leasede", Indrykket(m.m_strBeskrivelse));
    // The amount shown is the financed amount plus the down payment.
    Linje(s, "Beløb", TekstBeloeb(m.m_dBeloeb + m.m_dUdbetaling));
    Linje(s, "Udbetaling", TekstBeloeb(m.m_dUdbetaling));
    Linje(s, "Restværdi", TekstBeloeb(m.m_dRestvaerdi));
    Linje(s, "Terminsydelse", TekstBeloeb(m.m_dYdelse));
    Faelles(s, m, "Leasingens startdato");
    Linje(s, "Leasingaktiv til slut", TekstBeloeb(m.m_dAktivTilSlut));
    Linje(s, "Afskrivning i måneder", std::to_string(m.m_nAfskrivningMaaneder));
    Linje(s, "Lessor (leasingselskabet)", Indrykket(m.m_strLessor));
    Linje(s, "Lessee (lejeren)", Indrykket(m.m_strLessee));
    Linje(s, "Fabrikat m.v.", Indrykket(m.m_strFabrikat));
    Linje(s, "Regnskabsår", FraTabel(g_arrRegnskabsAar, 12, m.m_nRegnskabsAar));
    Linje(s, "Andre oplysninger", Indrykket(m.m_strAndreOplysninger));
}

} // namespace

std::string SynligeStyretegn(const std::string& s)
{
    static const char* const g_strHex = "0123456789abcdef";
    auto Styretegn = [&](size_t i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // A CR is shown only when no LF follows it, so CRLF line endings pass through unchanged.
        if (c == '\r') return i + 1 >= s.size() || s[i + 1] != '\n';
        // Other C0 controls except LF and tab, and DEL, become \xNN; ESC, for example, gives
        // "\x1b".
        return (c < 0x20 && c != '\n' && c != '\t') || c == 0x7f;
    };
    // C1 controls (U+0080..U+009F) in UTF-8: 0xC2 followed by 0x80..0x9F.
    auto C1 = [&](size_t i) {
        return static_cast<unsigned char>(s[i]) == 0xC2 && i + 1 < s.size()
               && (static_cast<unsigned char>(s[i + 1]) & 0xE0) == 0x80;
    };
    std::string t;
    t.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (Styretegn(i)) {
            t += "\\x";
            t += g_strHex[c >> 4];
            t += g_strHex[c & 15];
        } else if (C1(i)) {
            const unsigned char d = static_cast<unsigned char>(s[++i]);
            t += "\\u00";
            t += g_strHex[d >> 4];
            t += g_strHex[d & 15];
        } else {
            t += s[i];
        }
    }
    return t;
}

std::string TekstBeloeb(double x)
{
    // NaN and infinity print as "ugyldig" and never reach the formatter.
    if (!std::isfinite(x)) return "ugyldig";
    return FormatBeloeb(x);
}

std::string TekstSats(double x)
{
    if (!std::isfinite(x)) return "ugyldig";
    return FormatRentesats(x);
}

std::string ForloebSomTekst(const CVeboDoc& doc)
{
    const CEksportTabel tabel = LaaneforloebsTabel(doc);
    Raekke overskrifter = Overskrifter(tabel);
    std::vector<Raekke> raekker = Raekker(tabel);
    // Each column starts at its header's width and is widened by every row's cell.
    std::vector<size_t> bredder(overskrifter.size());
    for (size_t k = 0; k < overskrifter.size(); ++k) bredder[k] = Bredde(overskrifter[k]);
    for (const Raekke& r : raekker)
        for (size_t k = 0; k < r.size(); ++k) bredder[k] = std::max(bredder[k], Bredde(r[k]));
    // Dates and texts to the left, amounts to the right, as in the list.
    // Each line is written straight onto the end of the text.
    std::string s;
    size_t nLinje = 0;
    // The reserve allows two separator spaces per column on every line, plus the newline.
    for (size_t b : bredder) nLinje += b + 2;
    s.reserve((raekker.size() + 1) * (nLinje + 1));
    auto Linjen = [&](const Raekke& r) {
        const size_t nStart = s.size();
        for (size_t k = 0; k < r.size(); ++k) {
            if (k > 0) s += "  ";
            // The last cell is never padded, so a line does not end in fill.
            if (k + 1 == r.size()) {
                s += r[k];
                break;
            }
            const size_t nFyld = bredder[k] > Bredde(r[k]) ? bredder[k] - Bredde(r[k]) : 0;
            // The first three columns are left-aligned and the rest right-aligned: in a column 10
            // wide, "5,00" gets six spaces before it.
            if (k >= 3) s.append(nFyld, ' ');
            s += r[k];
            if (k < 3) s.append(nFyld, ' ');
        }
        while (s.size() > nStart && s.back() == ' ') s.pop_back();
        s += '\n';
    };
    Linjen(overskrifter);
    for (const Raekke& r : raekker) Linjen(r);
    return s;
}

std::string ForloebSomCsv(const CVeboDoc& doc)
{
    return TabelSomCsv(LaaneforloebsTabel(doc));
}

std::string DokumentSomTekst(const CVeboDoc& doc)
{
    std::string s;
    // m is dereferenced only after the switch, which has already returned for an unknown kind.
    const CBeregning* m = doc.AktivModel();
    switch (doc.m_nType) {
    case CVeboDoc::annuitet: Laan(s, doc.m_ann, false, 0, doc.m_ann.m_nRegnskabsAar, doc.m_ann.m_dKurstab); break;
    case CVeboDoc::serie:
        Laan(s, doc.m_ser, true, doc.m_ser.m_dTerminsafdrag, doc.m_ser.m_nRegnskabsAar, doc.m_ser.m_dKurstab);
        break;
    case CVeboDoc::leasing: Leasing(s, doc.m_leasing); break;
    default: return "Dokumentet har ingen kendt type.\n";
    }
    s += "\nRenteforløb:\n";
    if (m->m_arrRenter.empty()) s += "  (ingen renteændringer)\n";
    for (const CRente& r : m->m_arrRenter)
        s += "  " + TekstSats(r.m_dRentesats) + " % gældende fra " + Dato(r.m_dtGyldigFra, "%d/%m-%Y") + "\n";
    // A loan without events prints as before they existed.
    if (!m->m_arrHaendelser.empty()) {
        s += "\nHændelser:\n";
        for (const CHaendelse& h : m->m_arrHaendelser)
            s += "  " + h.Tekst(doc.m_nType == CVeboDoc::serie) + "\n";
    }
    s += "\n";
    // With no terms the table is replaced by a single line.
    s += m->m_arrTerminer.empty() ? std::string("Intet forløb beregnet.\n") : ForloebSomTekst(doc);
    std::string strAop = AopSomTekst(doc);
    // The ÅOP text is appended after a blank line, and only when it is not empty.
    return strAop.empty() ? s : s + "\n" + strAop;
}
