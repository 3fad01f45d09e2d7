#pragma once

#include <filesystem>

namespace Builder::Effects {

/// Writes "UI/skill/*.png" and "UI/buff/*.png" under `output`.
void SaveIcons(const std::filesystem::path& output);

}  // namespace Builder::Effects
