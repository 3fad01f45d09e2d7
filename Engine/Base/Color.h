/*
 * Plain colour values of eight bits a channel, with and without alpha, and a few named constants.
 * A colour made without arguments is white, and opaque where it has alpha.
 */
#pragma once

#include <cstdint>

namespace Engine {

struct Rgb3 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr bool operator==(const Rgb3&) const = default;
};

/// Alpha is straight, not premultiplied.
struct Rgba4 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Rgba4&) const = default;
};

inline constexpr Rgb3 kWhite{255, 255, 255};
inline constexpr Rgb3 kBlack{0, 0, 0};
inline constexpr Rgb3 kRed{255, 0, 0};
inline constexpr Rgb3 kGreen{0, 255, 0};
inline constexpr Rgb3 kYellow{255, 255, 0};

}  // namespace Engine
