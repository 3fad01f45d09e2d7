#pragma once

#include <string>
#include <string_view>

#include "Tests/Journeys/Journey.h"

/// Opens the game's features as a player does, from the HUD.
class HudSteps : public Journey {
protected:
    // For `OpenMenu`.
    static constexpr std::string_view kCharacterMenu = "btn_char";
    static constexpr std::string_view kBagMenu = "btn_bag";
    static constexpr std::string_view kSkillMenu = "btn_skill";
    static constexpr std::string_view kSocialMenu = "btn_sociality";
    static constexpr std::string_view kGuildMenu = "btn_guild";
    static constexpr std::string_view kSettingsMenu = "btn_setting";

    // For `Tap`, `TextOf` and `HasCaution`.
    static constexpr std::string_view kAchievementButton = "Main/btn0";
    static constexpr std::string_view kActivityButton = "Main/btn1";
    static constexpr std::string_view kMallButton = "Main/btn2";
    static constexpr std::string_view kTopListButton = "Main/btn3";
    static constexpr std::string_view kOnlineAwardButton = "Main/btn4";
    static constexpr std::string_view kFirstChargeButton = "Main/btn5";
    static constexpr std::string_view kDailySignButton = "Main/btn6";
    static constexpr std::string_view kDungeonButton = "Main/dungeon";
    static constexpr std::string_view kRadar = "Main/small_map";
    static constexpr std::string_view kTargetPortrait = "Main/headview/mask";
    static constexpr std::string_view kChatButton = "Shortcut/chatbk/btn";
    static constexpr std::string_view kInteractionButton = "Shortcut/quick1/interaction";
    static constexpr std::string_view kAutoPlaySwitch = "Shortcut/CB_HangUP";
    static constexpr std::string_view kMissionsTab = "QuickView/page0";
    static constexpr std::string_view kTeamTab = "QuickView/page1";

    static std::string MenuButton(std::string_view menu) { return "Shortcut/btns/" + std::string(menu); }
    /// Its children are "icon" and "count".
    static std::string QuickSlot(int slot) { return "Shortcut/quick1/slots/skl" + std::to_string(slot); }

    /// Unfolds the menu row if need be.
    void OpenMenu(std::string_view menu) {
        if (!IsShown("Shortcut/btns")) Tap("Shortcut/funswitch");
        Tap(MenuButton(menu));
    }

    /// Every control of the HUD that is shown lies whole on the screen, and none covers another.
    void ExpectHudApart();

    /// Whether a shown button or tab carries the red mark.
    static bool HasCaution(std::string_view path) { return IsShown(std::string(path) + "/_catuion_tag_"); }
    /// The green lines above the shortcut bar, oldest first.
    static std::vector<std::string> Hints() { return TextsOf("Shortcut/hint"); }
};
