#pragma once

#include <cstdint>
#include <string>

#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoGameData.pb.h"
#include "Proxy/Item/FItemContainer.h"
#include "Scene/Unit/UnitInfo.h"
#include "VekMVC/Proxy.h"

class CharViewPanel;

/// The lead's derived values. They are in no record, and arrive only as property updates.
struct TempProperty {
    uint64_t maxExp = 0;
    int maxHp = 0;
    int maxMp = 0;
    int attackStrength = 0;
    int phyDefenceStrength = 0;
    int magicDefenceStrength = 0;
    int moveSpeed = 0;
    int pkCount = 0;
    // Percentages.
    float hitChance = 0;
    float dodgeChance = 0;
    float criticalHitChance = 0;
    float criticalDodgeChance = 0;
};

/// The one holder of the player's own character, the lead. It also runs the character window, the view of another
/// player, and the preview figure. Its data is public for reading only.
class CharInfoProxy : public VekMVC::Proxy, public Vek::Singleton<CharInfoProxy> {
public:
    CharInfoProxy();

    bool IsSelf(int id) const { return id == charId; }
    bool IsSelf(const std::string& name) const { return name == charBase.charname(); }

    // What other features report
    void AfterEnterGameCharInfos(const pb::CharBinaryData& binaryData, const pb::CharBase& base,
                                 const pb::CharData& data, int id);
    /// Creates the lead's unit on the first map, and asks the server to start the game on every map.
    void AfterLoadScene();
    void LeadCharacterLevelUp(int level);
    /// `delta` is added to the HP, so damage is negative.
    void LeadCharacterDamage(int delta);
    void AfterMarry(const std::string& mate);
    void AfterUnMarry() { AfterMarry({}); }
    void AfterLeaveGuild();
    void AfterTakeVipAward(int id) { charData.set_vip_award_id(id); }

    /// Opens the character window: on the attributes with `resetPage`, else on the page it had.
    void Active_CharInfoPanel(bool resetPage);

    // Each redraws one view of the lead, if that is shown.
    void RefreshMainHead() const;
    void RefreshCharInfo() const;
    void RefreshCharMate() const;
    void RefreshCharGuild() const;
    void RefreshLeadHpBar() const;
    void RefreshBagProperty() const;
    void RefreshBagMoney() const;
    void RefreshMallMoney() const;
    /// Dresses the lead in what its avatar package holds.
    void RefreshLeadAvatars(bool alsoPreview) const;

    // Another player
    /// Opens the view at once; the answer fills it.
    void Active_ViewCharacter(const std::string& name);
    /// The answer opens the view.
    static void Req_LookCharEquip(const std::string& name);
    void RefreshCharView_Equips() const;
    void ViewCharacter_Item(int slot) const;

    // The preview figure in the mall
    void BeginViewMall();
    /// A second try of the same piece takes it off again.
    void TryOnAvatars(int equipmentId);
    void EndViewMall();

    void Update(float dt) override;
    void onChangeMap() override;
    void onLogout() override;

    pb::CharBase charBase;
    /// As received on entering the game; not updated later.
    pb::CharBinaryData charBinaryData;
    pb::CharData charData;
    /// -1 until a character has entered the game, 0 after logout.
    int charId = -1;
    TempProperty tempProperty;
    // Empty for none.
    std::string mateName;
    std::string guildName;
    int guildCredits = 0;

private:
    /// A plus button that is held down.
    struct PointPress {
        bool held = false;
        int attribute = 0;
        float untilRepeat = 0;
        /// Shown as spent, and asked for when the button is let go.
        int count = 0;
    };

    void RegisterProtocol();
    void RegisterObservers();
    void UI_Mall_Charge();

    // Property updates: CharInfoProxyProperties.cpp
    void handleNotifyUpdateProperty(const pb::NotifyUpdateProperty& update);
    void ApplyProperty(const pb::PropData& property);
    void RefreshLowHpWarning() const;

    // The character window: CharInfoProxyWindow.cpp
    void ShowAttributePage();
    void RefreshUpPoints() const;
    void Req_UseLvupPoint(int attribute, int points);
    void handleResponseUseLvupPoint() { m_AwaitingPoints = false; }
    void ForgetPointPress();
    void UI_ShortcutCharacter() { Active_CharInfoPanel(true); }
    void UI_Character_Exit();
    void UI_Character_Page(const VekMVC::Notification& note);
    void UI_Character_UpPoint_Begin(const VekMVC::Notification& note);
    void UI_Character_UpPoint_End();

    // The lead's unit and the preview figure: CharInfoProxyFigures.cpp
    void CreateLead() const;
    void RenameLead() const;
    static void DressPreview(const AvatarMap& avatars);

    // Another player: CharInfoProxyViewing.cpp
    void handleResponseLookCharEquip(const pb::ResponseLookCharEquip& response);
    void SetViewedChar(const pb::ResponseLookCharEquip& viewed);
    static CharViewPanel* OpenCharView();
    void RefreshCharView() const;
    const FItemContainer& ViewedPage() const;
    void UI_Char_View_Btn(const VekMVC::Notification& note);

    pb::ResponseLookCharEquip m_ViewedChar;
    FItemContainer m_ViewEquips;
    FItemContainer m_ViewAvatars;

    PointPress m_Press;
    bool m_AwaitingPoints = false;

    AvatarMap m_MallOriginalAvatars;
    AvatarMap m_MallTryOnAvatars;
};
