/*
 * Gives each widget test small content of its own in a temporary directory and points the engine
 * at it. A layout goes through Load, which writes it to a file and reads it back, and Show puts
 * the result into the emptied scene, from where DragAlong and ColorAt work on it. TearDown fails a
 * test that has left logged errors untaken.
 */
#include "Tests/Engine/WidgetTest.h"

#include "Engine/Formats/SpriteSheet.h"

namespace Engine {
namespace {

constexpr int kFrameSide = 200;

template <class ColorOf>
std::string Png(int width, int height, ColorOf colorOf) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        const Rgb3 color = colorOf(i % width, i / width);
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, 255});
    }
    return EncodePng(image);
}

void WriteContent(const TempDir& content) {
    constexpr Rgb3 kBlue{0, 0, 255};
    const std::string nine = Png(12, 12, [&](int x, int y) {
        // The two comparisons count on how many axes the pixel lies in the middle third: (0, 0)
        // gives 0 and red, (5, 0) gives 1 and green, (5, 5) gives 2 and blue.
        return std::array{kRed, kGreen, kBlue}[(x / 4 == 1) + (y / 4 == 1)];
    });
    content.Write("UI/nine.png", nine);
    content.Write("gui/common.png", nine);
    content.Write("gui/common.plist",
                  EncodeSpriteSheet({"common.png", {{"common/nine.png", {0, 0, 12, 12}, {}, {12, 12}}}}));
    content.Write("UI/halves.png", Png(20, 10, [&](int x, int) { return x < 10 ? kRed : kBlue; }));
    content.Write("UI/digits.fnt", R"(common lineHeight=14 base=12
page id=0 file="halves.png"
chars count=2
char id=48 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12
char id=49 x=10 y=0 width=10 height=10 xoffset=1 yoffset=3 xadvance=12
)");
    std::filesystem::create_directory(content.Path() / "fonts");
    std::filesystem::create_symlink(LV_TEXT_FONT, content.Path() / "fonts/Hei.ttf");
}

}  // namespace

void WidgetTest::SetUp() {
    Files::SetContentDir(m_Content.Path());
    WriteContent(m_Content);
    m_Director.SetFrameSize({kFrameSide, kFrameSide});
}

void WidgetTest::TearDown() {
    EXPECT_THAT(m_Log.TakeErrors(), testing::IsEmpty());
}

Ref<Widget> WidgetTest::Load(std::string_view layout) {
    return LoadLayout(m_Content.Write("gui/test.ExportJson", layout));
}

Widget* WidgetTest::Show(std::string_view children) {
    m_Scene->RemoveAllChildren();
    return m_Scene->AddChild(Load(fmt::format(R"({{"size": [{0}, {0}], "children": {1}}})", kFrameSide, children)));
}

void WidgetTest::DragAlong(std::initializer_list<Point> path) {
    // The exchange hands out Began once and Moved from then on. The path needs at least one place,
    // because the finger lifts at the last one.
    TouchPhase phase = TouchPhase::Began;
    for (const Point place : path) m_Director.HandleTouch(std::exchange(phase, TouchPhase::Moved), 0, place);
    Up(*std::rbegin(path));
}

Rgb3 WidgetTest::ColorAt(int x, int y) {
    Render();
    return PixelAt(x, y);
}

}  // namespace Engine
