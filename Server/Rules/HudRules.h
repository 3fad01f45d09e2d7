#pragma once

#include "ProtoCommon/ProtoCharData.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Keeps each character's shortcut bar, which starts with its basic attack, and welcomes those who arrive.
class HudRules : public Feature {
public:
    explicit HudRules(Game& game);

private:
    void OnCreated(Character& character) override;
    void OnArrived(Character& character) override;

    void OnSetShortcut(Character& character, const pb::RequestSetShortcutKey& request);
    bool IsValid(const pb::ShortcutKeyData& shortcut);
};

}  // namespace Server
