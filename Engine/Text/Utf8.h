#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Any bytes are accepted: each one that is not part of a valid sequence counts as one character, U+FFFD.
namespace Engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

std::u32string Decode(std::string_view text);

size_t Length(std::string_view text);

/// The first `count` characters, or all of a shorter text.
std::string_view Prefix(std::string_view text, size_t count);

}  // namespace Engine::Utf8
