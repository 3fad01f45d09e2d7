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

/// Whether every byte is part of a valid sequence.
bool IsValid(std::string_view text);

/// Whether a reader sees every character and could type it back: the text is valid and has none that shows nothing or
/// looks like another. Those are controls, format characters (zero-width spaces and joiners, direction marks,
/// embeddings, overrides and isolates), separators and spaces other than U+0020, blank fillers, variation selectors,
/// and private and non-characters.
bool ShowsEveryCharacter(std::string_view text);

/// Whether a reader sees the whole text: it shows every character and has one besides spaces.
bool IsLegible(std::string_view text);

/// The text without direction embeddings, overrides and isolates, which would turn what follows them around. Any
/// other bytes, valid or not, are kept.
std::string WithoutDirectionOverrides(std::string_view text);

}  // namespace Engine::Utf8
