/*
 * Draws small scenes and compares single pixels, and in places the counts of draw calls and quads,
 * with values worked out by hand. Sprites are placed by their lower left corner, and pixels are
 * read with y growing upwards from the bottom, so scene and pixel coordinates agree unless a test
 * changes the design resolution. The checks cover draw order, clipping, blending and shaders, and
 * also the shortcuts that must not alter the picture: merged draw calls, tiles left out and frames
 * not drawn again.
 */
#include <functional>
#include <random>

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/ProgressBar.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteBatch.h"
#include "Tests/Engine/EngineTest.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Rgb3 kBlue{0, 0, 255};

class RenderTest : public EngineTest {
protected:
    // The parent owns the sprite; the returned pointer is good only as long as the parent keeps
    // it.
    static Sprite* AddSprite(Node& parent, const Ref<Texture>& texture, Point corner, int z = 0) {
        Sprite* sprite = parent.AddChild(Make<Sprite>(Make<SpriteFrame>(texture)), z);
        sprite->SetAnchor({0, 0});
        sprite->SetPosition(corner);
        return sprite;
    }

    /// 20 by 40 pixels: red and green above, blue and white below.
    static Ref<Texture> Quarters() {
        const Ref<Texture> texture = SolidTexture(20, 40, kWhite);
        // Texture rows count from the top, unlike the pixels read back, so y = 0 is the upper
        // half. The lower right quarter keeps the white of the start.
        texture->Update({0, 0, 10, 20}, SolidImage(10, 20, {255, 0, 0, 255}).pixels);
        texture->Update({10, 0, 10, 20}, SolidImage(10, 20, {0, 255, 0, 255}).pixels);
        texture->Update({0, 20, 10, 20}, SolidImage(10, 20, {0, 0, 255, 255}).pixels);
        return texture;
    }

    /// The corner pixels in reading order.
    std::array<Rgb3, 4> Corners(const PixelRect& rect) const {
        const int right = rect.x + rect.width - 1;
        const int top = rect.y + rect.height - 1;
        return {PixelAt(rect.x, top), PixelAt(right, top), PixelAt(rect.x, rect.y), PixelAt(right, rect.y)};
    }
};

TEST_F(RenderTest, NodesAreDrawnByZWithNegativeChildrenBehindTheirParent) {
    Sprite* parent = AddSprite(*m_Scene, SolidTexture(20, 20, kRed), {0, 0});
    Sprite* front = AddSprite(*parent, SolidTexture(10, 10, kGreen), {0, 0}, 1);
    AddSprite(*parent, SolidTexture(30, 30, kBlue), {0, 0}, -1);
    Render();
    EXPECT_THAT((std::array{PixelAt(5, 5), PixelAt(15, 15), PixelAt(25, 25)}), ElementsAre(kGreen, kRed, kBlue));
    // Three textures in one call, so a change of texture alone must not split a batch.
    EXPECT_EQ(m_Director.Stats().drawCalls, 1);

    // Puts green below blue, which is at -1, and both below the parent, so red shows at (5, 5).
    front->SetZ(-2);
    Render();
    EXPECT_EQ(PixelAt(5, 5), kRed);

    // Without a texture the parent draws nothing itself but still draws its children and keeps its
    // size.
    parent->SetTexture(nullptr);
    Render();
    EXPECT_EQ(PixelAt(5, 5), kBlue);
    EXPECT_EQ(parent->ContentSize(), Size(20, 20));
}

TEST_F(RenderTest, RotatedTrimmedFramesStandUprightAndAFlipMirrorsTheOffset) {
    Sprite* sprite = AddSprite(*m_Scene, Quarters(), {100, 100});
    Render();
    EXPECT_THAT(Corners({100, 100, 20, 40}), ElementsAre(kRed, kGreen, kBlue, kWhite));

    // The rectangle gives the upright size, 40 by 20, while the texture holds the picture turned,
    // 20 by 40. The offset runs from the centre of the untrimmed 100 by 60: the left edge is 50 +
    // 20 - 20 = 50 and the lower edge 30 + 10 - 10 = 30, so it is drawn at (150, 130).
    sprite->SetFrame(Make<SpriteFrame>(Quarters(), Rect{0, 0, 40, 20}, true, Point{20, 10}, Size{100, 60}).Get());
    Render();
    EXPECT_THAT(Corners({150, 130, 40, 20}), ElementsAre(kGreen, kWhite, kRed, kBlue));
    EXPECT_THAT(Corners({149, 129, 42, 22}), testing::Each(kBlack));

    // Mirroring negates the horizontal offset as well: 50 - 20 - 20 = 10, so the picture moves to
    // x = 110 and its left and right colours change places.
    sprite->SetFlippedX(true);
    Render();
    EXPECT_THAT(Corners({110, 130, 40, 20}), ElementsAre(kWhite, kGreen, kBlue, kRed));
}

