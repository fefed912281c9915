// The decimal writer: a float's exact value against expansions worked out
// apart from this code (and against glibc's printf, which prints them exactly,
// where the build has it); the shortest decimal against a table worked out by
// hand and, for random floats, against strtof: it reads back, and no decimal
// of one digit fewer does.
#include "decimal/decimal.h"

#include <gtest/gtest.h>

#include <cfloat>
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

float FromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// "-0.d1d2...dn e point" of a decimal.
std::string Digits(const Decimal& decimal) {
    std::string text = decimal.negative ? "-0." : "0.";
    for (int i = 0; i < decimal.count; i++) text += char('0' + decimal.digits[i]);
    return text + " e" + std::to_string(decimal.point);
}

std::string Shortest(float value) {
    char text[32];
    WriteShortestDecimal(value, text, sizeof text);
    return text;
}

}  // namespace

TEST(ExactDecimal, WritesEveryDigitOfTheFloat) {
    const struct {
        float value;
        const char* digits;
    } rows[] = {
        {0.1f, "0.100000001490116119384765625 e0"},
        {-2.5f, "-0.25 e1"},
        {16777216.0f, "0.16777216 e8"},
        {1.0f / 3.0f, "0.3333333432674407958984375 e0"},
        {FLT_MAX, "0.34028234663852885981170418348451692544 e39"},  // 340282346638528859811704183484516925440
        {FromBits(1),
         "0.140129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125 e-44"},
        {FromBits(0x007fffff),
         "0.1175494210692441075487029444849287348827052428745893333857174530571588870475618904265502351336181163787841796875 e-37"},
        {FLT_MIN, "0.11754943508222875079687365372222456778186655567720875215087517062784172594547271728515625 e-37"},
        {0.0f, "0. e0"},
        {-0.0f, "-0. e0"},
    };
    for (const auto& row : rows) EXPECT_EQ(Digits(ExactDecimal(row.value)), row.digits);
#ifdef __GLIBC__
    // glibc prints a float's exact value when asked for enough digits.
    std::mt19937 random(11);
    for (int i = 0; i < 20000; i++) {
        const float value = FromBits(uint32_t(random()) & 0xff7fffffu);  // finite: the exponent below all ones
        char printed[200];
        std::snprintf(printed, sizeof printed, "%.120e", double(value));
        Decimal read;
        ASSERT_EQ(ReadDecimal(printed, std::strlen(printed), read), 0) << "longer than the reader takes";
        const Decimal exact = ExactDecimal(value);
        // The printed digits, without trailing zeros, are the exact ones.
        std::string digits;
        const char* at = printed + (printed[0] == '-');
        for (; *at != 'e'; at++)
            if (*at != '.') digits += *at;
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        std::string mine;
        for (int d = 0; d < exact.count; d++) mine += char('0' + exact.digits[d]);
        ASSERT_EQ(mine, digits) << printed;
        if (value != 0.0f) {
            ASSERT_EQ(exact.point - 1, std::atoi(at + 1)) << printed;
        }
    }
#endif
}

TEST(ShortestDecimal, WritesTheFewestDigitsThatReadBack) {
    const struct {
        float value;
        const char* text;
    } rows[] = {
        {0.1f, "0.1"},
        {-0.3f, "-0.3"},
        {4.99999762f, "4.9999976"},  // 5 - 3 x 0.1 in float sums from 2.2 + 28 x 0.1: 4.999997615814208984375
        {5.0f, "5"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {FromBits(1), "1e-45"},        // 2^-149: 1.4012984...e-45, and 1e-45 is nearer it than 0
        {FLT_MAX, "3.4028235e38"},
        {FLT_MIN, "1.1754944e-38"},
        {16777216.0f, "16777216"},
        {16777218.0f, "16777218"},
        {16777220.0f, "16777220"},
        {1.0f / 3.0f, "0.33333334"},
        {123456.789f, "123456.79"},    // 123456.7890625
        {1e10f, "10000000000"},
        {1e20f, "100000000000000000000"},
        {1e21f, "1e21"},
        {1e-6f, "0.000001"},
        {1.5e-7f, "1.5e-7"},
        {0.0005f, "0.0005"},
        {9.999999e-4f, "0.0009999999"},
        {2.2f / 0.01f, "220.00002"},   // 220.000009685755: the float quotient is not 220
        // 2^-12 = 0.000244140625 lies halfway between two 8-digit decimals that
        // both read back: the even one.
        {0x1p-12f, "0.00024414062"},
        // 2^90 = 1.237940039...e27: the nearest 8 digits, 1.2379400e27, lie
        // below the halfway point to the float under it (a quarter unit down
        // there): the decimal above is taken.
        {0x1p90f, "1.2379401e27"},
        {0x1p-96f, "1.2621775e-29"},
        {INFINITY, "inf"},
        {-INFINITY, "-inf"},
        {NAN, "nan"},
    };
    for (const auto& row : rows) EXPECT_EQ(Shortest(row.value), row.text) << Bits(row.value);
    // Cut to the size given, as snprintf cuts.
    char small[4];
    WriteShortestDecimal(0.33333334f, small, sizeof small);
    EXPECT_STREQ(small, "0.3");
}

TEST(ShortestDecimal, ReadsBackAndNoShorterDecimalDoes) {
    std::mt19937 random(5);
    for (int i = 0; i < 20000; i++) {
        const float value = FromBits(uint32_t(random()) & 0xff7fffffu);
        const std::string text = Shortest(value);
        ASSERT_EQ(Bits(std::strtof(text.c_str(), nullptr)), Bits(value)) << text;
        // One digit fewer, rounded down and up: neither gives the float.
        const Decimal shortest = ShortestDecimal(value);
        if (shortest.count <= 1) continue;
        for (int up = 0; up < 2; up++) {
            long long digits = 0;
            for (int d = 0; d < shortest.count - 1; d++) digits = digits * 10 + shortest.digits[d];
            digits += up;
            char fewer[40];
            std::snprintf(fewer, sizeof fewer, "%s%llde%d", shortest.negative ? "-" : "", digits,
                          shortest.point - (shortest.count - 1));
            ASSERT_NE(Bits(std::strtof(fewer, nullptr)), Bits(value)) << text << " " << fewer;
        }
    }
}
