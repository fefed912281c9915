// Positions in each scene's parameter array, in the order of its row in
// scene_table.cpp. The drawing, the panel's texts and the spin name a value
// by these, never by a bare number.
#pragma once

#include <cstdint>

// Scene 1: set A's eight points, x and y each, then set B's four, then the count.
enum BezierParameter : int32_t { BezierSetAFirst = 0, BezierSetBFirst = 16, BezierSegments = 24 };
enum CircleParameter : int32_t { CircleRadius, CircleSegments };
enum EllipseParameter : int32_t { EllipseA, EllipseB, EllipseSegments };
enum ParabolaParameter : int32_t { ParabolaA, ParabolaFrom, ParabolaTo, ParabolaSegments };
enum HyperbolaParameter : int32_t { HyperbolaA, HyperbolaB, HyperbolaFrom, HyperbolaTo, HyperbolaSegments };
// Arches: how many arches are drawn (1 at the start).
enum CycloidParameter : int32_t { CycloidR, CycloidD1, CycloidD2, CycloidD3, CycloidSegments, CycloidArches };
// Scene 7: four rolling curves of four values each; curve k's value v is at
// RollingStride * k + v.
enum RollingParameter : int32_t { RollingR, RollingBigR, RollingD, RollingSegments, RollingStride };
// Curve: 0 the curve as drawn at the start, 1 the involute of its base circle.
enum InvoluteParameter : int32_t { InvoluteA, InvoluteFrom, InvoluteTo, InvoluteSegments, InvoluteCurve };
enum LemniscateParameter : int32_t { LemniscateA, LemniscateFrom, LemniscateTo, LemniscateSegments };
// The range of the parameter t (-0.7 to 1 at the start).
enum FoliumParameter : int32_t { FoliumA, FoliumSegments, FoliumFrom, FoliumTo };
// Scenes 11 and 12; only scene 12 has the spin.
enum SpiralParameter : int32_t { SpiralA, SpiralTurns, SpiralSegments, SpiralSpin };
// Scene 13: the letters a b c d k m in the order of EquationLetter, then the
// segments of the one-variable forms and the cells across of the implicit one.
enum TypedCurveParameter : int32_t { TypedCurveLetterFirst = 0, TypedCurveSegments = 6, TypedCurveCells, TypedCurveParameterCount };
