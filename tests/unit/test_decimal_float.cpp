// The decimal reader: the float strtof gives, bit for bit, also at the edges
// (ties to even, the denormals, overflow to infinity); what is not a decimal
// number, or longer than the reader takes, is refused.
#include "decimal/decimal.h"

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

// text read and rounded; NaN when refused (no decimal reads as NaN).
float DecimalToFloat(const std::string& text) {
    Decimal decimal;
    return ReadDecimal(text.data(), text.size(), decimal) ? DecimalFloat(decimal) : NAN;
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
        EXPECT_EQ(Bits(std::strtof(text.c_str(), nullptr)), Bits(DecimalToFloat(text))) << text;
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

TEST(DecimalToFloat, RefusesWhatIsNotADecimalNumberAndWhatIsTooLong) {
    const std::string refused[] = {
        "", "-", "+", ".", "-.", "e5", ".e5", "5e", "5e+", "1..2", "1.2.3", "0x10", "1e5.5", "inf",
        "nan", " 1", "1 ", "1,5", "--1", "+-1",
        std::string(DecimalLength + 1, '1'),              // one character too many
        "0." + std::string(298, '0') + "1",                // 300 characters
        std::string(300, '9'),                             // 300 significant digits
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text.substr(0, 40));
        Decimal decimal;
        EXPECT_EQ(ReadDecimal(text.data(), text.size(), decimal), 0);
    }
    // The longest taken, whose last digit still decides: above the tie of 16777217.
    const std::string longest = "16777217." + std::string(54, '0') + "1";
    ASSERT_EQ(longest.size(), DecimalLength);
    EXPECT_EQ(Bits(DecimalToFloat(longest)), Bits(16777218.0f));
    // The length given counts, not the terminator: a longer text cut to a number.
    Decimal decimal;
    ASSERT_EQ(ReadDecimal("2.5junk", 3, decimal), 1);
    EXPECT_EQ(DecimalFloat(decimal), 2.5f);
}

TEST(DecimalToFloat, ComparesExactly) {
    auto read = [](const char* text) {
        Decimal decimal;
        EXPECT_EQ(ReadDecimal(text, std::strlen(text), decimal), 1) << text;
        return decimal;
    };
    const struct {
        const char* a;
        const char* b;
        int order;
    } rows[] = {
        {"0", "-0", 0}, {"0.0", "0e7", 0}, {"1", "1.000", 0}, {"100", "1e2", 0}, {"0.05", "5e-2", 0},
        {"1", "1.0000000000000000000000001", -1}, {"-1", "-1.0000000000000000000000001", 1},
        {"9", "10", -1}, {"0.099", "0.1", -1}, {"-0.1", "0", -1}, {"-5", "3", -1},
        {"1e-38", "0.0005", -1}, {"4999.9999999", "5000", -1}, {"2.00000001", "2", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " " + row.b);
        EXPECT_EQ(CompareDecimals(read(row.a), read(row.b)), row.order);
        EXPECT_EQ(CompareDecimals(read(row.b), read(row.a)), -row.order);
    }
    // Against a float's exact value: 0.1f is a little above 0.1.
    EXPECT_EQ(CompareDecimals(read("0.1"), ExactDecimal(0.1f)), -1);
    EXPECT_EQ(CompareDecimals(read("0.100000001490116119384765625"), ExactDecimal(0.1f)), 0);
    EXPECT_EQ(CompareDecimals(read("0.1000000014901161193847656251"), ExactDecimal(0.1f)), 1);
}
