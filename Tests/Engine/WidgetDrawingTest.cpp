/*
 * Draws widgets and labels into a frame and checks the pixels rather than the widgets' state. Most
 * pictures are made of plain red, green and blue areas, so the bounding box of one exact colour
 * tells where a part was drawn, cropped or stretched. Several tests also count logged errors, or
 * change caches, scale or glyph sizes between two renderings.
 */
#include <cmath>

#include "Engine/Render/SpriteFrameCache.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/LoadingBar.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/TextField.h"
#include "Tests/Engine/WidgetTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Rgb3 kBlue{0, 0, 255};

/// The box, y up, around the pixels of exactly that colour.
Rect BoxOf(const Image& frame, Rgb3 color) {
    // The right and top edges are exclusive: a single pixel at x 40 gives left 40, right 41 and
    // width 1. A right edge still at 0 means the colour was not found. Blended edge pixels do not
    // match, so antialiased shapes come out slightly small.
    int left = frame.width, right = 0, bottom = frame.height, top = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Image rows run from the top down, so the row is flipped to give a box with y up.
            if (frame.At(x, frame.height - 1 - y) != Rgba4{color.r, color.g, color.b, 255}) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            bottom = std::min(bottom, y), top = std::max(top, y + 1);
        }
    }
    return right > 0 ? Rect(left, bottom, right - left, top - bottom) : Rect();
}

bool Encloses(const Rect& outer, const Rect& inner) {
    // An empty inner box is refused, or a colour that was never drawn would pass as enclosed.
    return !inner.IsEmpty() && outer.Intersection(inner) == inner;
}

TEST_F(WidgetTest, ScaleNineKeepsTheBordersOfFilesAndFrames) {
    for (const char* keys : {R"("image": "UI/nine.png", "nine": 4)", R"("image": "common/nine.png", "nine": true)"}) {
        Show(fmt::format(R"([{{{}, "at": [100, 100], "size": [120, 60]}}])", keys));
        // A size of 120 by 60 centred on (100, 100) spans 40 to 160 and 70 to 130. The red corners
        // reach all its ends.
        EXPECT_EQ(BoxOf(Render(), kRed), Rect(40, 70, 120, 60));
        // The borders must stay 4 wide: 43 is the last column of the left one and 126 the first
        // row of the top one, while the points between them lie on the stretched parts.
        EXPECT_EQ(ColorAt(43, 73), kRed);
        EXPECT_EQ(ColorAt(43, 100), kGreen);
        EXPECT_EQ(ColorAt(100, 126), kGreen);
        EXPECT_EQ(ColorAt(60, 85), kBlue);
    }
}

TEST_F(WidgetTest, AnImageFollowsItsPictureUntilItIsGivenASize) {
    auto* image = Show(R"([{"name": "i", "image": "UI/nine.png", "at": [100, 100]}])")->Child<ImageView>("i");
    image->SetImage("UI/halves.png");
    image->SetFlippedX(true);
    // The picture is 20 by 10 with red on its left, so flipping moves the red to 100 to 110.
    EXPECT_EQ(BoxOf(Render(), kRed), Rect(100, 95, 10, 10));

    image->SetContentSize({40, 40});
    // With both caches empty, the next picture has to bring its sheet and texture back in by
    // itself.
    SpriteFrameCache::Instance().RemoveAll();
    TextureCache::Instance().RemoveAll();
    image->SetImage("common/nine.png");
    EXPECT_EQ(BoxOf(Render(), kRed), Rect(80, 80, 40, 40));

    image->SetImage("common/absent.png");
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("common/absent.png")));
    // The cast picks the overload for C strings; a null one leaves the image blank.
    image->SetImage(static_cast<const char*>(nullptr));
    EXPECT_EQ(ColorAt(100, 100), kBlack);
}

TEST_F(WidgetTest, ABarIsCroppedFromEitherEnd) {
    auto* bar = Show(R"([{"name": "b", "type": "bar", "image": "UI/halves.png", "at": [100, 100], "percent": 25}])")
                    ->Child<LoadingBar>("b");
    // A quarter of the 20 wide picture is 5. By default the left end stays, from 90 to 95; the
    // other direction keeps the right end, from 105 to 110.
    EXPECT_EQ(BoxOf(Render(), kRed), Rect(90, 95, 5, 10));
    bar->SetDirection(LoadingBar::Direction::Left);
    EXPECT_EQ(BoxOf(Render(), kBlue), Rect(105, 95, 5, 10));
    bar->SetPercent(1e30);
    EXPECT_EQ(bar->Percent(), 100);
    // NaN fails every ordered comparison, so a plain clamp could let it through. The bar must then
    // show nothing, even at the end it fills from.
    bar->SetPercent(std::nan(""));
    EXPECT_EQ(ColorAt(108, 100), kBlack);
}

