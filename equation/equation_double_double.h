// Numbers carried as an unevaluated sum hi + lo of two doubles (about 106
// bits), for the steps of the math functions whose rounding would otherwise
// cost more than the last bit. Plain double operations only: no fused
// multiply-add (the build forbids contraction), so a product's error comes
// from Dekker's split. The operands stay far from overflow (below 2^995).
#pragma once

struct DoubleDouble {
    double hi;
    double lo;
};

// a + b exactly, when |a| >= |b| or a == 0.
inline DoubleDouble QuickTwoSum(double a, double b) {
    double s = a + b;
    return {s, b - (s - a)};
}

// a + b exactly.
inline DoubleDouble TwoSum(double a, double b) {
    double s = a + b;
    double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a * b exactly (no underflow in the parts).
inline DoubleDouble TwoProduct(double a, double b) {
    const double split = 134217729.0;  // 2^27 + 1
    double ca = split * a;
    double ah = ca - (ca - a);
    double al = a - ah;
    double cb = split * b;
    double bh = cb - (cb - b);
    double bl = b - bh;
    double p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

inline DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
    DoubleDouble s = TwoSum(a.hi, b.hi);
    DoubleDouble t = TwoSum(a.lo, b.lo);
    s = QuickTwoSum(s.hi, s.lo + t.hi);
    return QuickTwoSum(s.hi, s.lo + t.lo);
}

inline DoubleDouble Add(DoubleDouble a, double b) {
    DoubleDouble s = TwoSum(a.hi, b);
    return QuickTwoSum(s.hi, s.lo + a.lo);
}

inline DoubleDouble Negate(DoubleDouble a) { return {-a.hi, -a.lo}; }

inline DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
    DoubleDouble p = TwoProduct(a.hi, b.hi);
    return QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DoubleDouble Multiply(DoubleDouble a, double b) {
    DoubleDouble p = TwoProduct(a.hi, b);
    return QuickTwoSum(p.hi, p.lo + a.lo * b);
}

inline DoubleDouble Divide(DoubleDouble a, DoubleDouble b) {
    double q = a.hi / b.hi;
    // a - q * b, then its quotient by b as the correction.
    DoubleDouble r = Add(a, Negate(Multiply(b, q)));
    return QuickTwoSum(q, r.hi / b.hi);
}

inline DoubleDouble Square(DoubleDouble a) { return Multiply(a, a); }

// The polynomial c[0] z^(n-1) + ... + c[n-1] by Horner's rule, the first
// n - exact steps in double (their terms are small), the last `exact` in
// double-double.
inline DoubleDouble Horner(DoubleDouble z, const DoubleDouble* c, int n, int exact) {
    double rough = c[0].hi;
    int i = 1;
    for (; i < n - exact; ++i) rough = rough * z.hi + c[i].hi;
    DoubleDouble sum = {rough, 0.0};
    if (i == 1) sum = c[0];
    for (; i < n; ++i) sum = Add(Multiply(sum, z), c[i]);
    return sum;
}
