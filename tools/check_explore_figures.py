#!/usr/bin/env python3
"""Reads bench_explore_figures_dump's lines (stdin) against an exact model of
its own: every figure the explore panel works out of the values as written
must be that quantity rounded to nearest, ties to even, at three places (an
arch length four), with more places only where fewer would read as 0 or as
the figure's landmark, and never on the wrong side of it; R/|r| must be its
fraction in lowest terms, the turns and counts those of that fraction.
Prints what it checked and every line it finds false; exit 1 if any."""
import re
import sys
from decimal import Decimal, ROUND_HALF_EVEN, getcontext
from fractions import Fraction

import mpmath

getcontext().prec = 60
mpmath.mp.dps = 50
PI = Fraction(Decimal(str(mpmath.pi)))
errors = []
checked = {}


def fail(line, why):
    if len(errors) < 40:
        errors.append(why + ": " + line)
    else:
        errors.append(None)


def rounded(value, places):
    q = Decimal(value.numerator) / Decimal(value.denominator) if isinstance(value, Fraction) else value
    return q.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_EVEN)


def figure(line, text, value, places=3, landmark=None, squared=False, close=False):
    """text shows value (a Fraction, or its square when squared) as the rules say."""
    checked[places] = checked.get(places, 0) + 1
    shown = len(text.split(".")[1]) if "." in text else 0
    true = Decimal(value.numerator) / Decimal(value.denominator)
    if squared:
        true = true.sqrt()
    marks = [Fraction(0)] + ([landmark] if landmark is not None else [])
    is_mark = lambda r: any(Fraction(r) == m and (value != (m * m if squared else m)) for m in marks)
    want = places
    while is_mark(rounded(true, want)) and want < 12:
        want += 1
    if close and shown == want - 1 and Decimal(text) == rounded(true, shown):
        checked["one fewer"] = checked.get("one fewer", 0) + 1
        return  # one place fewer where the bounds did not decide
    if shown != want or Decimal(text) != rounded(true, want):
        fail(line, "figure %s for %s (want %s)" % (text, true, rounded(true, want)))


def pi_figure(line, text, value, places=3):
    figure(line, text, value * PI, places, close=True)


def cycloid_length(r, d):
    if d == 1:
        return Fraction(8) * r
    # 4*(1 + d)*E(k), k = 2*sqrt(d)/(1 + d): mpmath's own complete elliptic integral
    dm = mpmath.mpf(d.numerator) / d.denominator
    f = 4 * (1 + dm) * mpmath.ellipe(4 * dm / (1 + dm) ** 2)
    return r * Fraction(Decimal(mpmath.nstr(f, 45)))


def ratio_text(text, value):
    return text == (str(value.numerator) if value.denominator == 1 else "%d/%d" % (value.numerator, value.denominator))


def coefficient(text, value):
    """A coefficient of the rolling equation: in full, or its fraction where it does not end in 3 places."""
    q = value.denominator
    while q % 2 == 0:
        q //= 2
    while q % 5 == 0:
        q //= 5
    ends = q == 1 and rounded(value, 3) == Decimal(value.numerator) / Decimal(value.denominator)
    if ends or (q == 1 and "/" not in text):
        return "/" not in text and Fraction(Decimal(text)) == value
    return "/" in text and Fraction(text) == value and ratio_text(text, value)


