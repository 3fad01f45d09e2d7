#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>

#include "EngineTypes.h"

/// The room over the units' heads, where their names and the numbers and tags of their hits are shown. Boxes are in
/// the scene's space, y up; times are seconds of the game clock.
namespace OverHead {

/// Between two texts that would touch.
constexpr float kGap = 2;
/// Between two figures side by side: a space, so that two numbers do not read as one.
constexpr float kBeside = 8;

/// A box that something takes up for a while, or for good.
struct Taken {
    Rect box;
    double from = -std::numeric_limits<double>::infinity();
    double until = std::numeric_limits<double>::infinity();
};

/// Where the face is in a figure's picture: its upper part, short of the edges at the sides.
Rect FaceOf(const Rect& picture);

/// How far `mover` must rise to clear each of `taken` that is there at the same time: each time it meets one, it rises
/// just above it.
float RiseClear(std::span<const Taken> mover, std::span<const Taken> taken);

/// Where `mover` goes instead to clear `taken`: up, by `rise` at most, or first aside by steps of `step`, up to `reach`
/// on either side, when that is shorter. Its own place, then the nearer one, wins a tie. None when every place within
/// those bounds is taken.
std::optional<Point> FindRoom(std::span<const Taken> mover, std::span<const Taken> taken, float step, float reach,
                              float rise = std::numeric_limits<float>::infinity());

/// The path of a figure that grows at `start` for `grow` seconds from `begin`, rises to `end` in `rise` and stays there
/// for `stay`.
struct Flight {
    double begin;
    Rect start;
    Rect end;
    float grow;
    float rise;
    float stay;

    /// The boxes that it takes up on the way, moved by `offset`.
    std::array<Taken, 3> Way(Point offset) const;
};

/// Where a figure goes instead, to keep clear of `taken`: to the side where another figure floats, since it could only
/// rise past that one through it, and up over names and faces, by `rise` at most. The offset keeps it as close to its
/// own way as it can. None when every way within those bounds is taken.
std::optional<Point> FindWay(const Flight& flight, std::span<const Taken> taken,
                             float rise = std::numeric_limits<float>::infinity());

}  // namespace OverHead
