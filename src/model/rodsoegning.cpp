#include "model/rodsoegning.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

struct CSoegning {
    const RodFunktion& f;
    const RodStoptest& bStop;
    int nMaks;
    CRod rod;

    // Evaluates f at x into fx; true when the search ends there.
    bool Proev(double x, double& fx)
    {
        if (rod.m_nGennemloeb >= nMaks) return Slut(Rodudfald::ikkeFundet);
        fx = f(x);
        ++rod.m_nGennemloeb;
        rod.m_dX = x;
        rod.m_dFx = fx;
        if (std::isnan(fx)) return Slut(Rodudfald::ikkeFundet);
        if (fx == 0 || (std::isfinite(fx) && bStop(x, fx))) return Slut(Rodudfald::fundet);
        return false;
    }

    bool Slut(Rodudfald u)
    {
        rod.m_udfald = u;
        return true;
    }

    void Brent(double a, double fa, double b, double fb);
};

bool Mellem(double x, double a, double b) { return std::min(a, b) < x && x < std::max(a, b); }

// REQUIRES: fa and fb neither 0 nor NaN, of opposite sign. b and c always
// hold the bracket, b the end with the smaller |f|; a is the previous b.
void CSoegning::Brent(double a, double fa, double b, double fb)
{
    double c = a, fc = fa;
    double d = b - a, e = d;
    for (;;) {
        if (std::signbit(fb) == std::signbit(fc)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        // Halves rather than half the difference: the difference of two
        // large ends of opposite sign would overflow.
        const double m = 0.5 * c - 0.5 * b;
        const double dMidt = b + m;
        if (!Mellem(dMidt, b, c)) {
            rod.m_dX = b;
            rod.m_dFx = fb;
            Slut(Rodudfald::naboer);
            return;
        }
        // Steps shorter than a few units in the last place only repeat a
        // point; the smallest subnormal keeps the step above 0 at b = 0.
        const double tol = 2 * DBL_EPSILON * std::fabs(b) + DBL_TRUE_MIN;
        const bool bEndelige = std::isfinite(fa) && std::isfinite(fb) && std::isfinite(fc);
        if (bEndelige && std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const double qq = fa / fc, r = fb / fc;
                p = s * (2 * m * qq * (qq - r) - (b - a) * (r - 1));
                q = (qq - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            else p = -p;
            // The interpolated step only when it stays well inside the
            // bracket and shrinks fast enough; otherwise halve.
            if (2 * p < std::min(3 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = m;
            }
        } else {
            d = e = m;
        }
        a = b;
        fa = fb;
        double x = std::fabs(d) > tol ? b + d : b + std::copysign(tol, m);
        if (!Mellem(x, b, c)) x = dMidt;
        b = x;
        if (Proev(b, fb)) return;
    }
}

} // namespace

CRod SoegRod(const RodFunktion& f, double a, double b, const RodStoptest& bStop, int nMaksGennemloeb)
{
    CSoegning s{f, bStop, nMaksGennemloeb, {}};
    double fa, fb;
    if (s.Proev(a, fa) || s.Proev(b, fb)) return s.rod;
    if (std::signbit(fa) == std::signbit(fb)) {
        s.Slut(Rodudfald::ikkeFundet);
        return s.rod;
    }
    s.Brent(a, fa, b, fb);
    return s.rod;
}

CRod SoegRodOpad(const RodFunktion& f, double dStart, double dSkridt, double dGraense, const RodStoptest& bStop,
                 int nMaksGennemloeb)
{
    CSoegning s{f, bStop, nMaksGennemloeb, {}};
    if (!(dSkridt > 0) || !(dGraense > dStart)) {
        s.Slut(Rodudfald::ikkeFundet);
        return s.rod;
    }
    double x0 = dStart, f0;
    if (s.Proev(x0, f0)) return s.rod;
    for (double h = dSkridt;; h *= 2) {
        const double x1 = dStart + h < dGraense ? dStart + h : dGraense;
        // A step below the last place of dStart does not move yet; it
        // doubles until it does, without a pass.
        if (!(x1 > x0)) continue;
        double f1;
        if (s.Proev(x1, f1)) return s.rod;
        if (std::signbit(f1) != std::signbit(f0)) {
            s.Brent(x0, f0, x1, f1);
            return s.rod;
        }
        if (x1 == dGraense) {
            s.Slut(Rodudfald::ikkeFundet);
            return s.rod;
        }
        x0 = x1;
        f0 = f1;
    }
}
