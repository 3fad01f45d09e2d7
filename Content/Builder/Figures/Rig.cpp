/*
 * Builds the puppet's pose tables and maps its joints to drawing points. `PosesOf` hands out
 * frames that the pose functions compute once; `Staged` then shifts the weapon in a copy of a
 * frame for one facing, and `Project` turns a joint into a point for that facing. The tables know
 * nothing of facings, so a correction for one view belongs in `Staged`.
 */
#include "Content/Builder/Figures/Rig.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Builder::Figures {
namespace {

constexpr double kSideYaw = 0.95;  // radians
constexpr double kGroundTilt = 0.3;

std::vector<Pose> IdlePoses() {
    std::vector<Pose> poses;
    // Ends on 0.2 rather than 0, so the last frame is not a copy of the first. At 1.2 the bob is
    // -1.56 and both hands sink by 1.2.
    for (const double breath : {0.0, 0.6, 1.2, 0.6, 0.2}) {
        Pose pose{.bob = -breath * 1.3, .sway = breath * 0.5 - 0.3};
        pose.weaponHand.y -= breath;
        pose.freeHand.y -= breath;
        poses.push_back(pose);
    }
    poses.back().blink = true;
    return poses;
}

std::vector<Pose> RunPoses() {
    constexpr int kFrames = 6;
    std::vector<Pose> poses;
    for (int i = 0; i < kFrames; ++i) {
        // Dividing by the frame count stops one step short of the full turn, which would repeat
        // frame 0.
        const double phase = kTurn * i / kFrames;
        const double stride = std::cos(phase);
        const double swing = std::sin(phase);
        // The absolute value lifts the body twice a cycle, once per step. A foot rises while it
        // travels forwards: in frame 4 the swing is about -0.87, so the weapon foot is 8.8 up and
        // the free foot stays at 1. Each hand swings against the foot on its own side.
        poses.push_back({.bob = 3.5 * std::abs(swing) - 1,
                         .lean = 5,
                         .weaponHand = {19, 33 - 2 * stride, 9 - 7 * stride},
                         .freeHand = {-17, 33 + 4 * stride, 4 + 14 * stride},
                         .weaponFoot = {5, std::max(0.0, -9 * swing) + 1, 16 * stride},
                         .freeFoot = {-5, std::max(0.0, 9 * swing) + 1, -16 * stride},
                         .blade = {0.55, 0.7, 0.55 - 0.15 * stride},
                         .shaft = {0.22, 1, 0.35 - 0.1 * stride},
                         .sway = 0.5 + 0.6 * swing});
    }
    return poses;
}

/// Gives the frames of an attack their wide stance and frown.
std::vector<Pose> Braced(std::vector<Pose> poses) {
    for (Pose& pose : poses) {
        // Overwrites both feet and the sway, so values for them in an attack's table would be
        // lost. A lean of -4 gives a foot depth of 0 and a sway of -0.5.
        pose.weaponFoot = {8, 0, 4 + pose.lean};
        pose.freeFoot = {-8, 0, -5};
        pose.sway = pose.lean / 8;
        pose.fierce = true;
    }
    return poses;
}

std::vector<Pose> SlashPoses() {
    return Braced({
        {.bob = -1, .lean = -2, .weaponHand = {24, 50, 0}, .freeHand = {-17, 36, 9}, .blade = {0.5, 0.9, -0.4}},
        {.bob = 2, .lean = -4, .weaponHand = {25, 59, -2}, .freeHand = {-18, 40, 12}, .blade = {0.2, 0.8, -0.9}},
        {.bob = -2, .lean = 7, .weaponHand = {15, 42, 25}, .freeHand = {-19, 36, -4}, .blade = {0.45, 0.15, 1}},
        {.bob = -4, .lean = 9, .weaponHand = {2, 29, 26}, .freeHand = {-20, 36, -7}, .blade = {-0.6, -0.35, 0.9}},
        {.bob = -2, .lean = 4, .weaponHand = {14, 30, 17}, .blade = {0.4, 0.25, 0.8}},
    });
}

std::vector<Pose> ShootPoses() {
    // The charge climbs to 1 in the third frame and, left out of the last two, falls back to its
    // default of 0.
    std::vector<Pose> poses = Braced({
        {.lean = 1, .weaponHand = {14, 38, 16}, .freeHand = {0, 38, 13}, .charge = 0.1},
        {.lean = -1, .weaponHand = {12, 41, 22}, .freeHand = {-3, 42, 9}, .charge = 0.6},
        {.bob = -1, .lean = -3, .weaponHand = {12, 41, 23}, .freeHand = {-8, 43, 2}, .charge = 1},
        {.lean = 3, .weaponHand = {12, 41, 27}, .freeHand = {-19, 45, -5}},
        {.lean = 1, .weaponHand = {14, 37, 18}, .freeHand = {-19, 34, -1}},
    });
    for (Pose& pose : poses) pose.aiming = true;
    return poses;
}

std::vector<Pose> CastPoses() {
    return Braced({
        {.bob = -2, .weaponHand = {20, 36, 10}, .freeHand = {-10, 36, 13}, .charge = 0.3},
        {.bob = 1, .lean = -2, .weaponHand = {26, 50, 6}, .freeHand = {-24, 46, 6}, .charge = 0.7},
        {.bob = 3,
         .lean = -3,
         .weaponHand = {27, 57, 5},
         .freeHand = {-27, 53, 5},
         .blade = {0.25, 1, 0.1},
         .charge = 1},
        {.bob = -2,
         .lean = 7,
         .weaponHand = {17, 41, 23},
         .freeHand = {-20, 38, -4},
         .blade = {0.4, 0.5, 0.9},
         .shaft = {0.4, 0.8, 0.7},
         .charge = 0.8},
        {.bob = -1, .lean = 3, .weaponHand = {19, 35, 14}, .shaft = {0.3, 1, 0.35}, .charge = 0.2},
    });
}

}  // namespace

