/*
 * Formats numbers into buffers returned by value, clearing the minus sign of a zero.
 */
#include "scene/number_texts.h"

#include "decimal/decimal.h"

#include <cstring>

Number Value(float value) {
    Number n{};
    WriteShortestDecimal(value == 0.0f ? 0.0f : value, n.text, sizeof n.text);
    return n;
}

Number Fixed(double value, int decimals) {
    Number n{};
    WriteFixedDecimal(value, decimals, n.text, sizeof n.text);
    // Tested after rounding, as -0.0004 turns into -0.000 only there; the move takes the
    // terminator along.
    if (n.text[0] == '-' && std::strspn(n.text + 1, "0.") == std::strlen(n.text + 1))
        std::memmove(n.text, n.text + 1, std::strlen(n.text));
    return n;
}
