// The exact fractions: sums, products and quotients of decimals rounded to
// places and as square roots, ties to even, against values worked out by
// hand; the fraction in lowest terms and where a decimal ends.
#include "decimal/rational.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// EXPECT and not ASSERT, because ASSERT returns without a value and a function that returns a
// Rational cannot hold it. A text that fails to read is therefore reported and the test goes on.
Rational Of(const char* text) {
    Decimal decimal = {};
    EXPECT_TRUE(ReadDecimal(text, std::strlen(text), decimal)) << text;
    return RationalOfDecimal(decimal);
}

// The sign goes to WritePlaces as a flag of its own, so -1.39 / 0.8 = -1.7375 must give the digits
// of 1.7375 with a minus in front. For a root the flag is false.
std::string Places(const Rational& x, int places, bool root) {
    char text[64];
    WritePlaces(root ? RoundedRootPlaces(x, places) : RoundedPlaces(x, places), places,
                RationalSign(x) < 0 && !root, text, sizeof text);
    return text;
}

}  // namespace

TEST(DecimalRational, RoundsQuotientsAndRootsToNearestTiesToEven) {
    const struct {
        const char* numerator;
        const char* denominator;
        int places;
        // The root is of the whole quotient: 1 / 400000000 gives 1/20000 = 0.00005, halfway
        // between 0.0000 and 0.0001. The row after it exceeds that tie by only about 2.5e-14, so a
        // root cut to a few spare places before rounding would wrongly fall to the even 0.
        bool root;
        const char* text;
    } cases[] = {
        {"1.39", "0.8", 3, false, "1.738"},    // 1.7375, a tie: up to the even 8
        {"1.37", "0.8", 3, false, "1.712"},    // 1.7125: down to the even 2
        {"-1.39", "0.8", 3, false, "-1.738"},  // the sign outside the rounding
        {"0.0015", "1", 3, false, "0.002"},
        {"0.0025", "1", 3, false, "0.002"},
        {"0.00049", "1", 3, false, "0.000"},
        {"1", "3", 3, false, "0.333"},
        {"2", "3", 0, false, "1"},
        {"25", "1", 0, false, "25"},
        {"1", "0.04", 3, false, "25.000"},
        {"2", "1", 3, true, "1.414"},          // 1.41421
        {"0.9996", "1", 3, true, "1.000"},     // 0.99979998
        {"0.9996", "1", 4, true, "0.9998"},
        {"1.0004", "1", 4, true, "1.0002"},    // 1.00019998
        {"2.25", "1", 0, true, "2"},           // 1.5 exactly: to the even 2
        {"6.25", "1", 0, true, "2"},           // 2.5: to 2
        {"12.25", "1", 0, true, "4"},          // 3.5: to 4
        {"0.0625", "1", 1, true, "0.2"},       // 0.25: to 0.2
        {"0.0625", "1", 2, true, "0.25"},
        {"1", "400000000", 4, true, "0.0000"},  // 0.00005 exactly: to 0
        {"1.000000001", "400000000", 4, true, "0.0001"},  // just above the tie
        {"0", "1", 3, true, "0.000"},
    };
    for (const auto& c : cases) {
        const Rational x = RationalDivide(Of(c.numerator), Of(c.denominator));
        EXPECT_EQ(Places(x, c.places, c.root), c.text) << c.numerator << " / " << c.denominator;
    }
}

TEST(DecimalRational, SumsProductsAndFractions) {
    const Rational sum = RationalAdd(Of("-0.8"), Of("1.39"));  // 0.59
    EXPECT_EQ(Places(sum, 2, false), "0.59");
    // The text above is rounded to two places and would hide a small error; the comparison demands
    // exactly 0.59.
    EXPECT_EQ(CompareRationals(sum, Of("0.59")), 0);
    EXPECT_EQ(RationalSign(RationalSubtract(Of("0.1"), Of("0.1"))), 0);
    EXPECT_EQ(CompareRationals(RationalMultiply(Of("0.001"), Of("-0.1")), Of("-0.0001")), 0);
    // The two differ by 1e-20, which doubles near 0.3 cannot tell apart.
    EXPECT_EQ(CompareRationals(Of("0.3"), Of("0.29999999999999999999")), 1);
    // A double's exact value: 0.1 is 3602879701896397 / 2^55 = 0.1000000000000000055511...
    EXPECT_EQ(CompareRationals(RationalOfDouble(0.1), Of("0.1")), 1);
    EXPECT_EQ(CompareRationals(RationalOfDouble(0.1), Of("0.10000000000000000555")), 1);
    // With the line above, this pins the double between two decimals 1e-20 apart.
    EXPECT_EQ(CompareRationals(RationalOfDouble(0.1), Of("0.10000000000000000556")), -1);
    EXPECT_EQ(CompareRationals(RationalOfDouble(-48.0), Of("-48")), 0);
    const struct {
        const char* numerator;
        const char* denominator;
        // Lowest terms with the sign on p and q positive: -0.6 / 0.4 is -3/2, and zero is 0/1.
        int64_t p, q;
        // Digits after the point until the decimal ends, or -1 if it never does. It ends only when
        // q has no prime factor but 2 and 5: 80 = 2^4 x 5 needs four (1.7375), while 499 is a
        // prime and never ends.
        int places;
    } fractions[] = {
        {"0.1", "0.499", 100, 499, -1}, {"0.88", "0.503", 880, 503, -1}, {"1.39", "0.8", 139, 80, 4},
        {"-0.6", "0.4", -3, 2, 1},      {"0", "0.3", 0, 1, 0},           {"5", "0.001", 5000, 1, 0},
        {"1", "8", 1, 8, 3},            {"0.0001", "1", 1, 10000, 4},    {"1", "3", 1, 3, -1},
    };
    for (const auto& f : fractions) {
        const Rational x = RationalDivide(Of(f.numerator), Of(f.denominator));
        int64_t p = 0, q = 0;
        ASSERT_TRUE(RationalFraction(x, p, q));
        EXPECT_EQ(p, f.p) << f.numerator << " / " << f.denominator;
        EXPECT_EQ(q, f.q) << f.numerator << " / " << f.denominator;
        EXPECT_EQ(DecimalPlaces(x), f.places) << f.numerator << " / " << f.denominator;
    }
}

TEST(DecimalRational, BigSquareRootIsTheFloor) {
    // (10^20 + 7)^2 and one less: the root and one below it.
    BigNumber root = BigSmall(1);
    // Built by steps because 10^20 does not fit in 64 bits.
    for (int i = 0; i < 20; i++) BigMultiplyAdd(root, 10, 0);
    BigMultiplyAdd(root, 1, 7);
    BigNumber square = BigMultiply(root, root);
    EXPECT_EQ(BigCompare(BigSquareRoot(square), root), 0);
    // BigSubtract changes its first argument, so square is now r^2 - 1. Since (r - 1)^2 = r^2 - 2r
    // + 1 is not above that, the floor of its root is r - 1.
    BigSubtract(square, BigSmall(1));
    BigNumber below = root;
    BigSubtract(below, BigSmall(1));
    EXPECT_EQ(BigCompare(BigSquareRoot(square), below), 0);
    // Zero has no limbs in use, so the count is checked and not a limb.
    EXPECT_EQ(BigSquareRoot(BigSmall(0)).used, 0);
    EXPECT_EQ(BigSquareRoot(BigSmall(3)).limb[0], 1u);
    EXPECT_EQ(BigSquareRoot(BigSmall(4)).limb[0], 2u);
}
