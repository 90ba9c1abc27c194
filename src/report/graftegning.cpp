#include "report/graftegning.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>
#include <cmath>

#include "doc/vebodoc.h"
#include "report/tegneflade.h"

namespace {

int Rund(double x) { return static_cast<int>(std::lround(x)); }

// A rectangle of no height or no width is the one line it is; its
// sides would be lines that begin and end in the same point, which a PDF
// reader takes for a path that was never begun.
void Rektangel(CTegneflade& f, int l, int t, int r, int b)
{
    if (l == r || t == b) {
        if (l != r || t != b) f.TegnLinje(l, t, r, b);
        return;
    }
    f.TegnLinje(l, t, r, t);
    f.TegnLinje(r, t, r, b);
    f.TegnLinje(r, b, l, b);
    f.TegnLinje(l, b, l, t);
}

// Lines at 45° across the rectangle, nAfstand apart: the hatching that
// tells one stacked part from the other without colour.
void Skraver(CTegneflade& f, int l, int t, int r, int b, int nAfstand)
{
    if (r <= l || b <= t || nAfstand <= 0) return;
    for (int c = l + t + nAfstand; c < r + b; c += nAfstand) {
        const int u1 = std::max(l, c - b), u2 = std::min(r, c - t);
        if (u1 < u2) f.TegnLinje(u1, c - u1, u2, c - u2);
    }
}

// Marker shapes by series: square, triangle, cross, diamond, plus.
void Maerke(CTegneflade& f, int nForm, int x, int y, int s)
{
    switch (nForm % 5) {
    case 0: Rektangel(f, x - s, y - s, x + s, y + s); break;
    case 1:
        f.TegnLinje(x, y - s, x + s, y + s);
        f.TegnLinje(x + s, y + s, x - s, y + s);
        f.TegnLinje(x - s, y + s, x, y - s);
        break;
    case 2:
        f.TegnLinje(x - s, y - s, x + s, y + s);
        f.TegnLinje(x - s, y + s, x + s, y - s);
        break;
    case 3:
        f.TegnLinje(x, y - s, x + s, y);
        f.TegnLinje(x + s, y, x, y + s);
        f.TegnLinje(x, y + s, x - s, y);
        f.TegnLinje(x - s, y, x, y - s);
        break;
    default:
        f.TegnLinje(x - s, y, x + s, y);
        f.TegnLinje(x, y - s, x, y + s);
        break;
    }
}

// Whether the segment (x1, y1)–(x2, y2) touches the rectangle [l, r] × [t, b]:
// the segment clipped to the rectangle's slabs leaves something.
bool SkaererRektangel(double x1, double y1, double x2, double y2, double l, double t, double r, double b)
{
    double u0 = 0, u1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double arrP[] = {-dx, dx, -dy, dy}, arrQ[] = {x1 - l, r - x1, y1 - t, b - y1};
    for (int i = 0; i < 4; ++i) {
        if (arrP[i] == 0) {
            if (arrQ[i] < 0) return false;
            continue;
        }
        const double u = arrQ[i] / arrP[i];
        if (arrP[i] < 0) u0 = std::max(u0, u);
        else u1 = std::min(u1, u);
        if (u0 > u1) return false;
    }
    return true;
}

// Where a line's name goes: beside a point of its own line, above or below
// it, inside the plot and clear of every line of the chart (a name drawn
// across a line cannot be read, nor the line under it). The points nearest
// the one a third of the way along (shifted per series) are tried first;
// if no place is clear the name goes above that point.
std::pair<int, int> NavnetsPlads(const CGraf& g, const CGrafomraade& o, size_t i, int nBredde, int nTekst, int s)
{
    const std::vector<CGrafPunkt>& p = g.m_arrSerier[i].m_arrPunkter;
    const size_t nForetrukken =
        std::min(p.size() - 1, p.size() / 3 + i * p.size() / (5 * g.m_arrSerier.size()));
    // Half a marker's room around the text keeps it off the line's markers too.
    const auto Fri = [&](int x, int y) {
        if (x < o.m_nVenstre || x + nBredde > o.m_nHoejre || y < o.m_nTop || y + nTekst > o.m_nBund) return false;
        const double l = x - s / 2.0, t = y - s / 2.0, r = x + nBredde + s / 2.0, b = y + nTekst + s / 2.0;
        for (const CGrafSerie& serie : g.m_arrSerier) {
            const std::vector<CGrafPunkt>& q = serie.m_arrPunkter;
            for (size_t k = 0; k < q.size(); ++k) {
                const int xa = o.X(g.m_x, q[k > 0 ? k - 1 : 0].m_dX), ya = o.Y(g.m_y, q[k > 0 ? k - 1 : 0].m_dY);
                const int xb = o.X(g.m_x, q[k].m_dX), yb = o.Y(g.m_y, q[k].m_dY);
                if (SkaererRektangel(xa, ya, xb, yb, l, t, r, b)) return false;
            }
        }
        return true;
    };
    for (size_t d = 0; d < p.size(); ++d)
        for (const size_t k : {nForetrukken + d, nForetrukken - d}) {
            if (k >= p.size() || (d == 0 && k != nForetrukken)) continue;
            const int xk = o.X(g.m_x, p[k].m_dX), yk = o.Y(g.m_y, p[k].m_dY);
            for (const auto& [x, y] : {std::pair{xk + s, yk - nTekst - s}, std::pair{xk + s, yk + s},
                                       std::pair{xk - s - nBredde, yk - nTekst - s},
                                       std::pair{xk - s - nBredde, yk + s}})
                if (Fri(x, y)) return {x, y};
        }
    const int xk = o.X(g.m_x, p[nForetrukken].m_dX), yk = o.Y(g.m_y, p[nForetrukken].m_dY);
    return {xk + s, std::max(o.m_nTop, yk - nTekst - s)};
}

void YAkse(CTegneflade& f, const CGraf& g, const CGrafomraade& o, int nTekst)
{
    f.TegnLinje(o.m_nVenstre, o.m_nTop, o.m_nVenstre, o.m_nBund);
    for (const CAkseMaerke& m : g.m_y.m_arrMaerker) {
        const int y = o.Y(g.m_y, m.m_dVaerdi);
        f.TegnLinje(o.m_nVenstre - nTekst / 3, y, o.m_nVenstre, y);
        f.TegnTekst(o.m_nVenstre - nTekst / 2 - f.Tekstbredde(m.m_strTekst), y - nTekst / 2, m.m_strTekst);
    }
    const int y0 = o.Y(g.m_y, 0);
    f.TegnLinje(o.m_nVenstre, y0, o.m_nHoejre, y0);
}

void Linjer(CTegneflade& f, const CGraf& g, const CGrafomraade& o, int nTekst)
{
    // In a narrow chart a date that would touch the one before it is left
    // out; its tick stays.
    int nSidsteSlut = std::numeric_limits<int>::min();
    for (const CAkseMaerke& m : g.m_x.m_arrMaerker) {
        const int x = o.X(g.m_x, m.m_dVaerdi);
        f.TegnLinje(x, o.m_nBund, x, o.m_nBund + nTekst / 3);
        const int nBredde = f.Tekstbredde(m.m_strTekst);
        if (x - nBredde / 2 < nSidsteSlut + nTekst / 2) continue;
        f.TegnTekst(x - nBredde / 2, o.m_nBund + nTekst / 2, m.m_strTekst);
        nSidsteSlut = x - nBredde / 2 + nBredde;
    }
    const int s = std::max(2, nTekst / 4);
    for (size_t i = 0; i < g.m_arrSerier.size(); ++i) {
        const std::vector<CGrafPunkt>& p = g.m_arrSerier[i].m_arrPunkter;
        if (p.empty()) continue;
        int xf = o.X(g.m_x, p[0].m_dX), yf = o.Y(g.m_y, p[0].m_dY);
        for (size_t k = 1; k < p.size(); ++k) {
            const int xn = o.X(g.m_x, p[k].m_dX), yn = o.Y(g.m_y, p[k].m_dY);
            if (xn != xf || yn != yf) f.TegnLinje(xf, yf, xn, yn);
            xf = xn;
            yf = yn;
        }
        // Markers spread along the line, shifted per series so they do not sit on each other.
        const size_t nSkridt = std::max<size_t>(1, p.size() / 6);
        for (size_t k = (i * nSkridt) / std::max<size_t>(1, g.m_arrSerier.size()); k < p.size(); k += nSkridt)
            Maerke(f, static_cast<int>(i), o.X(g.m_x, p[k].m_dX), o.Y(g.m_y, p[k].m_dY), s);
        // The name beside the line, so that the lines are told apart
        // without the legend or colour.
        const auto [xn, yn] = NavnetsPlads(g, o, i, f.Tekstbredde(g.m_arrSerier[i].m_strNavn), nTekst, s);
        f.TegnTekst(xn, yn, g.m_arrSerier[i].m_strNavn);
    }
}

void Soejler(CTegneflade& f, const CGraf& g, const CGrafomraade& o, int nTekst)
{
    const int n = static_cast<int>(g.m_arrSoejler.size());
    if (n == 0) return;
    const double dPlads = static_cast<double>(o.m_nHoejre - o.m_nVenstre) / n;
    int nBredesteEtiket = 1;
    for (const CSoejle& b : g.m_arrSoejler) nBredesteEtiket = std::max(nBredesteEtiket, f.Tekstbredde(b.m_strEtiket));
    const int nHverNte = std::max(1, Rund(std::ceil((nBredesteEtiket + nTekst / 2) / dPlads)));
    const int nSkravering = std::max(3, nTekst / 3);
    for (int i = 0; i < n; ++i) {
        const CSoejle& b = g.m_arrSoejler[i];
        const int l = Rund(o.m_nVenstre + dPlads * (i + 0.15)), r = Rund(o.m_nVenstre + dPlads * (i + 0.85));
        double dBund = 0;
        for (size_t d = 0; d < b.m_arrDele.size(); ++d) {
            const int yb = o.Y(g.m_y, dBund), yt = o.Y(g.m_y, dBund + b.m_arrDele[d]);
            Rektangel(f, l, std::min(yb, yt), r, std::max(yb, yt));
            if (d == 0) Skraver(f, l, std::min(yb, yt), r, std::max(yb, yt), nSkravering);
            dBund += b.m_arrDele[d];
        }
        if (i % nHverNte == 0)
            f.TegnTekst(Rund(o.m_nVenstre + dPlads * (i + 0.5)) - f.Tekstbredde(b.m_strEtiket) / 2,
                        o.m_nBund + nTekst / 2, b.m_strEtiket);
    }
}

// The legend above the plot: a hatched and an open box for the bars' parts,
// a marker for each line.
void Forklaring(CTegneflade& f, const CGraf& g, int x, int y, int nTekst)
{
    const int s = std::max(2, nTekst / 4);
    if (g.m_art == CGraf::soejler) {
        for (size_t d = 0; d < g.m_arrDelnavne.size(); ++d) {
            Rektangel(f, x, y, x + nTekst, y + nTekst);
            if (d == 0) Skraver(f, x, y, x + nTekst, y + nTekst, std::max(3, nTekst / 3));
            f.TegnTekst(x + nTekst + nTekst / 2, y, g.m_arrDelnavne[d]);
            x += nTekst * 3 + f.Tekstbredde(g.m_arrDelnavne[d]);
        }
        return;
    }
    for (size_t i = 0; i < g.m_arrSerier.size(); ++i) {
        f.TegnLinje(x, y + nTekst / 2, x + 2 * nTekst, y + nTekst / 2);
        Maerke(f, static_cast<int>(i), x + nTekst, y + nTekst / 2, s);
        f.TegnTekst(x + 2 * nTekst + nTekst / 2, y, g.m_arrSerier[i].m_strNavn);
        x += nTekst * 4 + f.Tekstbredde(g.m_arrSerier[i].m_strNavn);
    }
}

} // namespace

