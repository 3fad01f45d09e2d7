/*
 * Runs the lower HUD: `init` collects the quick slots, the menu row, the chat and the switches
 * from the layout, and their clicks leave as notifications, except for the interaction button,
 * which runs a stored callback, and the auto-play box, which drives `HangUpController`. Two
 * widgets double as state. The mask being enabled means that a slot is being picked, and the menu
 * row's visibility tells whether it is unfolded.
 */
#include "UI/Hud/ShortcutPanel.h"

#include <cmath>

#include "App/GameAdmin.h"
#include "Engine/Widgets/TextBMFont.h"
#include "Scene/Unit/HangUpController.h"
#include "UI/Core/PanelKit.h"
#include "UI/Core/PanelZ.h"

namespace {

// An upper bound for the search in `InitQuickSlots`; the layout decides how many slots there are.
constexpr int kMaxQuickSlots = 20;
// A slot's picture is translucent, and shades an icon that lies behind it.
constexpr int kUsableIconZ = 0;
constexpr int kShadedIconZ = -1;

constexpr int kChatLineGap = 3;
constexpr int kChatMaxHeight = 200;
constexpr float kAtRest = 1e-4f;

}  // namespace

void ShortcutPanel::init() {
    m_Interaction.button = Find<Button>("quick1/interaction");
    SetFeedback(m_Interaction.button, Feedback::Scale);
    // The callback is looked up at the click, so one set later by `SetInteractionFunction` needs
    // no new handler here.
    m_Interaction.button->OnClick([this] { m_Interaction.Trigger(); });
    InitQuickSlots(Find("quick1/slots"));
    InitMenuRow();

    NotifyOnClick(Find("chatbk/btn"), UI_SHORTCUT_CLICK_CHAT, Feedback::ScaleAndSound);
    // Built only now because it needs the layout's scroll view. `GetChatView` dereferences it, so
    // it must not be called before `init`.
    m_Chat.emplace(Find<ScrollView>("chatbk/chat"), kChatLineGap, kChatMaxHeight);

    m_HangUp = Find<CheckBox>("CB_HangUP");
    m_HangUp->OnToggle([this](bool checked) {
        HangUpController::Instance()->SetHangUp(checked);
        // Reads the state back from the controller, so the box and its labels show what the
        // controller holds and not merely what was clicked.
        refreshHangUpUI();
    });

    m_Hints.Init(Find("hint"));
    m_Ping = Find<TextBMFont>("skillmask/ping");
    m_Mask = Find("mask");
    m_Mask->SetEnabled(false);
}

void ShortcutPanel::InitQuickSlots(Widget* bar) {
    for (int slot = 0; slot < kMaxQuickSlots; ++slot) {
        Widget* button = bar->FindChild(UtilityHelper::format("skl%d", slot));
        // Slots are numbered without gaps from `skl0`, and the first missing name ends the bar:
        // with `skl0` to `skl7` there are 8 slots, even if a `skl9` exists.
        if (!button) break;
        // The tag is the slot's index in `m_Slots`, and goes out as the body of the click.
        button->SetTag(slot);
        NotifyTagOnClick(button, UI_SHORTCUT_CLICK_QUICKBTN);
        m_Slots.push_back({button->Child<ImageView>("icon"), button->Child<TextBMFont>("count")});
    }
}

