// How far a scene's drawn polygons stray from the true curves they stand for:
// the explore panel's star for a drawing too coarse to show its curve.
#pragma once

#include <cstdint>

// A drawing farther than this from its curve gets the star: about a pixel at
// the start camera (one is 0.0097 scene units), where a chord's kink begins
// to show; every scene's start drawing stays within 0.0096.
constexpr double CoarseDistance = 0.01;

// The farthest each scene's drawn strips come from their curves, in scene
// units: every chord between two drawn vertices against the true curve (in
// double) sampled densely between them. A scene's values as its row orders them.
double BezierStray(const float* values);
double CircleStray(const float* values);
double EllipseStray(const float* values);
double ParabolaStray(const float* values);
double HyperbolaStray(const float* values);
double CycloidsStray(const float* values);
// One rolling curve of scene 7: its r, R, d and n.
double RollingStray(const float* curve);
double InvoluteStray(const float* values);
double LemniscateStray(const float* values);
// How far the chord that closes each lemniscate lobe at the node lies from
// the part of the lobe that the t range leaves out.
double LemniscateClosingStray(const float* values);
double FoliumStray(const float* values);
double SpiralStray(const float* values);

// stray(values), worked out again only when the first count values differ
// from the last call's of the same stray (the panel asks every frame).
double CachedStray(double (*stray)(const float*), const float* values, int32_t count);
