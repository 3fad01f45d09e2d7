/*
 * Loads small maps written to a temporary folder and checks them from both sides: MapData, which
 * answers tile and path questions and saves the walls, and TMXTiledMapEx, which draws the layers
 * and brings objects in and out as the view moves. Tile rows count down from the top while
 * positions count up from the bottom, so most expected heights are subtracted from the map's
 * height. MapData, the texture cache and the director are shared, so a later load or cancel
 * affects what an earlier step set up.
 */
#include <sys/resource.h>

#include <fstream>
#include <map>

#include "Engine/Platform/State.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Director.h"
#include "ProtoCommon/ProtoGameData.pb.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/MapGeometry.h"
#include "Scene/Map/SpriteEx.h"
#include "Scene/Map/TMXTiledMapEx.h"
#include "Scene/Map/TileMapLayer.h"
#include "Tests/Scene/WorldTest.h"

namespace {

namespace fs = std::filesystem;
using Engine::TextureCache;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Map : public WorldTest {
protected:
    static pb::TileMapData Read(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        pb::TileMapData data;
        EXPECT_TRUE(data.ParseFromIstream(&stream)) << file;
        return data;
    }

    /// A strip with one tree, whose centre is at x = 3250.
    TMXTiledMapEx* LoadStrip() {
        // The picture is 100 wide and starts at the left edge of its tile: 100 * 32 + 50 = 3250.
        std::vector<std::string> rows = OpenField(200, 20);
        rows[10][100] = 'T';
        return LoadMap(rows);
    }

    // The view moves right when the map moves left, hence the minus. With sync the images are
    // loaded before the call returns; without it an object whose image is still loading is missing
    // from the result.
    static std::vector<SpriteEx*> TreesWithViewAt(TMXTiledMapEx* map, float left, bool sync = true) {
        map->SetPosition({-left, 0});
        map->RefreshObjects(sync);
        return ChildrenOf<SpriteEx>(map->GetOrderParent());
    }
};

TEST_F(Map, AnswersTileQuestionsWithAndWithoutAMap) {
    MapData* data = MapData::Instance();
    LoadMap({"...", "#..", "..."});
    EXPECT_FALSE(data->IsTileReachable(0, 1));
    EXPECT_FALSE(data->IsTileReachable(3, 0));
    // Without a check of the column, (3, 0) in a map 3 wide would become index 3, which is the
    // wall at (0, 1).
    EXPECT_EQ(data->GetTileInfo(3, 0), 0) << "one past the edge is not the first tile of the next row";
    // The map is 96 high, so the middle of the top row is at 96 - 16 = 80. Going back, y = 10 lies
    // (96 - 10) / 32 = 2 whole rows down.
    EXPECT_EQ(data->GetTilePosition({0, 0}), Point(16, 80));
    EXPECT_EQ(data->GetTileAt({70, 10}), Point(2, 2));
    EXPECT_EQ(data->TileCoordToIndex({2, 1}), 5);

    data->Purge();
    std::list<Point> path;
    // With no map each tile counts as reachable, even the former wall, yet no path is found.
    // Callers can't take the first answer as a sign that a map is loaded.
    EXPECT_TRUE(data->IsTileReachable(0, 1));
    EXPECT_FALSE(data->FindPath(0, 0, 2, 2, path));
    EXPECT_EQ(data->GetMapContentSize(), Size());
}

TEST_F(Map, WithoutABlockLayerIsWalkableEverywhere) {
    // The first map is all wall, so that walls left over from it would show up in the second.
    LoadMap({"##", "##"});
    LoadMap(OpenField(3, 2));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(MapData::Instance()->IsTileReachable(i % 3, i / 3));
}

TEST_F(Map, WritesItsWallsToTheStateFolderAndNowhereElse) {
    const fs::path state = m_Folder.Path() / "state";
    Engine::OpenStateDir(state);
    // A file written under a relative path would now land in the test's folder, where the checks
    // at the end look for it.
    fs::current_path(m_Folder.Path());
    LoadMap({"..#", "#.."});
    const pb::TileMapData written = Read(state / "field.map");
    EXPECT_EQ(std::tuple(written.width(), written.height(), written.tilewidth()), std::tuple(3, 2, kTile));
    std::string cells;
    // Cells are stored row by row from the top, so the two rows of the map read as one string.
    for (const pb::MapCell& cell : written.cell_list()) cells += cell.flag() == pb::CELL_FLAG_BLOCK ? '#' : '.';
    EXPECT_EQ(cells, "..##..");

    // A file stands where the folder should be made.
    fs::remove_all(state);
    // A plain file with the folder's name makes the folder impossible to create. That is reported
    // once, and loading a map afterwards logs nothing more here and writes no walls elsewhere.
    m_Folder.Write("state", "");
    Engine::OpenStateDir(state);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr(state.native())));
    LoadMap({"..#", "#.."});
    EXPECT_FALSE(fs::exists(m_Folder.Path() / "field.map"));
    EXPECT_FALSE(fs::exists(m_Folder.Path() / "maps/field.map"));
}