void ShortcutPanel::InitMenuRow() {
    // Must stay in the order of `ShortBtn`, which `GetShortMainBtn` uses to index `m_MenuButtons`.
    const std::array<std::pair<const char*, int>, BTN_COUNT> buttons{{
        {"btn_char", UI_SHORTCUT_CLICK_CHAR},
        {"btn_bag", UI_SHORTCUT_CLICK_BAG},
        {"btn_skill", UI_SHORTCUT_CLICK_SKILL},
        {"btn_sociality", UI_SHORTCUT_CLICK_SOCIALIZE},
        {"btn_guild", UI_SHORTCUT_CLICK_GUILD},
        {"btn_setting", UI_SHORTCUT_CLICK_SYSTEM},
    }};
    m_MenuRow = Find("btns");
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto [name, notification] = buttons[i];
        m_MenuButtons[i] = m_MenuRow->Child(name);
        NotifyOnClick(m_MenuButtons[i], notification, Feedback::ScaleAndSound);
    }

    m_FunSwitch = Find<Button>("funswitch");
    m_FunSwitch->OnClick([this] {
        // Or a fold that is under way would undo the click.
        GetRoot()->StopAllActions();
        ShowMenuRow(!IsMainButtonVisible());
        // Sent after the row has changed, so a listener that asks `IsMainButtonVisible` gets the
        // new state.
        Notify(UI_SHORTCUT_CLICK_ARROW);
    });
}

void ShortcutPanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    if (visible) SetZ(PanelZ::kHud);
}

void ShortcutPanel::ResetQuickBtn() {
    for (const auto& [icon, text] : m_Slots) {
        icon->SetVisible(false);
        text->SetVisible(false);
    }
}

void ShortcutPanel::SetQuickBtn(int slot, StringArg icon, StringArg text, bool usable) {
    if (slot < 0 || slot >= GetQuickBtnCount()) return;
    const QuickSlot& widgets = m_Slots[slot];
    UIUtility::SetImageOrHide(widgets.icon, icon);
    widgets.icon->SetZ(usable ? kUsableIconZ : kShadedIconZ);
    widgets.text->SetVisible(!text.empty());
    widgets.text->SetText(text);
}

void ShortcutPanel::SetTop(bool top) {
    m_Mask->SetEnabled(top);
    SetZ(top ? PanelZ::kShortcutPicker : PanelZ::kHud);
    // Under the mask; otherwise over the interaction button, which would hide the tutorial's arrow below the switch.
    m_FunSwitch->SetZ(top ? 0 : 1);
}

void ShortcutPanel::SetInteractionFunction(Vek::CallBackPtr callback, StringArg title) {
    // While a slot is being picked the call is dropped, not queued. A callback meant for the
    // picking must therefore be set before `SetTop(true)`, and the usual one put back after
    // `SetTop(false)`.
    if (!m_Mask->IsEnabled()) m_Interaction.Init(std::move(callback), title);
}

void ShortcutPanel::SetButtonCautionTag(ShortBtn button, bool visible) {
    UIUtility::SetWidgetCautionTagVisible(GetShortMainBtn(button), visible);
}

void ShortcutPanel::ShowMenuRow(bool shown) {
    m_MenuRow->SetVisible(shown);
    m_FunSwitch->SetImage(shown ? "common/arrow_right01.png" : "common/arrow_left01.png");
}

void ShortcutPanel::MovePanel(Ref<Action> move) {
    // Drops the earlier move together with its closing call, which could otherwise fold the row in
    // the middle of this one.
    GetRoot()->StopAllActions();
    ShowMenuRow(true);
    GetRoot()->RunAction(Actions::Sequence(std::move(move), Actions::Call([this] { MovePanelOver(); })));
}

void ShortcutPanel::MovePanelOver() {
    // Only a bar resting at y = 0 folds its row; one that stops at y = -120 keeps it unfolded.
    if (std::abs(GetPanelPosition().y) < kAtRest) ShowMenuRow(false);
}

void ShortcutPanel::SetPing(StringArg text) {
    m_Ping->SetText(text);
    m_Ping->Parent()->SetVisible(true);
}

void ShortcutPanel::refreshHangUpUI() {
    const bool on = HangUpController::Instance()->IsSettingHangUp();
    // Whether the map allows auto-play can change with each map, which is why `onEnterMap` calls
    // this too.
    m_HangUp->SetVisible(GameAdmin::Instance()->IsCanHangUpMap());
    m_HangUp->SetChecked(on);
    m_HangUp->Child("Label_HangUp")->SetVisible(!on);
    m_HangUp->Child("Label_HangUp_Cancle")->SetVisible(on);
}
