// The decimal reader to doubles: the double nearest, ties to even, at the
// edges (the denormals, half the smallest, overflow) and, where the build
// has glibc, whose strtod rounds correctly, over a sweep of random decimals
// and of the exact midpoints between neighbouring doubles.
#include "decimal/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

uint64_t Bits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// text read and rounded; NaN when refused.
double DecimalToDouble(const std::string& text) {
    Decimal decimal;
    return ReadDecimal(text.data(), text.size(), decimal) ? DecimalDouble(decimal) : NAN;
}

#ifdef __GLIBC__
// Halfway from d to the next double up (x86's long double holds it exactly).
long double Midpoint(double d) {
    return (static_cast<long double>(d) + static_cast<long double>(std::nextafter(d, INFINITY))) / 2;
}
#endif

}  // namespace

TEST(DecimalToDouble, EdgesGiveTheCorrectlyRoundedDouble) {
    struct Row {
        const char* text;
        double value;
    };
    const Row rows[] = {
        {"0", 0.0}, {"-0", -0.0}, {"0e999", 0.0}, {"1", 1.0}, {".5", 0.5}, {"-2.5", -2.5},
        {"0.1", 0x1.999999999999ap-4}, {"2e1", 20.0}, {"1e-3", 0x1.0624dd2f1a9fcp-10},
        {"3.141592653589793", 0x1.921fb54442d18p+1},
        {"9007199254740993", 9007199254740992.0},   // 2^53 + 1: a tie, to the even neighbour
        {"9007199254740995", 9007199254740996.0},   // 2^53 + 3: a tie, up to the even one
        {"9007199254740993.00000000000000000001", 9007199254740994.0},  // just above the tie
        {"1.7976931348623157e308", 0x1.fffffffffffffp+1023},
        {"1.7976931348623158e308", 0x1.fffffffffffffp+1023},  // below the midpoint to 2^1024
        {"1.7976931348623159e308", INFINITY}, {"1e309", INFINITY}, {"-1e999", -INFINITY},
        {"2.2250738585072014e-308", 0x1p-1022},  // the smallest normal
        {"4.9406564584124654e-324", 0x1p-1074}, {"5e-324", 0x1p-1074},  // the smallest denormal
        {"2.4703282292062328e-324", 0x1p-1074},  // just above half the smallest
        {"2.4703282292062327e-324", 0.0},        // just below it
        {"1e-324", 0.0}, {"1e-400", 0.0},
        {"1e23", 0x1.52d02c7e14af6p+76},   // a classic strtod trap
        {"8.98846567431158e307", 0x1p+1023},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Bits(row.value), Bits(DecimalToDouble(row.text)));
    }
}

#ifdef __GLIBC__
TEST(DecimalToDouble, AgreesWithGlibcStrtod) {
    std::mt19937_64 random(11);
    auto agree = [](const std::string& text) {
        EXPECT_EQ(Bits(std::strtod(text.c_str(), nullptr)), Bits(DecimalToDouble(text))) << text;
    };
    for (int i = 0; i < 20000; i++) {
        // Up to 30 digits with a point somewhere or none, and an exponent from -360 to 339 or none.
        std::string text = random() % 2 ? "-" : "";
        const int digits = 1 + int(random() % 30), point = int(random() % (digits + 1));
        for (int d = 0; d < digits; d++) {
            if (d == point && random() % 2) text += '.';
            text += char('0' + random() % 10);
        }
        if (random() % 2) text += "e" + std::to_string(int(random() % 700) - 360);
        agree(text);
        // The midpoint between a double and the next (exact in long double)
        // to 56 digits, a hair off the tie, and the double itself in 17 digits.
        const double d = std::ldexp(double((1ull << 52) + random() % (1ull << 52)), int(random() % 2000) - 1074);
        char buffer[80];
        std::snprintf(buffer, sizeof buffer, "%.55Le", Midpoint(d));
        agree(buffer);
        std::snprintf(buffer, sizeof buffer, "%.16e", d);
        agree(buffer);
    }
    // Denormals and their midpoints.
    for (int i = 0; i < 2000; i++) {
        const double d = std::ldexp(double(random() % (1ull << 52)), -1074);
        char buffer[80];
        std::snprintf(buffer, sizeof buffer, "%.55Le", Midpoint(d));
        agree(buffer);
        std::snprintf(buffer, sizeof buffer, "%.16e", d);
        agree(buffer);
    }
}
#endif
