/*
 * Carries out the steps and measurements that journeys share, on top of the running game. Texts
 * are read from the widget tree, while contrast and brightness are measured on a captured frame.
 * Screenshots double as layout checks, and a watched field is checked at intervals as frames pass.
 * Faults found that way are gathered and reported when the journey is destroyed.
 */
#include "Tests/Journeys/Journey.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "Engine/Formats/Image.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ImageView.h"
#include "Tests/Journeys/OverHeadWatch.h"
#include "Tests/Support/WidgetPath.h"
#include "UI/Core/VisibleRect.h"

namespace {

/// A window's frame is the outermost picture around the button that takes touches: the HUD's are not windows.
const Widget* FrameOf(const Widget& button) {
    const Widget* frame = nullptr;
    for (const Node* node = button.Parent(); node; node = node->Parent()) {
        const auto* picture = dynamic_cast<const ImageView*>(node);
        // Overwritten on the way up, so the last match, the outermost, wins. Without a touchable
        // picture above the button the result stays null and the caller skips it.
        if (picture && picture->IsTouchable()) frame = picture;
    }
    return frame;
}

/// Every button of a window lies on its frame. The close badge sits on a corner of the rim, so the rim may be
/// overstepped by that much.
void ExpectButtonsOnTheirFrames(const std::string& screen) {
    constexpr float kRim = 16;
    for (const auto& [path, widget] : WidgetPath::ListDrawn()) {
        const Widget* frame = dynamic_cast<const Button*>(widget) ? FrameOf(*widget) : nullptr;
        if (!frame) continue;
        const Rect button = widget->SceneBox();
        const Rect outer = frame->SceneBox();
        // A frame from 100 to 500 admits buttons between 84 and 516.
        EXPECT_TRUE(button.MinX() >= outer.MinX() - kRim && button.MaxX() <= outer.MaxX() + kRim &&
                    button.MinY() >= outer.MinY() - kRim && button.MaxY() <= outer.MaxY() + kRim)
            << path << " lies outside its window on " << screen;
    }
}

/// Relative luminance, from 0 for black to 1 for white.
double LuminanceOf(Engine::Rgba4 pixel) {
    // Undoes the sRGB curve before weighting, as luminance adds up only in linear light: a channel
    // of 128 gives about 0.22, not 0.5. The weights sum to 1, which makes white 1.
    const auto linear = [](uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

// Sum of the channel differences, from 0 to 765.
int DistanceOf(Engine::Rgba4 pixel, Rgb3 color) {
    return std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b);
}

/// The screens of the map, of fights and of the tutorial, the one of the messages over the field, and the HUD at
/// every shape of screen.
bool ShowsTheField(const std::string& screen) {
    // Directories are stripped first, so a name such as "failed/X" is judged by "X" alone.
    const std::string name = std::filesystem::path(screen).filename();
    return name.starts_with("map_") || name.starts_with("world_") || name.starts_with("tutorial_") ||
           name == "top_panel" || name.starts_with("main_panel");
}

/// What keeps a name, bar, label, gravestone or figure on the field from being seen whole.
std::set<std::string> FieldFaults() {
    OverHeadWatch watch = OverHeadWatch::Everyone();
    // The look has to come before the results are asked for.
    watch.Look();
    std::set<std::string> faults = watch.Clashes();
    faults.insert(watch.Misplaced().begin(), watch.Misplaced().end());
    return faults;
}

}  // namespace

// Quitting comes before the log is read, so errors logged while the game shuts down fail the test
// too.
Journey::~Journey() {
    EXPECT_THAT(m_FieldFaults, IsEmpty()) << "on the frames of the field watched";
    Quit();
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "errors were logged";
}

// The failure is recorded before the throw because GoogleTest takes this exception as already
// reported. Throwing ends the test from any depth of helper calls, where a fatal assertion would
// leave just its own function.
void Journey::Require(const Outcome& step) {
    if (step) return;
    ADD_FAILURE() << step.error << "\ntoasts: " << testing::PrintToString(Toasts());
    if (IsLaunched()) Shot(std::string("failed/") + testing::UnitTest::GetInstance()->current_test_info()->name());
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, step.error.c_str()});
}

void Journey::BeforeFrame() {
    // Looks on every 30th watched frame. The set keeps a lasting fault from being listed again at
    // each look.
    if (m_FieldWatched && ++*m_FieldWatched % 30 == 0) m_FieldFaults.merge(FieldFaults());
    Playtest::BeforeFrame();
}

void Journey::Push(int type, int op, const Server::Message& message) {
    GetServer().Push(type, op, message);
    // Lets the client handle the message, so callers can check its effect at once.
    Settle();
}

