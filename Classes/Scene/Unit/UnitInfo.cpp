/*
 * Works out which sprite sheets a unit needs and what their files are called. Each `Sheets` pairs
 * the slots in `avatars` with animations chosen by the kind of unit, and the resulting keys yield
 * the plist and texture paths. `GetLookAvatars` fills such a map from the race table.
 */
#include "Scene/Unit/UnitInfo.h"

#include <fmt/format.h>

#include "Scene/Unit/AnimType.h"
#include "Store/RaceTables.h"

namespace {

std::string FileStem(const AvatarKEY& key) {
    const char* folder = key.wearer == UNIT_TYPE_CHAR      ? "character"
                         : key.wearer == UNIT_TYPE_MONSTER ? "monster"
                                                           : "npc";
    // Part 2, look 15, animation 3 of a monster gives "monster/020015003"; the padding keeps the
    // three numbers apart.
    return fmt::format("{}/{:02}{:04}{:03}", folder, key.part, key.look, key.anim);
}

std::vector<AvatarKEY> SheetsOf(const AvatarMap& avatars, const std::vector<AnimType>& anims, UnitType wearer) {
    std::vector<AvatarKEY> sheets;
    for (const auto& [slot, equip] : avatars) {
        for (AnimType anim : anims) sheets.push_back({equip.part, equip.look, anim, wearer});
    }
    return sheets;
}

}  // namespace

std::string AvatarKEY::SheetFile() const {
    return FileStem(*this) + ".plist";
}

std::string AvatarKEY::TextureFile() const {
    return FileStem(*this) + ".pvr.ccz";
}

std::vector<AvatarKEY> CharacterInfo::Sheets() const {
    std::vector anims{ANIM_IDLE, ANIM_RUN, ANIM_ATTACK_COMMON};
    // Races 0, 1, 4 and 5 get a fourth sheet per slot; any other race keeps the three above.
    if (IsWarrior()) anims.push_back(ANIM_ATTACK_WARRIOR);
    if (IsArcher()) anims.push_back(ANIM_ATTACK_ARCHER);
    return SheetsOf(avatars, anims, UNIT_TYPE_CHAR);
}

std::vector<AvatarKEY> MonsterInfo::Sheets() const {
    return SheetsOf(avatars, {ANIM_IDLE, ANIM_RUN, ANIM_ATTACK_MONSTER}, UNIT_TYPE_MONSTER);
}

std::vector<AvatarKEY> NPCInfo::Sheets() const {
    std::vector<AvatarKEY> sheets = SheetsOf(avatars, {ANIM_IDLE}, UNIT_TYPE_NPC);
    std::erase_if(sheets, [](const AvatarKEY& sheet) { return sheet.part != AVATAR_BODY; });
    return sheets;
}

void GetLookAvatars(AvatarMap& avatars, int race, int index) {
    avatars.clear();
    const Store::RaceCommonInfo* row = RaceCommonReader::Find(race);
    if (!row || index < 0 || index >= std::ssize(row->avatars)) return;

    // A look's place in the row decides its slot: the first goes to slot 1, and a look of 0 is
    // stored too.
    int part = AVATAR_SLOT_1;
    for (int look : row->avatars[index]) {
        avatars[static_cast<AvatarType>(part)] = {part, look};
        ++part;
    }
}
