#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Read access to the game's content. A relative path is relative to the content folder.
namespace Engine::Files {

/// Set once, before anything is loaded.
void SetContentDir(const std::filesystem::path& dir);
const std::filesystem::path& ContentDir();

/// The absolute, normalised path: the same string however the file's path was spelled.
std::string FullPath(std::string_view path);

bool Exists(std::string_view path);

/// The whole file; logs its name and the reason when it cannot be read. May be called from any thread.
std::optional<std::string> Read(std::string_view path);

}  // namespace Engine::Files
