// When a circle rolling on a circle comes back to its start: the rule that
// the drawing of scene 7 (how many turns it draws) and the panel's texts (what
// they say of it) both follow, so that the two always agree.
#pragma once

// The turns after which the curves are drawn open: the most a curve is drawn over.
constexpr int MaxClosingTurns = 20;

// The turns q (1 to MaxClosingTurns) after which a rolling circle of ratio
// R / |r| = p / q closes, with p in *numerator; 0 when no such q exists. A
// ratio counts as p / q when |ratio * q - p| <= 1e-6 * ratio * q: the quotient
// of two floats of decimals is within 1.2e-7 of the decimals' ratio, and two
// ratios of values on the grids of r and R differ by more than 1e-5 of their size.
int ClosingTurns(double ratio, long* numerator);
