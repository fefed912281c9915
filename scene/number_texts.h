// Numbers as the scenes' texts write them (the explore panel and the trace
// readout alike): none reads "-0" or "-0.000".
#pragma once

struct Number {
    char text[32];
};

// A value of the scene: the shortest decimal that reads back as its float.
Number Value(float value);
// A number worked out from the values, with that many decimals.
Number Fixed(double value, int decimals = 3);
