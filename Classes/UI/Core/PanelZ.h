#pragma once

#include <climits>

/// The z orders of the panels that do not simply stack in the order they were shown.
namespace PanelZ {

inline constexpr int kHud = 0;
inline constexpr int kInput = INT_MAX - 11;
inline constexpr int kTop = INT_MAX - 9;
inline constexpr int kShortcutPicker = INT_MAX - 8;
inline constexpr int kLoading = INT_MAX;

}  // namespace PanelZ
