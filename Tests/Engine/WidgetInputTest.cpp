/*
 * Drives widgets through simulated taps, drags, keys and frames and checks the events and state
 * that follow. Layouts are written as short JSON texts, and children are fetched from them by
 * path. The tests centre on order and lifetime: which widget gets a touch, what a handler may do
 * to its own widget, and how scrolling takes a touch away from a child. The scroll tests share a
 * fixture whose even rows make every offset easy to compute.
 */
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/CheckBox.h"
#include "Engine/Widgets/LoadingBar.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/TextField.h"
#include "Tests/Engine/WidgetTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum TouchPhase;

TEST_F(WidgetTest, AMissingChildIsLoggedOnceAndStoodInFor) {
    Widget* root = Show(R"([{"name": "bg", "children": [{"name": "title", "text": "Hi"}]}])");
    EXPECT_EQ(root->Child<Text>("bg/title")->GetText(), "Hi");
    // Names are not searched for in deeper levels; a path has to spell out each one.
    EXPECT_EQ(root->FindChild("title"), nullptr);
    EXPECT_EQ(root->FindChild(static_cast<const char*>(nullptr)), nullptr);

    Button* standIn = root->Child<Button>("bg/title");
    EXPECT_EQ(root->Child<Button>("bg/title"), standIn);
    EXPECT_FALSE(standIn->IsShown());
    EXPECT_NE(standIn->Parent(), nullptr);
    EXPECT_NE(root->Child("no/such"), nullptr);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("bg/title"), HasSubstr("no/such")));
}

TEST_F(WidgetTest, ACloneLooksTheSameAndHasNoHandlers) {
    Widget* root = Show(R"([{"name": "all", "type": "scroll", "fill": true, "innerSize": [0, 210], "children": [
        {"name": "go", "type": "button", "image": "UI/nine.png", "nine": 4, "at": [50, 50], "size": [80, 30], "text": "Go"},
        {"type": "checkbox", "image": "UI/halves.png", "checkImage": "common/nine.png", "checked": true, "at": [120, 50]},
        {"type": "bar", "image": "UI/halves.png", "percent": 70, "direction": "left", "at": [150, 50], "scale": 2},
        {"image": "UI/halves.png", "flipX": true, "opacity": 128, "at": [20, 100]},
        {"text": "two words", "size": [60, 0], "outline": "#ff0000", "color": "#00ff00", "at": [80, 110]},
        {"type": "field", "text": "secret", "mask": true, "at": [150, 110]},
        {"type": "atlasText", "image": "UI/halves.png", "cell": [10, 10], "text": "10", "at": [20, 170]},
        {"type": "bitmapText", "font": "UI/digits.fnt", "text": "01", "at": [60, 170]},
        {"background": "#0000ff", "size": [20, 20], "at": [120, 170], "children": [{"text": "x", "visible": false}]}]}])");
    int clicks = 0;
    root->Child("all/go")->OnClick([&] { ++clicks; });
    const Image original = Render();

    const Ref<ScrollView> clone = CloneOf(*root->Child<ScrollView>("all"));
    // The original goes before the clone is drawn, so the clone cannot lean on the original's
    // widgets. The Ref keeps it alive while it has no parent.
    root->RemoveAllChildren();
    root->AddChild(clone);
    EXPECT_TRUE(Render() == original);
    EXPECT_EQ(m_Director.HitTest({50, 40}), clone->Child<Button>("go"));
    Tap({50, 40});
    // The tap does land on the cloned button, as the hit test shows, so zero clicks means the
    // handler was not copied.
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, TheTopmostTouchableWidgetTakesATouchAndLiftingOutsideCancels) {
    Widget* root = Show(R"([{"name": "under", "at": [50, 50], "size": [60, 60]},
                            {"name": "over", "at": [70, 50], "size": [20, 20], "touchable": true},
                            {"name": "decoration", "fill": true}])");
    std::vector<TouchPhase> phases;
    Widget* under = root->Child("under");
    under->OnTouch([&](Widget&, TouchPhase phase) { phases.push_back(phase); });

    // The point lies in both widgets, 60 to 80 and 20 to 80. The decoration covers everything but
    // is not touchable, so it lets the touch through.
    Tap({70, 50});
    EXPECT_THAT(phases, IsEmpty());
    root->Child("over")->SetEnabled(false);
    Tap({70, 50});
    // The drag leaves the widget, so lifting ends in Cancelled instead of Ended. The touch's start
    // and last location stay readable afterwards.
    DragAlong({{50, 50}, {150, 50}});
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Moved, Cancelled));
    EXPECT_EQ(under->LastTouch().start, Point(50, 50));
    EXPECT_EQ(under->LastTouch().location, Point(150, 50));
}

