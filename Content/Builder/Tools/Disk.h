#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Builder {

/// Every file under `folder` with that extension (".svg"; empty for any), sorted. A missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension = {});

/// The same for the files directly in `folder`: safe while other steps clear and refill its subfolders.
std::vector<std::filesystem::path> ListTopFiles(const std::filesystem::path& folder, std::string_view extension = {});

/// The folders directly in `folder`, sorted, on the same terms.
std::vector<std::filesystem::path> ListTopFolders(const std::filesystem::path& folder);

/// Creates the folders on the way, and logs an error when it cannot write. From any thread.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Where WriteFile keeps a file until it is whole: a folder on the output's disk that the step clears as it starts,
/// so that nothing half-written is left in the output when a pack is stopped. Beside the file when none is set.
void SetScratchFolder(const std::filesystem::path& folder);

/// The files that WriteFile was given since the last call, in any order.
std::vector<std::filesystem::path> TakeWrittenFiles();

/// Whether `path` is `folder` or lies in it, by their names alone.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder);

void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace Builder
