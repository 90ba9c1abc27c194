/*
 * Turns the after-tax figures of an annuity or serial loan into report pieces. DokumentEfterSkat
 * picks the document's loan and runs BeregnEfterSkat only when the tax table passes its check and
 * the loan has price data and rows. EfterSkatAarstabel lays out the calendar years with totals.
 * SkattetabelBeskrivelse puts the tax brackets into words.
 */
#include "report/efterskattabel.h"

#include "core/talformat.h"
#include "doc/vebodoc.h"

namespace {

std::string Sats(double d)
{
    std::string s = FormatRentesats(d);
    // "33,00" reads as "33".
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == ',') s.pop_back();
    return s + " %";
}

} // namespace

std::optional<CEfterSkat> DokumentEfterSkat(const CVeboDoc& doc, const CSkattetabel& tabel)
{
    // Any message from KontrollerSkattetabel rejects the table, so no calculation runs with it.
    if (!KontrollerSkattetabel(tabel).empty()) return std::nullopt;
    if (doc.m_nType == CVeboDoc::annuitet && doc.m_ann.m_kurs.ErAngivet() && !doc.m_ann.m_arrTerminer.empty())
        return BeregnEfterSkat(doc.m_ann, tabel);
    if (doc.m_nType == CVeboDoc::serie && doc.m_ser.m_kurs.ErAngivet() && !doc.m_ser.m_arrTerminer.empty())
        return BeregnEfterSkat(doc.m_ser, tabel);
    return std::nullopt;
}

CAarstabel EfterSkatAarstabel(const CEfterSkat& e)
{
    CAarstabel t;
    t.m_arrKolonner = {{"", "År"},         {"", "Rente"},       {"", "Bidrag"},          {"", "Fradrag"},
                       {"Skatte-", "værdi"}, {"Betalt", "før skat"}, {"Betalt", "efter skat"}};
    for (const CEfterSkatAar& a : e.m_arrAar) {
        t.m_arrEtiketter.push_back(std::to_string(a.m_nAar));
        t.m_arrVaerdier.push_back(
            {a.m_dRente, a.m_dBidrag, a.m_dFradrag, a.m_dSkattevaerdi, a.m_dBetalt, a.m_dBetaltEfterSkat});
    }
    // Each total is the sum of its column as shown; what was paid and its
    // tax value are the loan's own totals (the paid, the schedule's rows as
    // shown), which the figures beside the table give too.
    std::vector<CVistSum> arrSum(6);
    for (const std::vector<double>& r : t.m_arrVaerdier)
        for (size_t k = 0; k < r.size(); ++k) arrSum[k].Laeg(r[k]);
    for (const CVistSum& s : arrSum) t.m_arrTotaler.push_back(s.Sum());
    // Indices are value columns: Skatteværdi (3), Betalt før skat (4) and Betalt efter skat (5)
    // replace the column sums with the loan's totals; Rente, Bidrag and Fradrag keep the sums.
    t.m_arrTotaler[3] = e.m_dSkattevaerdi;
    t.m_arrTotaler[4] = e.m_dBetalt;
    t.m_arrTotaler[5] = e.m_dBetaltEfterSkat;
    return t;
}

std::string SkattetabelBeskrivelse(const CSkattetabel& tabel)
{
    const std::vector<CSkattetrin>& trin = tabel.m_arrTrin;
    // An empty table skips the loop below and gives an empty string.
    if (trin.size() == 1) return Sats(trin[0].m_dSats) + " af hele fradraget";
    std::string s;
    for (size_t i = 0; i < trin.size(); ++i) {
        if (i > 0) s += ", ";
        s += Sats(trin[i].m_dSats);
        // The last bracket reads "derover", the first "op til" the next bracket's start, and a
        // middle one names its own start and the next. Example: 33 % from 0, 30 % from 50.000 and
        // 25 % from 100.000 give "33 % op til 50.000 kr. om året, 30 % fra 50.000 til 100.000 kr.,
        // 25 % derover".
        if (i + 1 == trin.size()) s += " derover";
        else if (i == 0) s += " op til " + HeleKroner(trin[1].m_dFra) + " kr. om året";
        else s += " fra " + HeleKroner(trin[i].m_dFra) + " til " + HeleKroner(trin[i + 1].m_dFra) + " kr.";
    }
    return s;
}
