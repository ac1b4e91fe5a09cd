#pragma once

// The hero's skeleton pose for one frame, and the poses of each sheet.

// Angles are in radians from straight down, positive towards the facing side; lengths in pixels
// of a 64 x 49 frame.
struct Pose {
    double hipX = 33, hipY = 29;
    double lean = 0.04;                                  // torso, positive leans forward
    double thighF = 0.12, shinF = 0.05, footF = 0;       // near leg
    double thighB = -0.12, shinB = -0.05, footB = 0;     // far leg
    double armF = 0.18, foreF = 0.35;                    // near arm
    double armB = -0.15, foreB = 0.1;                    // far arm
    double breathe = 0;                                  // torso stretch, pixels
    double scarfLift = 0, scarfWave = 0, scarfPhase = 0; // tail rise, tail swing, swing phase
    double scarfBack = 2.8;                              // how far each tail segment trails
    double turn = 0;                                     // whole-body rotation about the feet (death)
    double pivotX = 33;                                  // where the body pivots on the ground
    bool grounded = true;
    int eyes = 0; // 0 open, 1 shut, 2 squeezed, 3 crossed out
    bool sword = false;
    double swordA = 0;                 // blade direction
    double trailFrom = 0, trailTo = 0; // swing arc, blade directions; equal means none
};

// The pose of frame f of an n-frame sheet.
namespace pose {
Pose idle(int f, int n);
Pose walk(int f, int n);
Pose run(int f, int n);
Pose jumpUp(int f, int n);
Pose jumpDown(int f, int n);
Pose crouch(int f, int n);
Pose attack1(int f, int n);
Pose attack2(int f, int n);
Pose attackAir(int f, int n);
Pose hit(int f, int n);
Pose death(int f, int n);
} // namespace pose
