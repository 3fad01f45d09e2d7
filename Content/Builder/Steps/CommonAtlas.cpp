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
    for (const fs::path& file : ListFiles(folders.work.parent_path(), ".png")) {
        if (file.parent_path().filename() != "common") continue;
        const std::string name = "common/" + file.filename().string();
        if (!files.emplace(name, file).second) Engine::LogError("{}: two steps draw this frame", name);
    }

    std::vector<AtlasFrame> frames;
    for (const auto& [name, file] : files) frames.push_back({name, LoadPng(file)});
    SaveAtlas(frames, folders.output / "gui/common.png", FrameEdges::Stretched);
}

}  // namespace Builder
