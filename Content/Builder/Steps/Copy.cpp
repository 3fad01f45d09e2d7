/*
 * Brings layouts, shaders and the text font into the output folder. Layouts and shaders lose their
 * subfolders on the way, so file names must be unique across them.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "Content/Builder/Steps.h"
#include "Content/Builder/Tools/Disk.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"

namespace fs = std::filesystem;

namespace Builder {
namespace {

// Parsing and dumping drops comments and spacing, while `ordered_json` keeps the order of the
// keys. A layout with a syntax error is reported and not written.
void CopyLayout(const fs::path& from, const fs::path& to) {
    const auto text = Engine::Files::Read(from.string());
    if (!text) return;
    try {
        WriteFile(to, nlohmann::ordered_json::parse(*text, nullptr, true, /*ignore_comments=*/true).dump());
    } catch (const nlohmann::json::exception& error) {
        Engine::LogError("{}: {}", from.string(), error.what());
    }
}

// Layouts are sorted into folders only for their authors: the game finds them all in "gui".
void CopyLayouts(const Folders& folders) {
    const fs::path gui = folders.output / "gui";
    // Without this, a layout that was renamed or deleted in the source would live on in the
    // output.
    for (const fs::path& stale : ListFiles(gui, ".ExportJson")) fs::remove(stale);

    std::set<fs::path> taken;
    for (const fs::path& file : ListFiles(folders.source / "Layouts", ".json")) {
        fs::path name = file.filename();
        if (name != "styles.json") name.replace_extension(".ExportJson");
        // The clash is only reported; the later file still overwrites the earlier one.
        if (!taken.insert(name).second) Engine::LogError("{}: another layout has this name", file.string());
        CopyLayout(file, gui / name);
    }
}

}  // namespace

void CopyFiles(const Folders& folders) {
    CopyLayouts(folders);
    for (const fs::path& shader : ListFiles(folders.source / "Shaders")) {
        CopyFile(shader, folders.output / "shader" / shader.filename());
    }
    CopyFile(LV_TEXT_FONT, folders.output / "fonts/Hei.ttf");
}

}  // namespace Builder
