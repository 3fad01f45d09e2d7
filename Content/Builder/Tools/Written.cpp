/*
 * Keeps a list of written files for each build step, so that a later run can delete them.
 * ListWhatTheStepWrote drains the record of written files into a sorted list without duplicates;
 * RemoveWhatTheStepWrote reads it back and subtracts the other steps' lists. Paths pass the same
 * filter, WithinOutput, on the way out and on the way in.
 */
#include "Content/Builder/Tools/Written.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "Content/Builder/Tools/Disk.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"

namespace fs = std::filesystem;

namespace Builder {
namespace {

constexpr std::string_view kListExtension = ".files";

fs::path ListOf(const fs::path& output, std::string_view step) {
    return output / ".work" / fmt::format("{}{}", step, kListExtension);
}

/// A path within the output folder and outside `.work`, else empty.
fs::path WithinOutput(const fs::path& relative) {
    // Normalising turns "a/../../b" into "../b", so the first component alone shows whether the
    // path climbs out.
    const fs::path path = relative.lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == ".." || *path.begin() == "." ||
        *path.begin() == ".work") {
        return {};
    }
    return path;
}

std::set<fs::path> ReadList(const fs::path& list) {
    std::set<fs::path> files;
    // A step that has not run yet has no list, and Read would log an error for that.
    if (!Engine::Files::Exists(list.string())) return files;
    std::istringstream lines(Engine::Files::Read(list.string()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (const fs::path file = WithinOutput(line); !file.empty()) files.insert(file);
    }
    return files;
}

/// Also when the folders on the way are links.
bool LiesWithin(const fs::path& path, const fs::path& folder) {
    std::error_code unknownPath, unknownFolder;
    const fs::path real = fs::weakly_canonical(path, unknownPath);
    const fs::path realFolder = fs::canonical(folder, unknownFolder);
    return !unknownPath && !unknownFolder && IsWithin(real, realFolder);
}

void Remove(const fs::path& output, const fs::path& file) {
    const fs::path path = output / file;
    // The parent is checked, not the file: removing a link deletes the link itself, so only links
    // among the folders matter.
    if (!LiesWithin(path.parent_path(), output)) {
        return Engine::LogError("{}: is not removed, because a link leads it out of {}", path.string(),
                                output.string());
    }
    std::error_code failure;
    // False without an error code means the file was already gone, which is passed over in
    // silence.
    if (!fs::remove(path, failure)) {
        if (failure) Engine::LogError("{}: cannot be removed: {}", path.string(), failure.message());
        return;
    }
    // Climbs from the file's folder and stops at the first one that still holds something, or at
    // the output folder, which stays.
    for (fs::path folder = path.parent_path(); folder != output && IsWithin(folder, output);
         folder = folder.parent_path()) {
        if (!fs::is_empty(folder, failure) || failure || !fs::remove(folder, failure)) return;
    }
}

}  // namespace

void RemoveWhatTheStepWrote(const fs::path& output, std::string_view step) {
    std::set<fs::path> others;
    for (const fs::path& list : ListTopFiles(output / ".work", kListExtension)) {
        if (list != ListOf(output, step)) others.merge(ReadList(list));
    }
    for (const fs::path& file : ReadList(ListOf(output, step))) {
        if (!others.contains(file)) Remove(output, file);
    }
}

void ListWhatTheStepWrote(const fs::path& output, std::string_view step) {
    std::set<fs::path> files;
    for (const fs::path& written : TakeWrittenFiles()) {
        if (const fs::path file = WithinOutput(written.lexically_relative(output)); !file.empty()) files.insert(file);
    }
    std::string list;
    for (const fs::path& file : files) list += file.string() + '\n';
    WriteFile(ListOf(output, step), list);
}

}  // namespace Builder
