/*
 * Turns exact rationals into the text of figures, choosing how many decimals each takes. Rationals
 * and square roots are rounded exactly, gaining places while the result would read as 0 or a
 * landmark it does not equal. Quantities involving pi are bracketed between two rationals instead,
 * and lose places until both ends round alike.
 */
#include "scene/exact_figures.h"

#include <cstdio>

namespace {

// The first 32 decimals of pi, cut (below pi) and one unit of the last above.
const char* const PiBelow = "3.14159265358979323846264338327950";
const char* const PiAbove = "3.14159265358979323846264338327951";

// 34 is the length of both pi strings: "3." and 32 decimals.
Rational Read(const char* text) {
    Decimal decimal = {};
    ReadDecimal(text, 34, decimal);
    return RationalOfDecimal(decimal);
}

struct Rounding {
    BigNumber magnitude;
    bool negative;
};

Rounding Round(const Rational& x, int places, bool root) {
    Rounding r = {root ? RoundedRootPlaces(x, places) : RoundedPlaces(x, places), false};
    // A magnitude that rounds to zero drops its sign, so -0.0004 at 3 places does not become
    // -0.000.
    r.negative = x.negative && r.magnitude.used;
    return r;
}

bool Same(const Rounding& a, const Rounding& b) {
    return a.negative == b.negative && BigCompare(a.magnitude, b.magnitude) == 0;
}

Number Written(const Rounding& r, int places) {
    Number n{};
    WritePlaces(r.magnitude, places, r.negative, n.text, sizeof n.text);
    return n;
}

// Whether value, a figure's true value (or its square), reads as mark when
// rounded.
bool ReadsAs(const Rational& value, bool root, const Rounding& r, int places, const Rational& mark) {
    const Rational shown = RationalOfPlaces(r.magnitude, places, r.negative);
    if (CompareRationals(shown, mark) != 0) return false;
    // For a root, value is the square, so it is compared with mark squared; a figure that truly
    // equals mark may read as it.
    return CompareRationals(value, root ? RationalMultiply(mark, mark) : mark) != 0;
}

Number Figure(const Rational& x, int places, const Rational* landmark, bool root) {
    const Rational zero = RationalOf(0);
    Rounding r = Round(x, places, root);
    // With landmark 1, the root of 0.9999 is 1.000 at 3 places, so a fourth is taken: 0.9999.
    while (places < MostPlaces &&
           (ReadsAs(x, root, r, places, zero) || (landmark && ReadsAs(x, root, r, places, *landmark))))
        r = Round(x, ++places, root);
    return Written(r, places);
}

}  // namespace

Rational Shown(float value) { return RationalOfDecimal(ShortestDecimal(value)); }

Number ExactFigure(const Rational& x, int places, const Rational* landmark) {
    return Figure(x, places, landmark, false);
}

Number RootFigure(const Rational& x, int places, const Rational* landmark) {
    return Figure(x, places, landmark, true);
}

Number BoundedFigure(const Rational& low, const Rational& high, int places) {
    // Not 0 when the bounds keep it off 0.
    const bool offZero = RationalSign(low) == RationalSign(high) && RationalSign(low) != 0;
    while (places < MostPlaces && offZero && !Round(low, places, false).magnitude.used &&
           !Round(high, places, false).magnitude.used)
        places++;
    // Ends 1.2344 and 1.2346 differ at 3 places (1.234, 1.235) but agree at 2 (1.23). At 0 places
    // the loop must end, so low's rounding is written.
    for (;; places--) {
        const Rounding below = Round(low, places, false), above = Round(high, places, false);
        if (Same(below, above) || places == 0) return Written(below, places);
    }
}

Number PiTimesFigure(const Rational& factor, int places) {
    const Rational low = RationalMultiply(factor, Read(PiBelow)), high = RationalMultiply(factor, Read(PiAbove));
    // A negative factor reverses the order of the two products, and BoundedFigure expects the
    // lower first.
    return factor.negative ? BoundedFigure(high, low, places) : BoundedFigure(low, high, places);
}

Number OverPiFigure(const Rational& x, int places) {
    const Rational low = RationalDivide(x, Read(PiAbove)), high = RationalDivide(x, Read(PiBelow));
    return x.negative ? BoundedFigure(high, low, places) : BoundedFigure(low, high, places);
}

Number DecimalOrFraction(const Rational& x, int places) {
    const int own = DecimalPlaces(x);
    // 13/2 ends after one decimal and is written 6.5, without padding zeros.
    if (own >= 0 && own <= places) return ExactFigure(x, own);
    int64_t p = 0, q = 0;
    if (!RationalFraction(x, p, q)) return ExactFigure(x, places);
    Number n{};
    std::snprintf(n.text, sizeof n.text, "%lld/%lld", (long long)p, (long long)q);
    return n;
}
