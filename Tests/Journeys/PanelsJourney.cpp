// The panel manager, the dialogs and the shared widgets, tried over the login screen.

#include <functional>

#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Text.h"
#include "Tests/Journeys/Journey.h"
#include "Tests/Support/WidgetPath.h"
#include "UI/Core/ItemBatchCreator.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/HintPanel.h"
#include "UI/Dialog/InputPanel.h"
#include "UI/Dialog/MenuPanel.h"
#include "UI/Dialog/NumberInputPanel.h"
#include "UI/Login/LoadingPanel.h"
#include "UI/Login/RegisterPanel.h"
#include "UI/Login/ZonePanel.h"
#include "UI/Widgets/RichViewImpl.h"
#include "VekMVC/Subscriptions.h"

namespace {

// Lets a lambda stand in for the engine's callback object. The value comes in through
// `SetUserData` and is handed to the lambda by a later `DoEvent`, so a callback fired without user
// data gets 0.
class LambdaCallBack : public Vek::FCallBack {
public:
    explicit LambdaCallBack(std::function<bool(int)> action) : m_Action(std::move(action)) {}

    bool DoEvent() override { return m_Action(m_Value); }
    // The pointer is an integer in disguise: it is converted back and never dereferenced, so there
    // is nothing to own or free.
    void SetUserData(void* data) override { m_Value = Vek::PtrToInt(data); }

private:
    std::function<bool(int)> m_Action;
    int m_Value = 0;
};

// Launches the client in the constructor, so each test body starts with the login screen up.
class PanelsJourney : public Journey {
protected:
    PanelsJourney() { Launch(); }

    /// Notes its name and its user data in `m_Events`, runs `then`, and gives `result`.
    Vek::CallBackPtr Noting(
        std::string name, bool result = true, std::function<void()> then = [] {}) {
        // Everything is captured by copy because the callback outlives this call; only the fixture
        // itself is held by pointer. `then` runs before the name is noted, so whatever it triggers
        // is recorded first. A value of 0 is left off: "first" with 10 is noted as "first10",
        // "cancel" with 0 as plain "cancel".
        return std::make_shared<LambdaCallBack>([=, this](int value) {
            then();
            m_Events.push_back(value ? name + std::to_string(value) : name);
            return result;
        });
    }

    // The caller must hold on to the returned reference: the list and the log below are given only
    // the raw pointer.
    static Ref<ScrollView> MakeView(Size size) {
        auto view = Make<ScrollView>();
        view->SetContentSize(size);
        return view;
    }

    std::vector<std::string> m_Events;
};

// Writes down each opening as "+Name" and each closing as "-Name", in the order announced. It
// registers its own address, so it must stay where it was built.
struct PanelWatcher {
    PanelWatcher() {
        subscriptions.Observe(UIAdmin::PANEL_OPEN, &PanelWatcher::OnPanel, this);
        subscriptions.Observe(UIAdmin::PANEL_CLOSE, &PanelWatcher::OnPanel, this);
    }
    void OnPanel(const VekMVC::Notification& note) {
        events.push_back((note.getName() == UIAdmin::PANEL_OPEN ? "+" : "-") + *note.getBodyAs<std::string>());
    }

