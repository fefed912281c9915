/*
 * Numbers become text returned by value; a zero loses its minus before formatting in Value, but
 * afterwards in Fixed.
 */
#include "scene/number_texts.h"

#include "decimal/decimal.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

Number Value(float value) {
    Number n{};
    // Negative zero compares equal to 0.0f, so plain zero replaces it.
    WriteShortestDecimal(value == 0.0f ? 0.0f : value, n.text, sizeof n.text);
    return n;
}

Number Fixed(double value, int decimals) {
    Number n{};
    WriteFixedDecimal(value, decimals, n.text, sizeof n.text);
    // Only zeros and the point follow the minus, as in "-0.000"; the unshifted length, 6, moves
    // "0.000" with its terminator.
    if (n.text[0] == '-' && std::strspn(n.text + 1, "0.") == std::strlen(n.text + 1))
        std::memmove(n.text, n.text + 1, std::strlen(n.text));
    return n;
}

void Put(char* line, size_t size, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(line, size, format, args);
    va_end(args);
}
