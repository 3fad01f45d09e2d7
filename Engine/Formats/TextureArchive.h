#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Formats/Image.h"

namespace Engine {

using TextureKey = std::array<uint32_t, 4>;

/// The key with which `LoadImage` opens protected archives.
void SetTextureKey(const TextureKey& key);

/// The bytes of a ".pvr.ccz" file (docs/formats.md), protected if a key is given. Equal input gives equal bytes.
std::string EncodeTextureArchive(const Image& image, const std::optional<TextureKey>& key = std::nullopt);

namespace Parsing {

bool IsTextureArchive(std::string_view file);
/// Throws `Malformed`.
Image ParseTextureArchive(std::string_view file);

}  // namespace Parsing
}  // namespace Engine
