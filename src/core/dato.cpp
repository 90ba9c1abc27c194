#include "core/dato.h"
#include "core/platform.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace {

using namespace std::chrono;

year_month_day TilKalender(double dag)
{
    // Day values far outside 100..9999 never reach here from valid dates;
    // clamp so that odd file contents cannot overflow the calendar.
    double d = std::isfinite(dag) ? std::floor(dag) : 0.0;
    if (d < -700000.0) d = -700000.0;
    if (d > 3000000.0) d = 3000000.0;
    return year_month_day{sys_days{days{static_cast<long long>(d) + OLE_EPOKE}}};
}

double FraKalender(const year_month_day& ymd)
{
    return static_cast<double>(sys_days{ymd}.time_since_epoch().count() - OLE_EPOKE);
}

void ToCifre(std::string& s, int n)
{
    s += static_cast<char>('0' + (n / 10) % 10);
    s += static_cast<char>('0' + n % 10);
}

std::optional<CDato> g_fastIDag;

// One calendar period of nMaaneder months (1, 3, 6, else 12): a serial
// number that grows by one per period (so two dates share a period when the
// numbers agree and the whole periods between two dates are a subtraction),
// its length in days and the date's day within it.
struct CPeriode {
    long long nNummer = 0;
    double dLaengde = 1;
    double dDagIPeriode = 1;
};

CPeriode PeriodeFor(const CDato& dt, int nMaaneder)
{
    const long long nAar = dt.Aar();
    const int nMaaned = dt.Maaned();
    const int L = std::chrono::year{static_cast<int>(nAar)}.is_leap() ? 1 : 0;
    CPeriode p;
    switch (nMaaneder) {
    case 1: {
        static constexpr int kDage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        p.nNummer = nAar * 12 + (nMaaned - 1);
        p.dLaengde = kDage[nMaaned - 1] + (nMaaned == 2 ? L : 0);
        p.dDagIPeriode = dt.DagIMaaned();
        break;
    }
    case 3: {
        const int q = (nMaaned - 1) / 3;
        const int kLaengde[4] = {90 + L, 91, 92, 92};
        const int kFoer[4] = {0, 90 + L, 181 + L, 273 + L};
        p.nNummer = nAar * 4 + q;
        p.dLaengde = kLaengde[q];
        p.dDagIPeriode = dt.DagIAaret() - kFoer[q];
        break;
    }
    case 6: {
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

CDato::CDato(int aar, int maaned, int dag)
{
    year_month_day ymd{year{aar}, month{static_cast<unsigned>(maaned)}, day{static_cast<unsigned>(dag)}};
    if (aar < 100 || aar > 9999 || maaned < 1 || maaned > 12 || dag < 1 || !ymd.ok()) {
        m_dDag = 0;
        m_nStatus = ugyldig;
        return;
    }
    m_dDag = FraKalender(ymd);
    m_nStatus = gyldig;
}

int CDato::Aar() const { return static_cast<int>(TilKalender(m_dDag).year()); }
int CDato::Maaned() const { return static_cast<int>(static_cast<unsigned>(TilKalender(m_dDag).month())); }
int CDato::DagIMaaned() const { return static_cast<int>(static_cast<unsigned>(TilKalender(m_dDag).day())); }

int CDato::DagIAaret() const
{
    year_month_day ymd = TilKalender(m_dDag);
    sys_days nytaar{ymd.year() / January / 1};
    return static_cast<int>((sys_days{ymd} - nytaar).count()) + 1;
}

std::string CDato::Format(const char* strMoenster) const
{
    std::string s;
    year_month_day ymd = TilKalender(m_dDag);
    int aar = static_cast<int>(ymd.year());
    for (const char* p = strMoenster; *p; ++p) {
        if (*p != '%' || !p[1]) {
            s += *p;
            continue;
        }
        switch (*++p) {
        case 'd': ToCifre(s, static_cast<int>(static_cast<unsigned>(ymd.day()))); break;
        case 'm': ToCifre(s, static_cast<int>(static_cast<unsigned>(ymd.month()))); break;
        case 'y': ToCifre(s, ((aar % 100) + 100) % 100); break;
        case 'Y': s += std::to_string(aar); break;
        default: s += '%'; s += *p; break;
        }
    }
    return s;
}

bool ErSkudaar(const CDato& dt)
{
    return year{dt.Aar()}.is_leap();
}

int DageIMaaned(const CDato& dt)
{
    switch (dt.Maaned()) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return ErSkudaar(dt) ? 29 : 28;
    default: return -1;
    }
}

void LaegMaanederTil(CDato& dt, long long k)
{
    if (k < 0) k = 0;
    int d = dt.DagIMaaned();
    bool bSidsteDag = d == DageIMaaned(dt);

    long long m = dt.Maaned() + k;
    long long aar = dt.Aar();
    if (m > 12) {
        aar += (m - 1) / 12;
        m = m % 12;
        if (m == 0) m = 12;
    }
    if (aar > 9999 || aar < 100) {
        dt = CDato(dt.Dag(), CDato::ugyldig);
        return;
    }
    CDato forste(static_cast<int>(aar), static_cast<int>(m), 1);
    int nDage = DageIMaaned(forste);
    int nDag = (bSidsteDag || d > nDage) ? nDage : d;
    dt = CDato(forste.Dag() + (nDag - 1), dt.Status());
}

CDato IDag()
{
    if (g_fastIDag) return *g_fastIDag;
    int nAar = 0, nMaaned = 0, nDag = 0;
    platform::LokalDato(nAar, nMaaned, nDag);
    return CDato(nAar, nMaaned, nDag);
}

void SaetIDag(const CDato& dt) { g_fastIDag = dt; }
void NulstilIDag() { g_fastIDag.reset(); }

CKalenderperioder OpdelIKalenderperioder(CDato a, CDato b, int nMaaneder)
{
    CKalenderperioder o;
    if (b < a) return o;
    const CPeriode pa = PeriodeFor(a, nMaaneder);
    const CPeriode pb = PeriodeFor(b, nMaaneder);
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

double AarBroek(CDato a, CDato b)
{
    const CKalenderperioder o = OpdelIKalenderperioder(a, b, 12);
    return o.n + o.f1 + o.f2;
}