TEST_F(RenderTest, AStretchedTextureShowsNothingOfItsNeighboursOnThePage) {
    // Red textures made just before and after the green one are likely neighbours on a shared
    // page. Both are held until the end so that their pixels stay there. At 50 times the size, a
    // sample reaching half a texel past the edge would mix red in.
    const auto before = SolidTexture(2, 2, kRed);
    AddSprite(*m_Scene, SolidTexture(2, 2, kGreen), {0, 0})->SetScale(50);
    const auto after = SolidTexture(2, 2, kRed);
    Render();
    EXPECT_THAT(Corners({0, 0, 100, 100}), testing::Each(kGreen));
}

TEST_F(RenderTest, NestedClipsIntersectAtAnyScale) {
    m_Director.SetDesignResolution({480, 320}, ResolutionPolicy::FixedHeight);
    Node* clip = m_Scene.Get();
    // The clips cover 20 to 70 by 10 to 60 and 40 to 90 by 20 to 70 in scene units. They share 40
    // to 70 by 20 to 60, which at two pixels a unit is 80 to 140 by 40 to 120.
    for (int depth = 0; depth < 2; ++depth) {
        clip = clip->AddChild(Make<Node>());
        clip->SetPosition({20, 10});
        clip->SetContentSize({50, 50});
        clip->SetClipping(true);
    }
    AddSprite(*clip, SolidTexture(300, 300, kRed), {-100, -100});
    // Drawn after the clipped nodes and outside both clips, so it shows only if clipping ends with
    // them.
    AddSprite(*m_Scene, SolidTexture(10, 10, kGreen), {200, 200});
    Render();
    EXPECT_THAT(Corners({80, 40, 60, 80}), testing::Each(kRed));
    EXPECT_THAT((std::array{PixelAt(79, 60), PixelAt(140, 60), PixelAt(100, 39), PixelAt(100, 120)}),
                testing::Each(kBlack));
    EXPECT_EQ(PixelAt(410, 410), kGreen);
}

TEST_F(RenderTest, ALiftedNodeShowsOverItsLayerAndPastItsClipsWhileItsParentIsInView) {
    Layer* window = m_Scene->AddChild(Make<Layer>());
    Node* list = window->AddChild(Make<Node>());
    list->SetPosition({100, 100});
    list->SetContentSize({100, 100});
    list->SetClipping(true);
    // Adds a white row to the list with a lifted child hanging 15 below the row's corner. For the
    // row at (10, 10) the child covers 115 to 125 by 95 to 105, across the list's lower edge at
    // 100.
    const auto pointer = [&](Point row, Rgb3 color) {
        Sprite* holder = AddSprite(*list, SolidTexture(20, 20, kWhite), row);
        Sprite* lifted = AddSprite(*holder, SolidTexture(10, 10, color), {5, -15});
        lifted->SetLifted(true);
        return lifted;
    };
    pointer({10, 10}, kRed);
    // This row starts at y = 300, above the list's upper edge at 200, so its lifted child has to
    // stay hidden too.
    pointer({10, 200}, kGreen);
    AddSprite(*window, SolidTexture(50, 20, kBlue), {100, 80});
    Layer* above = m_Scene->AddChild(Make<Layer>());
    AddSprite(*above, SolidTexture(4, 4, kYellow), {115, 95});
    Render();

    EXPECT_EQ(PixelAt(112, 112), kWhite);
    EXPECT_EQ(PixelAt(122, 98), kRed) << "past the list's edge, and over what the window draws later";
    EXPECT_EQ(PixelAt(116, 96), kYellow) << "under the next layer";
    EXPECT_EQ(PixelAt(117, 290), kBlack) << "its row is out of the list's view";
}

