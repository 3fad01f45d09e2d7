#pragma once

#include <string>
#include <string_view>

namespace Engine::Parsing {

/// Deflate cannot shrink anything further than this, which bounds what a file of a given length can hold.
inline constexpr size_t kMaxDeflateRatio = 1032;

/// Unpacks a zlib or gzip stream of exactly `size` bytes, or throws `Malformed`.
std::string Inflate(std::string_view stream, size_t size);

/// Unpacks zstd frames of exactly `size` bytes, or throws `Malformed`.
std::string Unzstd(std::string_view stream, size_t size);

/// Packs `bytes` as a zlib stream.
std::string Deflate(std::string_view bytes);

}  // namespace Engine::Parsing