TEST_F(Map, AFullDiskLeavesTheLastWholeWalls) {
    const fs::path state = m_Folder.Path() / "state";
    Engine::OpenStateDir(state);
    const TMXTiledMapEx* map = LoadMap(OpenField(60, 40));
    const uintmax_t whole = fs::file_size(state / "field.map");

    // The disk fills up halfway through the next writing of the file.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. An ordinary process may raise it again up to the hard limit,
    // which is why the hard one is passed on unchanged.
    const rlimit full{whole / 2, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    MapData::Instance()->ResetNodesInfo(dynamic_cast<TileMapLayer*>(map->Parent()));
    // Put back before anything is checked, since the limit holds for each file this process
    // writes.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(fs::file_size(state / "field.map"), whole);
    EXPECT_EQ(Read(state / "field.map").cell_list_size(), 60 * 40);
    // The folder holds nothing but the old file, so a failed writing must also clear away whatever
    // it had begun.
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(state), {}), ElementsAre(state / "field.map"));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("field.map")));
}

TEST_F(Map, FindsWallsOnAStraightLine) {
    const TMXTiledMapEx* map = LoadMap({"...", ".#.", "..."});
    // The wall is the middle tile, from 32 to 64 both ways. A line that lies wholly inside it,
    // (40, 40) to (50, 50), does not count as blocked. The ends at 4e9 do not fit a 32-bit integer
    // and lie far off the map, so the answer must not depend on converting them or on visiting
    // each tile along the way.
    const struct {
        Point a, b;
        bool blocked;
    } cases[] = {
        {{10, 48}, {90, 48}, true},    {{48, 10}, {48, 90}, true},      {{5, 10}, {90, 85}, true},
        {{10, 10}, {90, 10}, false},   {{10, 10}, {10, 90}, false},     {{40, 40}, {50, 50}, false},
        {{-4e9, 48}, {4e9, 48}, true}, {{10, 10}, {-4e9, -4e9}, false},
    };
    for (const auto& [a, b, blocked] : cases) {
        SCOPED_TRACE(fmt::format("({}, {}) to ({}, {})", a.x, a.y, b.x, b.y));
        EXPECT_EQ(UtilityHelper::HasBlock_BetweenTowPoints_Orth(map, a, b), blocked);
        // Swapping the ends must not change the answer.
        EXPECT_EQ(UtilityHelper::HasBlock_BetweenTowPoints_Orth(map, b, a), blocked);
    }
}

