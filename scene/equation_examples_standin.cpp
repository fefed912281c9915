// Stand-in for the typed curve's examples until equation/ lands.
#include "equation/equation_examples.h"

const EquationExample EquationExamples[] = {
    {"r = 1 + cos(t)", {1, 1, 1, 1, 1, 1}},
    {"x = sin(3t), y = sin(2t)", {1, 1, 1, 1, 1, 1}},
    {"y = x^2", {1, 1, 1, 1, 1, 1}},
};
const int EquationExampleCount = 3;
