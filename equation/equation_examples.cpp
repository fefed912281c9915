// The examples, each sized for the start view (about -3.9 to 3.9 by -2.9 to
// 2.9) at its letters' values: a b c d k m, 1 where a letter is not used.
#include "equation/equation_examples.h"

const EquationExample EquationExamples[] = {
    // The rose of k petals (2k when k is even).
    {"r = a*cos(k*t)", {2.5f, 1, 1, 1, 3, 1}},
    // The limacon with its inner loop (b < a).
    {"r = b + a*cos(t)", {2, 1, 1, 1, 1, 1}},
    {"r = a*(1 + cos(t))", {1.5f, 1, 1, 1, 1, 1}},
    // Bernoulli's lemniscate: not defined where cos(2t) < 0.
    {"r = a*sqrt(cos(2t))", {2.5f, 1, 1, 1, 1, 1}},
    {"x = a*sin(3t), y = b*sin(2t)", {3, 2.5f, 1, 1, 1, 1}},
    // The butterfly curve, over six turns.
    {"r = a*(e^sin(t) - 2cos(4t) + sin((2t - pi)/24)^5), t = 0 .. 12pi", {0.6f, 1, 1, 1, 1, 1}},
    {"x = a*cos(t)^3, y = a*sin(t)^3", {2.5f, 1, 1, 1, 1, 1}},
    {"x = a*(2cos(t) + cos(2t)), y = a*(2sin(t) - sin(2t))", {0.9f, 1, 1, 1, 1, 1}},
    {"x = k*16sin(t)^3, y = k*(13cos(t) - 5cos(2t) - 2cos(3t) - cos(4t))", {1, 1, 1, 1, 0.15f, 1}},
    // Fermat's spiral, both branches: r^2 = a^2 t.
    {"r = a*sign(t)*sqrt(abs(t)), t = -4pi .. 4pi", {0.75f, 1, 1, 1, 1, 1}},
    // The folium of Descartes.
    {"x^3 + y^3 = 3*a*x*y", {1, 1, 1, 1, 1, 1}},
    // Cassini's ovals: one loop for b > a, two for b < a.
    {"((x-a)^2 + y^2)*((x+a)^2 + y^2) = b^4", {1.5f, 1.6f, 1, 1, 1, 1}},
    {"y = a*x^3 - b*x", {0.2f, 1.5f, 1, 1, 1, 1}},
    // Scene 2's circle.
    {"x = a*cos(t), y = a*sin(t)", {1, 1, 1, 1, 1, 1}},
    // Scene 6's cycloid, moved by -pi as the scene moves it: radius a, the
    // tracing point at d*a.
    {"x = a*(t - d*sin(t)) - pi, y = a*(1 - d*cos(t))", {1, 1, 1, 1, 1, 1}},
    // Scene 7's rolling curves: a circle of radius a (inside for a < 0)
    // rolling on one of radius b, the point at d*a; its first hypotrochoid,
    // then its first epitrochoid.
    {"x = (a + b)*cos(t) - d*a*cos((a + b)*t/a), y = (a + b)*sin(t) - d*a*sin((a + b)*t/a)", {-0.1f, 0.6f, 1, 3, 1, 1}},
    {"x = (a + b)*cos(t) - d*a*cos((a + b)*t/a), y = (a + b)*sin(t) - d*a*sin((a + b)*t/a)", {0.2f, 1.4f, 1, 1.8f, 1, 1}},
};
const int EquationExampleCount = sizeof EquationExamples / sizeof EquationExamples[0];
