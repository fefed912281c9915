// The frame-rate readout: four significant digits rounded half up from the
// float's exact value, fixed form from 0.1 up to 10000, exponential outside,
// the form chosen before rounding carries.
#include "frame/overlay.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::string Readout(float rate) {
    char text[20];
    std::memset(text, 'X', sizeof text);
    FormatRate(rate, text, sizeof text);
    return text;
}

struct RateRow {
    float rate;
    const char* readout;
};

}  // namespace

TEST(RateReadout, FormatsEveryRateAsTheTableSays) {
    const RateRow rows[] = {
        // Typical rates, roundings and carries.
        {60.0f, "60."},
        {59.94f, "59.94"},
        {123.456f, "123.5"},
        {16.666666f, "16.67"},
        {1.0f, "1."},
        {0.5f, "0.5"},
        {0.123456f, "0.1235"},
        {99.996f, "100."},
        {999.96f, "1000."},
        {1000.0f, "1000"},
        {1234.4f, "1234"},
        {1234.5f, "1235"},
        {9999.7f, "10000"},
        {10000.0f, "1.e+004"},
        {12000.0f, "1.2e+004"},
        {12345.0f, "1.235e+004"},
        {99999.5f, "1.e+005"},
        {0.05f, "5.e-002"},
        // Carries keep the form and the places chosen before rounding.
        {0.99996f, "1."},
        {9.99996f, "10."},
        {0.099996f, "1.e-001"},
        // Exact halves round up, not to even.
        {12.125f, "12.13"},
        {0.0078125f, "7.813e-003"},
        {1.5f, "1.5"},
        // The boundaries of the fixed form, and the floats just inside them.
        {0.1f, "0.1"},
        {std::nextafter(0.1f, 0.0f), "1.e-001"},
        {10000.0f, "1.e+004"},
        {std::nextafter(10000.0f, 0.0f), "10000"},
        // The ends of the float range.
        {FLT_MAX, "3.403e+038"},
        {std::numeric_limits<float>::denorm_min(), "1.401e-045"},
        {FLT_MIN, "1.175e-038"},
        // A zero interval gives an infinite rate.
        {std::numeric_limits<float>::infinity(), "inf"},
        // Rates a broken clock could give.
        {0.0f, "0."},
        {-60.0f, "-60."},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const RateRow& row : rows) {
        SCOPED_TRACE(row.readout);
        EXPECT_EQ(Readout(row.rate), row.readout);
    }
}

TEST(RateReadout, LongestReadoutsFitTheBufferAndShortBuffersTruncate) {
    EXPECT_EQ(Readout(-1.2345e-30f), "-1.235e-030");
    EXPECT_LE(Readout(-1.2345e-30f).size() + 1, size_t(RateTextSize));

    char text[4] = {'X', 'X', 'X', 'X'};
    FormatRate(123.456f, text, sizeof text);
    EXPECT_STREQ(text, "123");
    FormatRate(123.456f, text, 0);
    EXPECT_STREQ(text, "123");
}
