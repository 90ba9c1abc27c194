#include "model/beregning.h"

#include <algorithm>
#include <bit>
#include <iterator>

int MaanederForKode(int nKode)
{
    switch (nKode) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 6;
    default: return 12;
    }
}

CBeregning::CBeregning()
    : m_dtStart(IDag()), m_dtFoersteTermin(IDag())
{
}

void CBeregning::SaetTerminsrente(double dRentesats)
{
    if (m_nRenteperiode == m_nTermin) {
        m_dTerminsrente = dRentesats * 0.01;
        return;
    }
    CSidsteOmregning& o = m_sidsteOmregning;
    const auto nBits = std::bit_cast<std::uint64_t>(dRentesats);
    if (o.nTermin != m_nTermin || o.nRenteperiode != m_nRenteperiode || o.nSatsBits != nBits) {
        o.dTerminsrente = static_cast<double>(MaanederForKode(m_nTermin)) * dRentesats * 0.01
                          / MaanederForKode(m_nRenteperiode);
        o.nSatsBits = nBits;
        o.nTermin = m_nTermin;
        o.nRenteperiode = m_nRenteperiode;
    }
    m_dTerminsrente = o.dTerminsrente;
}

void CBeregning::RentesatsFraTerminsrente(double dTerminsrenteIProcent)
{
    if (m_nRenteperiode == m_nTermin)
        m_dTerminsrente = dTerminsrenteIProcent * 0.01;
    else
        m_dTerminsrente = static_cast<double>(MaanederForKode(m_nRenteperiode)) * dTerminsrenteIProcent
                          * 0.01 / MaanederForKode(m_nTermin);
}

CBeregning::Opdeling CBeregning::OpdelPeriode(CDato a, CDato b) const
{
    return OpdelIKalenderperioder(a, b, MaanederForKode(m_nTermin));
}

double CBeregning::Terminsfaktor(CDato a, CDato b, double x) const
{
    const Opdeling o = OpdelPeriode(a, b);
    return (o.n + o.f1 + o.f2) * x;
}

namespace {

using RenteIt = std::vector<CRente>::const_iterator;

// The rate list is in ascending date order, so the changes that matter for
// a span are a boundary in it: the first change for which bFoer is false
// (bFoer holds for a leading part of the list). The search starts at
// nStilling, where the last one ended, and walks a few places either way;
// only when the boundary is farther does it halve the whole list. Either way
// the answer is the one boundary, and nStilling moves to it.
template <class Foer>
RenteIt Graense(const std::vector<CRente>& arr, std::size_t& nStilling, Foer bFoer)
{
    constexpr int MAKS_SKRIDT = 4;
    const std::size_t n = arr.size();
    std::size_t h = std::min(nStilling, n);
    for (int k = 0; k < MAKS_SKRIDT && h < n && bFoer(arr[h]); ++k) ++h;
    for (int k = 0; k < MAKS_SKRIDT && h > 0 && !bFoer(arr[h - 1]); ++k) --h;
    if ((h < n && bFoer(arr[h])) || (h > 0 && !bFoer(arr[h - 1])))
        h = static_cast<std::size_t>(std::partition_point(arr.begin(), arr.end(), bFoer) - arr.begin());
    nStilling = h;
    return arr.begin() + static_cast<std::ptrdiff_t>(h);
}

// The first change dated on or after dt.
RenteIt FoersteFra(const std::vector<CRente>& arr, std::size_t& nStilling, CDato dt)
{
    return Graense(arr, nStilling, [dt](const CRente& r) { return r.m_dtGyldigFra < dt; });
}

// The first change dated after dt.
RenteIt FoersteEfter(const std::vector<CRente>& arr, std::size_t& nStilling, CDato dt)
{
    return Graense(arr, nStilling, [dt](const CRente& r) { return !(dt < r.m_dtGyldigFra); });
}

// The interest of a span at one period rate. Broken first and last pieces
// earn simple interest for their share of a period; the whole periods
// between them compound, one factor each. The count is bounded by the
// calendar (at most about 120 000 months).
double RenteTilSats(const CBeregning& m, CDato a, CDato b, double dBeloeb, double dRente)
{
    if (a > b) return 0;
    const CBeregning::Opdeling o = m.OpdelPeriode(a, b);
    double x = dBeloeb * (1 + o.f1 * dRente);
    for (double i = 0; i < o.n; ++i) x *= (1 + dRente);
    x *= (1 + o.f2 * dRente);
    return x - dBeloeb;
}

} // namespace