    std::vector<std::string> events;
    VekMVC::Subscriptions subscriptions;
};

TEST_F(PanelsJourney, ShowingAndHidingIsAnnouncedAsTheTutorialExpects) {
    PanelWatcher watcher;
    // Hiding a panel that does not exist gives null and builds nothing, yet the closing is still
    // announced: it is the leading "-Zone" below.
    EXPECT_EQ(UIAdmin::SetVisible<ZonePanel>(false), nullptr);
    UIAdmin::FetchPanel<ZonePanel>();
    UIAdmin::SetVisible<RegisterPanel>(true);
    UIAdmin::SetVisible<RegisterPanel>(true);
    UIAdmin::SetVisible<LoadingPanel>(true);
    EXPECT_TRUE(IsShown("Register"));
    EXPECT_FALSE(IsShown("Login"));
    UIAdmin::SetVisible<RegisterPanel>(false);
    UIAdmin::SetVisible<ZonePanel>(true);

    // `FetchPanel` adds no event. Showing Register closes Login first, and showing it again
    // announces it again. After "+Loading", the hiding of Register and the showing of Zone
    // together give two closings and one opening.
    EXPECT_THAT(watcher.events, ElementsAre("-Zone", "-Login", "+Register", "+Register", "+Loading", "-Register",
                                            "-Register", "+Zone"));
    EXPECT_FALSE(GetPlayer().Tap("Zone/bg/exit")) << "the loading screen stays on top";
    // The painting carries the game's name and its lantern already: only the caption's band is laid over it.
    std::vector<std::string> pictures;
    for (const WidgetPath::Entry& drawn : WidgetPath::ListDrawn()) {
        const auto* image = dynamic_cast<const ImageView*>(drawn.widget);
        if (drawn.path.starts_with("Loading/") && image) pictures.push_back(image->ImageName());
    }
    EXPECT_THAT(pictures, ElementsAre("UI/bg/loading_002.jpg", "common/toast.png"));
    Shot("loading_panel");
}

TEST_F(PanelsJourney, TheMessageBoxSurvivesWhateverItsCallbacksDo) {
    HintPanel* box = UIAdmin::SetVisible<HintPanel>(true);
    // A callback that fills the very box it was called from. The button it puts there purges the
    // panels, so after that tap the test asks by path and no longer uses `box`.
    const auto refill = [&] {
        box->ShowCommonDialog1("", "Again", Noting("purge", true, UIAdmin::PurgeAllPanel), "Go", true);
    };
    box->ShowCommonDialog1("Title", "Sure?", Noting("stay", false), "Yes", Noting("refill", true, refill), "No", false);
    EXPECT_FALSE(IsShown("Hint/com_dlg_1/exit"));

    // "stay" returns false, which leaves the box open for the second button. That one returns
    // true, but its callback has refilled the box by then, and the new content must not be closed
    // with the old.
    Accept();
    Decline();
    EXPECT_THAT(TextsOf("Hint"), ElementsAre("Again", "Go"));
    // The purge runs inside the callback, before its name is noted, so the callback has to outlive
    // the panel that held it for "purge" to be recorded.
    Tap("Hint/com_dlg_1/1");
    EXPECT_THAT(m_Events, ElementsAre("stay", "refill", "purge"));
    EXPECT_FALSE(IsShown("Hint"));
}

TEST_F(PanelsJourney, TheMenuFitsItsEntriesAndTheScreen) {
    MenuPanel::Open(
        {{Noting("view"), "View"}, {Noting("whisper"), "Whisper"}, {Noting("kick"), "Remove", Engine::kYellow}},
        MENU_FRIEND, {950, 20});
    // Opened at x 950, the menu would run over the right edge, and at y 20 over the bottom, so it
    // is pushed back until it touches 960 and 0.
    const Rect menu = Find("Menu/menu").SceneBox();
    EXPECT_EQ(menu.MaxX(), 960);
    EXPECT_EQ(menu.MinY(), 0);
    Shot("menu_panel");
    ChooseFromMenu("Whisper");

    MenuPanel::Open({{Noting("only"), "Only"}}, MENU_FRIEND, {100, 400});
    EXPECT_THAT(TextsOf("Menu"), ElementsAre("Only"));
    // A tap beside the menu dismisses it without running an entry, which is why "only" is missing
    // from the events.
    TapAt({800, 100});
    EXPECT_FALSE(IsShown("Menu"));
    EXPECT_THAT(m_Events, ElementsAre("whisper"));
}

TEST_F(PanelsJourney, TheKeypadReplacesCapsAndCanBeAskedAgainByItsCallback) {
    const auto askAgain = [this] {
        UIAdmin::SetVisible<NumberInputPanel>(true)->Show("1", 4'000'000'000, Noting("second"), Noting("cancel"));
    };
    UIAdmin::SetVisible<NumberInputPanel>(true)->Show("25", 100, Noting("first", true, askAgain));
    // The first key replaces the starting 25 instead of extending it. Then 7 and 3 make 73, a 5
    // would make 735 and is cut to the cap of 100, and backspace leaves 10.
    for (const auto& [key, shown] : {std::pair{"7", "7"}, {"3", "73"}, {"5", "100"}, {"backspace", "10"}}) {
        Tap(std::string("NumberInput/bk/") + key);
        EXPECT_EQ(TextOf("NumberInput/bk/value"), shown);
    }
    Shot("number_input_panel");
    // The callback asks for a new number while this one is being confirmed, so the keypad must
    // still be up afterwards.
    Tap("NumberInput/bk/ok");
    // Eleven nines exceed the cap of 4,000,000,000, which itself exceeds an int. The callback
    // receives an int, so the value ends at 2147483647.
    for (int i = 0; i < 11; ++i) Tap("NumberInput/bk/9");
    Tap("NumberInput/bk/ok");
    askAgain();
    Tap("NumberInput/bk/exit");
    EXPECT_THAT(m_Events, ElementsAre("first10", "second2147483647", "cancel"));
}

TEST_F(PanelsJourney, TheTextInputTakesFiftyCharactersAndStaysUp) {
    InputPanel* input = UIAdmin::SetVisible<InputPanel>(true);
    input->SetInputOkFunction(Noting("ok"), "Save");
    // The sentence has 59 characters, so the last nine are dropped.
    Type("Input/bk/input", "Meet at the well when the lanterns are lit, and bring bread");
    Shot("input_panel");
    Tap("Input/bk/ok");
    EXPECT_THAT(input->GetInput(), SizeIs(50));
    EXPECT_THAT(m_Events, ElementsAre("ok"));
    Tap("Input/bk/exit");
    EXPECT_FALSE(IsShown("Input"));
}

TEST_F(PanelsJourney, AListLaysOutItsGridAndReusesItsRows) {
    const auto view = MakeView({200, 100});
    Widget* prototype = view->AddChild(Make<Widget>());
    prototype->SetName("template");
    prototype->SetContentSize({80, 40});
    int made = 0;
    ScrollViewHelper::ItemBatchCreator<Widget*> list;
    // The setup lambda counts its calls, which tells rows that are built from rows that are
    // reused.
    list.init(view.Get(), {.origin = {10, -3}, .columns = 2}, [&](Widget* row) { return ++made, row; });

    list.create(7);
    Widget* last = *list.At(6);
    // Seven items in two columns take four rows of 45 (40 high, 5 apart), hence 180. Positions are
    // centres: item 1 lies at 10 + 85 + 40 = 135 and 180 - 3 - 20 = 157, and item 6, three rows
    // down, at 157 - 135 = 22.
    EXPECT_EQ(view->InnerSize(), Size(200, 180));
    EXPECT_EQ((*list.At(1))->Position(), Point(135, 157));
    EXPECT_EQ(last->Position(), Point(50, 22));

    // Shrinking disables the surplus rows but keeps them, so `last` stays valid and is enabled
    // again when the list grows back.
    list.create(2);
    EXPECT_EQ(list.At(2), nullptr);
    EXPECT_FALSE(last->IsEnabled());
    list.create(7);
    EXPECT_TRUE(last->IsEnabled());
    EXPECT_EQ(made, 7);
}

TEST_F(PanelsJourney, RichTextWrapsWithoutLosingAnythingAndStaysBounded) {
    const auto view = MakeView({120, 100});
    RichViewImpl log(view.Get(), 0, 200);
    const auto wrap = [&](const char* text) {
        std::vector<std::string> lines;
        for (Text* piece : log.AddTextMultiLine({.text = text})) lines.push_back(piece->GetText());
        return lines;
    };

    // A line breaks after a space and keeps it, so the pieces joined together give the text back.
    // A word too long for the row is cut where the row is full.
    EXPECT_THAT(wrap("light the lanterns"), ElementsAre("light the ", "lanterns"));
    EXPECT_THAT(wrap("aaaaaaaaaaabb"), ElementsAre("aaaaaaaaaaa", "bb"));
    // Six characters fit here against eleven Latin letters, and the cut must fall between
    // characters, not within their bytes.
    EXPECT_THAT(wrap("灯笼灯笼灯笼山谷"), ElementsAre("灯笼灯笼灯笼", "山谷"));
    // Leaves the row open though it is already over full; the text after it must move to a new row
    // whole, with no empty piece before it.
    log.AddTextSingleLine({.text = "more than fills this line", .newLine = false});
    EXPECT_THAT(wrap("kept"), ElementsAre("kept"));
    log.AddTextSingleLine({.text = "aaaaaaaaaaa", .newLine = false});
    EXPECT_EQ(log.AddImage("UI/express/smile.png", false)->Position().x, 0) << "a picture too wide for the row";

    // Far more lines than the limit of 200 can hold: the oldest are dropped and the newest must
    // remain as the last child.
    for (int line = 0; line < 100; ++line) log.AddTextSingleLine({.text = std::to_string(line)});
    log.EndContent(false);
    EXPECT_LE(view->InnerSize().height, 200);
    EXPECT_LE(view->Children().size(), 10u);
    EXPECT_EQ(static_cast<Text*>(view->Children().back().Get())->GetText(), "99");
}

}  // namespace
