/*
 * Exercises the texture and sprite sheet caches against real files in a temporary content
 * directory, and the rectangle packer on its own. The cache tests vary the spelling of a path to
 * show that one file has one entry, and count logged errors to show that a failure is reported
 * once. Taking the errors from the log also tells which file each one names.
 */
#include <random>

#include "Engine/Base/Files.h"
#include "Engine/Formats/SpriteSheet.h"
#include "Engine/Render/RectPacker.h"
#include "Engine/Render/SpriteFrameCache.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Engine/EngineTest.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextureCacheTest : public EngineTest {
protected:
    TextureCacheTest() {
        // Paths given to the caches are relative to this directory, so it has to be set before a
        // test loads anything.
        Files::SetContentDir(m_Content.Path());
        m_Content.Write("art/glass.png", EncodePng(SolidImage(16, 8, {255, 0, 0, 128})));
        m_Content.Write("art/other.png", EncodePng(SolidImage(4, 4, {})));
    }

    TempDir m_Content;
    LogCapture m_Log;
    TextureCache& m_Cache = TextureCache::Instance();
};

TEST_F(TextureCacheTest, AFileIsLoadedOnceAndStaysDrawnAfterTheCacheIsEmptied) {
    // Find only looks up what is loaded already; it is the sprite's construction that reads the
    // file.
    EXPECT_EQ(m_Cache.Find("art/glass.png"), nullptr);
    Sprite* sprite = m_Scene->AddChild(Make<Sprite>("art/glass.png"));
    EXPECT_EQ(m_Cache.Load("./art/../art//glass.png"), sprite->GetTexture());

    m_Cache.Load("art/other.png");
    // Nothing holds on to other.png, so it goes, while the sprite keeps glass.png: 16 * 8 pixels
    // of 4 bytes are 512.
    m_Cache.RemoveUnused();
    EXPECT_EQ(m_Cache.MemoryInBytes(), 16u * 8 * 4);

    m_Cache.RemoveAll();
    m_Cache.Load("art/other.png");
    // The sprite's own reference has to keep its texture alive although the cache has dropped it
    // and loaded another since. Red at alpha 128 over black gives about 128.
    Render();
    EXPECT_THAT(PixelAt(2, 2), IsAbout(128, 0, 0));
}

TEST_F(TextureCacheTest, BackgroundLoadsCompleteAlsoOnFailureButNotOnceCancelled) {
    std::vector<int> widths;
    const auto note = [&](Texture* texture) { widths.push_back(texture ? texture->Width() : -1); };
    m_Cache.LoadAsync("art/glass.png", note);
    m_Cache.LoadAsync("art/other.png", note);
    m_Cache.CancelAsyncLoads();

    for (const char* path : {"art/glass.png", "art/./glass.png", "missing.png"}) m_Cache.LoadAsync(path, note);
    // Callbacks wait for FinishAsyncLoads and do not run inside LoadAsync. Both spellings of
    // glass.png get their own call, and the missing file reports null, noted as -1.
    EXPECT_THAT(widths, ElementsAre());
    m_Cache.FinishAsyncLoads();
    EXPECT_THAT(widths, ElementsAre(16, 16, -1));
    EXPECT_EQ(m_Cache.Find("art/other.png"), nullptr);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("missing.png")));
}

TEST_F(TextureCacheTest, APictureThatFailsIsReadAndLoggedOnceWhateverAsksForIt) {
    std::string huge = EncodePng(SolidImage(4, 4, {}));
    // A PNG has its width and height, four big-endian bytes each, at offset 16, after the
    // signature and the header chunk's length and type. The explicit length 8 keeps the zero bytes
    // in the string.
    huge.replace(16, 8, std::string("\0\0\xEA\x60\0\0\xEA\x60", 8));  // 60,000 by 60,000 pixels
    m_Content.Write("gui/common.png", huge);
    m_Content.Write("gui/common.plist",
                    EncodeSpriteSheet({"common.png", {{"a.png", {0, 0, 2, 2}, {}, {2, 2}, false}}}));

    int completions = 0;
    for (int use = 0; use < 3; ++use) {
        EXPECT_EQ(m_Cache.Load("gui/common.png"), nullptr);
        EXPECT_FALSE(SpriteFrameCache::Instance().AddSheet("gui/common.plist"));
        m_Cache.LoadAsync("gui/./common.png", [&](Texture* texture) { completions += texture == nullptr; });
        m_Cache.FinishAsyncLoads();
        // Emptying the texture cache does not make it forget the failure: three rounds of three
        // requests still leave a single error.
        m_Cache.RemoveAll();
    }
    EXPECT_EQ(completions, 3);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("gui/common.png: the image claims to be 60000 by 60000")));
}