double CBeregning::RenteForPeriode(CDato a, CDato b, double dBeloeb, double dRente)
{
    if (a > b) return 0;
    // A change after the span's first day and on or before its last.
    if (RenteIt it = FoersteEfter(m_arrRenter, m_nRenteStilling, a); it != m_arrRenter.end() && it->m_dtGyldigFra <= b)
        return RenteMedRenteforloeb(a, b, dBeloeb);
    return RenteTilSats(*this, a, b, dBeloeb, dRente);
}

std::optional<double> CBeregning::EnSats(CDato a, CDato b)
{
    const std::vector<CRente>& arr = m_arrRenter;
    const RenteIt itFraA = FoersteFra(arr, m_nRenteStilling, a);
    const long long k = a <= b ? FoersteEfter(arr, m_nRenteStilling, b) - itFraA : 0;
    if (k != 0) return std::nullopt;
    return itFraA == arr.begin() ? m_dRentesats : std::prev(itFraA)->m_dRentesats;
}

double CBeregning::RenteMedRenteforloeb(CDato a, CDato b, double dBeloeb)
{
    const std::vector<CRente>& arr = m_arrRenter;
    // The rate in effect at the start: the latest change before a (of
    // changes on one day the last in the list).
    const RenteIt itFraA = FoersteFra(arr, m_nRenteStilling, a);
    double dSats = itFraA == arr.begin() ? m_dRentesats : std::prev(itFraA)->m_dRentesats;
    // The changes on a or later and on b or earlier, same-day ones each counted.
    const long long k = a <= b ? FoersteEfter(arr, m_nRenteStilling, b) - itFraA : 0;
    if (k == 0) {
        // Whatever the span's length: one term's interest.
        SaetTerminsrente(dSats);
        return dBeloeb * m_dTerminsrente;
    }

    // Each change inside the span starts a piece with its own rate; all
    // pieces earn interest on the same amount (no compounding between them).
    // A piece ends the day before the earliest change after its start (on or
    // after a for the first piece); of changes on one day the first in the
    // list. Pieces past the last change are empty.
    double dSum = 0;
    CDato dtFra = a;
    for (long long nStykke = 0; nStykke <= k; ++nStykke) {
        CDato dtTil = b;
        double dNaesteSats = dSats;
        if (nStykke < k) {
            RenteIt it = nStykke == 0 ? itFraA : FoersteEfter(arr, m_nRenteStilling, dtFra);
            // Where a day minus one rounds back to the day itself (days far
            // beyond the calendar), the later changes of that day still
            // qualify and the last of them counts; the walk stops at the
            // first that does not.
            for (; it != arr.end() && it->m_dtGyldigFra <= dtTil
                   && (nStykke == 0 ? it->m_dtGyldigFra >= a : it->m_dtGyldigFra > dtFra);
                 ++it) {
                dtTil = it->m_dtGyldigFra - 1;
                dNaesteSats = it->m_dRentesats;
            }
        }
        // No change lies after a piece's first day and on or before its
        // last, so the piece earns interest at its one rate. (Asking the
        // timeline again would only find a change there for days so far out
        // that a day minus one is the day itself, and would then ask about
        // the same piece for ever.)
        SaetTerminsrente(dSats);
        dSum += RenteTilSats(*this, dtFra, dtTil, dBeloeb, m_dTerminsrente);
        dtFra = dtTil + 1;
        dSats = dNaesteSats;
    }
    return dSum;
}
