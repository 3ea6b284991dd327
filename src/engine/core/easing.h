// Curves that turn the share of time gone by, from 0 to 1, into the share of the way covered.
#pragma once

namespace kelvaro {

using Easing = double (*)(double);

namespace easing {

double linear(double t);
double outQuad(double t);
double inOutQuad(double t);
double inOutCubic(double t);
double inQuart(double t);
double outQuart(double t);
double inOutQuart(double t);
double inQuint(double t);
double outQuint(double t);

} // namespace easing
} // namespace kelvaro