int CGrafomraade::X(const CAkse& a, double x) const
{
    return Rund(m_nVenstre + (x - a.m_dMin) / (a.m_dMax - a.m_dMin) * (m_nHoejre - m_nVenstre));
}

int CGrafomraade::Y(const CAkse& a, double y) const
{
    return Rund(m_nBund - (y - a.m_dMin) / (a.m_dMax - a.m_dMin) * (m_nBund - m_nTop));
}

CGrafomraade TegnGraf(CTegneflade& f, const CGraf& g, int x, int y, int nBredde, int nHoejde)
{
    const int nTekst = std::max(1, f.Tegnhoejde());
    int nEtiketter = 0;
    for (const CAkseMaerke& m : g.m_y.m_arrMaerker) nEtiketter = std::max(nEtiketter, f.Tekstbredde(m.m_strTekst));
    CGrafomraade o;
    o.m_nVenstre = x + nEtiketter + nTekst;
    o.m_nTop = y + 3 * nTekst;
    o.m_nHoejre = x + nBredde - nTekst;
    o.m_nBund = y + nHoejde - 2 * nTekst;
    if (o.m_nHoejre <= o.m_nVenstre || o.m_nBund <= o.m_nTop) return o;

    f.TegnTekst(x, y, g.m_strTitel + (g.m_strYTitel.empty() ? "" : " (" + g.m_strYTitel + ")"));
    Forklaring(f, g, o.m_nVenstre, y + nTekst + nTekst / 2, nTekst);
    YAkse(f, g, o, nTekst);
    if (g.m_art == CGraf::soejler) Soejler(f, g, o, nTekst);
    else Linjer(f, g, o, nTekst);
    return o;
}