Point Project(Joint joint, Facing facing) {
    const double yaw = facing == Facing::Down ? 0 : facing == Facing::Right ? kSideYaw : kTurn / 2;
    // The depth left after the turn goes partly into y, which grows downwards. The resting weapon
    // hand {20, 31, 7} lands at (20, -28.9) when facing down.
    const double depth = joint.z * std::cos(yaw) - joint.x * std::sin(yaw);
    const double tilt = facing == Facing::Right ? kGroundTilt / 2 : kGroundTilt;
    return {joint.x * std::cos(yaw) + joint.z * std::sin(yaw), depth * tilt - joint.y};
}

Pose Staged(Pose pose, Facing facing) {
    Joint& hand = pose.weaponHand;
    if (facing == Facing::Right) {
        // A hand above 45 comes at least 17 ahead; a lower one moves halfway towards 16, so 7
        // becomes 11.5. A hand already further ahead stays.
        hand.z = std::max(hand.z, hand.y > 45 ? 17 : hand.z / 2 + 8);
        pose.blade.z = std::max(pose.blade.z, pose.blade.z / 4);
        pose.shaft.z += 0.16;
    } else if (facing == Facing::Up) {
        // Reach ahead becomes height, as it would be hidden from behind: the fourth slash frame's
        // hand {2, 29, 26} becomes {23, 38.1, 26}.
        hand = {std::max(hand.x + 3, pose.aiming ? 27.0 : 23.0), hand.y + hand.z * 0.35, hand.z};
        pose.blade = {std::max(pose.blade.x, 0.2), pose.blade.y + std::max(pose.blade.z, 0.0) * 0.9, pose.blade.z};
        pose.shaft.x += 0.16;
    } else if (!pose.aiming) {
        hand.x += 3;
        pose.shaft.x += 0.08;
    }
    return pose;
}

std::span<const Pose> PosesOf(Anim anim) {
    // All five are built on the first call and never changed, so the returned spans stay valid.
    static const std::vector<Pose> idle = IdlePoses(), run = RunPoses(), slash = SlashPoses(), shoot = ShootPoses(),
                                   cast = CastPoses();
    switch (anim) {
        case Anim::Idle: return idle;
        case Anim::Run: return run;
        case Anim::Slash:
        case Anim::Maul: return slash;
        case Anim::Shoot: return shoot;
        case Anim::Cast: return cast;
    }
    return idle;
}

}  // namespace Builder::Figures
