/*
 * Builds a small world for each test: an off-screen window, a scene, and maps written as TMX files
 * from rows of characters. Units are made from filled-in records, with looks taken from the tables
 * of the sample content, and they need a loaded map first. Time passes only as Run steps the game
 * and the scene. Teardown fails a test that logged errors it did not collect.
 */
#include "Tests/Scene/WorldTest.h"

#include <fmt/format.h>

#include <filesystem>

#include "App/GameAdmin.h"
#include "Engine/Base/Files.h"
#include "Engine/Formats/Image.h"
#include "Engine/Scene/Director.h"
#include "Scene/Map/TileMapLayer.h"
#include "Scene/Unit/Character.h"
#include "Scene/Unit/LeadController.h"
#include "Scene/Unit/Monster.h"
#include "Scene/Unit/NPC.h"
#include "Store/MonsterTables.h"

namespace {

std::string WhiteSquare(int size) {
    return Engine::EncodePng({size, size, std::vector<uint8_t>(size * size * Engine::Image::kBytesPerPixel, 255)});
}

// The image is exactly one tile large, so the set has a single gid, firstGid.
std::string Tileset(int firstGid, const char* name, int size) {
    return fmt::format(R"(<tileset firstgid="{0}" name="{1}" tilewidth="{2}" tileheight="{2}">
                              <image source="{1}.png" width="{2}" height="{2}"/></tileset>)",
                       firstGid, name, size);
}

/// Tile `gid` wherever the picture has one of `marks`; no layer when it has none.
std::string TileLayer(const std::vector<std::string>& rows, std::string_view marks, char gid, const char* properties) {
    // One character stands for each tile's gid, so this works for gids from 1 to 9.
    std::string csv;
    for (const std::string& row : rows) {
        for (char tile : row) csv += {marks.find(tile) != marks.npos ? gid : '0', ','};
    }
    // Each tile leaves a comma behind it, and the list must not end with one. The map needs at
    // least one tile for this.
    csv.pop_back();
    if (csv.find(gid) == csv.npos) return {};
    return fmt::format(
        R"(<layer width="{}" height="{}"><properties>{}</properties><data encoding="csv">{}</data></layer>)",
        rows[0].size(), rows.size(), properties, csv);
}

template <class Info>
std::unique_ptr<Info> Record(UnitKEY key, Point position, int modelId) {
    auto info = std::make_unique<Info>();
    info->key = key;
    info->mapPos = position;
    info->modelId = modelId;
    info->name = "Someone";
    return info;
}

}  // namespace

void WorldTest::SetUp() {
    Engine::Files::SetContentDir(LV_CONTENT_DIR);
    std::filesystem::current_path(m_Folder.Path());
    std::string error;
    m_Window = Engine::Window::Open({.offScreen = true}, error);
    ASSERT_TRUE(m_Window) << error;
    Director::Instance().SetFrameSize(m_Window->FrameSize());
    m_Scene = Make<Engine::Scene>();
    Director::Instance().RunScene(m_Scene);
    Director::Instance().Step(0);
}

void WorldTest::TearDown() {
    // The scene is let go first, then the singletons, then the director. The log is read last, so
    // that errors from the shutdown count too.
    m_Scene = nullptr;
    Vek::getSingletonRleaser().Release();
    Director::Instance().Shutdown();
    EXPECT_THAT(m_Log.TakeErrors(), testing::IsEmpty());
}

TMXTiledMapEx* WorldTest::LoadMap(const std::vector<std::string>& rows) {
    // Once: the last map may still be reading them in the background.
    if (!std::filesystem::exists(m_Folder.Path() / "maps/tree.png")) {
        // The tree is written last, so finding it means that both pictures are there.
        m_Folder.Write("maps/ground.png", WhiteSquare(kTile));
        m_Folder.Write("maps/tree.png", WhiteSquare(kTreeSize));
    }
    // Ground lies under walls and trees as well. Rows must all be as long as the first, whose
    // length becomes the width of the map.
    const std::string path = m_Folder.Write(
        "maps/field.tmx",
        fmt::format(
            R"(<map orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">{3}</map>)",
            rows[0].size(), rows.size(), kTile,
            Tileset(1, "ground", kTile) + Tileset(2, "tree", kTreeSize) + TileLayer(rows, ".#T", '1', "") +
                TileLayer(rows, "#", '1', R"(<property name="block" value=""/>)") +
                TileLayer(rows, "T", '2', R"(<property name="object" value=""/><property name="order" value=""/>)")));
    m_Scene->RemoveAllChildren();
    TileMapLayer* layer = m_Scene->AddChild(Make<TileMapLayer>());
    EXPECT_TRUE(layer->InitMapWithTMX(path));
    return layer->GetTileMap();
}

void WorldTest::Run(float seconds) {
    // Rounds to whole frames, so 0.6 s gives 36 even if the division comes out slightly below.
    // Less than half a frame runs nothing.
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
        GameAdmin::Instance()->Update(kFrame);
        Director::Instance().Step(kFrame);
    }
}

// Uses id 1, so other characters in the test need other ids. The key is read from the new unit, so
// creating it must succeed: a map has to be loaded and the id free.
IUnit* WorldTest::AddLead(Point position, int race) {
    IUnit* lead = AddCharacter(1, position, race);
    LeadController::Instance()->SetSelfID(lead->GetKey());
    return lead;
}

IUnit* WorldTest::AddCharacter(int id, Point position, int race) {
    auto info = Record<CharacterInfo>({id, UNIT_TYPE_CHAR}, position, race);
    info->race = race;
    GetLookAvatars(info->avatars, race, 0);
    return Character::CreateEx(std::move(info));
}

IUnit* WorldTest::AddMonster(int id, Point position, int kind) {
    auto info = Record<MonsterInfo>({id, UNIT_TYPE_MONSTER}, position, kind);
    // The kind leads to a view and the view to the body's look, so kind needs a row in the first
    // table and its view one in the second.
    info->avatars[AVATAR_BODY] = {AVATAR_BODY, MonsterViewReader::Find(MonsterReader::Find(kind)->viewId)->bodyLook};
    return Monster::CreateEx(std::move(info));
}

IUnit* WorldTest::AddNpc(int id, Point position) {
    // Each NPC is built from row 1 of the table, and id only tells them apart.
    auto info = Record<NPCInfo>({id, UNIT_TYPE_NPC}, position, 1);
    info->avatars[AVATAR_BODY] = {AVATAR_BODY, NpcReader::Find(1)->look};
    return NPC::CreateEx(std::move(info));
}