TEST_F(RenderTest, OpacityReachesChildrenButColourDoesNot) {
    Sprite* parent = AddSprite(*m_Scene, SolidTexture(10, 10, kWhite), {0, 0});
    AddSprite(*parent, SolidTexture(10, 10, kWhite), {10, 0});
    // The tint stays with the parent, so the child comes out grey at 128, not red; the opacity of
    // 128 reaches both.
    parent->SetColor(kRed);
    parent->SetOpacity(128);
    AddSprite(*m_Scene, SolidTexture(10, 10, kRed), {20, 0});
    AddSprite(*m_Scene, SolidTexture(10, 10, kGreen), {20, 0})->SetBlend(Blend::Additive);
    Render();
    EXPECT_THAT(PixelAt(5, 5), IsAbout(128, 0, 0));
    EXPECT_THAT(PixelAt(15, 5), IsAbout(128, 128, 128));
    EXPECT_EQ(PixelAt(25, 5), kYellow);
}

TEST_F(RenderTest, SpritesShareAShaderButKeepTheirOwnUniforms) {
    const TempDir folder;
    const std::string path =
        folder.Write("red.fsh", "uniform float u_red; void main() { gl_FragColor = vec4(u_red, 0.0, 0.0, 0.5); }");
    ASSERT_EQ(Shader::Load(path), Shader::Load(path));
    for (const int index : {1, 2}) {
        Sprite* sprite = AddSprite(*m_Scene, SolidTexture(10, 10, kWhite), {10 * index, 0});
        sprite->SetShader(Shader::Load(path));
        sprite->SetBlend(Blend::StraightAlpha);
        // The shader's alpha of 0.5 halves the red under StraightAlpha: 0.5 * 0.5 * 255 is about
        // 64 for the first sprite and 1.0 * 0.5 * 255 about 128 for the second. One shared value
        // would make them equal.
        sprite->SetUniform("u_red", 0.5f * static_cast<float>(index));
        // A uniform the shader does not have must be ignored without spoiling the drawing.
        sprite->SetUniform("u_unknown", 0);
    }
    Render();
    EXPECT_THAT(PixelAt(15, 5), IsAbout(64, 0, 0));
    EXPECT_THAT(PixelAt(25, 5), IsAbout(128, 0, 0));

    LogCapture log;
    const std::string broken = folder.Write("broken.fsh", "nonsense");
    EXPECT_EQ(Shader::Load(broken), nullptr);
    // The failure is remembered like a success: the second call gives null again but logs no
    // second error.
    EXPECT_EQ(Shader::Load(broken), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken.fsh")));
}

TEST_F(RenderTest, AProgressBarUncoversItsPictureWithoutSqueezingIt) {
    ProgressBar* bar = m_Scene->AddChild(Make<ProgressBar>(Make<SpriteFrame>(Quarters())));
    bar->SetPosition({10, 20});
    bar->SetPercent(50);
    Render();
    // The left 10 of 20 pixels show red over blue. Squeezing the whole picture into that width
    // would bring green and white to the right edge.
    EXPECT_THAT(Corners({0, 0, 10, 40}), ElementsAre(kRed, kRed, kBlue, kBlue));
    EXPECT_EQ(PixelAt(10, 5), kBlack);
}

TEST_F(RenderTest, OnlyTilesInViewAreDrawnAndOversizedOnesKeepTheirOrder) {
    constexpr int kTile = 64;
    std::vector<Quad> tiles;
    for (int index = 0; index < 200 * 200; ++index) {
        tiles.push_back(Quad::Showing({2, 2, 4, 4}, {index % 200 * kTile, index / 200 * kTile, kTile, kTile}));
    }
    // Last in the list, so it belongs on top of the small tiles. It spans 5800 to 6500 and begins
    // far outside the later view, so a search by the tile's corner alone would miss it.
    tiles.push_back(Quad::Showing({12, 2, 4, 4}, {5800, 5800, 700, 700}));
    SpriteBatch* batch = m_Scene->AddChild(Make<SpriteBatch>());
    batch->SetTexture(Quarters());
    batch->SetTiles(std::move(tiles));
    Render();

    // 6410 is 100 tiles of 64 and 10 more, so the view starts inside a tile and shows 16 columns
    // and 11 rows. The large tile reaches 6500 - 6410 = 90 pixels into the lower left corner.
    batch->SetPosition({-6410, -6410});
    Render();
    EXPECT_THAT(Corners({0, 0, kWidth, kHeight}), ElementsAre(kRed, kRed, kGreen, kRed));
    EXPECT_EQ(m_Director.Stats().quads, 16 * 11 + 1);
}

TEST_F(RenderTest, MergingDrawCallsNeverChangesThePicture) {
    constexpr int kSprites = 600;
    constexpr int kSide = 40;
    // The fixed seed makes each run draw the same picture.
    std::mt19937 random(1);
    std::vector<Rgb3> expected(kWidth * kHeight, kBlack);
    for (int index = 0; index < kSprites; ++index) {
        // The full blue keeps each sprite distinct from the black background. All colours are
        // opaque, so either blend mode simply covers what is below.
        const Rgb3 color{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), 255};
        const int left = static_cast<int>(random() % (kWidth - kSide));
        const int bottom = static_cast<int>(random() % (kHeight - kSide));
        // Each sprite needs another material than the one before.
        const Ref<Texture> texture = SolidTexture(kSide, kSide, color);
        texture->SetFiltering(index % 2 ? Filter::Linear : Filter::Nearest);
        AddSprite(*m_Scene, texture, {left, bottom})->SetBlend(index % 3 ? Blend::Normal : Blend::StraightAlpha);
        // Later sprites overwrite earlier ones here, which is the picture that drawing strictly
        // one by one would give.
        for (int y = bottom; y < bottom + kSide; ++y) std::fill_n(&expected[y * kWidth + left], kSide, color);
    }
    Render();

    int wrongPixels = 0;
    for (int at = 0; at < kWidth * kHeight; ++at) wrongPixels += PixelAt(at % kWidth, at / kWidth) != expected[at];
    EXPECT_EQ(wrongPixels, 0);
    // Fewer than 60 calls for 600 sprites proves that merging took place, so the pixel comparison
    // means something.
    EXPECT_LT(m_Director.Stats().drawCalls, kSprites / 10);
}

