#pragma once

// Small stateless helpers. Those that word numbers and dates need the texts table, and are in Store/Wording.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Color.h"
#include "Vek/Directions.h"
#include "Vek/Format.h"

namespace UtilityHelper {

/// Appends the pieces between the delimiters, empty ones too; a text without any is one piece.
void SplitString(Engine::StringArg text, std::string_view delimiter, std::vector<std::string>& out);

/// The same, taking the number that each piece begins with, or 0.
void SplitInt(Engine::StringArg text, std::string_view delimiter, std::vector<int>& out);

/// The wall clock in milliseconds. It wraps, so only differences mean anything.
uint32_t getCurMillSecond();

/// The wall clock in seconds since 1970.
int64_t getCurClientSecond();

}  // namespace UtilityHelper

/// From 0xRRGGBB.
constexpr Engine::Rgb3 IntToRgb3(int color) {
    return {static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color)};
}
