// The equation's math functions against the C library of the build (glibc
// on Linux, mingw-w64's under Wine, Emscripten's musl under Node) over the
// swept arguments, and the hash of their results, the same on every build.
#include "equation_math_arguments.h"
#include "equation_math_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

uint64_t Bits(double x) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// Distance in ulps, counting the doubles between (the two zeros as one);
// two not-a-numbers and two equal infinities are 0 apart.
uint64_t UlpDistance(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : UINT64_MAX;
    auto ordered = [](double x) {
        uint64_t bits = Bits(x);
        return bits >> 63 ? uint64_t(0x8000000000000000ull) - (bits & 0x7FFFFFFFFFFFFFFFull)
                          : bits + 0x8000000000000000ull;
    };
    uint64_t oa = ordered(a), ob = ordered(b);
    return oa > ob ? oa - ob : ob - oa;
}

// One ulp, or more where this build's C library is itself that far from the
// true value at a swept argument (each such argument found by the sweep and
// checked against a 113-bit reference: ours within half an ulp of it, the
// library not). mingw-w64's sin and cos are far off beside their zeros
// (cos already just below pi/2; every bit, the sign too, beyond 2^63): not
// compared, the test of accuracy holds ours to the true value instead.
uint64_t Allowed(const std::string& name) {
    const struct {
        const char* name;
        uint64_t ulps;
    } wider[] = {
#if defined(_WIN32)
        {"sin", UINT64_MAX}, {"cos", UINT64_MAX}, {"tanh", 2}, {"pow", 56},
#elif defined(__EMSCRIPTEN__)
        {"tanh", 2},
#elif defined(__GLIBC__)
        {"cos", 8}, {"tan", 14}, {"sinh", 2}, {"cosh", 2}, {"tanh", 2}, {"log10", 2}, {"cbrt", 3},
#endif
        {"", 1},
    };
    for (const auto& w : wider)
        if (name == w.name) return w.ulps;
    return 1;
}

// FNV-1a over the results' bits, every not-a-number as one (their sign and
// payload differ between processors).
struct Hash {
    uint64_t value = 0xCBF29CE484222325ull;
    void Add(double x) {
        uint64_t bits = std::isnan(x) ? 0x7FF8000000000000ull : Bits(x);
        for (int i = 0; i < 8; ++i) {
            value ^= (bits >> (8 * i)) & 0xFF;
            value *= 0x100000001B3ull;
        }
    }
};

}  // namespace

TEST(EquationMathSweep, WithinAnUlpOfTheCLibrary) {
    for (const auto& f : kEquationFunctions) {
        if (Allowed(f.name) == UINT64_MAX) {
            std::printf("%-6s not compared with this C library\n", f.name);
            continue;
        }
        const SweptArguments a = ArgumentsOf(f.name);
        uint64_t worst = 0;
        size_t at = 0;
        for (size_t i = 0; i < a.first.size(); ++i) {
            double second = a.second.empty() ? 0.0 : a.second[i];
            uint64_t d = UlpDistance(f.ours(a.first[i], second), f.library(a.first[i], second));
            if (d > worst) {
                worst = d;
                at = i;
            }
        }
        std::printf("%-6s %zu arguments: at most %llu ulp from the C library (%llu allowed)\n", f.name,
                    a.first.size(), static_cast<unsigned long long>(worst),
                    static_cast<unsigned long long>(Allowed(f.name)));
        double x = a.first[at], y = a.second.empty() ? 0.0 : a.second[at];
        EXPECT_LE(worst, Allowed(f.name)) << f.name << " at " << std::hexfloat << x << ", " << y << ": "
                                          << f.ours(x, y) << " against " << f.library(x, y);
    }
}

// The expected hash is no hand-worked truth: it is what the Linux, Windows
// and browser builds all printed for these arguments when the functions
// were written, kept so that a build whose bits differ fails.
TEST(EquationMathSweep, SameBitsOnEveryBuild) {
    Hash hash;
    size_t count = 0;
    for (const auto& f : kEquationFunctions) {
        const SweptArguments a = ArgumentsOf(f.name);
        for (size_t i = 0; i < a.first.size(); ++i) {
            hash.Add(f.ours(a.first[i], a.second.empty() ? 0.0 : a.second[i]));
            ++count;
        }
    }
    std::printf("hash of %zu results: 0x%016llX\n", count, static_cast<unsigned long long>(hash.value));
    EXPECT_EQ(hash.value, 0x9AF579CF3EB13E0Bull);
}
