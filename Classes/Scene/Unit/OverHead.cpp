#include "Scene/Unit/OverHead.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace OverHead {

namespace {

/// Of the picture's height, from its top: the eyes of every figure lie well within it.
constexpr float kFaceDepth = 0.5f;
/// Of the picture's width, on each side: ears, horns, wings and weapons.
constexpr float kFaceMargin = 0.15f;
/// On each side of its own way, the places that a figure may take beside it.
constexpr float kSideWays = 2;

bool Meet(const Taken& a, const Taken& b) {
    return a.from < b.until && b.from < a.until && !a.box.Intersection(b.box).IsEmpty();
}

}  // namespace

Rect FaceOf(const Rect& picture) {
    const float depth = picture.size.height * kFaceDepth, margin = picture.size.width * kFaceMargin;
    return {picture.MinX() + margin, picture.MaxY() - depth, picture.size.width - 2 * margin, depth};
}

float RiseClear(std::span<const Taken> mover, std::span<const Taken> taken) {
    float lift = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Taken& part : mover) {
            Taken lifted = part;
            lifted.box.origin.y += lift;
            for (const Taken& other : taken) {
                if (!Meet(lifted, other)) continue;
                lift += other.box.MaxY() + kGap - lifted.box.MinY();
                lifted.box.origin.y = other.box.MaxY() + kGap;
                moved = true;
            }
        }
    }
    return lift;
}

std::array<Taken, 3> Flight::Way(Point offset) const {
    const Rect from{start.origin + offset, start.size}, to{end.origin + offset, end.size};
    const double risen = begin + grow, arrived = risen + rise;
    return {Taken{from, begin, risen}, Taken{from.Union(to), risen, arrived}, Taken{to, arrived, arrived + stay}};
}

std::optional<Point> FindRoom(std::span<const Taken> mover, std::span<const Taken> taken, float step, float reach,
                              float rise) {
    // A step aside costs as much as rising as far.
    const auto cost = [](const std::optional<Point>& room) {
        return room ? std::abs(room->x) + room->y : std::numeric_limits<float>::infinity();
    };
    const auto within = [rise](Point room) { return room.y <= rise ? std::optional(room) : std::nullopt; };
    std::optional<Point> best = within({0, RiseClear(mover, taken)});
    std::vector<Taken> aside(mover.begin(), mover.end());
    for (float side = step; side <= reach && side < cost(best); side += step) {
        for (const float way : {side, -side}) {
            for (size_t part = 0; part < aside.size(); ++part)
                aside[part].box.origin.x = mover[part].box.origin.x + way;
            const std::optional<Point> room = within({way, RiseClear(aside, taken)});
            if (cost(room) < cost(best)) best = room;
        }
    }
    return best;
}

std::optional<Point> FindWay(const Flight& flight, std::span<const Taken> taken, float rise) {
    const float step = std::max(flight.start.size.width, flight.end.size.width) + kBeside;
    return FindRoom(flight.Way({}), taken, step, kSideWays * step, rise);
}

}  // namespace OverHead
