#include "UI/Map/BigMapPanel.h"

#include "UI/Core/PanelKit.h"

namespace {

constexpr int kDifficulties = 2;

}  // namespace

void BigMapPanel::init() {
    NotifyOnClick(Find("bg/exit"), UI_BIGMAP_EXIT, Feedback::Sound);
    NotifyOnClick(Find("bg/map/btn_home"), UI_BIGMAP_CLICK_HOME, Feedback::Sound);
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        DifficultyButton(difficulty)->SetTag(difficulty);
        NotifyTagOnClick(DifficultyButton(difficulty), UI_BIGMAP_CLICK_DIFFICULT, Feedback::Sound);
    }
}

void BigMapPanel::SetDifficultInfo(int selected, int unlocked) {
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        Widget* button = DifficultyButton(difficulty);
        button->SetVisible(difficulty <= unlocked);
        button->SetTouchable(difficulty <= unlocked);
        button->SetBright(difficulty != selected);
    }
}

void BigMapPanel::SetMapInfo(int index, StringArg name, bool unlocked, int mapId) {
    Widget* button = Find("bg/map")->FindChild(UtilityHelper::format("btn%d", index));
    if (!button) return;
    button->Child<Text>("txt")->SetText(name);
    button->SetTag(mapId);
    NotifyTagOnClick(button, UI_BIGMAP_CLICK_MAP, Feedback::Sound);
    button->SetBright(unlocked);
    button->SetTouchable(unlocked);
    button->Child("lock")->SetVisible(!unlocked);
}

Widget* BigMapPanel::GetMapButton(int mapId) const {
    return dynamic_cast<Widget*>(Find("bg/map")->ChildByTag(mapId));
}

Widget* BigMapPanel::DifficultyButton(int difficulty) const {
    return Find(UtilityHelper::format("bg/btn_difficult%d", difficulty));
}
