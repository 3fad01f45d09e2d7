/*
 * Writes pictures, sprite sheets and maps into a temporary content folder, loads them back and
 * checks both the result and the log. The good samples at the top also serve as raw material for
 * bad ones, which are cut, altered or given false sizes. A loader answers with an optional value:
 * on failure it is empty, and one error line names the file and the reason. Texture key and
 * content folder are process-wide, so the fixture sets them anew for each test.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "Engine/Base/Files.h"
#include "Engine/Formats/Image.h"
#include "Engine/Formats/SpriteSheet.h"
#include "Engine/Formats/TextureArchive.h"
#include "Engine/Formats/TmxMap.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Engine {
namespace {

using namespace std::string_view_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr TextureKey kKey{1, 2, 3, 4};
// The second and third pixels keep their colour at alpha 128 and 0, so a loader that multiplied by
// alpha or cleared transparent pixels would not give an equal picture.
const Image kPicture{3, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
// The names are out of order, and 2 beside 10 tells text order from number order; the last holds
// characters that XML reserves.
const SpriteSheet kSheet{"hero.pvr.ccz",
                         {{"2.png", {2, 4, 30, 44}, {0.5, -3}, {64, 64}, true},
                          {"10.png", {50, 0, 8, 9}, {}, {8, 9}, false},
                          {"1 & <1>.png", {0, 50, 1, 1}, {}, {1, 1}, false}}};

/// A mid-grey picture of the given size, of which only the first 8 by 8 pixels are present.
std::string GreyJpeg(std::string_view heightAndWidth = "\0\x08\0\x08"sv) {
    const std::string oneCode = '\1' + std::string(16, '\0');
    return fmt::format("\xFF\xD8{}{}{}{}{}{}{}{}{}{}\x3F\xFF\xD9", "\xFF\xDB\0\x43\0"sv, std::string(64, '\1'),
                       "\xFF\xC0\0\x0B\x08"sv, heightAndWidth, "\x01\x01\x11\0"sv, "\xFF\xC4\0\x14\0"sv, oneCode,
                       "\xFF\xC4\0\x14\x10"sv, oneCode, "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0"sv);
}

std::string MapWith(std::string_view inside, std::string_view size = R"(width="2" height="2")") {
    return fmt::format(R"(<map {} tilewidth="48" tileheight="32">{}</map>)", size, inside);
}

// The data stands on a line of its own with white space around it, which each decoder has to skip.
std::string LayerOf(std::string_view attributes, std::string_view data) {
    return fmt::format("<layer><data {}>\n {}\n</data></layer>", attributes, data);
}

// The tilesets stand out of gid order, 9 before 1, so a lookup that relied on the order in the
// file would fail. Paths in a map are relative to the map's own folder.
const std::string kTown = MapWith(R"(
  <properties><property name="story">two
lines</property></properties>
  <tileset firstgid="9" source="../sets/trees.tsx"/>
  <tileset firstgid="1" name="ground" tilewidth="48" tileheight="32" margin="1" spacing="2">
    <image source="ground.png" width="150" height="68"/>
  </tileset>
  <layer name="walls" visible="0" opacity="0.5" offsetx="3" offsety="-4.5">
    <properties><property name="block" value=""/></properties><data encoding="csv">1,0,0,9</data>
  </layer>
  <objectgroup name="spots"><object name="gate" class="exit" x="5" y="6" width="7" height="8"/></objectgroup>)");

/// Groups within groups, and layers of every kind in them. The template's tree is the map's second tree.
const std::string kGrove = MapWith(R"(
  <tileset firstgid="9" source="../sets/trees.tsx"/>
  <imagelayer name="sky" offsetx="4" repeatx="1"><image source="sky.png"/></imagelayer>
  <group name="outer" offsetx="10" offsety="20" opacity="0.5" parallaxx="0.5">
    <layer name="walls" offsetx="1" opacity="0.5"><properties><property name="block" value=""/></properties>
      <data encoding="base64" compression="zstd">KLUv/QRYgQAAAQAAAAAAAAACAACALAEAABUp51o=</data></layer>
    <group name="hidden" visible="0"><properties><property name="order" value=""/></properties>
      <objectgroup name="grove" offsety="2">
        <object template="../sets/oak.tx" x="30" y="40"><properties><property name="age" value="9"/></properties></object>
        <object template="../sets/pine.tx" name="tall pine" x="50" y="60"/>
        <object x="1" y="2"><text>A sign</text></object>
      </objectgroup>
    </group>
  </group>
  <layer name="roofs"><data encoding="csv">0,0,0,9</data></layer>)");

class Formats : public testing::Test {
protected:
    Formats() {
        Files::SetContentDir(m_Dir.Path());
        SetTextureKey(kKey);
        m_Dir.Write("sets/trees.tsx", R"(<tileset name="trees" tilewidth="96" tileheight="128" tilecount="2">
            <tileoffset x="1" y="2"/><image source="trees.png"/>
            <tile id="1"><properties><property name="zoff" value="2"/></properties></tile></tileset>)");
        // The gid is 2147483648 + 6: the top bit mirrors the tile, and 6 counts from the
        // template's own first gid 5, which makes it tile 1 of the trees.
        m_Dir.Write("sets/oak.tx", R"(<template><tileset firstgid="5" source="trees.tsx"/>
            <object name="oak" type="tree" gid="2147483654" width="96" height="128">
              <properties><property name="age" value="3"/><property name="kind" value="oak"/></properties>
            </object></template>)");
        m_Dir.Write("sets/pine.tx", R"(<template><tileset firstgid="1" source="pines.tsx"/>
            <object name="pine" gid="2"/></template>)");
        m_Dir.Write("sets/pines.tsx", R"(<tileset name="pines" tilewidth="64" tileheight="64" tilecount="4">
            <image source="pines.png"/><tile id="1"><animation><frame tileid="0" duration="100"/></animation></tile>
            <tile id="0"><properties><property name="zoff" value="1"/></properties></tile></tileset>)");
    }

    template <class Loader>
    auto Load(Loader load, std::string_view bytes) {
        // The name has no extension, so `LoadImage` has to tell the format from the bytes. Each
        // call overwrites the last file, so a result remembered by path would be stale.
        m_Dir.Write("town/file", bytes);
        return load("town/file");
    }

    // Expects an empty result and exactly one error line. An empty `reason` accepts whatever the
    // line says, since every string contains the empty one.
    template <class Loader>
    void ExpectRefused(Loader load, std::string_view bytes, const char* reason) {
        EXPECT_FALSE(Load(load, bytes)) << reason;
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(AllOf(HasSubstr("town/file: "), HasSubstr(reason))));
    }

    // Tries a good file, a missing one, each shorter prefix of the good one, and then the file
    // with one byte at a time overwritten.
    template <class Loader>
    void ExpectToSurviveDamage(Loader load, std::string whole) {
        // Without its final newline the file would still be whole, and the longest cut would load.
        if (whole.ends_with('\n')) whole.pop_back();
        ASSERT_TRUE(Load(load, whole));
        EXPECT_FALSE(load("absent"));
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("absent: ")));
        for (size_t length = 0; length < whole.size(); ++length) ExpectRefused(load, whole.substr(0, length), "");

        std::mt19937 random;
        for (size_t at = 0; at < whole.size(); ++at) {
            std::string damaged = whole;
            damaged[at] = static_cast<char>(random());
            // A changed byte may be harmless, or by chance the old one, so either outcome will do
            // as long as the log agrees: silent when loaded, one line when refused.
            const bool loaded = Load(load, damaged).has_value();
            EXPECT_EQ(m_Log.TakeErrors().size(), loaded ? 0 : 1);
        }
    }

    TempDir m_Dir;
    LogCapture m_Log;
};

TEST_F(Formats, PicturesComeBackAsTheyWereEncoded) {
    EXPECT_EQ(Load(LoadImage, EncodePng(kPicture)), kPicture);
    EXPECT_EQ(Load(LoadImage, EncodeTextureArchive(kPicture)), kPicture);
    EXPECT_EQ(Load(LoadImage, EncodeTextureArchive(kPicture, kKey)), kPicture);
    EXPECT_EQ(Load(LoadImage, GreyJpeg()).value().At(7, 7), (Rgba4{128, 128, 128, 255}));
}

TEST_F(Formats, AProtectedArchiveIsReproducibleAndNeedsItsKey) {
    EXPECT_EQ(EncodeTextureArchive(kPicture, kKey), EncodeTextureArchive(kPicture, kKey));
    ExpectRefused(LoadImage, EncodeTextureArchive(kPicture, TextureKey{1, 2, 3, 5}), "another key");
}

TEST_F(Formats, APicturesClaimedSizeIsCheckedBeforeAnythingIsAllocated) {
    // Bytes 16 to 23 of a PNG hold width and height, here 0x1000 each. The header's checksum no
    // longer fits either, but the size has to be the reason given.
    ExpectRefused(LoadImage, EncodePng(kPicture).replace(16, 8, "\0\0\x10\0\0\0\x10\0"sv), "4096 by 4096");
    ExpectRefused(LoadImage, GreyJpeg("\xF0\0\xF0\0"sv), "61440 by 61440");
    ExpectRefused(LoadImage, EncodeTextureArchive(kPicture).replace(8, 4, "\0\0\0\x02"sv), "cannot hold");
    // Claims 300 * 2 * 4 = 2400 bytes of pixels but supplies 24.
    ExpectRefused(LoadImage, EncodeTextureArchive({300, 2, kPicture.pixels}), "300 by 2");
}

TEST_F(Formats, ASheetListsItsFramesByNameAndFindsItsTexture) {
    const auto sheet = Load(LoadSpriteSheet, EncodeSpriteSheet(kSheet));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->textureFile, "town/hero.pvr.ccz");
    EXPECT_THAT(sheet->frames, ElementsAre(kSheet.frames[2], kSheet.frames[1], kSheet.frames[0]));
    // With no texture named, the sheet's own path with the extension .png is taken.
    EXPECT_EQ(Load(LoadSpriteSheet, EncodeSpriteSheet({})).value().textureFile, "town/file.png");
    ExpectRefused(LoadSpriteSheet, EncodeSpriteSheet({"", {{"a", {0, 0, NAN, 1}, {}, {}}}}), "nan");
}

TEST_F(Formats, AMapGivesItsTilesetsLayersAndObjects) {
    const auto map = Load(LoadTmxMap, kTown);
    ASSERT_TRUE(map);
    EXPECT_THAT(map->properties, ElementsAre(Pair("story", "two\nlines")));
    // Keyed by gid: first gid 9 plus tile 1.
    EXPECT_THAT(map->tileProperties, ElementsAre(Pair(10, ElementsAre(Pair("zoff", "2")))));

    EXPECT_EQ(map->TilesetOf(0), nullptr);
    // Gid 8 lies past the ground's six tiles but below the next first gid, so it still counts as
    // ground; the flip bit plays no part in the search.
    EXPECT_EQ(map->TilesetOf(8 | kTmxFlipVertical)->image, "town/ground.png");
    // Gid 6 is index 5, column 2 of row 1 in a sheet three tiles wide: x is 1 + 2 * (48 + 2) = 101
    // and y is 1 + (32 + 2) = 35.
    EXPECT_EQ(map->TilesetOf(6)->RectOf(6 | kTmxFlipDiagonal), Rect(101, 35, 48, 32));
    EXPECT_EQ(map->TilesetOf(9)->image, "sets/trees.png");
    EXPECT_EQ(map->TilesetOf(9)->tileOffset, Point(1, 2));

    const TmxLayer& layer = map->layers.at(0);
    EXPECT_FALSE(layer.visible);
    EXPECT_EQ(layer.offset, Point(3, -4.5));
    EXPECT_TRUE(layer.properties.contains("block"));
    EXPECT_EQ(map->objectGroups.at(0).objects.at(0).type, "exit");
    EXPECT_EQ(map->objectGroups.at(0).objects.at(0).rect, Rect(5, 6, 7, 8));
}

TEST_F(Formats, EveryEncodingOfALayerGivesTheSameTiles) {
    for (const std::string& layer : {
             LayerOf(R"(encoding="csv")", "1,0,\n2147483650,300"),
             LayerOf("", R"(<tile gid="1"/><tile/><tile gid="2147483650"/><tile gid="300"/>)"),
             LayerOf(R"(encoding="base64")", "AQAAAAAAAAACAACALAEAAA=="),
             LayerOf(R"(encoding="base64" compression="zlib")", "eJxjZIAAJgaGBh1GBgYAA2MAsQ=="),
             LayerOf(R"(encoding="base64" compression="gzip")", "H4sIAAAAAAACA2NkgAAmBoYGHUYGBgCaFzZaEAAAAA=="),
             LayerOf(R"(encoding="base64" compression="zstd")", "KLUv/QRYgQAAAQAAAAAAAAACAACALAEAABUp51o="),
         }) {
        const auto map = Load(LoadTmxMap, MapWith(layer));
        ASSERT_TRUE(map) << layer;
        // 2147483650 is bit 31 plus 2, and 300 does not fit in one byte, so lost flags or cut
        // numbers would show.
        EXPECT_THAT(map->layers.at(0).gids, ElementsAre(1, 0, 2 | kTmxFlipHorizontal, 300));
    }
}

TEST_F(Formats, GroupsGiveTheirLayersTheirOffsetOpacityAndVisibility) {
    const auto map = Load(LoadTmxMap, kGrove);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->layers.size(), 2u);
    const TmxLayer& walls = map->layers[0];
    // Offsets add up, (10, 20) + (1, 0), while opacities multiply, 0.5 * 0.5.
    EXPECT_EQ(walls.offset, Point(11, 20));
    EXPECT_FLOAT_EQ(walls.opacity, 0.25f);
    EXPECT_TRUE(walls.visible);
    EXPECT_TRUE(walls.properties.contains("block"));
    EXPECT_THAT(walls.gids, ElementsAre(1, 0, 2 | kTmxFlipHorizontal, 300));

    const TmxObjectGroup& grove = map->objectGroups.at(0);
    // Nothing hides this group itself; it takes that from the group around it.
    EXPECT_FALSE(grove.visible);
    EXPECT_EQ(grove.offset, Point(10, 22));
    EXPECT_FLOAT_EQ(grove.opacity, 0.5f);
    EXPECT_EQ(map->imageLayers.at(0).image, "town/sky.png");
    EXPECT_EQ(map->imageLayers.at(0).offset, Point(4, 0));

    // One count runs through layers of all kinds in file order, which keeps their drawing order
    // although they lie in separate lists; the groups around them take no number.
    const std::vector<int> backToFront{map->imageLayers[0].stackIndex, walls.stackIndex, grove.stackIndex,
                                       map->layers[1].stackIndex};
    EXPECT_THAT(backToFront, ElementsAre(0, 1, 2, 3));
}

TEST_F(Formats, ATemplateGivesWhatItsObjectsLeaveUnsaid) {
    const auto map = Load(LoadTmxMap, kGrove);
    ASSERT_TRUE(map);
    const std::vector<TmxObject>& objects = map->objectGroups.at(0).objects;
    ASSERT_EQ(objects.size(), 3u);
    const TmxObject& oak = objects[0];
    EXPECT_EQ(std::tie(oak.name, oak.type), std::tie("oak", "tree"));
    EXPECT_EQ(oak.rect, Rect(30, 40, 96, 128));
    // The template's 6 becomes 6 - 5 + 9 = 10, with the mirror bit kept.
    EXPECT_EQ(oak.gid, 10 | kTmxFlipHorizontal) << "the map has the template's tileset from gid 9";
    EXPECT_THAT(oak.properties, ElementsAre(Pair("age", "9"), Pair("kind", "oak")));

    // A tileset that only a template uses follows the map's own.
    const TmxObject& pine = objects[1];
    EXPECT_EQ(pine.name, "tall pine");
    const TmxTileset* pines = map->TilesetOf(pine.gid);
    ASSERT_NE(pines, nullptr);
    EXPECT_EQ(pines->image, "sets/pines.png");
    // The template's gid 2 counts from 1, so it is tile 1 wherever the set ends up in the map.
    EXPECT_EQ(pine.gid, pines->firstGid + 1);
    EXPECT_GT(pines->firstGid, 9u);
    EXPECT_THAT(map->tileProperties.at(pines->firstGid), ElementsAre(Pair("zoff", "1")));
}

// Older tilesets leave their count unsaid; a template's tileset must still follow the last of the ground's tiles.
TEST_F(Formats, ATemplatesTileFollowsTilesetsThatLeaveTheirCountUnsaid) {
    // The first ground has (150 - 2 + 2) / 50 = 3 columns and 2 rows, so the next free gid is 1 +
    // 6 = 7. The second has room for 3 columns, but its stated 2 win: 2 * 3 rows is 6 again. The
    // third states 9 tiles and needs no picture size.
    const struct {
        const char* ground;
        uint32_t firstGid;
    } cases[] = {
        {R"(tilewidth="48" tileheight="32" margin="1" spacing="2"><image source="g.png" width="150" height="68"/>)", 7},
        {R"(tilewidth="32" tileheight="32" columns="2"><image source="g.png" width="100" height="96"/>)", 7},
        {R"(tilewidth="32" tileheight="32" tilecount="9"><image source="g.png"/>)", 10},
    };
    for (const auto& [ground, firstGid] : cases) {
        const auto map = Load(LoadTmxMap, MapWith(fmt::format(R"(<tileset firstgid="1" name="ground" {}</tileset>
            <objectgroup><object template="../sets/pine.tx" x="0" y="0"/></objectgroup>)",
                                                              ground)));
        ASSERT_TRUE(map) << ground;
        const uint32_t pine = map->objectGroups.at(0).objects.at(0).gid;
        EXPECT_EQ(map->TilesetOf(pine)->image, "sets/pines.png") << ground;
        EXPECT_EQ(pine, firstGid + 1) << ground;
    }
    // Without a count or a picture size the end of the ground is unknown, and no gid for the pines
    // could be sure to be free.
    ExpectRefused(LoadTmxMap, MapWith(R"(<tileset firstgid="1" name="ground" tilewidth="8" tileheight="8">
        <image source="g.png"/></tileset><objectgroup><object template="../sets/pine.tx"/></objectgroup>)"),
                  "the tileset \"ground\" states neither its tile count nor the size of its picture");
}

TEST_F(Formats, AMapNamesWhatItCannotShow) {
    const auto map = Load(LoadTmxMap, kGrove);
    ASSERT_TRUE(map);
    // The map still loads; what it drops is listed, and the order of the list is checked too.
    EXPECT_THAT(map->leftOut, ElementsAre("the repetition of \"sky\"", "the parallax of \"outer\"",
                                          "the properties of the group \"hidden\"",
                                          "the animations of the tileset \"pines\"", "the texts of \"grove\""));
    EXPECT_THAT(Load(LoadTmxMap, kTown)->leftOut, testing::IsEmpty());
}

TEST_F(Formats, ANonsensicalMapIsRefusedWithTheReason) {
    const std::string packed = LayerOf(R"(encoding="base64" compression="zlib")", "eJxjZIAAJgaGBh1GBgYAA2MAsQ==");
    // Four million tiles of 4 bytes are 16 MB, far more than these few packed bytes can unpack to.
    ExpectRefused(LoadTmxMap, MapWith(packed, R"(width="2000" height="2000")"), "cannot hold");
    ExpectRefused(LoadTmxMap, MapWith(packed, R"(width="1" height="1")"), "wrong length");
    ExpectRefused(LoadTmxMap, MapWith("", R"(width="-1" height="2")"), "width");
    ExpectRefused(LoadTmxMap, MapWith(LayerOf(R"(encoding="csv")", "1,2,3")), "3 tiles instead of 4");
    ExpectRefused(LoadTmxMap, MapWith(R"(<tileset firstgid="1" source="gone.tsx"/>)"), "town/gone.tsx");
    const std::string zstd =
        LayerOf(R"(encoding="base64" compression="zstd")", "KLUv/QRYgQAAAQAAAAAAAAACAACALAEAABUp51o=");
    ExpectRefused(LoadTmxMap, MapWith(zstd, R"(width="1" height="1")"), "wrong length");
    ExpectRefused(LoadTmxMap, MapWith(std::string(zstd).replace(zstd.find("51o"), 3, "510")), "damaged");
    ExpectRefused(LoadTmxMap, MapWith(R"(<objectgroup><object template="gone.tx"/></objectgroup>)"), "town/gone.tx");
    std::string nested = "<layer/>";
    // Two levels load in `kGrove`, so nesting is allowed up to some limit that 40 exceeds.
    for (int depth = 0; depth < 40; ++depth) nested = "<group>" + nested + "</group>";
    ExpectRefused(LoadTmxMap, MapWith(nested), "nested too deeply");
    // Here `file` is the map itself, whose root element is no tileset.
    ExpectRefused(LoadTmxMap, MapWith(R"(<tileset firstgid="1" source="file"/>)"), "not <tileset>");
}

// What the fuzzer of the loaders has found, made small.
TEST_F(Formats, WhatFuzzingFoundIsRefused) {
    // A chunk that claimed more than the file held kept the decoder reading past its end, for ever: here 65533
    // bytes of a background colour.
    ExpectRefused(LoadImage, EncodePng(kPicture).insert(33, "\0\0\xFF\xFD\x62KGD"sv), "cut short");
}

// The protected archive opens with the key from the fixture, so damage to its data is covered too.
// The grove pulls in templates and tilesets, which stay intact: only the main file is damaged.
TEST_F(Formats, MissingCutAndDamagedFilesFailWithOneLogLine) {
    ExpectToSurviveDamage(LoadImage, EncodePng(kPicture));
    ExpectToSurviveDamage(LoadImage, GreyJpeg());
    ExpectToSurviveDamage(LoadImage, EncodeTextureArchive(kPicture));
    ExpectToSurviveDamage(LoadImage, EncodeTextureArchive(kPicture, kKey));
    ExpectToSurviveDamage(LoadSpriteSheet, EncodeSpriteSheet(kSheet));
    ExpectToSurviveDamage(LoadTmxMap, kTown);
    ExpectToSurviveDamage(LoadTmxMap, kGrove);
}

}  // namespace
}  // namespace Engine
