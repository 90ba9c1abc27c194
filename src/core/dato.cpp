#include "core/dato.h"
#include "core/platform.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using namespace dato_detalje;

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

// Days before the first of each month in a common year.
constexpr int kDageFoerMaaned[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

int DagIAaretFor(const CKalenderdag& k)
{
    return kDageFoerMaaned[k.nMaaned - 1] + (k.nMaaned > 2 && ErSkudaar(k.nAar) ? 1 : 0) + k.nDag;
}

CPeriode PeriodeFor(const CDato& dt, int nMaaneder)
{
    const CKalenderdag k = dt.Kalender();
    const long long nAar = k.nAar;
    const int nMaaned = k.nMaaned;
    const int L = ErSkudaar(k.nAar) ? 1 : 0;
    CPeriode p;
    switch (nMaaneder) {
    case 1: {
        p.nNummer = nAar * 12 + (nMaaned - 1);
        p.dLaengde = DageIMaaned(k.nAar, nMaaned);
        p.dDagIPeriode = k.nDag;
        break;
    }
    case 3: {
        const int q = (nMaaned - 1) / 3;
        const int kLaengde[4] = {90 + L, 91, 92, 92};
        const int kFoer[4] = {0, 90 + L, 181 + L, 273 + L};
        p.nNummer = nAar * 4 + q;
        p.dLaengde = kLaengde[q];
        p.dDagIPeriode = DagIAaretFor(k) - kFoer[q];
        break;
    }
    case 6: {
        const int h = (nMaaned - 1) / 6;
        p.nNummer = nAar * 2 + h;
        p.dLaengde = h == 0 ? 181 + L : 184;
        p.dDagIPeriode = DagIAaretFor(k) - (h == 0 ? 0 : 181 + L);
        break;
    }
    default:
        p.nNummer = nAar;
        p.dLaengde = 365 + L;
        p.dDagIPeriode = DagIAaretFor(k);
        break;
    }
    return p;
}

} // namespace

int CDato::Aar() const { return Kalender().nAar; }
int CDato::Maaned() const { return Kalender().nMaaned; }
int CDato::DagIMaaned() const { return Kalender().nDag; }
int CDato::DagIAaret() const { return DagIAaretFor(Kalender()); }

std::string CDato::Format(const char* strMoenster) const
{
    std::string s;
    const CKalenderdag k = Kalender();
    const int aar = k.nAar;
    for (const char* p = strMoenster; *p; ++p) {
        if (*p != '%' || !p[1]) {
            s += *p;
            continue;
        }
        switch (*++p) {
        case 'd': ToCifre(s, k.nDag); break;
        case 'm': ToCifre(s, k.nMaaned); break;
        case 'y': ToCifre(s, ((aar % 100) + 100) % 100); break;
        case 'Y': s += std::to_string(aar); break;
        default: s += '%'; s += *p; break;
        }
    }
    return s;
}

bool ErSkudaar(const CDato& dt) { return ErSkudaar(dt.Aar()); }

int DageIMaaned(const CDato& dt)
{
    const CKalenderdag k = dt.Kalender();
    return DageIMaaned(k.nAar, k.nMaaned);
}

void LaegMaanederTil(CDato& dt, long long k)
{
    // A schedule adds months to the date this gave it for the row before:
    // the calendar of the last result is kept, so that day needs no
    // conversion back.
    thread_local double s_dSidsteDag = std::numeric_limits<double>::quiet_NaN();
    thread_local CKalenderdag s_sidste{};
    if (k < 0) k = 0;
    const CKalenderdag kal = dt.Dag() == s_dSidsteDag ? s_sidste : dt.Kalender();
    const int d = kal.nDag;
    const bool bSidsteDag = d == DageIMaaned(kal.nAar, kal.nMaaned);

    long long m = kal.nMaaned + k;
    long long aar = kal.nAar;
    if (m > 12) {
        aar += (m - 1) / 12;
        m = m % 12;
        if (m == 0) m = 12;
    }
    if (aar > 9999 || aar < 100) {
        dt = CDato(dt.Dag(), CDato::ugyldig);
        return;
    }
    const int nDage = DageIMaaned(static_cast<int>(aar), static_cast<int>(m));
    const int nDag = (bSidsteDag || d > nDage) ? nDage : d;
    dt = CDato(dato_detalje::FraKalender(static_cast<int>(aar), static_cast<int>(m), nDag), dt.Status());
    s_dSidsteDag = dt.Dag();
    s_sidste = {static_cast<int>(aar), static_cast<int>(m), nDag};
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