TEST_F(Map, DrawsOnlyTheGroundInView) {
    std::vector<int> quads;
    for (int size : {80, 240}) {
        // Both maps reach beyond the view on every side from here, so the two counts can be
        // compared.
        LoadMap(OpenField(size, size))->SetPosition({-500, -500});
        Director::Instance().Draw();
        EXPECT_EQ(Director::Instance().Stats().drawCalls, 1);
        quads.push_back(Director::Instance().Stats().quads);
    }
    // The view of 960 by 640 needs at least 600 tiles of 32; the equal counts then show that the
    // size of the map adds nothing.
    EXPECT_GE(quads[0], 960 * 640 / (kTile * kTile));
    EXPECT_EQ(quads[0], quads[1]);
}

TEST_F(Map, KeepsAnObjectUntilItIs64PixelsOutOfView) {
    TMXTiledMapEx* map = LoadStrip();
    EXPECT_THAT(TreesWithViewAt(map, 0), IsEmpty());
    ASSERT_THAT(TreesWithViewAt(map, 3000), SizeIs(1));
    // The reference keeps the sprite alive after the map lets it go, so its texture can still be
    // asked for below.
    const Ref<SpriteEx> tree = TreesWithViewAt(map, 3000).front();
    // Row 10 of 20 has 9 rows beneath it, and the picture stands on the bottom of its tile with
    // its centre 50 higher. Its Z is its row.
    EXPECT_EQ(tree->Position(), Point(3250, 9 * kTile + 50));
    EXPECT_EQ(tree->Z(), 10);

    // Half the picture is 50 wide, so its right edge is at 3300. With the view at 3364 it is
    // exactly 64 out and stays; one pixel more and it goes.
    EXPECT_THAT(TreesWithViewAt(map, 3250 + 114), SizeIs(1));
    EXPECT_THAT(TreesWithViewAt(map, 3250 + 115), IsEmpty());
    EXPECT_EQ(tree->GetTexture(), nullptr);
    EXPECT_THAT(TreesWithViewAt(map, 3000), SizeIs(1));
    // The same sprite comes back with a texture, so a reference to it stays good across a trip out
    // of view.
    EXPECT_NE(tree->GetTexture(), nullptr);
}

TEST_F(Map, DrawsAnObjectShownAtOnceWithoutSmoothing) {
    const std::vector<SpriteEx*> trees = TreesWithViewAt(LoadStrip(), 3000);
    ASSERT_THAT(trees, SizeIs(1));
    ASSERT_NE(trees[0]->GetTexture(), nullptr);
    EXPECT_EQ(trees[0]->GetTexture()->Filtering(), Engine::Filter::Nearest);
}

TEST_F(Map, StreamsForTheWholeOfAWideWindow) {
    TMXTiledMapEx* map = LoadStrip();
    EXPECT_THAT(TreesWithViewAt(map, 1800), IsEmpty());
    // The tree's left edge is at 3200. A view 960 wide from 1800 ends at 2760, too far off even
    // with the margin of 64; one 1500 wide ends at 3300.
    Director::Instance().SetFrameSize({1500, 640});
    EXPECT_THAT(TreesWithViewAt(map, 1800), SizeIs(1));
}

TEST_F(Map, LoadsInTheBackgroundAndAsksAgainAfterACancel) {
    TMXTiledMapEx* map = LoadStrip();
    EXPECT_THAT(TreesWithViewAt(map, 3000, false), IsEmpty());
    TextureCache::Instance().CancelAsyncLoads();
    // The cancel must also clear the mark that the image is on its way, or this refresh would not
    // ask for it again.
    EXPECT_THAT(TreesWithViewAt(map, 3000, false), IsEmpty());
    TextureCache::Instance().FinishAsyncLoads();
    // Read without another refresh, since the finished load has to add the picture by itself.
    EXPECT_THAT(ChildrenOf<SpriteEx>(map->GetOrderParent()), SizeIs(1));
}

TEST_F(Map, MayDieWhileAnImageIsLoading) {
    TreesWithViewAt(LoadStrip(), 3000, false);
    // Replaces the map while its image is still on the way; the late image must reach neither the
    // old map nor the new one.
    const TMXTiledMapEx* next = LoadMap(OpenField(2, 2));
    Run(kFrame);
    TextureCache::Instance().FinishAsyncLoads();
    EXPECT_THAT(next->GetOrderParent()->Children(), IsEmpty());
}

