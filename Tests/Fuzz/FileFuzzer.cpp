// Feeds one file to the loaders. Its first bytes choose them, so any content file serves as a seed as it is. What
// it has found is in Tests/Engine/FormatsTest.cpp, as `WhatFuzzingFoundIsRefused`.

#include <string_view>

#include "Engine/Formats/BitmapFont.h"
#include "Engine/Formats/Image.h"
#include "Engine/Platform/KeyValueStore.h"
#include "Engine/Render/SpriteFrameCache.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widgets/LayoutLoader.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/TileMapLayer.h"
#include "Store/AllTables.h"
#include "Tests/Support/Playtest.h"

namespace {

/// Maps and sheets name their pictures from their own folder, so the file lies among those of the real ones.
class Workbench {
public:
    Workbench() {
        m_Game.Launch({240, 160});
        const std::filesystem::path content = Player::DefaultSettings().contentDir;
        std::filesystem::create_directories(m_Dir.Path() / "scene/fuzz");
        for (const auto& entry : std::filesystem::directory_iterator(content / "scene")) {
            std::filesystem::create_symlink(entry, m_Dir.Path() / "scene" / entry.path().filename());
        }
        for (const auto& entry : std::filesystem::directory_iterator(content / "monster")) {
            std::filesystem::create_symlink(entry, m_Dir.Path() / "scene/fuzz" / entry.path().filename());
        }
    }

    void Load(std::string_view bytes) {
        const std::string path = m_Dir.Write("scene/fuzz/input", bytes);
        if (bytes.starts_with("<")) {
            Engine::LoadSpriteFrames(path);
            ShowMap(path);
        } else if (bytes.starts_with("{") || bytes.starts_with("//")) {
            Engine::KeyValueStore{path};
            Show(Engine::LoadLayout(path));
        } else {
            Engine::LoadImage(path);
            Engine::LoadBitmapFont(path);
#define LOAD_TABLE(Row) TableReader<Store::Row>().LoadData(path.c_str());
            STORE_FOR_EACH_TABLE(LOAD_TABLE)
        }
        m_Game.TakeErrors();
    }

private:
    void ShowMap(const std::string& path) {
        const auto layer = Make<TileMapLayer>();
        if (layer->InitMapWithTMX(path)) Show(layer);
        MapData::Instance()->Purge();
    }

    void Show(const Ref<Node>& node) {
        if (!node) return;
        Director::Instance().RunningScene()->AddChild(node);
        Director::Instance().Draw();
        node->RemoveFromParent();
        m_Game.GetPlayer().RunFrames();
    }

    TempDir m_Dir;
    Playtest m_Game;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Thread-local objects end before the static ones, among which are the engine's.
    thread_local Workbench workbench;
    workbench.Load({reinterpret_cast<const char*>(data), size});
    return 0;
}
