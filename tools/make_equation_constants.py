#!/usr/bin/env python3
"""Writes equation/equation_constants.h: the constants of the equation's own
math functions, worked out here with integers only (pi by Machin's formula,
logarithms and arctangents by their series), each rounded to double or to a
pair of doubles hi + lo with hi the nearest double and lo the nearest double
to the rest. Run from the source tree:

    python3 tools/make_equation_constants.py > equation/equation_constants.h
"""

from fractions import Fraction

BITS = 1600  # fixed-point bits of every series: far beyond what is kept


def arctan_inverse(n):
    """atan(1/n) * 2^BITS, for an integer n > 1."""
    total, term, k, sign = 0, (1 << BITS) // n, 1, 1
    n2 = n * n
    while term:
        total += sign * (term // k)
        term //= n2
        k += 2
        sign = -sign
    return total


def arctan_fraction(p, q):
    """atan(p/q) * 2^BITS for 0 < p/q < 1, by the series in p/q."""
    total, k, sign = 0, 1, 1
    term = (p << BITS) // q
    while term:
        total += sign * (term // k)
        term = term * p * p // (q * q)
        k += 2
        sign = -sign
    return total


def atanh_inverse(n):
    """atanh(1/n) * 2^BITS, for an integer n > 1."""
    total, term, k = 0, (1 << BITS) // n, 1
    n2 = n * n
    while term:
        total += term // k
        term //= n2
        k += 2
    return total


def atanh_fraction(p, q):
    """atanh(p/q) * 2^BITS for |p/q| < 1, by the series in p/q."""
    if p < 0:
        return -atanh_fraction(-p, q)
    total, k = 0, 1
    term = (p << BITS) // q
    while term:
        total += term // k
        term = term * p * p // (q * q)
        k += 2
    return total


PI = 4 * (4 * arctan_inverse(5) - arctan_inverse(239))
LN2 = 2 * atanh_inverse(3)
LN10 = 3 * LN2 + 2 * atanh_inverse(9)  # 10 = 8 * (1 + 1/9) / (1 - 1/9)
ONE = 1 << BITS


def value(fixed):
    return Fraction(fixed, ONE)


def double(x):
    return float(Fraction(x))


def pair(x):
    x = Fraction(x)
    hi = float(x)
    return hi, float(x - Fraction(hi))


def leading(x, bits):
    """x rounded to its leading `bits` significant bits."""
    x = Fraction(x)
    e = 0
    while abs(x) >= 2 ** (bits - 1 + e):
        e += 1
    while abs(x) < 2 ** (bits - 1 + e):
        e -= 1
    scaled = x / Fraction(2) ** e
    return float(Fraction(round(scaled)) * Fraction(2) ** e)


def hex_of(d):
    return d.hex() if d != 0 else "0x0p+0"


def emit_double(name, d, note):
    print(f"// {note}")
    print(f"constexpr double {name} = {hex_of(d)};")


def emit_pair(name, x, note):
    hi, lo = pair(x)
    print(f"// {note}")
    print(f"constexpr DoubleDouble {name} = {{{hex_of(hi)}, {hex_of(lo)}}};")


def emit_pairs(name, xs, note):
    print(f"// {note}")
    print(f"constexpr DoubleDouble {name}[] = {{")
    for x in xs:
        hi, lo = pair(x)
        print(f"    {{{hex_of(hi)}, {hex_of(lo)}}},")
    print("};")


def two_to_the_32nd(j):
    """2^(j/32) to 400 bits: the largest y with y^32 <= 2^j * 2^(32 * 400)."""
    bits = 400
    target = 1 << (j + 32 * bits)
    lo, hi = 1 << bits, 1 << (bits + 1)
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if mid ** 32 <= target:
            lo = mid
        else:
            hi = mid
    return Fraction(lo, 1 << bits)


def factorial(n):
    f = 1
    for i in range(2, n + 1):
        f *= i
    return f


def sin_cos_fixed(x):
    """sin x and cos x * 2^BITS for x * 2^BITS, 0 <= x < 1, by their series."""
    sin, cos = 0, 0
    term, n = ONE, 0  # x^n / n! * 2^BITS
    while term:
        if n % 4 == 0:
            cos += term
        elif n % 4 == 1:
            sin += term
        elif n % 4 == 2:
            cos -= term
        else:
            sin -= term
        n += 1
        term = term * x // (ONE * n)
    return sin, cos


def two_over_pi_words(count):
    """The first 32 * count bits of 2/pi after the binary point."""
    bits = (2 * ONE * ONE // PI)  # 2/pi * 2^BITS, its integer part is 0
    words = []
    for i in range(count):
        shift = BITS - 32 * (i + 1)
        words.append((bits >> shift) & 0xFFFFFFFF)
    return words


def main():
    pi = value(PI)
    ln2 = value(LN2)
    ln10 = value(LN10)
    half_pi = pi / 2
    print("// Written by tools/make_equation_constants.py from integer arithmetic: do not edit.")
    print("#pragma once")
    print()
    print('#include "equation/equation_double_double.h"')
    print()
    print("#include <cstdint>")
    print()
    emit_pair("kPi", pi, "pi")
    emit_pair("kHalfPi", half_pi, "pi / 2")
    emit_double("kTwoOverPi", double(2 / pi), "2 / pi")
    # pi / 2 in four pieces, the first three of 33 bits, so that n times each
    # is exact for |n| < 2^20.
    p1 = leading(half_pi, 33)
    p2 = leading(half_pi - Fraction(p1), 33)
    p3 = leading(half_pi - Fraction(p1) - Fraction(p2), 33)
    p4 = double(half_pi - Fraction(p1) - Fraction(p2) - Fraction(p3))
    print("// pi / 2 = kHalfPi1 + kHalfPi2 + kHalfPi3 + kHalfPi4, the first three of 33 bits")
    for i, p in enumerate((p1, p2, p3, p4), 1):
        print(f"constexpr double kHalfPi{i} = {hex_of(p)};")
    ln2_hi = leading(ln2, 32)
    print("// ln 2 = kLn2Hi + kLn2Lo, kLn2Hi of 32 bits: k * kLn2Hi is exact for |k| < 2^21")
    print(f"constexpr double kLn2Hi = {hex_of(ln2_hi)};")
    print(f"constexpr double kLn2Lo = {hex_of(double(ln2 - Fraction(ln2_hi)))};")
    emit_double("kInvLn2", double(1 / ln2), "1 / ln 2")
    emit_pair("kInvLn10", 1 / ln10, "1 / ln 10")
    emit_pairs("kAtanEighths", [value(arctan_fraction(j, 8)) for j in range(1, 8)] + [pi / 4],
               "atan(j / 8) for j = 1 .. 8")
    # Taylor coefficients, highest first where the code runs Horner's rule.
    emit_pairs("kSinSeries", [Fraction((-1) ** n, factorial(2 * n + 1)) for n in range(9, 0, -1)],
               "sin r = r + r^3 (c[8] + r^2 (c[7] + ...)): (-1)^n / (2n+1)! for n = 9 .. 1")
    emit_pairs("kCosSeries", [Fraction((-1) ** n, factorial(2 * n)) for n in range(9, 0, -1)],
               "cos r = 1 + r^2 (c[8] + r^2 (c[7] + ...)): (-1)^n / (2n)! for n = 9 .. 1")
    emit_pairs("kSinhSeries", [Fraction(1, factorial(2 * n + 1)) for n in range(10, 0, -1)],
               "sinh x = x + x^3 (c[9] + x^2 (c[8] + ...)): 1 / (2n+1)! for n = 10 .. 1")
    emit_pairs("kExpSeries", [Fraction(1, factorial(n)) for n in range(7, 1, -1)],
               "exp r = 1 + r + r^2 (c[5] + r (c[4] + ...)): 1 / n! for n = 7 .. 2")
    emit_pairs("kExpTable", [two_to_the_32nd(j) for j in range(32)], "2^(j / 32) for j = 0 .. 31")
    emit_pairs("kAtanhSeries", [Fraction(1, 2 * n + 1) for n in range(4, 0, -1)],
               "atanh s = s + s^3 (c[3] + s^2 (c[2] + ...)): 1 / (2n+1) for n = 4 .. 1")
    emit_pairs("kLnSixtyFourths", [value(2 * atanh_fraction(j - 64, j + 64)) for j in range(45, 92)],
               "ln(j / 64) = 2 atanh((j - 64) / (j + 64)) for j = 45 .. 91")
    emit_pairs("kAtanSeries", [Fraction((-1) ** n, 2 * n + 1) for n in range(9, 0, -1)],
               "atan u = u + u^3 (c[8] + u^2 (c[7] + ...)): (-1)^n / (2n+1) for n = 9 .. 1")
    # The fast path of sin and cos: r - k pi / 64, and sin and cos of k pi / 64.
    emit_double("kSixtyFourOverPi", double(64 / pi), "64 / pi")
    pi64_hi = leading(pi / 64, 45)
    print("// pi / 64 = kPiOver64Hi + kPiOver64Lo, kPiOver64Hi of 45 bits: k * kPiOver64Hi is exact for |k| <= 16")
    print(f"constexpr double kPiOver64Hi = {hex_of(pi64_hi)};")
    print(f"constexpr double kPiOver64Lo = {hex_of(double(pi / 64 - Fraction(pi64_hi)))};")
    sixty_fourths = [sin_cos_fixed(k * PI // 64) for k in range(17)]
    emit_pairs("kSinSixtyFourths", [value(sc[0]) for sc in sixty_fourths], "sin(k pi / 64) for k = 0 .. 16")
    emit_pairs("kCosSixtyFourths", [value(sc[1]) for sc in sixty_fourths], "cos(k pi / 64) for k = 0 .. 16")
    words = two_over_pi_words(48)
    print("// The bits of 2 / pi after the binary point, 32 to a word, most significant first")
    print("constexpr uint32_t kTwoOverPiBits[] = {")
    for i in range(0, len(words), 6):
        print("    " + " ".join(f"0x{w:08X}u," for w in words[i:i + 6]))
    print("};")


main()