TEST_F(Map, ReadsTheLayerConventions) {
    LoadStrip();
    Engine::TmxMap data = *Engine::LoadTmxMap((m_Folder.Path() / "maps/field.tmx").string());
    // The flip is a flag inside the tile's number, so it has to be masked off before the tile is
    // looked up. The index is row * width + column.
    data.layers[1].gids[10 * 200 + 100] |= Engine::kTmxFlipHorizontal;
    data.tileProperties[2] = {{"zoff", "3"}};
    const Ref<TMXTiledMapEx> ordered = Make<TMXTiledMapEx>(data);
    ASSERT_THAT(TreesWithViewAt(ordered.Get(), 3000), SizeIs(1));
    // The tile's zoff is taken from its row: 10 - 3 = 7.
    EXPECT_EQ(TreesWithViewAt(ordered.Get(), 3000)[0]->Z(), 7);
    EXPECT_TRUE(TreesWithViewAt(ordered.Get(), 3000)[0]->IsFlippedX());

    data.layers[1].visible = false;
    EXPECT_THAT(TreesWithViewAt(Make<TMXTiledMapEx>(data).Get(), 3000), IsEmpty());

    data.layers[1].visible = true;
    // As a block layer the same tiles give walls and no longer any pictures.
    data.layers[1].properties["block"] = "";
    const Ref<TMXTiledMapEx> walled = Make<TMXTiledMapEx>(data);
    EXPECT_THAT(TreesWithViewAt(walled.Get(), 3000), IsEmpty());
    EXPECT_THAT(walled->GetBlockedTiles(), testing::ElementsAre(10 * 200 + 100));
}

