// The animated save's frame rate: the fewest frames a second of 10, 20, 25,
// 40 and 50 (frames of whole milliseconds) at which no part of the scene's mechanism turns more than 30 degrees between
// two frames, with the way in at most 480 frames (the 48-s period at 10 a
// second, so that the longest save still fits the page's gigabyte at 800 x
// 600). Where even that turns one faster, the save says so: an animation
// that turns a whole turn a frame would show a mechanism standing still.
#pragma once

#include "frame/frame_state.h"

struct AnimationRate {
    int perSecond;   // frames a second, each shown 1 / perSecond s
    int steps;       // frames over the way
    int hold;        // frames of the whole curve after it: half a second
    double turn;     // the most degrees a mechanism turns from one frame to the next
    int tooFast;     // 1 when turn is over 30
};

// The most degrees a part of record's mechanism turns over the whole way, at
// its fastest: the radius and the rolling circles (their spokes) as their
// angles run, the unwound string of scene 8, the spiral's ray. The segments
// to foci, the folium's line and de Casteljau's lines, which turn less than
// half a turn over the way, count as 0.
double MechanismTurn(const FrameRecord& record);

// The rate for a mechanism turning turn degrees over a way of period seconds.
AnimationRate ChooseAnimationRate(double turn, double period);