void TegnGrafsideIndhold(CTegneflade& f, const CVeboDoc& doc, const std::string& strTitel, int x, int y,
                         int nBredde, int nHoejde, const CSkattetabel* pTabel)
{
    f.VaelgSkrift(true);
    f.TegnTekst(x, y, strTitel);
    const int nOverskrift = f.Tegnhoejde();
    f.VaelgSkrift(false);
    const int nTop = y + nOverskrift * 2;
    const std::vector<CGraf> arr = DokumentGrafer(doc, pTabel);
    if (arr.empty()) return;
    // Equal shares of the page, a line's space between the charts.
    const int n = static_cast<int>(arr.size());
    const int nDel = (y + nHoejde - nTop) / n;
    for (int i = 0; i < n; ++i)
        TegnGraf(f, arr[static_cast<size_t>(i)], x, nTop + i * nDel, nBredde, nDel - (i + 1 < n ? nOverskrift : 0));
}

void TegnGrafside(CTegneflade& f, const CVeboDoc& doc, const std::string& strTitel, const std::string& strSkrift,
                  int nPunkter, int x, int y, int nBredde, int nHoejde, const CSkattetabel* pTabel)
{
    f.OpretSkrifter(strSkrift, nPunkter);
    TegnGrafsideIndhold(f, doc, strTitel, x, y, nBredde, nHoejde, pTabel);
    f.GenskabSkrift();
}
