#include "model/beregning.h"

#include <chrono>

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

namespace {

// One calendar period of the term frequency: a serial number that grows by
// one per period (so two dates share a period when the numbers agree and the
// whole periods between two dates are a subtraction), its length in days and
// the date's day within it.
struct CPeriode {
    long long nNummer = 0;
    double dLaengde = 1;
    double dDagIPeriode = 1;
};

CPeriode PeriodeFor(const CDato& dt, int nTermin)
{
    const long long nAar = dt.Aar();
    const int nMaaned = dt.Maaned();
    const int L = std::chrono::year{static_cast<int>(nAar)}.is_leap() ? 1 : 0;
    CPeriode p;
    switch (nTermin) {
    case 1: {
        static constexpr int kDage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        p.nNummer = nAar * 12 + (nMaaned - 1);
        p.dLaengde = kDage[nMaaned - 1] + (nMaaned == 2 ? L : 0);
        p.dDagIPeriode = dt.DagIMaaned();
        break;
    }
    case 2: {
        const int q = (nMaaned - 1) / 3;
        const int kLaengde[4] = {90 + L, 91, 92, 92};
        const int kFoer[4] = {0, 90 + L, 181 + L, 273 + L};
        p.nNummer = nAar * 4 + q;
        p.dLaengde = kLaengde[q];
        p.dDagIPeriode = dt.DagIAaret() - kFoer[q];
        break;
    }
    case 3: {
        const int h = (nMaaned - 1) / 6;
        p.nNummer = nAar * 2 + h;
        p.dLaengde = h == 0 ? 181 + L : 184;
        p.dDagIPeriode = dt.DagIAaret() - (h == 0 ? 0 : 181 + L);
        break;
    }
    default:
        p.nNummer = nAar;
        p.dLaengde = 365 + L;
        p.dDagIPeriode = dt.DagIAaret();
        break;
    }
    return p;
}

} // namespace

void CBeregning::SaetTerminsrente(double dRentesats)
{
    if (m_nRenteperiode == m_nTermin)
        m_dTerminsrente = dRentesats * 0.01;
    else
        m_dTerminsrente = static_cast<double>(MaanederForKode(m_nTermin)) * dRentesats * 0.01
                          / MaanederForKode(m_nRenteperiode);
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
    Opdeling o;
    if (b < a) return o;
    const CPeriode pa = PeriodeFor(a, m_nTermin);
    const CPeriode pb = PeriodeFor(b, m_nTermin);
    if (pa.nNummer == pb.nNummer) {
        o.f1 = ((b - a) + 1) / pb.dLaengde;
        return o;
    }
    o.f1 = (pa.dLaengde - pa.dDagIPeriode + 1) / pa.dLaengde;
    o.f2 = pb.dDagIPeriode / pb.dLaengde;
    // The periods strictly between a's and b's, counted from the serial
    // numbers rather than by stepping through them: a span may cover
    // thousands of years.
    const long long nHele = pb.nNummer - pa.nNummer - 1;
    o.n = nHele > 0 ? static_cast<double>(nHele) : 0.0;
    return o;
}

double CBeregning::Terminsfaktor(CDato a, CDato b, double x) const
{
    const Opdeling o = OpdelPeriode(a, b);
    return (o.n + o.f1 + o.f2) * x;
}

double CBeregning::RenteForPeriode(CDato a, CDato b, double dBeloeb, double dRente)
{
    if (a > b) return 0;
    for (const CRente& r : m_arrRenter) {
        if (a < r.m_dtGyldigFra && r.m_dtGyldigFra <= b) return RenteMedRenteforloeb(a, b, dBeloeb);
    }
    const Opdeling o = OpdelPeriode(a, b);
    // Broken first and last pieces earn simple interest for their share of a
    // period; the whole periods between them compound, one factor each. The
    // count is bounded by the calendar (at most about 120 000 months).
    double x = dBeloeb * (1 + o.f1 * dRente);
    for (double i = 0; i < o.n; ++i) x *= (1 + dRente);
    x *= (1 + o.f2 * dRente);
    return x - dBeloeb;
}

double CBeregning::RenteMedRenteforloeb(CDato a, CDato b, double dBeloeb)
{
    double dSats = m_dRentesats;
    int k = 0;
    for (const CRente& r : m_arrRenter) {
        if (r.m_dtGyldigFra < a) dSats = r.m_dRentesats;
        else if (r.m_dtGyldigFra <= b) ++k;
    }
    if (k == 0) {
        // Whatever the span's length: one term's interest.
        SaetTerminsrente(dSats);
        return dBeloeb * m_dTerminsrente;
    }

    // Each change inside the span starts a piece with its own rate; all
    // pieces earn interest on the same amount (no compounding between them).
    double dSum = 0;
    CDato dtFra = a;
    for (int nStykke = 0; nStykke <= k; ++nStykke) {
        CDato dtTil = b;
        double dNaesteSats = dSats;
        if (nStykke < k) {
            // The earliest change after the piece's start (on or after a for
            // the first piece); of changes on one day the first in the list.
            for (const CRente& r : m_arrRenter) {
                const bool bEfterStart = nStykke == 0 ? r.m_dtGyldigFra >= a : r.m_dtGyldigFra > dtFra;
                if (r.m_dtGyldigFra <= dtTil && bEfterStart) {
                    dtTil = r.m_dtGyldigFra - 1;
                    dNaesteSats = r.m_dRentesats;
                }
            }
        }
        SaetTerminsrente(dSats);
        dSum += RenteForPeriode(dtFra, dtTil, dBeloeb, m_dTerminsrente);
        dtFra = dtTil + 1;
        dSats = dNaesteSats;
    }
    return dSum;
}
