#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "UI/Core/IBasePanel.h"
#include "UI/Hud/HintLines.h"
#include "UI/Widgets/FunBtnPair.h"
#include "UI/Widgets/RichViewImpl.h"

/// The lower half of the HUD: the quick slots, the interaction button, the folding row of menu buttons, the chat
/// strip, the auto-play switch, the ping and the hint lines.
class ShortcutPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "Shortcut";

    /// Body: the slot.
    static inline const int UI_SHORTCUT_CLICK_QUICKBTN = NextUIEventId();
    static inline const int UI_SHORTCUT_CLICK_CHAR = NextUIEventId();
    static inline const int UI_SHORTCUT_CLICK_BAG = NextUIEventId();
    static inline const int UI_SHORTCUT_CLICK_SKILL = NextUIEventId();
    static inline const int UI_SHORTCUT_CLICK_SOCIALIZE = NextUIEventId();
    static inline const int UI_SHORTCUT_CLICK_GUILD = NextUIEventId();
    static inline const int UI_SHORTCUT_CLICK_SYSTEM = NextUIEventId();
    static inline const int UI_SHORTCUT_CLICK_CHAT = NextUIEventId();
    /// The menu row has just been folded or unfolded.
    static inline const int UI_SHORTCUT_CLICK_ARROW = NextUIEventId();
    /// Never sent: loot is picked up by walking to it.
    static inline const int UI_SHORTCUT_CLICK_PICKUP = NextUIEventId();

    enum ShortBtn : unsigned { BTN_CHAR, BTN_BAG, BTN_SKILL, BTN_SOCIALITY, BTN_GUILD, BTN_SETTING, BTN_COUNT };

    ShortcutPanel() : IBasePanel(ms_Name, "gui/shortcut_panel", PANEL_POPUP) {}

    void SetVisible(bool visible) override;
    void onChangeMap() override { m_Hints.Clear(); }
    void onEnterMap() override { refreshHangUpUI(); }

    // Quick slots

    int GetQuickBtnCount() const { return static_cast<int>(m_Slots.size()); }
    void ResetQuickBtn();
    /// An icon that is not usable is shaded. A slot that the bar does not have is ignored.
    void SetQuickBtn(int slot, StringArg icon, StringArg text, bool usable);
    /// Lifts the bar above every window and dims all else, for the player to pick a slot.
    void SetTop(bool top);

    /// Ignored while the bar is on top, so that a change of target does not replace its cancel button.
    void SetInteractionFunction(Vek::CallBackPtr callback, StringArg title);
    Button* GetInteractionBtn() const { return m_Interaction.button; }

    // The menu row

    /// Null for a button that there is not.
    Widget* GetShortMainBtn(ShortBtn button) const { return button < BTN_COUNT ? m_MenuButtons[button] : nullptr; }
    /// The arrow that folds and unfolds the row.
    Button* GetFunSwitch() const { return m_FunSwitch; }
    void SetButtonCautionTag(ShortBtn button, bool visible);
    bool IsMainButtonVisible() const { return m_MenuRow->IsVisible(); }
    Point GetPanelPosition() const { return GetRoot()->Position(); }
    /// Shows the row while the bar moves, and folds it if the bar comes to rest at the bottom of the screen.
    void MovePanel(Ref<Action> move);

    // The rest

    RichViewImpl& GetChatView() { return *m_Chat; }
    void SetPing(StringArg text);
    void refreshHangUpUI();
    Point GetShowingStringNextPosition() const { return m_Hints.NewestPosition(); }
    /// See `HintLines::Add`.
    void ShowString(StringArg text, Ref<Action> life) { m_Hints.Add(text, std::move(life)); }

private:
    struct QuickSlot {
        ImageView* icon;
        TextBMFont* text;
    };

    void init() override;
    void InitQuickSlots(Widget* bar);
    void InitMenuRow();
    void ShowMenuRow(bool shown);
    void MovePanelOver();

    std::vector<QuickSlot> m_Slots;
    FunBtnPair m_Interaction;
    Widget* m_Mask = nullptr;

    Widget* m_MenuRow = nullptr;
    std::array<Widget*, BTN_COUNT> m_MenuButtons{};
    Button* m_FunSwitch = nullptr;

    std::optional<RichViewImpl> m_Chat;
    TextBMFont* m_Ping = nullptr;
    CheckBox* m_HangUp = nullptr;
    HintLines m_Hints;
};
