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
const Image kPicture{3, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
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

std::string LayerOf(std::string_view attributes, std::string_view data) {
    return fmt::format("<layer><data {}>\n {}\n</data></layer>", attributes, data);
}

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

class Formats : public testing::Test {
protected:
    Formats() {
        Files::SetContentDir(m_Dir.Path());
        SetTextureKey(kKey);
        m_Dir.Write("sets/trees.tsx", R"(<tileset name="trees" tilewidth="96" tileheight="128">
            <tileoffset x="1" y="2"/><image source="trees.png"/>
            <tile id="1"><properties><property name="zoff" value="2"/></properties></tile></tileset>)");
    }

    template <class Loader>
    auto Load(Loader load, std::string_view bytes) {
        m_Dir.Write("town/file", bytes);
        return load("town/file");
    }

    template <class Loader>
    void ExpectRefused(Loader load, std::string_view bytes, const char* reason) {
        EXPECT_FALSE(Load(load, bytes)) << reason;
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(AllOf(HasSubstr("town/file: "), HasSubstr(reason))));
    }

    template <class Loader>
    void ExpectToSurviveDamage(Loader load, std::string whole) {
        if (whole.ends_with('\n')) whole.pop_back();
        ASSERT_TRUE(Load(load, whole));
        EXPECT_FALSE(load("absent"));
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("absent: ")));
        for (size_t length = 0; length < whole.size(); ++length) ExpectRefused(load, whole.substr(0, length), "");

        std::mt19937 random;
        for (size_t at = 0; at < whole.size(); ++at) {
            std::string damaged = whole;
            damaged[at] = static_cast<char>(random());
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
    ExpectRefused(LoadImage, EncodePng(kPicture).replace(16, 8, "\0\0\x10\0\0\0\x10\0"sv), "4096 by 4096");
    ExpectRefused(LoadImage, GreyJpeg("\xF0\0\xF0\0"sv), "61440 by 61440");
    ExpectRefused(LoadImage, EncodeTextureArchive(kPicture).replace(8, 4, "\0\0\0\x02"sv), "cannot hold");
    ExpectRefused(LoadImage, EncodeTextureArchive({300, 2, kPicture.pixels}), "300 by 2");
}

TEST_F(Formats, ASheetListsItsFramesByNameAndFindsItsTexture) {
    const auto sheet = Load(LoadSpriteSheet, EncodeSpriteSheet(kSheet));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->textureFile, "town/hero.pvr.ccz");
    EXPECT_THAT(sheet->frames, ElementsAre(kSheet.frames[2], kSheet.frames[1], kSheet.frames[0]));
    EXPECT_EQ(Load(LoadSpriteSheet, EncodeSpriteSheet({})).value().textureFile, "town/file.png");
    ExpectRefused(LoadSpriteSheet, EncodeSpriteSheet({"", {{"a", {0, 0, NAN, 1}, {}, {}}}}), "nan");
}

TEST_F(Formats, AMapGivesItsTilesetsLayersAndObjects) {
    const auto map = Load(LoadTmxMap, kTown);
    ASSERT_TRUE(map);
    EXPECT_THAT(map->properties, ElementsAre(Pair("story", "two\nlines")));
    EXPECT_THAT(map->tileProperties, ElementsAre(Pair(10, ElementsAre(Pair("zoff", "2")))));

    EXPECT_EQ(map->TilesetOf(0), nullptr);
    EXPECT_EQ(map->TilesetOf(8 | kTmxFlipVertical)->image, "town/ground.png");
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
         }) {
        const auto map = Load(LoadTmxMap, MapWith(layer));
        ASSERT_TRUE(map) << layer;
        EXPECT_THAT(map->layers.at(0).gids, ElementsAre(1, 0, 2 | kTmxFlipHorizontal, 300));
    }
}

TEST_F(Formats, ANonsensicalMapIsRefusedWithTheReason) {
    const std::string packed = LayerOf(R"(encoding="base64" compression="zlib")", "eJxjZIAAJgaGBh1GBgYAA2MAsQ==");
    ExpectRefused(LoadTmxMap, MapWith(packed, R"(width="2000" height="2000")"), "cannot hold");
    ExpectRefused(LoadTmxMap, MapWith(packed, R"(width="1" height="1")"), "wrong length");
    ExpectRefused(LoadTmxMap, MapWith("", R"(width="-1" height="2")"), "width");
    ExpectRefused(LoadTmxMap, MapWith(LayerOf(R"(encoding="csv")", "1,2,3")), "3 tiles instead of 4");
    ExpectRefused(LoadTmxMap, MapWith(R"(<tileset firstgid="1" source="gone.tsx"/>)"), "town/gone.tsx");
    ExpectRefused(LoadTmxMap, MapWith(R"(<tileset firstgid="1" source="file"/>)"), "not <tileset>");
}

// What the fuzzer of the loaders has found, made small.
TEST_F(Formats, WhatFuzzingFoundIsRefused) {
    // A chunk that claimed more than the file held kept the decoder reading past its end, for ever: here 65533
    // bytes of a background colour.
    ExpectRefused(LoadImage, EncodePng(kPicture).insert(33, "\0\0\xFF\xFD\x62KGD"sv), "cut short");
}

TEST_F(Formats, MissingCutAndDamagedFilesFailWithOneLogLine) {
    ExpectToSurviveDamage(LoadImage, EncodePng(kPicture));
    ExpectToSurviveDamage(LoadImage, GreyJpeg());
    ExpectToSurviveDamage(LoadImage, EncodeTextureArchive(kPicture));
    ExpectToSurviveDamage(LoadImage, EncodeTextureArchive(kPicture, kKey));
    ExpectToSurviveDamage(LoadSpriteSheet, EncodeSpriteSheet(kSheet));
    ExpectToSurviveDamage(LoadTmxMap, kTown);
}

}  // namespace
}  // namespace Engine