TEST_F(WidgetTest, AHandlerMayReplaceItselfAndRemoveItsWidget) {
    Widget* button = Show(R"([{"name": "b", "fill": true}])")->Child("b");
    std::string heard;
    // The string is read after the handler has replaced itself, so the running closure must
    // outlive its replacement. Forty characters are too many for the usual in-place storage of
    // short strings, which puts them on the heap, where a use after release is easier to notice.
    button->OnClick([&, word = std::string(40, 'a')] {
        button->OnClick([&] {
            button->RemoveFromParent();
            heard += 'b';
        });
        heard += word.front();
    });
    // The first tap runs the outer handler, the second the inner one, and the third finds no
    // widget.
    for (int i = 0; i < 3; ++i) Tap({10, 10});
    EXPECT_EQ(heard, "ab");
}

TEST_F(WidgetTest, ACheckBoxTogglesBetweenItsClickAndItsReport) {
    auto* box = Show(R"([{"name": "box", "type": "checkbox", "fill": true}])")->Child<CheckBox>("box");
    std::vector<std::string> events;
    box->OnClick([&] { events.push_back(fmt::format("click {}", box->IsChecked())); });
    box->OnToggle([&](bool checked) { events.push_back(fmt::format("toggle {}", checked)); });
    Tap({10, 10});
    // Setting the state from code makes no report. In the tap, the click handler still saw the old
    // state and the toggle handler the new one.
    box->SetChecked(false);
    EXPECT_THAT(events, ElementsAre("click false", "toggle true"));
}

TEST_F(WidgetTest, AFieldTakesInputWhileHiddenAndCountsCharacters) {
    using enum TextField::Event;
    auto* field = Show(R"([{"name": "f", "type": "field", "maxLength": 3, "mask": true, "visible": false}])")
                      ->Child<TextField>("f");
    std::vector<TextField::Event> events;
    field->OnEvent([&](TextField::Event event) { events.push_back(event); });

    field->Focus();
    // Focusing again sends no second Attached, and deleting from an empty field sends no Deleted.
    field->Focus();
    m_Director.HandleKey(Key::Backspace);
    // The line break is dropped and the limit of 3 counts characters, not bytes, so the b no
    // longer fits. The c that follows changes nothing and sends no event.
    m_Director.HandleText("a灯\n火b");
    m_Director.HandleText("c");
    EXPECT_EQ(field->GetText(), "a灯火");
    m_Director.HandleKey(Key::Backspace);
    EXPECT_EQ(field->GetText(), "a灯");
    EXPECT_EQ(field->ShownText(), "••");

    // The limit applies to typing alone: text set from code may exceed it, and then no more can be
    // typed.
    field->SetText("longer than three");
    m_Director.HandleText("d");
    m_Director.HandleKey(Key::Enter);
    EXPECT_EQ(field->GetText(), "longer than three");
    EXPECT_THAT(events, ElementsAre(Attached, Inserted, Deleted, Detached));
}

TEST_F(WidgetTest, TheKeyboardFollowsTapsAndLeavesWithTheField) {
    Widget* root =
        Show(R"([{"name": "%d", "type": "field", "size": [80, 30], "at": [50, 20], "repeat": 2, "step": [0, 40]}])");
    // The two fields are centred at y 20 and 60 and are 30 high, so the taps hit one each and the
    // focus moves.
    Tap({50, 20});
    Tap({50, 60});
    EXPECT_FALSE(root->Child<TextField>("0")->HasFocus());
    EXPECT_TRUE(root->Child<TextField>("1")->HasFocus());
    root->RemoveFromParent();
    EXPECT_EQ(m_Director.TextFocus(), nullptr);

    // A field outside the scene gets no focus. This one is gone after the statement, so a kept
    // pointer would dangle.
    Make<TextField>()->Focus();
    EXPECT_EQ(m_Director.TextFocus(), nullptr);
}

/// Twenty rows of 50 in a view from y 50 to 150.
class ScrollViewTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        m_View =
            Show(R"([{"name": "view", "type": "scroll", "at": [100, 100], "size": [100, 100], "innerSize": [0, 1000],
            "indicator": "#00ff00", "children": [
            {"name": "%d", "background": "#ff0000", "size": [100, 50], "at": [50, 975], "repeat": 20, "step": [0, -50]}]}])")
                ->Child<ScrollView>("view");
        // Only the first three rows record, of which row 2 starts just below the view.
        for (const char* name : {"0", "1", "2"}) {
            m_View->Child(name)->OnTouch([this](Widget&, TouchPhase phase) { m_Phases.push_back(phase); });
        }
    }

    // Distance from the top: at the top the inner area's y is -900, and -900 + 1000 - 100 = 0. At
    // the bottom y is 0, giving 900.
    float Scrolled() const { return m_View->InnerPosition().y + m_View->InnerSize().height - 100; }

    ScrollView* m_View = nullptr;
    std::vector<TouchPhase> m_Phases;
};

