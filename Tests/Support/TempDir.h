#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// A new, empty folder that is removed with all it holds.
class TempDir {
public:
    TempDir() {
        std::string name = std::filesystem::temp_directory_path() / "lanternvale-XXXXXX";
        if (!mkdtemp(name.data())) std::abort();
        m_Path = name;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    const std::filesystem::path& Path() const { return m_Path; }

    /// Writes a file, making the folders above it, and returns its full path.
    std::string Write(std::string_view name, std::string_view bytes) const {
        const std::filesystem::path file = m_Path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::filesystem::path m_Path;
};
