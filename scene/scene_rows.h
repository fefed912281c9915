// The rows of the scene table, one a scene in the order of the scenes: its
// key, its short English name (the page's scene button), its caption rows
// (0 and 1 at column 6 in glyph set 1; null for none), its drawing
// (scene_draws.h), its parameter array (scene_table.cpp; null for none), the
// parameter of its spin in degrees per second (or -1), its panel texts
// (explore_texts.h; null for none) and its trace readout (trace_texts.h; null
// for none). A list of ROW(...) calls, so that scene_table.h counts the rows
// and scene_table.cpp makes the table of them.
#pragma once

#include "platform/keys.h"

#define SCENE_ROWS(ROW)                                                                               \
    ROW(V_VK_A, "gallery", nullptr, nullptr, DrawGallery, nullptr, -1, nullptr, nullptr)              \
    ROW(V_VK_1, "Bezier", "Bezier curves", nullptr, DrawBezierScene, BezierParameters, -1,            \
        DescribeBezier, DescribeBezierTrace)                                                          \
    ROW(V_VK_2, "circle", "Circle - x = r.cos (t), y = r.sin (t)", nullptr, DrawCircleScene,          \
        CircleParameters, -1, DescribeCircle, DescribeCircleTrace)                                    \
    ROW(V_VK_3, "ellipse", "Ellipse - x = a.cos (t), y = b.sin (t)", nullptr, DrawEllipseScene,       \
        EllipseParameters, -1, DescribeEllipse, DescribeEllipseTrace)                                 \
    ROW(V_VK_4, "parabola", "Parabole - x = t, y = a.t.t", nullptr, DrawParabolaScene,                \
        ParabolaParameters, -1, DescribeParabola, DescribeParabolaTrace)                              \
    ROW(V_VK_5, "hyperbola", "Hyperbola - x = a/cos(t), y = b.tg(t)", nullptr, DrawHyperbolaScene,    \
        HyperbolaParameters, -1, DescribeHyperbola, DescribeHyperbolaTrace)                           \
    ROW(V_VK_6, "cycloids", "Ortocykloida - track point at trundle circle on straight line.",         \
        nullptr, DrawCycloidScene, CycloidParameters, -1, DescribeCycloids, DescribeCycloidsTrace)    \
    ROW(V_VK_7, "epicycloids", "Epicykloida - trundle circle on circle from outside",                 \
        "Hypocykloida - trundle circle on circle from inside", DrawEpicycloidScene,                   \
        EpicycloidParameters, -1, DescribeEpicycloids, DescribeEpicycloidsTrace)                      \
    ROW(V_VK_8, "involute", "Evolvent of circle", nullptr, DrawInvoluteScene, InvoluteParameters, -1, \
        DescribeInvolute, DescribeInvoluteTrace)                                                      \
    ROW(V_VK_9, "lemniscate", "Lemniskat of Bernoulli", nullptr, DrawLemniscateScene,                 \
        LemniscateParameters, -1, DescribeLemniscate, DescribeLemniscateTrace)                        \
    ROW(V_VK_0, "folium", "Descartes list", nullptr, DrawFoliumScene, FoliumParameters, -1,           \
        DescribeFolium, DescribeFoliumTrace)                                                          \
    ROW(V_VK_Q, "spiral", "Archimedes spiral", nullptr, DrawSpiralScene, SpiralParameters, -1,        \
        DescribeSpiral, DescribeSpiralTrace)                                                          \
    ROW(V_VK_W, "spinning spiral", "Archimedes spiral is rotating", nullptr,                          \
        DrawSpinningSpiralScene, SpinningSpiralParameters, SpiralSpin, DescribeSpinningSpiral,        \
        DescribeSpiralTrace)                                                                          \
    ROW(V_VK_Y, "your curve", "Your curve", nullptr, DrawTypedCurveScene, TypedCurveParameters, -1,   \
        DescribeTypedCurve, nullptr)
