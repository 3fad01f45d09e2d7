/*
 * Seeds and edits the shortcut bar held in a character's records, and greets arrivals with a
 * rolling notice. Creation writes the first entry directly; later changes come in as client
 * requests, which must pass a validity check before they touch the bar. A refused request leaves
 * the bar as it was and shows the player a message.
 */
#include "Server/Rules/HudRules.h"

#include <algorithm>
#include <array>

#include "Store/ItemTables.h"
#include "Store/SkillTables.h"

namespace Server {
namespace {

constexpr int kSlotCount = 20;
/// By race.
constexpr std::array kBasicAttacks{1000, 1000, 2000, 2000, 3000, 3000};

constexpr int kCream = 0xF6EAD0;
constexpr int kGold = 0xFFD27A;

void AddPiece(pb::NotifyRollingNotice& notice, const std::string& text, int color) {
    pb::RollingNoticeInfo& piece = *notice.add_contents();
    piece.set_content(text);
    piece.set_color(color);
}

}  // namespace

HudRules::HudRules(Game& game) : Feature(game) {
    Handle(pb::MSG_CHARDATA, pb::OP_SET_SHORTCUT_KEY, &HudRules::OnSetShortcut);
}

void HudRules::OnCreated(Character& character) {
    pb::ShortcutKeyData& first = *character.records.add_shortcut_keys();
    first.set_type(pb::ShortcutKeyData::KEY_TYPE_SKILL);
    // No slot is set here, so the entry keeps the message's default. A race outside 0 to 5 makes
    // at() throw.
    first.set_item_id(kBasicAttacks.at(character.base.race()));
}

void HudRules::OnArrived(Character& character) {
    if (!m_Game.GetOptions().welcomesPlayers) return;
    pb::NotifyRollingNotice notice;
    AddPiece(notice, "Welcome to Lanternvale, ", kCream);
    // The name is a piece of its own so that it can have a different colour within the one notice.
    AddPiece(notice, character.Name(), kGold);
    AddPiece(notice, "! Tap the ground to walk, or steer with the stick.", kCream);
    m_Game.Send(character, pb::MSG_GENERAL, pb::OP_GENERAL_ROLLING_NOTICE, notice);
}

void HudRules::OnSetShortcut(Character& character, const pb::RequestSetShortcutKey& request) {
    const pb::ShortcutKeyData& wanted = request.data();
    if (!IsValid(wanted)) return m_Game.ShowMessage(character, "That cannot go on the shortcut bar.");

    // A skill or an item stands in one slot: put in another, it leaves the first.
    auto& bar = *character.records.mutable_shortcut_keys();
    // Matching on the slot as well evicts its old occupant. With skill 1000 in slot 0 and an item
    // in slot 3, putting 1000 in slot 3 drops both entries before the new one is added.
    const auto sameSlotOrKey = [&](const pb::ShortcutKeyData& key) {
        return key.key_slot() == wanted.key_slot() ||
               (key.type() == wanted.type() && key.item_id() == wanted.item_id());
    };
    // Entries that stay keep their order and the new one goes last, so position in the list does
    // not tell the slot.
    bar.erase(std::remove_if(bar.begin(), bar.end(), sameSlotOrKey), bar.end());
    *bar.Add() = wanted;
}

bool HudRules::IsValid(const pb::ShortcutKeyData& shortcut) {
    // Slots run from 0 to 19.
    if (shortcut.key_slot() < 0 || shortcut.key_slot() >= kSlotCount) return false;
    switch (shortcut.type()) {
        case pb::ShortcutKeyData::KEY_TYPE_ITEM: return m_Game.Table<Store::ItemInfo>().Item(shortcut.item_id());
        case pb::ShortcutKeyData::KEY_TYPE_SKILL: return m_Game.Table<Store::SkillInfo>().Item({shortcut.item_id(), 1});
        default: return false;
    }
}

}  // namespace Server
