#include <map>

#include "Content/Builder/Steps.h"
#include "Content/Builder/Tools/Atlas.h"
#include "Content/Builder/Tools/Disk.h"
#include "Content/Builder/Tools/Pictures.h"
#include "Engine/Base/Log.h"

namespace fs = std::filesystem;

namespace Builder {

void PackCommonAtlas(const Folders& folders) {
    std::map<std::string, fs::path> files;
    // The steps that draw frames, which have finished by now, leave them in `common` in their work folders; the
    // other steps' folders may come and go meanwhile.
    for (const fs::path& step : ListTopFolders(folders.work.parent_path())) {
        for (const fs::path& file : ListTopFiles(step / "common", ".png")) {
            const std::string name = "common/" + file.filename().string();
            if (!files.emplace(name, file).second) Engine::LogError("{}: two steps draw this frame", name);
        }
    }

    std::vector<AtlasFrame> frames;
    for (const auto& [name, file] : files) frames.push_back({name, LoadPng(file)});
    SaveAtlas(frames, folders.output / "gui/common.png", FrameEdges::Stretched);
}

}  // namespace Builder