TEST_F(RenderTest, AFrameIsLeftUndrawnOnlyWhenItWouldLookTheSame) {
    const Ref<Texture> texture = SolidTexture(20, 20, kRed);
    Sprite* sprite = AddSprite(*m_Scene, texture, {10, 10});
    EXPECT_TRUE(m_Director.DrawIfChanged());
    EXPECT_FALSE(m_Director.DrawIfChanged());

    // Applied in turn to the same scene, each on top of the ones before; each must cause exactly
    // one new drawing.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a move",
         [&] {
             sprite->SetPosition({11, 10});
         }},
        {"a tint", [&] { sprite->SetColor(kGreen); }},
        {"new pixels under the same texture",
         [&] {
             // Moves no sprite and swaps no texture, so comparing only what is drawn where would
             // miss it.
             texture->Update({0, 0, 5, 5}, SolidImage(5, 5, {0, 0, 255, 255}).pixels);
         }},
        {"a new child",
         [&] {
             AddSprite(*m_Scene, SolidTexture(4, 4, kWhite), {100, 100});
         }},
        {"hiding", [&] { sprite->SetVisible(false); }},
        {"showing again", [&] { sprite->SetVisible(true); }},
        {"another frame size",
         [&] {
             m_Director.SetFrameSize({kWidth / 2, kHeight / 2});
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(m_Director.DrawIfChanged()) << name;
        EXPECT_FALSE(m_Director.DrawIfChanged()) << "after " << name;
    }

    // A move out of view and back changes nothing that is seen.
    sprite->SetPosition({5000, 10});
    // Leaving the view does change the picture. The next move happens wholly outside it and must
    // not count.
    EXPECT_TRUE(m_Director.DrawIfChanged());
    sprite->SetPosition({5001, 10});
    EXPECT_FALSE(m_Director.DrawIfChanged());

    // Drawing unasked always draws, and counts as the last frame drawn.
    sprite->SetPosition({20, 20});
    // Takes back the green tint set above, so that the texture's own red shows.
    sprite->SetColor(kWhite);
    Render();
    EXPECT_EQ(PixelAt(30, 30), kRed);
    EXPECT_FALSE(m_Director.DrawIfChanged());
}

}  // namespace
}  // namespace Engine
