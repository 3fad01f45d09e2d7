/*
 * Answers questions about items by joining three sources: the item's record, its table rows, and
 * the lead's own data. RowOf and PieceOf go from record to item row to equipment row and pass null
 * along, so the functions built on them need few checks. Comparison, ability scores and display
 * texts all rest on these lookups.
 */
#include "Proxy/Item/ItemKinds.h"

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemText.h"
#include "Store/Texts.h"
#include "Vek/Format.h"

using UtilityHelper::format;

namespace {

constexpr int kClassCount = 3;
constexpr int kRaceCount = 2 * kClassCount;
constexpr int kMaleBit = 1;
constexpr int kFemaleBit = 2;

constexpr Rgb3 kRarityColors[] = {{128, 128, 128}, {255, 255, 255}, {161, 225, 112},
                                  {156, 157, 223}, {211, 93, 212},  {221, 125, 73}};

const Store::EquipInfo* PieceOf(const Store::ItemInfo* row) {
    return row ? EquipmentReader::Find(row->id) : nullptr;
}

}  // namespace

const Store::ItemInfo* RowOf(const pb::ItemData* item) {
    return item ? ItemReader::Find(item->item_id()) : nullptr;
}

Rgb3 GetRarityColor(ItemRarity rarity) {
    // A rarity outside the table gives a default Rgb3 instead of reading past the array.
    return rarity >= 0 && rarity < std::ssize(kRarityColors) ? kRarityColors[rarity] : Rgb3{};
}

bool CanDecompose(const Store::ItemInfo* row) {
    return row && row->decompose > 0;
}

bool IsExpired(const pb::ItemData& item, const Store::ItemInfo& row) {
    // Both the row and the item must set a limit; a zero in either means that the item does not
    // expire. At the very second of expired_time it is still valid.
    return row.lifetimeDays > 0 && item.expired_time() > 0 &&
           item.expired_time() < MainProxy::Instance()->GetServerTime();
}

bool AdmitsLeadRace(const Store::ItemInfo& row) {
    const int race = CharInfoProxy::Instance()->charBase.race();
    // The mask has one bit for each race: race 3 is tested with 1 << 3, which is 8. A race outside
    // 1 to 5 is tested with bit 0, as race 0 is.
    return row.raceMask & (race > 0 && race < kRaceCount ? 1 << race : 1);
}

bool IsAboveLeadLevel(int level) {
    return CharInfoProxy::Instance()->charBase.level() < level;
}

bool IsItemEquipable(const Store::ItemInfo* row, bool checkLevel) {
    return row && IsEquipment(row->type) && !(checkLevel && IsAboveLeadLevel(row->levelReq)) && AdmitsLeadRace(*row);
}

bool IsSameEquip(const Store::ItemInfo* a, const Store::ItemInfo* b) {
    // Each item needs an equipment row, so two items without one do not count as the same.
    return PieceOf(a) && PieceOf(b) && PieceOf(a)->slot == PieceOf(b)->slot;
}

std::optional<EquipComparison> CompareWithWorn(const Store::ItemInfo* row) {
    const Store::EquipInfo* piece = PieceOf(row);
    // The level is left out on purpose of the check, so a piece that the lead is still too low for
    // can be compared too.
    if (!piece || !IsItemEquipable(row, false)) return std::nullopt;
    const pb::ItemData* worn = ItemProxy::Instance()->GetItem(piece->package, piece->slot);
    // With nothing worn there, the gain is the piece's whole ability.
    if (!worn) return EquipComparison{piece->ability, true};
    // Also guards the next line: it fails when the worn item has no equipment row, which would be
    // dereferenced there. A piece of 120 against a worn one of 100 then gives a gain of 20.
    if (!IsSameEquip(row, RowOf(worn))) return std::nullopt;
    return EquipComparison{piece->ability - PieceOf(RowOf(worn))->ability, false};
}

bool IsBetterEquip(const pb::ItemData* item) {
    const auto comparison = CompareWithWorn(RowOf(item));
    return comparison && comparison->IsBetter();
}

int GetEquipIntensifyGrade(int base, int star) {
    const Store::EquipUpgradeInfo* upgrade = EquipUpgradeReader::Find(star);
    // The fraction is cut off: a base of 150 with 25 percent gives 37, not 37.5. A star without a
    // row adds 0.
    return upgrade ? static_cast<int>(static_cast<float>(base) * (static_cast<float>(upgrade->bonusPercent) / 100)) : 0;
}

int GetEquipGroovesGrade(const pb::ItemData* item) {
    if (!item) return 0;
    int grade = 0;
    for (const int gemId : item->equip_info().grooves()) {
        if (const Store::GemAttributeInfo* gem = GemAttributeReader::Find(gemId)) grade += gem->score;
    }
    return grade;
}

int GetItemAbility(const pb::ItemData* item, const Store::ItemInfo* row) {
    const Store::EquipInfo* piece = PieceOf(row);
    if (!item || !piece) return 0;
    const int base = static_cast<int>(piece->ability);
    // The star bonus is taken from the base alone, not from the gems: base 200, 50 percent and
    // gems worth 30 make 200 + 100 + 30 = 330.
    return base + GetEquipIntensifyGrade(base, item->equip_info().star()) + GetEquipGroovesGrade(item);
}

std::vector<std::string> AttributeTexts(const Store::EquipInfo& piece, const char* sign, float factor) {
    std::vector<std::string> texts;
    // A piece lists its attributes in the order of a gem's: five amounts, then four chances.
    auto name = Store::GemAttributeInfo::kAttributeTexts.begin();
    for (const int amount : {piece.attack, piece.attr145, piece.attr146, piece.attr143, piece.attr144}) {
        if (amount != 0) texts.push_back(format("%s%s%d", TextById(*name), sign, static_cast<int>(amount * factor)));
        // Steps on for a zero amount too, or each later value would get the wrong name.
        ++name;
    }
    for (const float chance : {piece.percent151, piece.percent152, piece.percent149, piece.percent150}) {
        if (chance != 0) texts.push_back(format("%s%s%.02f%%", TextById(*name), sign, chance * factor));
        ++name;
    }
    return texts;
}

std::string RaceMaskToString(int mask) {
    std::string races;
    for (int calling = 0; calling < kClassCount; ++calling) {
        // Each class has two bits, male then female. Mask 7 gives 3 for the first class, which is
        // named without a sex, then 1 for the second, named as male, and 0 for the third, which is
        // skipped.
        const int sexes = mask >> 2 * calling & (kMaleBit | kFemaleBit);
        if (sexes == 0) continue;
        if (!races.empty()) races += ',';
        if (sexes == kMaleBit) races += TextOrEmpty(ItemText::Male);
        if (sexes == kFemaleBit) races += TextOrEmpty(ItemText::Female);
        races += TextOrEmpty(static_cast<int>(ItemText::FirstClass) + calling);
    }
    return races;
}

// Reports the first nonzero attribute and stops there. When it returns false, `value` and `name`
// are left as they were.
bool GetGemAttributeValue(const Store::GemAttributeInfo* gem, std::string& value, std::string& name) {
    for (size_t i = 0; gem && i < gem->attributes.size(); ++i) {
        if (gem->attributes[i] == 0) continue;
        value = format("%.02f%%", gem->attributes[i]);
        name = TextOrEmpty(gem->kAttributeTexts[i]);
        return true;
    }
    return false;
}