TEST_F(WidgetTest, AButtonHasThreeLooksAndKeepsItsTitleInside) {
    auto* button =
        Show(R"([{"name": "b", "type": "button", "image": "UI/nine.png", "nine": 4, "dimImage": "UI/halves.png",
        "at": [100, 100], "size": [120, 60], "fontSize": 40, "text": "HHHHHHHHHHHH", "dimTitleColor": "#ffff00"}])")
            ->Child<Button>("b");
    // Twelve letters at size 40 are far wider than the button, so the title has to shrink to
    // within 8 of either side: 48 to 152.
    EXPECT_TRUE(Encloses({48, 70, 104, 60}, BoxOf(Render(), kWhite)));
    EXPECT_EQ(ColorAt(100, 71), kGreen);

    Down({100, 100});
    // The pressed look darkens the normal picture to two thirds, 255 to 170, and leaving the
    // button undoes it.
    EXPECT_EQ(ColorAt(100, 71), (Rgb3{0, 170, 0}));
    Move({10, 10});
    EXPECT_EQ(ColorAt(100, 71), kGreen);

    button->SetBright(false);
    // The dim look swaps the picture itself, so the point now falls in the blue right half.
    EXPECT_EQ(ColorAt(150, 71), kBlue);
    EXPECT_FALSE(BoxOf(Render(), kYellow).IsEmpty());
}

TEST_F(WidgetTest, ALabelIsDrawnWithinItsSizeAndItsOutlineIsNotTinted) {
    Label* label = Show("[]")->AddChild(Make<Label>("H灯", TextStyle{.fontSize = 40}));
    label->SetPosition({100, 100});
    label->SetColor(kGreen);
    label->SetOutline({255, 0, 0, 255}, 3);

    const Rect letters = BoxOf(Render(), kGreen);
    const Rect outline = BoxOf(Render(), kRed);
    EXPECT_TRUE(Encloses(label->SceneBox(), letters));
    EXPECT_NEAR(letters.Center().y, 100, 2);
    // An outline of 3 adds 3 on both sides, 6 in all. The tolerance of 2 allows for blended edges,
    // which BoxOf leaves out.
    EXPECT_NEAR(outline.size.width, letters.size.width + 6, 2);
    EXPECT_NEAR(outline.size.height, letters.size.height + 6, 2);
}

TEST_F(WidgetTest, TextStaysSharpWhenTheWindowIsScaled) {
    Show(R"([{"text": "H", "fontSize": 20, "at": [20.3, 20.3]}])");
    // Rendering once at the first scale means the glyph has been used before the scale changes, so
    // a picture kept from then would show up as blurred.
    Render();
    m_Director.SetDesignResolution({50, 50}, ResolutionPolicy::FixedHeight);

    // Across the two stems, each of the four edges takes one grey pixel at most; an enlarged glyph would take four.
    const Image frame = Render();
    const Rect letter = BoxOf(frame, kWhite);
    ASSERT_GT(letter.size.height, 50);
    int grey = 0;
    for (int x = 0; x < frame.width; ++x) {
        // This reads the letter's tenth row from below, which is under the crossbar of an H more
        // than 50 high, so it crosses the stems alone.
        const uint8_t value = frame.At(x, frame.height - static_cast<int>(letter.MinY()) - 10).r;
        grey += value > 0 && value < 255;
    }
    EXPECT_LE(grey, 4);
}

TEST_F(WidgetTest, TextSurvivesTheGlyphAtlasFillingUp) {
    Widget* root = Show(R"([{"text": "kept", "at": [100, 100]}])");
    const Image before = Render();
    Text* filler = root->AddChild(Make<Text>());
    // Ten sizes of 26 letters demand 260 large glyphs. Rendering after each size makes them really
    // be drawn, and the kept text has to come out unchanged afterwards.
    for (int size = 100; size < 110; ++size) {
        filler->SetFontSize(static_cast<float>(size));
        filler->SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        Render();
    }
    filler->RemoveFromParent();
    EXPECT_TRUE(Render() == before);
}

TEST_F(WidgetTest, AFieldShowsItsPlaceholderThenTheEndOfALongTextAndBlinks) {
    auto* field = Show(R"([{"name": "f", "type": "field", "at": [100, 100], "size": [80, 50], "fontSize": 40,
        "placeholder": "H", "placeholderColor": "#ff0000"}])")
                      ->Child<TextField>("f");
    EXPECT_FALSE(BoxOf(Render(), kRed).IsEmpty());

    field->SetText("HHHHHHHH ");
    EXPECT_TRUE(BoxOf(Render(), kRed).IsEmpty());
    // The field spans 60 to 140. The text's last character is a space, so if its end is shown, the
    // letters stop short of 130.
    EXPECT_TRUE(Encloses({60, 75, 70, 50}, BoxOf(Render(), kWhite)));

    field->Focus();
    // The cursor stands at the right edge, where the trailing space leaves no letter to be
    // mistaken for it.
    EXPECT_EQ(ColorAt(139, 100), kWhite);
    RunFrames(40);
    EXPECT_EQ(ColorAt(139, 100), kBlack);
}

