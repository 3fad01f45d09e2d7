/*
 * Resolves content paths against one folder and reads whole files. Exists and Read both go through
 * FullPath, so they agree on which file a path means.
 */
#include "Engine/Base/Files.h"

#include <fstream>

#include "Engine/Base/Log.h"

namespace Engine::Files {
namespace {

std::filesystem::path g_ContentDir;

}  // namespace

void SetContentDir(const std::filesystem::path& dir) {
    std::error_code error;
    // Made absolute at once, so a later change of the working directory does not move it.
    g_ContentDir = std::filesystem::absolute(dir, error);
}

const std::filesystem::path& ContentDir() {
    return g_ContentDir;
}

std::string FullPath(std::string_view path) {
    return (g_ContentDir / path).lexically_normal().string();
}

bool Exists(std::string_view path) {
    std::error_code error;
    return std::filesystem::is_regular_file(FullPath(path), error);
}

std::optional<std::string> Read(std::string_view path) {
    const std::string fullPath = FullPath(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(fullPath, error);
    if (error) {
        LogError("{}: {}", path, error.message());
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here, instead of coming back padded
    // with zero bytes.
    if (!std::ifstream(fullPath, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        LogError("{}: cannot be read", path);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace Engine::Files
