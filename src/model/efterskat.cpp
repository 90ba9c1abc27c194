/*
 * Values a loan's interest and contribution deductions on a user-given bracket table and restates
 * its schedule after tax. The table travels as one text line: SkattetabelTekst writes it, and
 * LaesSkattetabel reads it back and keeps it only if KontrollerSkattetabel finds no fault.
 * BeregnEfterSkat walks the rows in order with a running deduction per calendar year and sums them
 * into years. Last, it solves for the after-tax rate on the flows DanPengestroemme builds.
 */
#include "model/efterskat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "model/aop.h"
#include "model/rodsoegning.h"
#include "model/ser.h"

namespace {

// The same bound as the ÅOP's search: 1 000 000 % a year.
constexpr double RENTE_GRAENSE = 10000;

std::string Tal(double x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return buf;
}

// A whole text as one number with "." for decimals; none otherwise.
std::optional<double> LaesEtTal(const std::string& s)
{
    // Spaces, an exponent or a decimal comma fail here. strtod must then use every character,
    // which refuses "1.2.3" and a lone "-".
    if (s.empty() || s.find_first_not_of("0123456789.-+") != std::string::npos) return std::nullopt;
    char* pSlut = nullptr;
    const double x = std::strtod(s.c_str(), &pSlut);
    if (pSlut != s.c_str() + s.size() || !std::isfinite(x)) return std::nullopt;
    return x;
}

} // namespace

CSkattetabel StandardSkattetabel()
{
    return {{{0, 33}, {50000, 25}}};
}

std::string KontrollerSkattetabel(const CSkattetabel& tabel)
{
    if (tabel.m_arrTrin.empty()) return "Skattetabellen skal have mindst ét trin.";
    if (tabel.m_arrTrin.front().m_dFra != 0) return "Skattetabellens første trin skal gælde fra 0 kr.";
    for (size_t i = 0; i < tabel.m_arrTrin.size(); ++i) {
        const CSkattetrin& t = tabel.m_arrTrin[i];
        const std::string strTrin = "Skattetabellens trin " + std::to_string(i + 1);
        if (!std::isfinite(t.m_dFra) || !std::isfinite(t.m_dSats)) return strTrin + " indeholder et tal, der ikke er endeligt.";
        if (t.m_dSats < 0 || t.m_dSats > 100) return strTrin + " skal have en sats fra 0 til 100 %.";
        if (i > 0 && !(t.m_dFra > tabel.m_arrTrin[i - 1].m_dFra))
            return strTrin + " skal gælde fra et større beløb end trinnet før.";
    }
    return "";
}

std::string SkattetabelTekst(const CSkattetabel& tabel)
{
    std::string s;
    for (size_t i = 0; i < tabel.m_arrTrin.size(); ++i) {
        // The first start is not written, since it must be 0: {0, 33}, {50000, 25} gives
        // "33:50000,25".
        if (i > 0) s += ":" + Tal(tabel.m_arrTrin[i].m_dFra) + ",";
        s += Tal(tabel.m_arrTrin[i].m_dSats);
    }
    return s;
}

std::optional<CSkattetabel> LaesSkattetabel(const std::string& strTekst)
{
    CSkattetabel tabel;
    double dFra = 0;
    size_t nPos = 0;
    while (true) {
        // For "33:50000,25" the part "33:50000" adds 33 % from 0 and sets the next start to 50000;
        // the last part "25" adds 25 % from there. An empty text fails, as its one part is no
        // number.
        const size_t nKomma = strTekst.find(',', nPos);
        const std::string strDel = strTekst.substr(nPos, nKomma == std::string::npos ? std::string::npos : nKomma - nPos);
        const size_t nKolon = strDel.find(':');
        const bool bSidste = nKomma == std::string::npos;
        // Every bracket but the last says where the next one starts.
        if (bSidste != (nKolon == std::string::npos)) return std::nullopt;
        const std::optional<double> dSats = LaesEtTal(strDel.substr(0, nKolon));
        if (!dSats) return std::nullopt;
        tabel.m_arrTrin.push_back({dFra, *dSats});
        if (bSidste) break;
        const std::optional<double> dNaeste = LaesEtTal(strDel.substr(nKolon + 1));
        if (!dNaeste) return std::nullopt;
        dFra = *dNaeste;
        nPos = nKomma + 1;
    }
    // Order and limits come from the common check, so "33:0,25" parses but is refused because its
    // second bracket does not start above the first.
    if (!KontrollerSkattetabel(tabel).empty()) return std::nullopt;
    return tabel;
}

