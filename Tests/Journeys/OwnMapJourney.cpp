/*
 * Draws a small map with its tilesets, brings it into the game by running the commands and the row
 * printed in docs/maps.md, and then walks on it. The fixture works on temporary copies: the map
 * goes from the download folder into the copied sources, and the packer turns those into the
 * copied content that the game is launched on. The row and the exit from the city have to be in
 * the sources before the packing, and the packing has to be done before the launch. Because the
 * commands are read from the doc, a change of its steps 1, 5, 7 or 9 can fail this test.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "Engine/Base/Files.h"
#include "Engine/Formats/Image.h"
#include "Engine/Formats/TmxMap.h"
#include "Scene/Unit/IUnit.h"
#include "Server/Rules/WorldRules.h"
#include "Server/World/Instance.h"
#include "Tests/Journeys/WorldSteps.h"

namespace {

namespace fs = std::filesystem;
using Engine::Image;

// The same id stands as a literal in the exit that AddTheExit writes; the two have to agree, or
// WaitForMap waits for the wrong map.
constexpr int kGlade = 1901;
// The tilesets and the map below spell out 32, 64 and 96 in their XML, so another tile size has to
// be changed there too.
constexpr int kTile = 32;
constexpr int kColumns = 36;
constexpr int kRows = 24;
/// Of the tileset "glade": grass, path, rock.
constexpr int kGrass = 1, kPath = 2, kRock = 3;
/// The first gid of the tileset "willow", whose one tile is two cells wide and three high.
constexpr int kWillow = 4;

// Calls `paint` once for each pixel, row by row from the top, and appends four bytes each time, so
// the buffer ends at width * height * 4 bytes.
Image Painted(int width, int height, const std::function<Engine::Rgba4(int x, int y)>& paint) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Engine::Rgba4 pixel = paint(x, y);
            image.pixels.insert(image.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return image;
}

/// Some texture, the same on every tile so that the ground has no seams.
uint8_t Grain(int x, int y) {
    // Yields 0 to 10: for x = 3 and y = 2 it is (21 + 26 + 6) % 11 = 9. The colours below rely on
    // that small range to stay within a byte.
    return static_cast<uint8_t>((x * 7 + y * 13 + x * y) % 11);
}

Image GladeTiles() {
    // The tiles lie side by side in the order of their gids. Pixel x = 40 falls in tile 1, the
    // path, at its own column 8.
    return Painted(3 * kTile, kTile, [](int x, int y) -> Engine::Rgba4 {
        const uint8_t grain = Grain(x % kTile, y);
        switch (x / kTile) {
            case 0: return {uint8_t(70 + grain), uint8_t(128 + grain * 2), uint8_t(62 + grain), 255};
            case 1: return {uint8_t(170 + grain), uint8_t(140 + grain), uint8_t(96 + grain), 255};
            default: return {uint8_t(96 + grain * 3), uint8_t(98 + grain * 3), uint8_t(108 + grain * 3), 255};
        }
    });
}

/// A dome of leaves with strands hanging from it, lit from the top left, on a trunk.
Image Willow() {
    return Painted(2 * kTile, 3 * kTile, [](int x, int y) -> Engine::Rgba4 {
        // Measured from the middle of the picture, dx runs from -31.5 to 31.5, and dy is 0 at row
        // 36, the middle of the dome.
        const double dx = x - kTile + 0.5, dy = y - 36.0;
        const bool dome = std::hypot(dx / 30, dy / 27) < 1;
        // Every fourth column has a strand, of uneven length and shorter towards the sides. At x =
        // 33 the limit is 36 + 6 - 0.75 = 41.25, so it hangs down to row 77, while the dome ends
        // there at row 62.
        const bool strand = x % 4 == 1 && std::abs(dx) < 27 && dy > 0 && dy < 36 + (x * 7) % 9 - std::abs(dx) / 2;
        if (dome || strand) {
            const double light = std::clamp(-(dx * 0.5 + dy) / 28, -1.0, 1.0);
            // Lies between -58 and 34, which keeps all three channels within a byte: red, for one,
            // between 4 and 96.
            const int shade = static_cast<int>(34 * light) - (x % 6 < 2 ? 10 : 0) - (strand && !dome ? 14 : 0);
            return {uint8_t(62 + shade), uint8_t(126 + shade * 3 / 2), uint8_t(58 + shade / 2), 255};
        }
        // Comes after the leaves, so the trunk shows only where they leave a gap. It is 8 pixels
        // wide down to row 88 and then spreads to 22 at row 95.
        if (std::abs(dx) < 4 + std::max(0, y - 88) && y > 50) {
            const int grain = Grain(x, y) * 2 - (dx > 1 ? 16 : 0);
            return {uint8_t(104 + grain), uint8_t(72 + grain), uint8_t(44 + grain / 2), 255};
        }
        // Clear pixels let the ground show around the tree.
        return {0, 0, 0, 0};
    });
}

std::string Csv(const std::function<int(int col, int row)>& gid) {
    std::string csv;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) csv += fmt::format("{},", gid(col, row));
        csv += '\n';
    }
    // The text ends in a comma and a line break. Only that comma goes, as it would announce one
    // more value than the layer has cells.
    csv.erase(csv.size() - 2, 1);
    return csv;
}

bool IsEdge(int col, int row) {
    return col == 0 || row == 0 || col == kColumns - 1 || row == kRows - 1;
}

/// Rocks all round, and one across the path, which the walk goes around.
bool IsRock(int col, int row) {
    // The rock fills rows 11 to 13 of column 20, so a walk along row 12 has to leave the path to
    // get past. Ground and Walls both ask here, which keeps the rocks one sees and the cells that
    // block the same.
    return IsEdge(col, row) || (col == 20 && row >= 11 && row <= 13);
}

int Ground(int col, int row) {
    // Rock comes before path, so the path in row 12 breaks off at column 20 and at both edges.
    return IsRock(col, row) ? kRock : row == 12 ? kPath : kGrass;
}

int Walls(int col, int row) {
    // Gid 0 is an empty cell, which does not block.
    return IsRock(col, row) ? kRock : 0;
}

int Willows(int col, int row) {
    // Stands in columns 3, 10, 17, 24 and 31. Tiled lets a large tile reach up and to the right
    // from its cell, so the one at column 3, row 6 covers columns 3 and 4 and rows 4 to 6, and the
    // path stays clear.
    return (col % 7 == 3 && (row == 6 || row == 19)) ? kWillow : 0;
}

/// Step `number` of "A map of your own" in docs/maps.md, up to the next.
std::string DocStep(int number) {
    const std::string doc = Engine::Files::Read(LV_SOURCE_DIR "/docs/maps.md").value();
    const size_t own = doc.find("## A map of your own");
    // Searching from the heading on passes over numbered lists that come earlier in the doc.
    const size_t begin = doc.find(fmt::format("\n{}. ", number), own);
    if (own == std::string::npos || begin == std::string::npos)
        throw std::runtime_error("docs/maps.md has no such step");
    // Ends at the next number or the next heading, whichever comes first. A missing one gives
    // npos, the largest value, so the other wins; without both, substr runs to the end of the doc.
    return doc.substr(begin,
                      std::min(doc.find(fmt::format("\n{}. ", number + 1), begin), doc.find("\n## ", begin)) - begin);
}

/// In a numbered step, the lines of a block are indented by three spaces.
constexpr std::string_view kIndent = "   ";

/// The lines of the step's block of that language, as one types them.
std::string CodeBlock(const std::string& step, std::string_view language) {
    const size_t open = step.find(fmt::format("\n{}```{}\n", kIndent, language));
    if (open == std::string::npos) throw std::runtime_error(fmt::format("the step has no {} block", language));
    // Skips the line break that was matched, so the first line read is the opening fence.
    std::istringstream lines(step.substr(open + 1));
    std::string line, block;
    std::getline(lines, line);  // The fence.
    // Each line of the block must have at least the three characters of the indent, since substr
    // throws on a shorter one.
    while (std::getline(lines, line) && line != fmt::format("{}```", kIndent))
        block += line.substr(kIndent.size()) + '\n';
    return block;
}

/// Follows docs/maps.md to play a map made in Tiled with tiles of 32 pixels, on copies of the sources and content.
class OwnMapJourney : public WorldJourney {
protected:
    OwnMapJourney() {
        // The test edits maps and packs over content, so both trees are copied whole and the real
        // ones stay as they are.
        fs::copy(LV_SOURCE_DIR "/Content", m_Source.Path(), fs::copy_options::recursive);
        fs::copy(Player::DefaultSettings().contentDir, m_Content.Path(), fs::copy_options::recursive);
    }

    /// As public maps lay them out, with the tilesets and their pictures in folders beside the map's, and a warp.
    void DownloadTheMap(Point cityStart) const {
        m_Download.Write("graphics/tiles/glade_tiles.png", Engine::EncodePng(GladeTiles()));
        m_Download.Write("graphics/tiles/willow.png", Engine::EncodePng(Willow()));
        // The picture's path is relative to the tileset's own folder, and its size, 96 by 32,
        // repeats what GladeTiles paints.
        m_Download.Write("tilesets/glade_tiles.tsx", R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="glade" tilewidth="32" tileheight="32" tilecount="3" columns="3">
 <image source="../graphics/tiles/glade_tiles.png" width="96" height="32"/>
</tileset>
)");
        m_Download.Write("tilesets/willow.tsx", R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="willow" tilewidth="64" tileheight="96" tilecount="1" columns="1">
 <image source="../graphics/tiles/willow.png" width="64" height="96"/>
</tileset>
)");
        // The glade tileset has three tiles, so the willow's gids start at 4. "Arrival" at 464,
        // 400 is the middle of tile 14, 12 (14 * 32 + 16 and 12 * 32 + 16); the jump at 304, 400
        // is the middle of tile 9, 12, and the warp covers that same tile. The jump leads to the
        // city's start, given in tiles.
        m_Download.Write("maps/glade.tmx",
                         fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" width="{0}" height="{1}"
     tilewidth="32" tileheight="32" infinite="0" nextlayerid="7" nextobjectid="4">
 <tileset firstgid="1" source="../tilesets/glade_tiles.tsx"/>
 <tileset firstgid="4" source="../tilesets/willow.tsx"/>
 <layer id="1" name="ground" width="{0}" height="{1}"><data encoding="csv">
{2}</data></layer>
 <layer id="2" name="rocks" width="{0}" height="{1}" visible="0">
  <properties><property name="block" type="bool" value="true"/></properties>
  <data encoding="csv">
{3}</data></layer>
 <group id="5" name="scenery">
  <layer id="3" name="willows" width="{0}" height="{1}">
   <properties>
    <property name="object" type="bool" value="true"/>
    <property name="order" type="bool" value="true"/>
   </properties>
   <data encoding="csv">
{4}</data></layer>
 </group>
 <objectgroup id="6" name="exits" visible="0">
  <object id="3" name="To Lanternvale" type="warp" x="288" y="384" width="32" height="32"/>
 </objectgroup>
 <objectgroup id="4" name="spawns">
  <object id="1" name="Arrival" type="start" x="464" y="400"/>
  <object id="2" name="To Lanternvale" type="jump" x="304" y="400">
   <properties>
    <property name="map" type="int" value="1001"/>
    <property name="x" type="int" value="{5}"/>
    <property name="y" type="int" value="{6}"/>
   </properties>
  </object>
 </objectgroup>
</map>
)",
                                     kColumns, kRows, Csv(Ground), Csv(Walls), Csv(Willows), cityStart.x, cityStart.y));
    }

    /// As step 1 of the doc says: the files copied into the map's folder, and the command of the step run on them.
    bool BringInTheMap() const {
        const fs::path folder = m_Source.Path() / "Maps/glade";
        // Has to come before the copying: with no such folder, copy would write a file named
        // "glade" instead of placing each file inside under its own name.
        fs::create_directories(folder);
        for (const char* file : {"maps/glade.tmx", "tilesets/glade_tiles.tsx", "tilesets/willow.tsx",
                                 "graphics/tiles/glade_tiles.png", "graphics/tiles/willow.png"}) {
            fs::copy(m_Download.Path() / file, folder);
        }
        return Run(CodeBlock(DocStep(1), "sh"), {{"Content/Maps/glade", folder.string()}});
    }
    /// As step 7 of the doc says, with its row.
    void AddTheRow() const {
        const std::string step = DocStep(7);
        // Ties the path written below to the one the doc tells its reader to use; the row itself
        // is taken from the doc word for word.
        EXPECT_THAT(step, testing::HasSubstr("Make the folder `Content/Tables/map/`"));
        EXPECT_THAT(step, testing::HasSubstr("in it `glade.json`"));
        m_Source.Write("Tables/map/glade.json", CodeBlock(step, "json"));
    }

    /// Into the group "spawns" of Lanternvale.
    void AddTheExit(Point gate) const {
        const std::string path = (m_Source.Path() / "Maps/lanternvale.tmx").string();
        std::string city = Engine::Files::Read(path).value();
        // The first closing tag after the group's name is its own, so the new object lands last in
        // that group. If the name is missing, the search yields npos and insert throws.
        const size_t end = city.find("</objectgroup>", city.find(R"(name="spawns")"));
        // The gate is in pixels, but the destination is in tiles: 14, 12 is where "Arrival" stands
        // in the glade.
        city.insert(end, fmt::format(R"(  <object id="900" name="To Willow Glade" type="jump" x="{}" y="{}">
   <properties>
    <property name="map" type="int" value="1901"/>
    <property name="x" type="int" value="14"/>
    <property name="y" type="int" value="12"/>
   </properties>
  </object>
 )",
                                     gate.x, gate.y));
        m_Source.Write("Maps/lanternvale.tmx", city);
    }

    /// The commands of step 9 of the doc, on the copies of the sources and the content, with the packer of this build.
    bool Pack() const {
        // The doc's block has to name both builds of the packer, and each is replaced by the one
        // program under test.
        return Run(CodeBlock(DocStep(9), "sh"), {{"build/release/bin/lanternvale-pack", LV_PACK_PROGRAM},
                                                 {"build/sanitize/bin/lanternvale-pack", LV_PACK_PROGRAM},
                                                 {"SOURCES", m_Source.Path().string()},
                                                 {"CONTENT", m_Content.Path().string()}});
    }

    /// Runs the lines of a block as one script, once each word has been replaced by its meaning, which must be there.
    bool Run(std::string script, const std::vector<std::pair<std::string, std::string>>& meanings) const {
        for (const auto& [word, meaning] : meanings) {
            const size_t at = script.find(word);
            // Nothing is run if a word is missing, so a doc that no longer uses it fails the step.
            if (at == std::string::npos) return false;
            // Goes on behind the inserted text, two longer than the meaning for its quotes, so a
            // meaning that contains its own word is not replaced again.
            for (size_t next = at; next != std::string::npos; next = script.find(word, next + meaning.size() + 2)) {
                script.replace(next, word.size(), fmt::format("'{}'", meaning));
            }
        }
        const fs::path file = m_Source.Path() / "commands.sh";
        // With `set -e` the first command that fails ends the script and gives its status;
        // otherwise only the last one would count.
        m_Source.Write("commands.sh", "set -e\n" + script);
        return std::system(fmt::format("sh '{}' 2>>'{}'", file.string(), (m_Source.Path() / "log").string()).c_str()) ==
               0;
    }
    // Holds the error output of all runs so far, as each appends to it, and is empty if none has
    // started.
    std::string PackLog() const { return Engine::Files::Read((m_Source.Path() / "log").string()).value_or(""); }

    /// Where the city's own start is, in tiles, and a walkable point three tiles or more to its right in pixels.
    std::pair<Point, Point> CityStartAndGate() const {
        const auto city = Engine::LoadTmxMap((m_Content.Path() / "scene/lanternvale/lanternvale.tmx").string());
        if (!city) throw std::runtime_error("the city cannot be read");
        // One flag per cell, row after row: the cell at col, row has the index row * width + col.
        std::vector<bool> blocked(city->width * city->height);
        for (const Engine::TmxLayer& layer : city->layers) {
            if (!layer.properties.contains("block")) continue;
            // Any tile in any blocking layer blocks its cell, whatever its gid.
            for (size_t index = 0; index < layer.gids.size(); ++index)
                blocked[index] = blocked[index] || layer.gids[index];
        }
        for (const Engine::TmxObjectGroup& group : city->objectGroups) {
            for (const Engine::TmxObject& object : group.objects) {
                if (object.type != "start") continue;
                const int col = static_cast<int>(object.rect.Center().x) / city->tileWidth;
                const int row = static_cast<int>(object.rect.Center().y) / city->tileHeight;
                // Steps to the right until a blocked cell and returns at the third free one. From
                // column 10 with tiles of 64 pixels, say, the gate is at (10 + 3 + 0.5) * 64 =
                // 864. If one of the three is blocked, the next start is tried.
                for (int reach = 1; reach < 8 && !blocked[row * city->width + col + reach]; ++reach) {
                    if (reach >= 3) {
                        return {Point(col, row),
                                Point((col + reach + 0.5f) * city->tileWidth, (row + 0.5f) * city->tileHeight)};
                    }
                }
            }
        }
        throw std::runtime_error("the city has no room beside its start");
    }

    TempDir m_Download;
    // Also holds the script of the last run and the log.
    TempDir m_Source;
    TempDir m_Content;
};

TEST_F(OwnMapJourney, AMapMadeInTiledWithSmallTilesIsPackedAndWalkedOn) {
    const auto [cityStart, gate] = CityStartAndGate();
    // Fails if the city's start has moved while the doc still gives the old numbers.
    EXPECT_THAT(DocStep(5), testing::HasSubstr(fmt::format("`map` 1001, `x` {} and `y` {}", cityStart.x, cityStart.y)))
        << "the way back to the town's start";
    DownloadTheMap(cityStart);
    ASSERT_TRUE(BringInTheMap()) << PackLog();
    AddTheRow();
    AddTheExit(gate);
    ASSERT_TRUE(Pack()) << PackLog();

    Launch({960, 640}, m_Content.Path());
    EnterWorld();
    // Starts him to the left of the gate, so that he has to walk onto it.
    StandAt(gate - Point{192, 0});
    TapGround(gate);
    WaitForMap(kGlade);
    // Asked for only after the change of map, since before it the hero was still in the city.
    const Server::MapLayout& glade = Here().map;
    EXPECT_EQ(glade.CenterOf(glade.TileAt(PositionOf(KeyOf(Hero())))), glade.CenterOf({14, 12}));
    Wait(0.5f);
    Shot("own_map_arrival");
    // The glade has a "warp" object in its group "exits", and a warning has to name that group.
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("the warps in \"exits\"")));

    // On the path beyond the rock: a straight line from tile 14, 12 would cross column 20.
    const Point goal = glade.CenterOf({26, 12});
    TapGround(goal);
    Wait(0.5f);
    EXPECT_EQ(glade.TileAt(PositionOf(KeyOf(Hero()))), Server::Tile(14, 12)) << "auto-play is on, as the doc warns";
    EXPECT_EQ(TextOf(fmt::format("{}/Label_HangUp_Cancle", kAutoPlaySwitch)), "Stop");
    Tap(kAutoPlaySwitch);
    EXPECT_EQ(TextOf(fmt::format("{}/Label_HangUp", kAutoPlaySwitch)), "Auto");

    TapGround(goal);
    WaitUntil([&] {
        // Checked on every pass of the wait, because the place where he ends would not show that
        // he had cut through the rock.
        EXPECT_TRUE(glade.IsWalkable(glade.TileAt(Server::PositionOf(Hero())))) << "the rock is walked around";
        return Lead().GetActionTask() == FTask::ms_InvalidKey;
    });
    EXPECT_LT(PositionOf(KeyOf(Hero())).DistanceTo(goal), 2);
    Wait(0.5f);
    Shot("own_map_walked");

    Tap(kRadar);
    // The map file does not contain this name, so it has to reach the game by another way.
    EXPECT_EQ(TextOf("MiniMap/bg/name"), "Willow Glade");
    Shot("own_map_overview");
}

}  // namespace
