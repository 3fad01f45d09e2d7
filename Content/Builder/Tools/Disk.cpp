#include "Content/Builder/Tools/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <utility>

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"

namespace fs = std::filesystem;

namespace Builder {
namespace {

std::mutex g_Mutex;
std::vector<fs::path> g_Written;
fs::path g_Scratch;

template <typename Iterator, typename Wanted>
std::vector<fs::path> List(const fs::path& folder, Wanted wanted) {
    std::vector<fs::path> paths;
    std::error_code missing;
    for (const fs::directory_entry& entry : Iterator(folder, missing)) {
        if (wanted(entry)) paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

auto FileWith(std::string_view extension) {
    return [extension](const fs::directory_entry& entry) {
        std::error_code gone;
        return entry.is_regular_file(gone) && (extension.empty() || entry.path().extension() == extension);
    };
}

/// Only into a file that it makes, so that a link standing at its name is not written through. False, with errno, when
/// any of it fails, the close included.
bool WriteNew(const fs::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    std::FILE* stream = descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr;
    if (!stream) {
        if (descriptor >= 0) close(descriptor);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fclose(stream) == 0 && written;
}

}  // namespace

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    return List<fs::recursive_directory_iterator>(folder, FileWith(extension));
}

std::vector<fs::path> ListTopFiles(const fs::path& folder, std::string_view extension) {
    return List<fs::directory_iterator>(folder, FileWith(extension));
}

std::vector<fs::path> ListTopFolders(const fs::path& folder) {
    return List<fs::directory_iterator>(folder, [](const fs::directory_entry& entry) {
        std::error_code gone;
        return entry.is_directory(gone);
    });
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    {
        const std::scoped_lock lock(g_Mutex);
        g_Written.push_back(file);
    }
    // Steps run side by side, so a file is whole or not there for the one beside, which may also remove a folder
    // that its own files leave empty just after it was made here: it is then made again. So is the part, when
    // something already stood at its name.
    static std::atomic<int> s_Writes = 0;
    const std::string name = fmt::format("{}-{}.part", getpid(), s_Writes++);
    const fs::path part = g_Scratch.empty() ? fs::path(file.string() + '.' + name) : g_Scratch / name;
    constexpr int kTries = 3;
    std::error_code failure;
    for (int tries = 1; tries <= kTries; ++tries) {
        fs::create_directories(file.parent_path(), failure);
        if (WriteNew(part, bytes)) {
            if (fs::rename(part, file, failure); !failure) return;
        } else {
            failure = std::error_code(errno, std::generic_category());
        }
        std::error_code gone;
        fs::remove(part, gone);
    }
    Engine::LogError("{}: cannot be written: {}", file.string(), failure.message());
}

void SetScratchFolder(const fs::path& folder) {
    g_Scratch = folder;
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