double Skattevaerdi(const CSkattetabel& tabel, double dFradrag)
{
    const std::vector<CSkattetrin>& trin = tabel.m_arrTrin;
    if (trin.empty()) return 0;
    if (dFradrag <= 0) return dFradrag * trin.front().m_dSats / 100;
    double dVaerdi = 0;
    // Each bracket the deduction reaches adds its rate on the part up to the next start or the
    // deduction. With the standard table, 60 000 is worth 50 000 × 33 % + 10 000 × 25 % = 19 000.
    for (size_t i = 0; i < trin.size() && dFradrag > trin[i].m_dFra; ++i) {
        const double dTil = i + 1 < trin.size() ? std::fmin(dFradrag, trin[i + 1].m_dFra) : dFradrag;
        dVaerdi += (dTil - trin[i].m_dFra) * trin[i].m_dSats / 100;
    }
    return dVaerdi;
}

CEfterSkat BeregnEfterSkat(const CBeregning& m, double dKurstab, const CSkattetabel& tabel)
{
    CEfterSkat e;
    e.m_dProvenu = m.m_dBeloeb - dKurstab;
    // The year's deductions so far, for the bracket each row's falls in.
    std::map<int, double> fradragIAar;
    std::map<int, CEfterSkatAar> aar;
    // What was paid in all: the rows' totals as the schedule shows them.
    CVistSum betalt;
    for (const CTermin& t : m.m_arrTerminer) {
        CEfterSkatRaekke r;
        r.m_nAar = t.m_dtTil.Aar();
        r.m_dFradrag = t.m_dRente + t.m_dBidrag;
        // operator[] starts a new year at 0. A row is worth the rise it causes in its year's
        // value: after 45 000 deducted, a 10 000 row gets 5 000 × 33 % + 5 000 × 25 % = 2 900.
        double& dFoer = fradragIAar[r.m_nAar];
        r.m_dSkattevaerdi = Skattevaerdi(tabel, dFoer + r.m_dFradrag) - Skattevaerdi(tabel, dFoer);
        dFoer += r.m_dFradrag;
        r.m_dBetalt = t.Samlet();
        r.m_dBetaltEfterSkat = r.m_dBetalt - r.m_dSkattevaerdi;
        e.m_arrRaekker.push_back(r);

        CEfterSkatAar& a = aar[r.m_nAar];
        a.m_nAar = r.m_nAar;
        a.m_dRente += t.m_dRente;
        a.m_dBidrag += t.m_dBidrag;
        a.m_dFradrag += r.m_dFradrag;
        a.m_dBetalt += r.m_dBetalt;
        betalt.Laeg(t.m_dGebyr + t.m_dBidrag + t.m_dYdelse);
    }
    e.m_dBetalt = betalt.Sum();
    for (auto& [nAar, a] : aar) {
        // Row values are differences of running totals starting from a value of 0, so the year's
        // value equals their sum up to rounding. The map yields the years in ascending order.
        a.m_dSkattevaerdi = Skattevaerdi(tabel, a.m_dFradrag);
        a.m_dBetaltEfterSkat = a.m_dBetalt - a.m_dSkattevaerdi;
        e.m_dSkattevaerdi += a.m_dSkattevaerdi;
        e.m_arrAar.push_back(a);
    }
    e.m_dBetaltEfterSkat = e.m_dBetalt - e.m_dSkattevaerdi;

    // No rate is sought without rows, with proceeds not above 0 (NaN included), with a non-finite
    // total, or while a krone or more of debt is left.
    if (m.m_arrTerminer.empty() || !(e.m_dProvenu > 0) || !std::isfinite(e.m_dBetaltEfterSkat)) return e;
    if (m.m_arrTerminer.back().m_dRestgaeld >= 1) return e;
    std::vector<CPengestroem> arr;
    if (!DanPengestroemme(m, dKurstab, arr)) return e;
    // Flow 0 stays as DanPengestroemme built it; flow i + 1 takes row i's payment after tax.
    for (size_t i = 0; i < e.m_arrRaekker.size(); ++i) arr[i + 1].m_dBeloeb = e.m_arrRaekker[i].m_dBetaltEfterSkat;
    const double dTolerance = e.m_dProvenu * 1e-11;
    auto f = [&arr](double dX) { return Nutidsvaerdi(arr, dX); };
    auto stop = [dTolerance](double, double dFx) { return std::fabs(dFx) <= dTolerance; };
    // Less paid after tax than received: a negative rate, between just
    // above −100 % (where the present value rises without bound) and 0.
    CRod rod = f(0) < 0 ? SoegRod(f, -0.999999, 0, stop) : SoegRodOpad(f, 0, 0.01, RENTE_GRAENSE, stop);
    if (rod.HarRod() && std::isfinite(rod.m_dX)) e.m_dEffektivRente = rod.m_dX;
    return e;
}

CEfterSkat BeregnEfterSkat(const CAnn& m, const CSkattetabel& tabel)
{
    return BeregnEfterSkat(m, m.m_dKurstab, tabel);
}

CEfterSkat BeregnEfterSkat(const CSer& m, const CSkattetabel& tabel)
{
    // The qualified name takes the m_dKurstab declared in CSer, not one it inherits.
    return BeregnEfterSkat(m, m.CSer::m_dKurstab, tabel);
}
