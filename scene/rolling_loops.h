// Whether the loops of a rolling curve are loops a learner sees: each one a
// closed arc that meets the rest of the curve only at its own crossing.
#pragma once

// How the loops that open at the cusps look.
enum LoopShape {
    SeparateLoops,     // each loop alone: "p loops"
    OverlappingLoops,  // the loops cross one another or other arches: "p crossing loops"
    WoundRosette,      // every loop round the centre: the curve's windings
};

// The loops of the curve of ratio R / |r|, rolled inside (r < 0) or outside,
// at d (a d at which they open), drawn over turns with a loop at every
// 2*pi / ratio of them: cusps of them (one at t = 0), closing when closes.
// Worked out in units of |r|. The curve winds round the centre as its larger
// term: where the arm d outreaches the centre's distance |S|, |S| times a
// turn, else once. Winding twice or more, it is a rosette where the arm
// outreaches or where its loops go round the centre. Otherwise one arch from cusp to cusp is the curve's whole shape,
// every other a turn of it about the centre; the arch's loop is the arc
// between its first crossing of the arch's own axis and its mirror image,
// and it is separate when no other arc of the arch, no copy of the arch and
// no arc of the loop itself crosses it. *halfSpan is the loop's t from its
// cusp to its crossing (0 when not worked out).
LoopShape RollingLoopShape(double ratio, bool inside, double d, int turns, long cusps, bool closes, double* halfSpan);