TEST_F(Map, DrawsGroupsImageLayersAndTileObjectsInTheOrderOfTheFile) {
    LoadMap(OpenField(4, 4));
    const std::string path =
        m_Folder.Write("maps/grove.tmx", R"(<map width="4" height="4" tilewidth="32" tileheight="32">
      <tileset firstgid="1" name="ground" tilewidth="32" tileheight="32"><image source="ground.png"/></tileset>
      <tileset firstgid="2" name="tree" tilewidth="100" tileheight="100"><image source="tree.png"/></tileset>
      <layer name="grass"><data encoding="csv">1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</data></layer>
      <imagelayer name="pond" offsetx="8" offsety="16" opacity="0.5"><image source="tree.png"/></imagelayer>
      <group name="garden" offsetx="32" offsety="-32" opacity="0.5">
        <layer name="walls"><properties><property name="block" value=""/></properties>
          <data encoding="csv">0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0</data></layer>
        <layer name="trees"><properties><property name="object" value=""/><property name="order" value=""/></properties>
          <data encoding="csv">0,0,0,0,0,0,0,0,0,2,0,0,0,0,0,0</data></layer>
        <objectgroup name="stones"><object gid="2" x="0" y="64" width="100" height="100"/></objectgroup>
      </group>
      <objectgroup name="shrubs"><properties><property name="order" value=""/></properties>
        <object gid="2" x="64" y="128" rotation="45"/><object gid="2" x="0" y="0" visible="0"/></objectgroup>
      <objectgroup name="portals" visible="0"><object class="Warp" x="0" y="0" width="32" height="32"/></objectgroup>
    </map>)");
    const Ref<TMXTiledMapEx> map = TMXTiledMapEx::create(path);
    ASSERT_TRUE(map);
    // The group moves its layers by (32, -32), but the wall stays at index 1. Walls can't be
    // shifted, which the warning below reports.
    EXPECT_THAT(map->GetBlockedTiles(), testing::ElementsAre(1));
    EXPECT_THAT(m_Log.TakeWarnings(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("maps/grove.tmx: left out"),
                                                    testing::HasSubstr("the offset of \"walls\""),
                                                    testing::HasSubstr("the turns of the tiles in \"shrubs\""),
                                                    testing::HasSubstr("the warps in \"portals\""))));

    // This refresh comes before the children are listed because it also fills the node that holds
    // the sorted pictures.
    const std::vector<SpriteEx*> ordered = TreesWithViewAt(map.Get(), 0);
    std::map<int, Node*> layers;
    // Keyed by Z, children that shared a depth would overwrite each other, so the count of four
    // also shows that their depths differ.
    for (const Ref<Node>& child : map->Children()) layers[child->Z()] = child.Get();
    ASSERT_THAT(layers, SizeIs(4)) << "the grass, the pond, the stones and the sorted pictures";

    const std::vector<Sprite*> pond = ChildrenOf<Sprite>(layers.at(2));
    ASSERT_THAT(pond, SizeIs(1));
    // An image layer hangs from its top left corner, so half its height is subtracted, while a
    // tile object stands on its bottom left corner and has it added.
    EXPECT_EQ(pond[0]->Position(), Point(8 + 50, 128 - 16 - 50));
    EXPECT_EQ(pond[0]->Opacity(), 127);

    const std::vector<SpriteEx*> stones = ChildrenOf<SpriteEx>(layers.at(3));
    ASSERT_THAT(stones, SizeIs(1));
    // The object's y of 64 less the group's 32 puts its foot 32 below the top of the map.
    EXPECT_EQ(stones[0]->Position(), Point(32 + 50, 128 - 32 + 50));
    EXPECT_EQ(stones[0]->Opacity(), 127);

    ASSERT_THAT(ordered, SizeIs(2));
    const auto at = [&](Point position) {
        return std::ranges::find(ordered, position, &SpriteEx::Position) != ordered.end();
    };
    EXPECT_TRUE(at({32 + 32 + 50, 32 + 32 + 50})) << "a tree of the group's layer, moved by the group";
    EXPECT_TRUE(at({64 + 50, 50})) << "a shrub that stands on the bottom row";
    // The shrub's foot is at the bottom of row 3. The tree stays at 2, the row of its tile,
    // although the group draws it one row higher.
    for (const SpriteEx* picture : ordered) EXPECT_EQ(picture->Z(), picture->Position().y == 50 ? 3 : 2);
}

/// The pictures under the node that have a texture.
int PicturesUnder(const Node& node) {
    int pictures = 0;
    for (const Ref<Node>& child : node.Children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.Get());
        // The node passed in is not counted itself, and children without a texture are still
        // searched, as pictures may sit several levels down.
        pictures += (sprite && sprite->GetTexture() ? 1 : 0) + PicturesUnder(*child);
    }
    return pictures;
}

TEST_F(Map, AMapDrawnOnlyWithImageLayersOrTileObjectsIsShownAtItsWholeSize) {
    LoadMap(OpenField(4, 4));
    for (const char* drawing : {
             R"(<imagelayer name="sky"><image source="tree.png"/></imagelayer>)",
             R"(<tileset firstgid="1" name="tree" tilewidth="100" tileheight="100"><image source="tree.png"/></tileset>
                <objectgroup name="stones"><object gid="1" x="10" y="70"/></objectgroup>)",
         }) {
        const std::string path = m_Folder.Write(
            "maps/sample.tmx",
            fmt::format(R"(<map width="4" height="3" tilewidth="32" tileheight="24">{}</map>)", drawing));
        const Ref<TMXTiledMapEx> map = TMXTiledMapEx::create(path);
        ASSERT_TRUE(map);
        // There is no tile layer to measure, so the size has to come from the map's own
        // attributes: 128 by 72, with tiles that are deliberately not square.
        EXPECT_EQ(map->ContentSize(), Size(4 * 32, 3 * 24)) << drawing;
        map->RefreshObjects(/*sync=*/true);
        EXPECT_EQ(PicturesUnder(*map), 1) << drawing;
    }
}

}  // namespace
