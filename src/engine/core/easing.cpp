/*
 * Derives the curves from powers of t: `out` is `in` turned about the middle, and `inOut` joins
 * the two at one half.
 */
#include "engine/core/easing.h"

#include <cmath>

namespace kelvaro::easing {
namespace {

double in(double t, int power)
{
    return std::pow(t, power);
}

double out(double t, int power)
{
    return 1 - in(1 - t, power);
}

double inOut(double t, int power)
{
    // Each half runs at double speed over half the way. With power 2, 0.25 gives 0.5² / 2 = 0.125,
    // and 0.75 gives (1 + 0.75) / 2 = 0.875.
    return t < 0.5 ? in(2 * t, power) / 2 : (1 + out(2 * t - 1, power)) / 2;
}

} // namespace

// clang-format off
double linear(double t) { return t; }
double outQuad(double t) { return out(t, 2); }
double inOutQuad(double t) { return inOut(t, 2); }
double inOutCubic(double t) { return inOut(t, 3); }
double inQuart(double t) { return in(t, 4); }
double outQuart(double t) { return out(t, 4); }
double inOutQuart(double t) { return inOut(t, 4); }
double inQuint(double t) { return in(t, 5); }
double outQuint(double t) { return out(t, 5); }
// clang-format on

} // namespace kelvaro::easing
