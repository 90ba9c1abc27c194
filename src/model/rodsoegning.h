#pragma once
// The one bracketing root finder of the engine: the rate searches of the
// loans and leases fall back on it where their own secant does not settle,
// and the effective-rate and cost-rate searches use it directly.
//
// Contract:
// - f is any function of one double. It need not be monotone or continuous;
//   the finder only relies on the sign of f at the ends of a bracket, so it
//   ends on *a* root inside the bracket it was given or found.
// - The stop test says whether a point is answer enough (a cents test, an
//   absolute tolerance). It is called only with finite values of f; a value
//   of exactly 0 ends the search as found even when the test says no.
// - An infinite value counts by its sign (an overflow in the direction f
//   runs); it only makes the finder halve instead of interpolate. A NaN ends
//   the search as not found.
// - Every evaluation of f counts as a pass, those of the bracket expansion
//   too; at the pass bound the search ends as not found.
// - Inside a bracket it uses Brent's method (inverse quadratic interpolation
//   and secant steps, guarded by bisection), so it takes as many passes as
//   halving at worst and far fewer on smooth functions.

#include <functional>

enum class Rodudfald {
    fundet,      // the stop test held (or f was 0) at m_dX
    naboer,      // the bracket shrank to two adjacent doubles with f of
                 // opposite sign at them and the stop test held at neither;
                 // m_dX is the one of the two with the smaller |f|
    ikkeFundet,  // no sign change within the bound, a NaN, or the pass bound
};

struct CRod {
    Rodudfald m_udfald = Rodudfald::ikkeFundet;
    double m_dX = 0;         // the answer (fundet, naboer); otherwise the last point tried
    double m_dFx = 0;        // f at m_dX
    int m_nGennemloeb = 0;   // evaluations of f used

    // fundet or naboer: m_dX is the best a double can do.
    bool HarRod() const { return m_udfald != Rodudfald::ikkeFundet; }
};

using RodFunktion = std::function<double(double)>;
using RodStoptest = std::function<bool(double x, double fx)>;

// From any bracket of finite width to adjacent doubles takes at most some
// 2 100 halvings (the whole range of doubles), from a bracket of one unit to
// adjacent doubles near its ends about 60. Brent's method rarely needs more
// than three times halving's count; this bound leaves room for that and for
// the expansion's points.
constexpr int MAKS_ROD_GENNEMLOEB = 300;

// A root of f between a and b (either order). Evaluates f at a, then at b;
// a point whose stop test holds ends the search at once. Not found when f
// has the same sign at both ends.
CRod SoegRod(const RodFunktion& f, double a, double b, const RodStoptest& bStop,
             int nMaksGennemloeb = MAKS_ROD_GENNEMLOEB);

// The lowest bracket of the points dStart, dStart + h, dStart + 2h,
// dStart + 4h, … (the step doubling each time, the last point dGraense) on
// which f changes sign, searched as SoegRod does; a point whose stop test
// holds ends the search at once. Not found when f keeps its sign up to and
// including dGraense.
// REQUIRES: dSkridt > 0, dGraense > dStart.
CRod SoegRodOpad(const RodFunktion& f, double dStart, double dSkridt, double dGraense, const RodStoptest& bStop,
                 int nMaksGennemloeb = MAKS_ROD_GENNEMLOEB);