TEST_F(ScrollViewTest, ClipsDrawingAndTouchesAndShowsWhereItIs) {
    EXPECT_EQ(m_View->Child("0")->SceneBox(), Rect(50, 100, 100, 50));
    EXPECT_EQ(ColorAt(100, 51), kRed);
    EXPECT_EQ(ColorAt(100, 48), kBlack);
    // The point lies on row 2, which has a handler but is clipped away there.
    Tap({100, 40});
    EXPECT_THAT(m_Phases, IsEmpty());

    EXPECT_EQ(ColorAt(146, 140), kGreen);
    m_View->JumpToBottom();
    EXPECT_EQ(ColorAt(146, 140), kRed);
    EXPECT_EQ(ColorAt(146, 60), kGreen);
    m_View->SetInnerSize({0, 0});
    // The inner area never gets smaller than the view. With nothing left to scroll, the indicator
    // disappears and the red shows.
    EXPECT_EQ(m_View->InnerSize(), Size(100, 100));
    EXPECT_EQ(ColorAt(146, 60), kRed);
}

TEST_F(ScrollViewTest, ADragCancelsTheChildsClickButAWobbleDoesNot) {
    // A move of 5 is still a wobble: nothing scrolls and the row gets its normal end.
    DragAlong({{100, 70}, {100, 75}});
    EXPECT_EQ(Scrolled(), 0);
    DragAlong({{100, 70}, {120, 90}, {100, 100}});
    // Only the vertical way counts, 70 to 100, and the sideways 20 is ignored. The row gets
    // Cancelled in place of Ended, so scrolling does not click it.
    EXPECT_EQ(Scrolled(), 30);
    EXPECT_THAT(m_Phases, ElementsAre(Began, Moved, Ended, Began, Moved, Moved, Cancelled));

    DragAlong({{100, 140}, {100, 0}});
    // Dragging down by 140 from an offset of 30 stops at the top.
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, GlidesOnAfterAFlickButNotAfterAPause) {
    for (const int pauseFrames : {30, 0}) {
        m_View->JumpToTop();
        Down({100, 60});
        // Five moves of 15 scroll by 75. After a pause of 30 frames it must stay at exactly that;
        // a direct lift has to carry it more than 100 further.
        for (int y = 75; y <= 135; y += 15) {
            Move({100, y});
            RunFrames(1);
        }
        RunFrames(pauseFrames);
        Up({100, 135});
        RunFrames(120);
        EXPECT_FALSE(m_View->IsScrolling());
        EXPECT_EQ(Scrolled() > 175, pauseFrames == 0) << Scrolled();
        EXPECT_EQ(Scrolled() == 75, pauseFrames != 0) << Scrolled();
    }
}

TEST_F(ScrollViewTest, ScrollsFromCodeUntilTouched) {
    m_View->Reveal(*m_View->Child("10"));
    // Reveal scrolls no further than needed: row 10 ends 550 from the top, so the view of 100
    // stops at 450. Row 9 is then in view already and changes nothing, while row 4 is brought to
    // the upper edge at 200.
    EXPECT_EQ(m_View->Child("10")->SceneBox().MinY(), 50);
    m_View->Reveal(*m_View->Child("9"));
    EXPECT_EQ(Scrolled(), 450);
    m_View->Reveal(*m_View->Child("4"));
    // Resizing keeps the distance from the top, not the one from the bottom.
    m_View->SetInnerSize({0, 2000});
    EXPECT_EQ(Scrolled(), 200);

    m_View->ScrollToTop(10);
    RunFrames(30);
    Tap({100, 100});
    const float interrupted = Scrolled();
    RunFrames(30);
    // The value alone stands for equality, so the offset may not have moved since the tap, and it
    // must lie partway, between 0 and 200.
    EXPECT_THAT(Scrolled(), testing::AllOf(interrupted, testing::Gt(0), testing::Lt(200)));

    m_View->ScrollToTop(1);
    // One frame more than a second's worth lets the scroll reach its end despite rounding.
    RunFrames(61);
    EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace Engine