worst_arch = 0.0
for raw in sys.stdin:
    line = raw.rstrip("\n")
    fields = line.split("\t")
    if fields[0].startswith("arch "):
        d = Fraction(Decimal(fields[0][5:]))
        true = cycloid_length(Fraction(1), d)
        error = abs(Fraction(float.fromhex(fields[1])) - true) / true
        worst_arch = max(worst_arch, float(error))
        if error > Fraction(1, 10**12):
            fail(line, "arch length's double outside its bound")
        continue
    head = fields[0].split(" ")
    scene, v = int(head[0]), [Fraction(Decimal(x)) for x in head[1:]]
    turns, equation, meaning = int(fields[1]), fields[2], fields[3:]
    for text in [equation] + meaning:
        if len(text) > 72:
            fail(line, "longer than 72")
    try:
        if scene == 2:
            m = re.search(r"circumference (\S+) \(2\*pi\*r\), area (\S+) ", meaning[0])
            pi_figure(line, m[1], 2 * v[0])
            pi_figure(line, m[2], v[0] * v[0])
        elif scene == 3 and v[0] != v[1]:
            M, n = max(v[0], v[1]), min(v[0], v[1])
            e = re.search(r"\) = (\S+)$", meaning[0])[1]
            figure(line, e, 1 - (n / M) ** 2, landmark=Fraction(1), squared=True)
            if not Decimal(e) < 1:
                fail(line, "an ellipse's e not below 1")
            c = re.search(r"\+-(\d[\d.]*)", meaning[1])[1]
            figure(line, c, M * M - n * n, landmark=M, squared=True)
        elif scene == 4 and v[0] != 0:
            m = re.search(r"focus \(0, (\S+)\) .* directrix y = (\S+)$", meaning[0])
            figure(line, m[1], 1 / (4 * v[0]))
            figure(line, m[2], -1 / (4 * v[0]))
        elif scene == 5:
            a, b = v[0], v[1]
            figure(line, re.search(r"= \+-(\S+)\*x$", meaning[0])[1], b / a)
            m = re.search(r"\) = (\S+); foci \(\+-(\S+), 0\)", meaning[1])
            figure(line, m[1], 1 + (b / a) ** 2, landmark=Fraction(1), squared=True)
            if not Decimal(m[1]) > 1:
                fail(line, "a hyperbola's e not above 1")
            figure(line, m[2], a * a + b * b, landmark=a, squared=True)
        elif scene == 6:
            pi_figure(line, re.search(r"(\S+) wide", meaning[1])[1], 2 * v[0])
            length = re.search(r"length: (\S+?)(,| \()", meaning[2])[1]
            figure(line, length, cycloid_length(v[0], v[1]), places=4, close=True)
        elif scene == 7:
            r, R, d = v
            ratio = R / abs(r)
            m = re.match(r"1 (inside|outside) R/\|r\| = (\S+?)(,|:) (.*)$", meaning[0])
            if not ratio_text(m[2], ratio):
                fail(line, "R/|r| not its fraction")
            q = ratio.denominator
            if turns != (q if q <= 20 else 0):
                fail(line, "the drawing's turns %d for %s" % (turns, ratio))
            rest = m[4]
            shape = re.search(r"a single point|a circle of radius|an ellipse|a segment", rest)
            if not shape and q <= 20 and "closes after" in rest and not rest.endswith("closes after %d turn%s" % (q, "" if q == 1 else "s")) \
                    and not rest.endswith("turns *") and not rest.endswith("turn *"):
                fail(line, "closing turns")
            if not shape and q > 20 and not re.search(r" in 20 of its %d turns( \*)?$" % q, rest):
                fail(line, "open: not its turns")
            count = re.match(r"(?:an? \w+, )?(\d+) (cusp|loop)", rest)
            if count and q > 20 and int(count[1]) != 20 * ratio.numerator // q + 1:
                fail(line, "count in 20 turns")
            if count and q <= 20 and int(count[1]) != ratio.numerator:
                fail(line, "count when closed")
            point = re.search(r"a single point, \((\S+), 0\)", rest)
            if point:
                figure(line, point[1], d * abs(r))
            radius = re.search(r"a circle of radius (\S+)$", rest)
            if radius:
                figure(line, radius[1], abs(R + r))
            axes = re.search(r"semi-axes (\S+) and (\S+)$", rest)
            if axes:
                figure(line, axes[1], abs(r) * (1 + d))
                figure(line, axes[2], abs(r) * abs(1 - d))
            segment = re.search(r"a segment (\S+) long", rest)
            if segment:
                figure(line, segment[1], 4 * abs(r))
            e = re.match(r"1: x = (\S+)\*cos\(t\) ([+-]) (\S+)\*cos\((\S+)\*t\), y the same with sin$", equation)
            S = R + r
            term = -d * r
            if not coefficient(e[1], S) or not coefficient(e[4], S / r):
                fail(line, "equation coefficients")
            if Fraction(Decimal(e[3])) * (-1 if e[2] == "-" else 1) != term or (term < 0) != (e[2] == "-"):
                fail(line, "equation term")
        elif scene == 8:
            turns_text = re.search(r": (\S+) turns of the circle", meaning[2])[1]
            figure(line, turns_text, abs(v[2] - v[1]) / 2 / PI, close=True)
        elif scene == 9:
            figure(line, re.search(r"a\^2 = (\S+)$", meaning[0])[1], v[0] * v[0])
            figure(line, re.search(r"x = \+-(\S+?)( \(|$)", meaning[1])[1], 2 * v[0] * v[0], squared=True)
        elif scene == 10:
            apex = re.search(r"apex \((\S+), ", meaning[0])[1]
            figure(line, apex, Fraction(3, 2) * v[0])
        elif scene == 11:
            m = re.search(r", (\S+) apart \(2\*pi\*a\), out to radius (\S+)$", meaning[0])
            pi_figure(line, m[1], 2 * v[0])
            pi_figure(line, m[2], 2 * v[0] * v[1])
        elif scene == 12 and v[3] != 0:
            figure(line, re.search(r"one turn in (\S+) s$", meaning[1])[1], 360 / abs(v[3]))
    except (TypeError, IndexError) as problem:
        fail(line, "unread (%s)" % problem)

print("figures checked, by places:", checked)
print("arch length's double: worst relative error %.3g (bound 1e-12)" % worst_arch)
shown = [e for e in errors if e]
print("%d false" % len(errors))
for e in shown:
    print(e)
sys.exit(1 if errors else 0)
