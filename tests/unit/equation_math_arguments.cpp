/*
 * Builds the argument lists for a sweep over the math functions: ArgumentsOf picks a recipe by
 * function name and joins uniform draws, draws spread over the exponents and neighbourhoods of
 * hard points. In the one-argument recipes each random list starts its own generator from a fixed
 * seed, so changing one list leaves the others' numbers alone. The atan2 and pow recipes run one
 * generator through all their blocks, so an extra draw shifts everything after it. Those two fill
 * first and second in step, one pair per index.
 */
#include "equation_math_arguments.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// The bytes are copied because reading the integer through a double pointer would break the
// aliasing rules.
double FromBits(uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// splitmix64: the same numbers on every build.
struct Random {
    uint64_t state;
    uint64_t Next() {
        // The unsigned sums and products wrap modulo 2^64 by definition, so any seed works, zero
        // included.
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits fit a double's mantissa and the factor is a power of two, so neither step
    // rounds; the largest result is 1 - 2^-53.
    double Unit() { return double(Next() >> 11) * 0x1p-53; }  // [0, 1), exact
    double Uniform(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // A random mantissa with a biased exponent in [lo, hi] (0: subnormal).
    double Wide(int lo, int hi, bool bothSigns) {
        // Both ends can be drawn. An exponent of 1023 gives magnitudes in [1, 2), and hi must not
        // pass 2046, since 2047 encodes infinities and NaNs.
        uint64_t exponent = uint64_t(lo) + Next() % uint64_t(hi - lo + 1);
        // The sign has a statement of its own because two Next calls joined by | could run in
        // either order. With bothSigns false no number is drawn here.
        uint64_t sign = bothSigns ? (Next() & 1) << 63 : 0;
        return FromBits(sign | exponent << 52 | (Next() & 0xFFFFFFFFFFFFFull));
    }
};

constexpr int kCount = 4000;  // per kind of argument

std::vector<double> Uniform(uint64_t seed, double lo, double hi) {
    Random random{seed};
    std::vector<double> xs;
    for (int i = 0; i < kCount; ++i) xs.push_back(random.Uniform(lo, hi));
    return xs;
}

std::vector<double> Wide(uint64_t seed, int lo, int hi, bool bothSigns) {
    Random random{seed};
    std::vector<double> xs;
    for (int i = 0; i < kCount; ++i) xs.push_back(random.Wide(lo, hi, bothSigns));
    return xs;
}

// Each point and the doubles up to `spread` steps either side of it.
std::vector<double> Around(const std::vector<double>& points, int spread) {
    std::vector<double> xs;
    for (double p : points) {
        double down = p, up = p;
        xs.push_back(p);
        // Gives 2 * spread + 1 values for each point, working outwards; overlapping neighbourhoods
        // leave duplicates in.
        for (int i = 0; i < spread; ++i) {
            down = std::nextafter(down, -INFINITY);
            up = std::nextafter(up, INFINITY);
            xs.push_back(down);
            xs.push_back(up);
        }
    }
    return xs;
}

std::vector<double> Join(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> xs;
    for (const auto& part : parts) xs.insert(xs.end(), part.begin(), part.end());
    return xs;
}

// The doubles nearest k pi/2 for k up to 2000, at k = 3 * 2^j up to 2^60,
// and the double known to be nearest a multiple of pi/2 of all:
// 6381956970095103 * 2^797.
std::vector<double> NearHalfPiMultiples() {
    std::vector<double> points;
    // Constant and product are both rounded, so a point may miss the double nearest the true
    // multiple; the two steps either side added below allow for that.
    for (int k = -2000; k <= 2000; ++k) points.push_back(k * 1.5707963267948966);
    for (int j = 0; j <= 58; ++j) points.push_back(std::ldexp(3.0, j) * 1.5707963267948966);
    points.push_back(std::ldexp(6381956970095103.0, 797));
    return Around(points, 2);
}

std::vector<double> NearOne() {
    std::vector<double> xs;
    for (int j = 1; j <= 2000; ++j) {
        // Doubles are 2^-52 apart just above 1 and 2^-53 apart just below, so these are the 2000
        // direct neighbours on each side, without 1 itself.
        xs.push_back(1 + j * 0x1p-52);
        xs.push_back(1 - j * 0x1p-53);
    }
    return xs;
}

SweptArguments Atan2Arguments() {
    SweptArguments a;
    Random random{90};
    for (int i = 0; i < 2 * kCount; ++i) {
        a.first.push_back(random.Uniform(-20, 20));
        a.second.push_back(random.Uniform(-20, 20));
    }
    for (int i = 0; i < kCount; ++i) {
        // Independent sizes let the quotient overflow or vanish, which puts the angle at an axis.
        a.first.push_back(random.Wide(1023 - 1000, 1023 + 1000, true));
        a.second.push_back(random.Wide(1023 - 1000, 1023 + 1000, true));
    }
    for (int i = 0; i < kCount; ++i) {  // within 2^70 of each other
        // Exponents of at most 500 and 70 in size keep the product finite and normal.
        double x = random.Wide(1023 - 500, 1023 + 500, true);
        a.second.push_back(x);
        a.first.push_back(x * random.Wide(1023 - 70, 1023 + 70, true));
    }
    return a;
}

SweptArguments PowArguments() {
    SweptArguments a;
    Random random{91};
    for (int i = 0; i < 2 * kCount; ++i) {
        a.first.push_back(random.Uniform(0, 20));
        a.second.push_back(random.Uniform(-20, 20));
    }
    for (int i = 0; i < kCount; ++i) {  // near 1, |y ln x| up to 740
        // Near 1, ln(1 + d) is about d, so 1e-3 * 7.4e5 gives the 740.
        a.first.push_back(1 + random.Uniform(-1e-3, 1e-3));
        a.second.push_back(random.Uniform(-7.4e5, 7.4e5));
    }
    for (int i = 0; i < 2 * kCount; ++i) {  // every size, |y ln x| up to 750: overflow, underflow
        double x = random.Wide(1, 2046, false);
        int e;
        // x is m * 2^e with m in [0.5, 1), so (e - 0.5) * 0.693 estimates ln x without calling a
        // logarithm. For x = 8, e is 4, the divisor 2.4355 and y at most about 308.
        std::frexp(x, &e);
        a.first.push_back(x);
        a.second.push_back(random.Uniform(-750, 750) / (std::fabs(e - 0.5) * 0.693 + 0.01));
    }
    for (int i = 0; i < kCount; ++i) {  // negative bases, integer exponents
        a.first.push_back(random.Uniform(-20, 0));
        // The remainder is made signed before 60 is taken off, or small ones would wrap; the range
        // is -60 to 60. A fractional exponent on a negative base would give only NaN.
        a.second.push_back(double(int64_t(random.Next() % 121) - 60));
    }
    for (int i = 0; i < kCount; ++i) {  // integer exponents up to 64, bases up to 2^+-200 either sign
        a.first.push_back(random.Wide(1023 - 200, 1023 + 200, true));
        a.second.push_back(double(int64_t(random.Next() % 129) - 64));
    }
    return a;
}

}  // namespace

SweptArguments ArgumentsOf(const char* name) {
    const std::string n = name;
    if (n == "sin" || n == "cos" || n == "tan")
        return {Join({Uniform(1, -20, 20), Wide(2, 1023 - 30, 1023 + 1023, true), NearHalfPiMultiples()}), {}};
    if (n == "asin" || n == "acos")
        return {Join({Uniform(20, -1, 1), Wide(21, 1023 - 60, 1022, true),
                      Around({-1.0, 1.0, -0.5, 0.5}, 2000)}), {}};
    if (n == "atan") return {Join({Uniform(30, -20, 20), Wide(31, 1023 - 60, 1023 + 1023, true)}), {}};
    // sinh overflows a little above 710, so the last list straddles that edge; cosh does the same
    // on the negative side.
    if (n == "sinh")
        return {Join({Uniform(40, -20, 20), Wide(41, 1023 - 40, 1023 + 9, true), Uniform(42, 700, 712)}), {}};
    if (n == "cosh")
        return {Join({Uniform(50, -20, 20), Wide(51, 1023 - 40, 1023 + 9, true), Uniform(52, -712, -700)}), {}};
    if (n == "tanh") return {Join({Uniform(60, -20, 20), Wide(61, 1023 - 40, 1023 + 5, true)}), {}};
    // Results overflow above about 709.8, turn subnormal below about -708.4 and reach zero near
    // -745.1; the narrow lists crowd those edges.
    if (n == "exp")
        return {Join({Uniform(70, -20, 20), Uniform(71, -746, 710), Wide(72, 1023 - 60, 1023 + 9, true),
                      Uniform(73, -745.2, -708), Uniform(74, 705, 709.8)}), {}};
    if (n == "log" || n == "log10") return {Join({Uniform(10, 0, 20), Wide(11, 0, 2046, false), NearOne()}), {}};
    if (n == "cbrt") return {Join({Uniform(80, -20, 20), Wide(81, 0, 2046, true)}), {}};
    if (n == "atan2") return Atan2Arguments();
    // Any name not matched above also ends here and gets pow's pairs.
    return PowArguments();
}
