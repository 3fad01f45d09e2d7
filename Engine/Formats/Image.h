#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Color.h"

namespace Engine {

/// Pixels in memory: RGBA, a byte each, with straight alpha. Rows run from the top and have no padding.
struct Image {
    static constexpr int kBytesPerPixel = 4;
    /// The longest side that a file may claim.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool operator==(const Image&) const = default;

    /// `y` counts from the top.
    Rgba4 At(int x, int y) const {
        const uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * kBytesPerPixel];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

/// Reads a PNG, a JPEG or a texture archive (".pvr.ccz"), told apart by their contents. Logs the reason of a
/// failure. May be called from any thread.
std::optional<Image> LoadImage(std::string_view path);

/// The bytes of a PNG file.
std::string EncodePng(const Image& image);

}  // namespace Engine
