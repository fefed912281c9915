// The figures the explore panel works out from a scene's values. Two rules:
// - Rounded from the values as shown: a figure is the exact quantity for the
//   values as the panel writes them (their shortest decimals), rounded to
//   nearest, ties to even; exactly where it is rational or a square root of
//   a rational, else between proven bounds, with one place fewer when the
//   bounds do not decide the last.
// - Never read as another figure: a figure that is not 0 is not shown as 0,
//   one that is not its landmark (1 for an eccentricity) is not shown as
//   that, taking the places it needs; a ratio that sets how a curve closes is
//   written as its fraction.
#pragma once

#include "decimal/rational.h"

// The most places a figure takes: past them it would not fit its line, and
// no value the keys give comes near.
constexpr int MostPlaces = 12;

// A value as the panel writes it: its float's shortest decimal, exactly.
Rational Shown(float value);
// x rounded to places; more places while it would read as 0 or as *landmark
// and is not.
Number ExactFigure(const Rational& x, int places = 3, const Rational* landmark = nullptr);
// sqrt(x), x at least 0, likewise.
Number RootFigure(const Rational& x, int places = 3, const Rational* landmark = nullptr);
// A figure known to lie in low .. high: rounded to places where both ends
// round alike, else to the most places below that where they do.
Number BoundedFigure(const Rational& low, const Rational& high, int places);
// factor * pi and x / pi, between the bounds of pi's first 32 decimals.
Number PiTimesFigure(const Rational& factor, int places = 3);
Number OverPiFigure(const Rational& x, int places = 3);
// x in full when its decimal ends within places ("5", "-6.5", "0.0001"),
// else as its fraction in lowest terms ("599/499"); with MostPlaces, a sum
// or product of values in full.
Number DecimalOrFraction(const Rational& x, int places);
