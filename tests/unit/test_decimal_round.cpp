// The rounding writers, "%.*f" and "%g" of our own: against a table worked out
// by hand (ties to even on the exact binary value, the switch between
// positional and exponent at 1e-4 and 1e6, signs of zero, the ends of the
// double) and, where the build has glibc, against its printf, which rounds
// exactly, over random doubles of every size.
#include "decimal/big_number.h"
#include "decimal/decimal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

std::string Fixed(double value, int decimals) {
    char text[400];
    WriteFixedDecimal(value, decimals, text, sizeof text);
    return text;
}

std::string General(double value) {
    char text[32];
    WriteGeneralDecimal(value, text, sizeof text);
    return text;
}

}  // namespace

// A number at the top of the limbs keeps to them: a shift or a carry past the
// last limb is dropped, never written beyond it.
TEST(BigNumberBounds, NothingPassesTheLastLimb) {
    BigNumber big = {};
    for (int i = 0; i < BigLimbs; i++) big.limb[i] = 0xffffffffu;
    big.used = BigLimbs;
    BigNumber shifted = big;
    BigShiftLeft(shifted, 40);
    EXPECT_EQ(shifted.used, BigLimbs);
    EXPECT_EQ(shifted.limb[0], 0u);
    EXPECT_EQ(shifted.limb[1], 0xffffff00u);
    for (int i = 2; i < BigLimbs; i++) EXPECT_EQ(shifted.limb[i], 0xffffffffu) << i;
    BigNumber carried = big;
    BigMultiplyAdd(carried, 1, 1);  // all ones plus one: 2^1152, whose one bit has no limb
    EXPECT_EQ(carried.used, 0);
}

TEST(FixedDecimal, RoundsTheExactValueTiesToEven) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } rows[] = {
        {0.125, 2, "0.12"},      // an exact tie: to the even 2
        {0.375, 2, "0.38"},      // an exact tie: to the even 8
        {2.5, 0, "2"},           {3.5, 0, "4"},   {-2.5, 0, "-2"},
        {0.0005, 3, "0.001"},    // the double is 0.000500000000000000010...
        {9.9995, 3, "9.999"},    // the double is 9.99949999999999938...
        {0.1, 9, "0.100000000"}, {0.7, 0, "1"},   {0.49999999999999994, 0, "0"},
        {999.9996, 3, "1000.000"},
        {-0.0, 3, "-0.000"},     {-0.0004, 3, "-0.000"}, {0.0, 0, "0"},
        {1e21, 3, "1000000000000000000000.000"},
        {4.9406564584124654e-324, 9, "0.000000000"},
        {6.0, 4, "6.0000"},      {-1.2345, 2, "-1.23"},
        {INFINITY, 3, "inf"},    {-INFINITY, 3, "-inf"}, {NAN, 3, "nan"}, {-NAN, 3, "-nan"},
        // Places outside 0 to 9 are the nearer end.
        {2.5, -3, "2"},          {0.1, 12, "0.100000000"}, {DBL_MAX, -1000, "17976931348623157081"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Fixed(row.value, row.decimals).substr(0, std::strlen(row.text)), row.text) << row.value;
    const std::string largest = Fixed(DBL_MAX, 0);
    EXPECT_EQ(largest.size(), 309u);
    EXPECT_EQ(largest.substr(0, 20), "17976931348623157081");
    EXPECT_EQ(Fixed(DBL_MAX, 9).substr(309), ".000000000");
    char cut[5];
    WriteFixedDecimal(3.14159, 3, cut, sizeof cut);
    EXPECT_STREQ(cut, "3.14");  // cut to the size, as snprintf does
}

TEST(GeneralDecimal, WritesSixSignificantDigitsAsPrintfPlacesThem) {
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {0.0, "0"},          {-0.0, "-0"},          {1.5, "1.5"},
        {100000.0, "100000"}, {999999.4, "999999"}, {999999.5, "1e+06"},  // rounds up into the next power
        {1e6, "1e+06"},      {123456789.0, "1.23457e+08"},
        {0.0001, "0.0001"},  {0.00001, "1e-05"},    {2.5e-5, "2.5e-05"}, {0.000123456789, "0.000123457"},
        {600.0 - double(0.1f), "599.9"},            {1234565.0, "1.23456e+06"},  // a tie: to the even 6
        {1e100, "1e+100"},   {DBL_MAX, "1.79769e+308"}, {4.9406564584124654e-324, "4.94066e-324"},
        {-37.5, "-37.5"},    {2.0 / 3.0, "0.666667"}, {12.0, "12"},
        {INFINITY, "inf"},   {-INFINITY, "-inf"},   {NAN, "nan"},
    };
    for (const auto& row : rows) EXPECT_EQ(General(row.value), row.text) << row.value;
}

#ifdef __GLIBC__
namespace {

double FromBits(uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

// glibc rounds the exact binary value, to nearest, ties to even.
TEST(RoundedDecimals, MatchGlibcPrintfOnRandomDoubles) {
    std::mt19937_64 random(29);
    std::uniform_real_distribution<double> moderate(-2000.0, 2000.0);
    for (int i = 0; i < 20000; i++) {
        // Every size of finite double, then the sizes the program writes,
        // then values on a tie at the third place.
        double value = FromBits(random() & 0xffefffffffffffffu);
        if (i % 3 == 1) value = moderate(random);
        if (i % 3 == 2) value = double(int64_t(random() % 2000001) - 1000000) / 8000.0;
        char printed[400];
        std::snprintf(printed, sizeof printed, "%g", value);
        ASSERT_EQ(General(value), printed) << std::hexfloat << value;
        const int decimals = int(random() % 10);
        if (std::fabs(value) < 1e30) {
            std::snprintf(printed, sizeof printed, "%.*f", decimals, value);
            ASSERT_EQ(Fixed(value, decimals), printed) << std::hexfloat << value << " " << decimals;
        }
    }
}
#endif
