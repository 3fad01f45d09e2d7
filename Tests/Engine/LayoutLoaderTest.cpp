/*
 * Loads widget trees from JSON text through the shared fixture and checks the styles, repeats and
 * pins that shape them. A mistake in one setting costs a log line and that setting, while a file
 * that cannot be used as a whole gives null and one line.
 */
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"
#include "Tests/Engine/WidgetTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

using LayoutLoaderTest = WidgetTest;

TEST_F(LayoutLoaderTest, StylesExtendEachOtherAndBringChildren) {
    m_Content.Write("gui/styles.json", R"({"colors": {"gold": "#ffd27a"}, "styles": {
        "frame": {"size": [100, 80], "tag": 1, "children": [{"name": "title", "text": "?", "color": "gold", "pin": "top"}]},
        "window": {"style": "frame", "tag": 2, "z": 2, "children": [{"name": "exit", "type": "button"}]}}})");
    // Styles apply in the order listed and later ones win, so z is 9 rather than 2. The widget's
    // own title merges by name with the one from the frame: it gets a new text, keeps colour and
    // pin, and the count of children stays 2.
    const Ref<Widget> root = Load(R"({"styles": {"high": {"z": 9}}, "children": [  // a comment
        {"name": "bg", "style": "window high", "size": [100, 60], "children": [{"name": "title", "text": "Bag"}]}]})");

    Widget* bg = root->Child("bg");
    EXPECT_EQ(bg->Tag(), 2);
    EXPECT_EQ(bg->Z(), 9);
    EXPECT_EQ(bg->Children().size(), 2u);
    EXPECT_TRUE(bg->Child<Button>("exit")->IsTouchable());
    EXPECT_EQ(bg->Child<Text>("title")->GetText(), "Bag");
    EXPECT_EQ(bg->Child("title")->Color(), (Rgb3{0xff, 0xd2, 0x7a}));
    // Measured from the centre of the parent: half of the height 60 that replaces the style's 80.
    EXPECT_EQ(bg->Child("title")->Position(), Point(0, 30));
}

TEST_F(LayoutLoaderTest, RepeatsMakeNumberedRowsAndGrids) {
    Widget* root = Show(R"([
        {"name": "slot%d", "text": "#%d", "repeat": 5, "first": 1, "columns": 2, "at": [10, 90], "step": [30, -20]},
        {"name": "page%d", "type": "button", "step": [50, 5], "each": ["A", {"name": "last", "text": "B"}, {"at": [7, 7]}]}])");
    EXPECT_EQ(root->Children().size(), 8u);
    // Numbers start at 1, so slot 4 is index 3, column 1 of row 1: 10 + 30 and 90 - 20.
    EXPECT_EQ(root->Child("slot4")->Position(), Point(40, 70));
    EXPECT_EQ(root->Child("slot5")->ShownText(), "#5");
    EXPECT_EQ(root->Child("page0")->ShownText(), "A");
    EXPECT_EQ(root->Child("last")->Position(), Point(50, 5));
    // An entry's own `at` replaces the place that the step would give.
    EXPECT_EQ(root->Child("page2")->Position(), Point(7, 7));
}

TEST_F(LayoutLoaderTest, PinnedAndFillingWidgetsFollowAResize) {
    const Ref<Widget> root = Load(R"({"children": [
        {"name": "corner", "pin": "top-right", "at": [-20, -10], "size": [40, 20]},
        {"name": "fixed", "at": [5, 5]},
        {"name": "strip", "fill": [8, 8, 8, null], "size": [0, 30], "children": [{"name": "end", "pin": "right"}]},
        {"name": "list", "type": "scroll", "fill": 10, "children": [{"name": "head", "pin": "top-left"}]}]})");
    root->SetContentSize({1138, 700});

    // The pin gives the corner (1138, 700), `at` moves the centre to (1118, 690), and half the
    // size comes off.
    EXPECT_EQ(root->Child("corner")->SceneBox(), Rect(1098, 680, 40, 20));
    EXPECT_EQ(root->Child("fixed")->Position(), Point(5, 5));
    // The null side is left free, so the height stays 30: y is 700 - 8 - 30 = 662, and the width
    // is 1138 - 16.
    EXPECT_EQ(root->Child("strip")->SceneBox(), Rect(8, 662, 1122, 30));
    EXPECT_EQ(root->Child("strip/end")->SceneBox().origin, Point(1130, 677));
    EXPECT_EQ(root->Child("list/head")->SceneBox().origin, Point(10, 690));
}

TEST_F(LayoutLoaderTest, MistakesAreLoggedAndSkipped) {
    const Ref<Widget> root = Load(R"({"children": [
        {"name": "w", "style": "nostyle", "colour": 1, "at": [1], "color": "mauve", "size": [1e30, 1], "type": "blob", "tag": 7}]})");
    // The one good setting survives the six bad ones beside it.
    EXPECT_EQ(root->Child("w")->Tag(), 7);
    EXPECT_THAT(m_Log.TakeErrors(),
                UnorderedElementsAre(HasSubstr("nostyle"), HasSubstr("colour"), HasSubstr("\"at\""),
                                     HasSubstr("\"color\""), HasSubstr("\"size\""), HasSubstr("blob")));
}

TEST_F(LayoutLoaderTest, AnUnusableFileGivesOneLineAndNull) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "parse error"},
        {R"({"children": [{"name": "cu)", "parse error"},
        {"\xFF\xFE\x01", "parse error"},
        {"[1]", "not a JSON object"},
        {R"({"children": [3]})", "not a JSON object"},
        {R"({"a":)" + std::string(50000, '[') + std::string(50000, ']') + "}", "too deeply"},
        {R"({"children": [{"repeat": 2000000000}]})", "repeat count"},
        {R"({"children": [{"repeat": 1000, "children": [{"repeat": 1000}]}]})", "too many"},
        {R"({"styles": {"a": {"style": "a a"}}, "style": "a"})", "without end"},
        {R"({"styles": {"a": {"children": [{"style": "a"}]}}, "style": "a"})", "too deeply"},
    };
    // The nested repeats of 1000 ask for a million widgets between them, so the total is limited
    // and not just each count. A style that names itself is caught whether it does so directly or
    // through a child.
    for (const auto& [text, reason] : cases) {
        EXPECT_EQ(Load(text), nullptr) << reason;
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(AllOf(HasSubstr("test.ExportJson"), HasSubstr(reason))));
    }
    EXPECT_EQ(LoadLayout("gui/absent.ExportJson"), nullptr);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("absent.ExportJson")));
}

}  // namespace
}  // namespace Engine
