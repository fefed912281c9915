// The decimal reader of explore values: the float strtof gives, bit for bit,
// also at the edges (ties to even, the denormals, overflow to infinity).
#include "frame/decimal_float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

TEST(DecimalToFloat, EdgesGiveTheCorrectlyRoundedFloat) {
    struct Row {
        const char* text;
        float value;
    };
    const Row rows[] = {
        {"0", 0.0f}, {"-0", -0.0f}, {"0e999", 0.0f}, {"+7", 7.0f}, {"5.", 5.0f}, {".5", 0.5f},
        {"0.1", 0x1.99999ap-4f}, {"-2.5", -2.5f}, {"1E10", 1e10f},
        {"16777217", 16777216.0f},    // a tie: to the even neighbour
        {"16777219", 16777220.0f},    // a tie: up to the even one
        {"16777217.000001", 16777218.0f},
        {"3.4028235e38", 0x1.fffffep127f}, {"3.40282357e38", INFINITY},
        {"1.17549435e-38", 0x1p-126f},  // the smallest normal
        {"1.4e-45", 0x1p-149f}, {"7.1e-46", 0x1p-149f}, {"7e-46", 0.0f},  // around half the smallest denormal
        {"1e-110", 0.0f}, {"1e39", INFINITY}, {"-1e39", -INFINITY},
        {"00000000000000000000001", 1.0f}, {"1e0000000000000000000005", 1e5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Bits(row.value), Bits(DecimalToFloat(row.text)));
    }
}

TEST(DecimalToFloat, AgreesWithStrtof) {
    std::mt19937_64 random(7);
    auto agree = [](const std::string& text) {
        EXPECT_EQ(Bits(std::strtof(text.c_str(), nullptr)), Bits(DecimalToFloat(text.c_str()))) << text;
    };
    for (int i = 0; i < 20000; i++) {
        // Up to 20 digits with a point somewhere or none, and an exponent or none.
        std::string text = random() % 2 ? "-" : "";
        const int digits = 1 + int(random() % 20), point = int(random() % (digits + 1));
        for (int d = 0; d < digits; d++) {
            if (d == point && random() % 2) text += '.';
            text += char('0' + random() % 10);
        }
        if (random() % 2) text += "e" + std::to_string(int(random() % 100) - 60);
        agree(text);
        // The exact midpoint between a float and the next, and the float itself.
        const float f = std::ldexp(float(0x800000 + random() % 0x800000), int(random() % 60) - 63);
        char buffer[80];
        std::snprintf(buffer, sizeof buffer, "%.60g", (double(f) + double(std::nextafter(f, INFINITY))) / 2);
        agree(buffer);
        std::snprintf(buffer, sizeof buffer, "%.9g", f);
        agree(buffer);
    }
}
