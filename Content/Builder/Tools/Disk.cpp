#include "Content/Builder/Tools/Disk.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <utility>

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"

namespace fs = std::filesystem;

namespace Builder {
namespace {

std::mutex g_Mutex;
std::vector<fs::path> g_Written;

}  // namespace

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    {
        const std::scoped_lock lock(g_Mutex);
        g_Written.push_back(file);
    }
    std::error_code shownByTheWrite;
    fs::create_directories(file.parent_path(), shownByTheWrite);
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream.flush()) Engine::LogError("{}: cannot be written", file.string());
}

std::vector<fs::path> TakeWrittenFiles() {
    const std::scoped_lock lock(g_Mutex);
    return std::exchange(g_Written, {});
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

void CopyFile(const fs::path& from, const fs::path& to) {
    if (const auto bytes = Engine::Files::Read(from.string())) WriteFile(to, *bytes);
}

}  // namespace Builder
