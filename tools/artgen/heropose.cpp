// Poses of the hero's sheets: walk and run cycles with alternating legs, sword strokes, the fall.

#include "heropose.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

// Gives the fraction f / n of a full turn, so frame n would equal frame 0 and cycles loop; n 8 and
// f 2 give pi/2.
double phaseOf(int f, int n) {
    return 2 * kPi * f / n;
}

} // namespace

namespace pose {

Pose idle(int f, int n) {
    Pose p;
    const double ph = phaseOf(f, n);
    p.breathe = 0.6 * std::sin(ph);
    p.armF = 0.18 + 0.05 * std::sin(ph);
    p.armB = -0.15 - 0.05 * std::sin(ph);
    p.scarfWave = 0.8;
    p.scarfPhase = ph;
    // Only frame 5 blinks, so in the 8-frame idle sheet the eyes shut once per loop.
    p.eyes = f == 5 ? 1 : 0;
    return p;
}

Pose walk(int f, int n) {
    Pose p;
    const double ph = phaseOf(f, n), s = std::sin(ph), c = std::cos(ph);
    p.lean = 0.08;
    // Legs swing in opposite phase and the arms swing against them. Each shin bends back only on
    // its half of the cycle: at f 0, s is 0 and c is 1, so the near shin trails at -0.75 while the
    // far leg hangs straight.
    p.thighF = 0.5 * s;
    p.shinF = p.thighF - 0.75 * std::max(0.0, c);
    p.thighB = -0.5 * s;
    p.shinB = p.thighB - 0.75 * std::max(0.0, -c);
    p.footF = -0.3 * std::max(0.0, -s);
    p.footB = -0.3 * std::max(0.0, s);
    p.armF = -0.55 * s;
    p.foreF = p.armF + 0.45;
    p.armB = 0.55 * s;
    p.foreB = p.armB + 0.45;
    // Smaller y is higher, so the hip rises to 28 as the legs pass (cos ±1) and sits at 29 at full
    // stride.
    p.hipY = 29 - 1.0 * std::abs(c);
    p.scarfLift = 0.6;
    p.scarfWave = 1.0;
    p.scarfPhase = ph * 2;
    return p;
}

Pose run(int f, int n) {
    Pose p;
    const double ph = phaseOf(f, n), s = std::sin(ph), c = std::cos(ph);
    // Run leans further, biases both thighs forward by 0.15, keeps the shins bent by at least 0.3
    // and bends the elbows sharply with forearms at +1.5.
    p.lean = 0.28;
    p.thighF = 0.15 + 0.85 * s;
    p.shinF = p.thighF - 0.3 - 1.3 * std::max(0.0, c);
    p.thighB = 0.15 - 0.85 * s;
    p.shinB = p.thighB - 0.3 - 1.3 * std::max(0.0, -c);
    p.armF = -0.95 * s;
    p.foreF = p.armF + 1.5;
    p.armB = 0.95 * s;
    p.foreB = p.armB + 1.5;
    p.hipY = 29 - 1.6 * std::abs(c);
    p.scarfLift = 2.4;
    p.scarfWave = 1.2;
    p.scarfPhase = ph * 2;
    return p;
}

Pose jumpUp(int f, int n) {
    Pose p;
    const double ph = phaseOf(f, n);
    // Not grounded, so frame() keeps the hip height instead of dropping the feet to the bottom
    // row. The negative lift makes each tail step 3.2 px down, so the scarf hangs.
    p.grounded = false;
    p.lean = 0.12;
    p.thighF = 1.3;
    p.shinF = -0.1;
    p.thighB = 0.2;
    p.shinB = -0.9;
    // The far arm reaches up behind the head and the near one swings back, so nothing crosses the
    // face and the head keeps looking where the hero goes.
    p.armF = -0.9 + 0.08 * std::sin(ph);
    p.foreF = -0.4;
    p.armB = 2.5;
    p.foreB = 2.9;
    p.scarfLift = -0.8;
    p.scarfWave = 1.0;
    p.scarfPhase = ph;
    return p;
}

Pose jumpDown(int f, int n) {
    Pose p;
    const double ph = phaseOf(f, n);
    p.grounded = false;
    p.lean = 0.0;
    p.thighF = 0.55;
    p.shinF = 0.15;
    p.thighB = -0.2;
    p.shinB = -0.55;
    p.footB = -0.4;
    // Arms spread for the landing: the near one forward below the chin, the far one up behind.
    p.armF = 1.25 + 0.1 * std::sin(ph);
    p.foreF = 1.7;
    p.armB = 2.5 - 0.1 * std::sin(ph);
    p.foreB = 2.9;
    // A lift of 3.2 makes tail 0 climb 0.8 px per segment, so the scarf streams upward.
    p.scarfLift = 3.2;
    p.scarfWave = 1.0;
    p.scarfPhase = ph;
    return p;
}

Pose crouch(int f, int n) {
    Pose p;
    const double ph = phaseOf(f, n);
    p.lean = 0.35;
    p.hipY = 36;
    p.thighF = 1.55;
    p.shinF = -0.15;
    p.thighB = 1.1;
    p.shinB = -0.9;
    p.footB = 0.5;
    p.armF = 0.9;
    p.foreF = 1.4;
    p.armB = 0.6;
    p.foreB = 1.2;
    p.breathe = -0.5 + 0.5 * std::sin(ph);
    p.scarfWave = 0.8;
    p.scarfPhase = ph;
    return p;
}

Pose attack1(int f, int) {
    Pose p;
    p.sword = true;
    p.scarfWave = 1.0;
    p.scarfPhase = f;
    p.thighF = 0.45;
    p.shinF = 0.1;
    p.thighB = -0.35;
    p.shinB = -0.3;
    p.armB = -0.5;
    p.foreB = 0.1;
    // The tables hold one entry per frame, so the sheet has exactly five frames, which drawHero
    // checks. Each trail ends at that frame's blade angle (2.3, 1.57, 1.25), where swingTrail
    // draws the smear densest; frames 0 and 4 have none.
    static const double arm[] = {-2.6, 2.6, 1.55, 1.0, 0.5};
    static const double fore[] = {-2.2, 2.2, 1.55, 1.2, 0.7};
    static const double blade[] = {-1.9, 2.3, 1.57, 1.25, 0.9};
    static const double lean[] = {-0.12, 0.1, 0.25, 0.22, 0.1};
    p.armF = arm[f];
    p.foreF = fore[f];
    p.swordA = blade[f];
    p.lean = lean[f];
    if (f == 1) {
        p.trailFrom = 3.6;
        p.trailTo = 2.3 + 0;
    }
    if (f == 2) {
        p.trailFrom = 3.2;
        p.trailTo = 1.57;
    }
    if (f == 3) {
        p.trailFrom = 2.0;
        p.trailTo = 1.25;
    }
    p.scarfLift = f >= 2 ? 1.5 : 0;
    return p;
}

Pose attack2(int f, int) {
    Pose p;
    p.sword = true;
    p.scarfWave = 1.0;
    p.scarfPhase = f;
    static const double arm[] = {3.3, 3.0, 2.2, 1.45, 0.9, 0.4};
    static const double fore[] = {3.5, 3.2, 2.0, 1.5, 1.2, 0.8};
    static const double blade[] = {3.9, 3.5, 2.1, 1.45, 1.1, 0.7};
    static const double lean[] = {-0.15, -0.05, 0.2, 0.32, 0.3, 0.12};
    // Stride widens the legs over the stroke; the far thigh and shin follow it at 0.7 and 0.6 of
    // its value.
    static const double stride[] = {0.2, 0.3, 0.6, 0.8, 0.8, 0.5};
    p.armF = arm[f];
    p.foreF = fore[f];
    p.swordA = blade[f];
    p.lean = lean[f];
    p.thighF = stride[f];
    p.shinF = 0.1;
    p.thighB = -stride[f] * 0.7;
    p.shinB = -stride[f] * 0.6;
    p.armB = -0.6;
    p.foreB = -0.2;
    if (f == 2) {
        p.trailFrom = 3.6;
        p.trailTo = 2.1;
    }
    if (f == 3) {
        p.trailFrom = 3.0;
        p.trailTo = 1.45;
    }
    if (f == 4) {
        p.trailFrom = 1.9;
        p.trailTo = 1.1;
    }
    p.scarfLift = f >= 3 ? 1.5 : 0;
    return p;
}

Pose attackAir(int f, int) {
    // Starts from the first jumpUp frame, so it is airborne and keeps jumpUp's scarf lift and
    // wave; only the scarf phase is replaced below.
    Pose p = jumpUp(0, 1);
    p.sword = true;
    p.armB = -0.7;
    p.foreB = -0.3;
    p.thighF = 1.0;
    p.shinF = -0.6;
    p.thighB = 0.6;
    p.shinB = -0.8;
    static const double arm[] = {3.0, 2.2, 1.5, 0.8, 0.3};
    static const double blade[] = {3.6, 2.5, 1.57, 0.7, 0.2};
    p.armF = arm[f];
    p.foreF = arm[f] + 0.1;
    p.swordA = blade[f];
    p.lean = 0.1 + 0.05 * f;
    if (f >= 1 && f <= 3) {
        // The smear spans 1.4 rad behind the blade in frames 1 to 3.
        p.trailFrom = blade[f] + 1.4;
        p.trailTo = blade[f];
    }
    p.scarfPhase = f;
    return p;
}

Pose hit(int f, int) {
    Pose p;
    // Negative lean tips the torso back. It recovers from -0.38 to -0.06 across the four frames
    // while the raised arms drop and the eyes open on the last frame.
    static const double lean[] = {-0.38, -0.3, -0.18, -0.06};
    p.lean = lean[f];
    p.thighF = 0.35;
    p.shinF = 0.05;
    p.thighB = -0.25;
    p.shinB = -0.1;
    p.armF = 1.9 - 0.25 * f;
    p.foreF = 2.4 - 0.3 * f;
    p.armB = 2.3 - 0.3 * f;
    p.foreB = 2.8 - 0.35 * f;
    p.eyes = f < 3 ? 2 : 0;
    p.scarfLift = 2.0 - f * 0.5;
    p.scarfWave = 1.2;
    p.scarfPhase = f;
    return p;
}

Pose death(int f, int) {
    // Starts from hit's first, most recoiled frame. The body rotates about the pivot by up to
    // -1.57, laying it towards -x, while pivot and hip slide together from 33 to 49; the knees
    // bend mid-fall. The last two frames share turn and pivot, so the final pose is held.
    Pose p = hit(0, 1);
    static const double turn[] = {0.0, -0.25, -0.7, -1.25, -1.57, -1.57};
    static const double pivot[] = {33, 36, 40, 45, 49, 49};
    static const double knees[] = {0.0, 0.6, 0.5, 0.3, 0.1, 0.0};
    p.turn = turn[f];
    p.pivotX = pivot[f];
    p.hipX = pivot[f];
    p.thighF = 0.35 + knees[f];
    p.shinF = 0.05 - knees[f];
    p.thighB = -0.25 + knees[f];
    p.shinB = -0.1 - knees[f];
    p.eyes = f >= 4 ? 3 : 2;
    p.armF = f >= 4 ? 2.6 : 1.9;
    p.armB = f >= 4 ? 3.0 : 2.3;
    p.scarfLift = f >= 4 ? 4.6 : 1.0; // lying: the tails spill on the ground beyond the head
    // A negative scarfBack lets the lying tails run slightly forward before the rotation.
    p.scarfBack = f >= 4 ? -0.4 : 2.8;
    p.scarfWave = f >= 4 ? 0.3 : 1.0;
    return p;
}

} // namespace pose