TEST_F(WidgetTest, BitmapTextsPlaceTheirGlyphsAndSkipUnknownOnes) {
    Widget* root = Show(R"([{"type": "atlasText", "image": "UI/halves.png", "cell": [10, 10], "text": "1x20",
                             "anchor": "bottom-right", "at": [100, 100]}])");
    // The cells stand for 0 and 1 in order, and the picture has no room for a 2. Skipped
    // characters take no space, so "10" is 20 wide and ends at the anchor, x 100.
    EXPECT_EQ(BoxOf(Render(), kBlue), Rect(80, 100, 10, 10));
    EXPECT_EQ(BoxOf(Render(), kRed), Rect(90, 100, 10, 10));

    root->RemoveAllChildren();
    // The literal is split because "\xFF1" would be read as one hexadecimal escape.
    BitmapLabel* label = root->AddChild(Make<BitmapLabel>("UI/digits.fnt",
                                                          "0\xFF"
                                                          "1"));
    label->SetAnchor({0, 0});
    EXPECT_EQ(label->ContentSize(), Size(24, 14));
    EXPECT_EQ(BoxOf(Render(), kRed), Rect(0, 4, 10, 10));
    EXPECT_EQ(BoxOf(Render(), kBlue), Rect(13, 1, 10, 10));
    // The painted box is the union of both glyphs, 0 to 23 across and 1 to 14 up, and so differs
    // from the content size.
    EXPECT_EQ(label->Painted(), Rect(0, 1, 23, 13));
}

TEST_F(WidgetTest, ABitmapTextKnowsWhereItsGlyphsPaintBeyondItsAdvance) {
    // As an outline takes a glyph beyond the pen's next place.
    m_Content.Write("UI/wide.fnt", R"(common lineHeight=14 base=12
page id=0 file="halves.png"
chars count=1
char id=48 x=0 y=0 width=10 height=10 xoffset=-3 yoffset=2 xadvance=4
)");
    Widget* root = Show("[]");
    BitmapLabel* label = root->AddChild(Make<BitmapLabel>("UI/wide.fnt", "00"));
    label->SetPosition({50, 50});
    // Two advances of 4 make the width 8, but the glyphs cover -3 to 7 and 1 to 11, so the painted
    // box is 14 wide.
    EXPECT_EQ(label->ContentSize(), Size(8, 14));
    EXPECT_EQ(label->ToScene().Apply(label->Painted()), BoxOf(Render(), kRed));
}

TEST_F(WidgetTest, ADamagedFontIsLoggedOnceAndDrawsNothing) {
    const std::string whole = *Files::Read("UI/digits.fnt");
    // The variants end in the middle of a record, lack the last record, and hold a width too large
    // for 32 bits.
    m_Content.Write("cut.fnt", whole.substr(0, whole.size() - 20));
    m_Content.Write("short.fnt", whole.substr(0, whole.rfind("char ")));
    m_Content.Write("huge.fnt", whole + "char id=50 x=0 y=0 width=99999999999 height=1 xoffset=0 yoffset=0 xadvance=1");
    m_Content.Write("nonsense.fnt", "\xFF\x01 char page");
    m_Content.Write("nonsense.ttf", "not a font");

    Widget* root = Show("[]");
    for (const char* path : {"absent.fnt", "cut.fnt", "short.fnt", "huge.fnt", "nonsense.fnt"}) {
        // Two labels per font show that the failure is remembered, as only one error may appear.
        for (int i = 0; i < 2; ++i) root->AddChild(Make<BitmapLabel>(path, "01"));
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr(path)));
    }
    for (const char* path : {"absent.ttf", "nonsense.ttf"}) {
        for (int i = 0; i < 2; ++i) root->AddChild(Make<Label>("text", TextStyle{.font = path}));
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr(path)));
    }
    EXPECT_EQ(ColorAt(2, 2), kBlack);
}

TEST_F(WidgetTest, TheFontTellsWhatItHasPicturesOf) {
    Font& font = Font::Get(TextStyle().font);
    for (const char* drawn : {"", "Brave Ann", "Zoë", "Тамсин", "灯笼谷"}) EXPECT_TRUE(font.Draws(drawn)) << drawn;
    // One character without a picture is enough to fail the whole text, wherever it stands.
    for (const char* missing : {"\U0001F600Ann", "Ann\uE000", "\U00013000"})
        EXPECT_FALSE(font.Draws(missing)) << missing;
}

}  // namespace
}  // namespace Engine
