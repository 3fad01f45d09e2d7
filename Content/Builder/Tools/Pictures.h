#pragma once

#include <filesystem>
#include <string_view>

#include "Content/Builder/Tools/Canvas.h"

namespace Builder {

// Each of these logs an error when it fails; those that return a picture then give an empty one.

/// Writes a ".png", a ".jpg" (over black) or a ".pvr.ccz", as the file's name says.
void SavePicture(const Canvas& picture, const std::filesystem::path& file);

Canvas LoadPng(const std::filesystem::path& file);

/// Draws an SVG document at its own width and height. `name` is for the log.
Canvas RenderSvg(std::string_view document, std::string_view name);

}  // namespace Builder