TEST_F(TextureCacheTest, ASheetIsAddedOnceAndOneThatOverrunsItsTextureIsRefused) {
    // The texture is 16 by 8. A rotated frame of 8 by 16 occupies 16 by 8 there and fits;
    // unrotated, it would reach 16 down a texture only 8 high.
    m_Content.Write("art/good.plist", EncodeSpriteSheet({"glass.png", {{"a.png", {0, 0, 8, 16}, {}, {8, 16}, true}}}));
    m_Content.Write("art/bad.plist", EncodeSpriteSheet({"glass.png", {{"b.png", {0, 0, 8, 16}, {}, {8, 16}, false}}}));
    SpriteFrameCache& frames = SpriteFrameCache::Instance();

    ASSERT_TRUE(frames.AddSheet("art/good.plist"));
    const Ref<SpriteFrame> frame = frames.Find("a.png");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frames.AddSheet("art/../art/good.plist"));
    // The same frame object shows that the second spelling did not build the sheet again, which
    // would strand frames already in use.
    EXPECT_EQ(frames.Find("a.png"), frame.Get());

    EXPECT_FALSE(frames.AddSheet("art/bad.plist"));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("bad.plist")));
}

TEST_F(TextureCacheTest, ADamagedSheetIsReadAndLoggedOnceUntilTheCachesAreCleared) {
    m_Content.Write("art/sheet.plist", "<plist><dict>");
    SpriteFrameCache& frames = SpriteFrameCache::Instance();
    for (const char* path : {"art/sheet.plist", "art/./sheet.plist"}) {
        EXPECT_FALSE(frames.AddSheet(path)) << path;
        EXPECT_FALSE(frames.ReadSheet(path)) << path;
    }
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("art/sheet.plist")));

    m_Content.Write("art/sheet.plist", EncodeSpriteSheet({"glass.png", {{"a.png", {0, 0, 8, 4}, {}, {8, 4}, false}}}));
    // RemoveAll drops the remembered failure as well, so the rewritten file gets read.
    frames.RemoveAll();
    EXPECT_TRUE(frames.AddSheet("art/sheet.plist"));
    EXPECT_TRUE(frames.Find("a.png"));
}

TEST(RectPackerTest, RectanglesNeverOverlapAndAllSpaceComesBack) {
    constexpr int kSide = 512;
    RectPacker packer(kSide, kSide);
    // The fixed seed makes a failing sequence repeatable.
    std::mt19937 random(1);
    std::vector<PixelRect> held;
    for (int round = 0; round < 2000; ++round) {
        const auto rect = packer.Allocate(static_cast<int>(random() % 90 + 1), static_cast<int>(random() % 90 + 1));
        if (!rect) {
            // The modulo needs a non-empty list, which holds as long as an empty packer accepts
            // every size up to 90 by 90. Swapping with the last element makes removal cheap, as
            // order does not matter.
            std::swap(held[random() % held.size()], held.back());
            packer.Free(held.back());
            held.pop_back();
            continue;
        }
        ASSERT_TRUE(rect->x + rect->width <= kSide && rect->y + rect->height <= kSide);
        for (const PixelRect& other : held) {
            // Two rectangles are apart if one ends at or before the other's start on either axis;
            // sharing an edge is allowed.
            ASSERT_TRUE(rect->x >= other.x + other.width || other.x >= rect->x + rect->width ||
                        rect->y >= other.y + other.height || other.y >= rect->y + rect->height);
        }
        held.push_back(*rect);
    }
    for (const PixelRect& rect : held) packer.Free(rect);
    // The full square fits only if the freed pieces have merged back into one.
    EXPECT_EQ(packer.Allocate(kSide, kSide), (PixelRect{0, 0, kSide, kSide}));
}

}  // namespace
}  // namespace Engine