void Journey::ChooseFromMenu(std::string_view title) {
    for (const auto& [path, widget] : WidgetPath::ListDrawn()) {
        if (path.starts_with("Menu/") && widget->ShownText() == title) return Tap(path);
    }
    // Reached when no title matched; an outcome carrying an error makes this end the test.
    Require({fmt::format("the menu has no \"{}\" among {}", title, testing::PrintToString(TextsOf("Menu")))});
}

std::string Journey::TextOf(std::string_view path) {
    const Widget& widget = Find(path);
    // A hidden widget fails the test without stopping it, and its text is still returned.
    EXPECT_TRUE(widget.IsShown()) << path << " is hidden";
    return widget.ShownText();
}

std::vector<std::string> Journey::TextsOf(std::string_view path) {
    std::vector<std::string> texts;
    // May be null. The climb below then runs off the root for each widget, so an absent path gives
    // an empty list and not a failure.
    const Widget* top = WidgetPath::Find(path);
    for (const auto& entry : WidgetPath::ListDrawn()) {
        const Node* node = entry.widget;
        while (node && node != top) node = node->Parent();
        if (node && !entry.widget->ShownText().empty()) texts.push_back(entry.widget->ShownText());
    }
    return texts;
}

std::vector<std::string> Journey::Toasts() {
    std::vector<std::string> toasts;
    const Widget* top = WidgetPath::Find("Top");
    // Require asks for the toasts before it knows whether the game is launched, so a missing panel
    // must give an empty list.
    if (!top) return toasts;
    for (const auto& child : top->Children()) {
        const auto* widget = dynamic_cast<const Widget*>(child.Get());
        // Empty texts are kept here, unlike in TextsOf, so a blank toast would be noticed.
        if (widget && widget->Name() == "toast") toasts.push_back(widget->ShownText());
    }
    return toasts;
}

// Takes the commonest colour in the text's box as the backdrop and the pixel nearest the text's
// own colour as the ink, so what was really drawn is measured. The ratio runs from 1 for equal
// luminance to 1.05 / 0.05 = 21 for black and white.
double Journey::ContrastOf(std::string_view path) {
    const Widget& text = Find(path);
    std::map<std::tuple<uint8_t, uint8_t, uint8_t>, int> backdrop;
    Engine::Rgba4 ink{};
    // 768 is above the largest distance, 765, so the first pixel is always accepted.
    int inkDistance = 3 * 256;
    ForEachPixelOf(text, [&](Engine::Rgba4 pixel) {
        ++backdrop[{pixel.r, pixel.g, pixel.b}];
        if (const int distance = DistanceOf(pixel, text.Color()); distance < inkDistance) {
            ink = pixel;
            inkDistance = distance;
        }
    });
    if (backdrop.empty()) return 1;
    const auto most = std::ranges::max_element(backdrop, {}, [](const auto& entry) { return entry.second; })->first;
    const double back = LuminanceOf({std::get<0>(most), std::get<1>(most), std::get<2>(most), 255});
    const double front = LuminanceOf(ink);
    return (std::max(back, front) + 0.05) / (std::min(back, front) + 0.05);
}

double Journey::BrightnessOf(std::string_view path) {
    double sum = 0;
    int count = 0;
    ForEachPixelOf(Find(path), [&](Engine::Rgba4 pixel) {
        sum += LuminanceOf(pixel);
        ++count;
    });
    // A box with no pixel on the screen counts as black, which avoids dividing by zero.
    return count > 0 ? sum / count : 0;
}

void Journey::ForEachPixelOf(const Widget& widget, const std::function<void(Engine::Rgba4)>& visit) {
    const Engine::Image frame = GetPlayer().Capture();
    const float scale = frame.height / VisibleRect::size().height;  // Pixels to a design unit; y counts from the top.
    const Rect box = widget.SceneBox();
    // Scene y grows upwards and image rows downwards, so the box's top gives the first row. At
    // scale 2 in a frame 1280 high, a box from y 10 to 30 covers rows 1220 to 1259.
    for (int y = int(frame.height - box.MaxY() * scale); y < int(frame.height - box.MinY() * scale); ++y) {
        for (int x = int(box.MinX() * scale); x < int(box.MaxX() * scale); ++x) {
            // A box may reach past the screen's edge; the part outside is left out.
            if (x >= 0 && y >= 0 && x < frame.width && y < frame.height) visit(frame.At(x, y));
        }
    }
}

// The layout checks do not stop the test, so the picture is saved even when they fail.
void Journey::Shot(const std::string& name) {
    ExpectButtonsOnTheirFrames(name);
    if (ShowsTheField(name)) EXPECT_THAT(FieldFaults(), IsEmpty()) << "on " << name;
    const Outcome saved = GetPlayer().Screenshot(std::filesystem::path(LV_SCREENS_DIR) / (name + ".png"));
    EXPECT_TRUE(saved) << saved.error;
}
