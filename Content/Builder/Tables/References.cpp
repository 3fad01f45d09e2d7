/*
 * Checks that the ids and names in table rows lead to rows and files that exist. CheckReferences
 * walks through the rows of each table, and the type of the row selects the overload of Check that
 * lists its needs. Needs looks each one up and logs what is missing under the row's origin.
 * Nothing is changed, and a missing item does not stop the walk. A new table that refers to others
 * needs its own overload, or its rows pass unchecked.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Content/Builder/Tables/Tables.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Formats/SpriteSheet.h"
#include "Store/MissionGoals.h"
#include "Vek/UtilityHelper.h"

namespace Builder {
namespace {

using namespace Store;

// Part numbers as they appear in the names of sheets; see IdleSheet.
constexpr int kBodyPart = 2;
constexpr int kMonsterSecondPart = 4;
constexpr int kIdleAnimation = 2;

/// What one row needs. An id of 0 in `Optional` and an empty name in `File` stand for none.
class Needs {
public:
    // Keeps references only, so the tables and the origin must outlive this object.
    Needs(const Tables& tables, const std::string& origin) : m_Tables(tables), m_Origin(origin) {}

    template <class Target, class... KeyParts>
    void Row(KeyParts... key) const {
        // The parts together form the key of the target table, in its order. A missing skill 7 of
        // level 2 is reported as "row 7/2".
        if (m_Tables.Of<Target>().contains({key...})) return;
        Missing(fmt::format("row {} of {}", fmt::join(std::array{key...}, "/"), SourceName(Target::kFile)));
    }

    template <class Target>
    void Optional(int id) const {
        // Passes a single number, so it suits only tables whose key has one part.
        if (id != 0) Row<Target>(id);
    }

    void Items(const std::vector<ItemCount>& items) const {
        for (const ItemCount& item : items) Optional<ItemInfo>(item.itemId);
    }

    /// Checks the first `count` of the numbers in `text`.
    void ItemsInText(const std::string& text, std::string_view delimiter, size_t count = SIZE_MAX) const {
        std::vector<int> ids;
        UtilityHelper::SplitInt(text, delimiter, ids);
        for (size_t i = 0; i < std::min(count, ids.size()); ++i) Optional<ItemInfo>(ids[i]);
    }

    // The pattern supplies whatever the row leaves out: "scene/{0}/{0}.tmx" with "town" asks for
    // "scene/town/town.tmx".
    void File(fmt::format_string<const std::string&> pattern, const std::string& name) const {
        const std::string path = fmt::format(pattern, name);
        if (!name.empty() && !Engine::Files::Exists(path)) Missing(path);
    }

    void IdleSheet(std::string_view folder, int part, int look) const {
        // Part 2 with look 15 in "monster" asks for "monster/020015002.plist": two digits of part,
        // four of look, three of animation. A look of 0 needs no sheet, and sheets of other
        // animations are not checked.
        if (look != 0) File("{}.plist", fmt::format("{}/{:02}{:04}{:03}", folder, part, look, kIdleAnimation));
    }

    void Frames(const std::string& plist, const std::vector<std::string>& names) const {
        if (!Engine::Files::Exists(plist)) return Missing(plist);
        const auto sheet = Engine::LoadSpriteSheet(plist);
        for (const std::string& name : names) {
            // The binary search relies on the sheet's frames being sorted by name. A sheet that
            // fails to load counts as lacking the frame, and the first missing frame ends the
            // check.
            if (!sheet || !std::ranges::binary_search(sheet->frames, name, {}, &Engine::SpriteSheet::Frame::name)) {
                return Missing(fmt::format("frame {} of {}", name, plist));
            }
        }
    }

private:
    void Missing(std::string_view what) const { Engine::LogError("{}: {} is missing", m_Origin, what); }

    const Tables& m_Tables;
    const std::string& m_Origin;
};

/// Tables without an overload below refer to nothing.
void Check(const Needs& /*needs*/, const auto& /*row*/) {}

void Check(const Needs& needs, const MapInfo& map) {
    needs.Optional<CountryInfo>(map.country);
    needs.File("scene/{0}/{0}.tmx", map.tmxName);
    needs.File("scene/{0}/{0}.png", map.tmxName);
    // The name of the music brings its own extension, unlike most names here.
    needs.File("music/{}", map.music);
}

void Check(const Needs& needs, const MapLevel& level) {
    needs.Row<MapInfo>(level.mapId);
    needs.ItemsInText(level.awards, ";");
}

void Check(const Needs& needs, const ItemInfo& item) {
    needs.File("UI/item/{}.png", item.icon);
}
void Check(const Needs& needs, const EquipInfo& equipment) {
    // A piece of equipment has the same id as its item.
    needs.Row<ItemInfo>(equipment.id);
}
void Check(const Needs& needs, const EquipUpgradeInfo& upgrade) {
    needs.Items(upgrade.costs);
}
void Check(const Needs& needs, const EquipGrooveInfo& groove) {
    needs.Row<ItemInfo>(groove.itemId);
}
void Check(const Needs& needs, const GemAttributeInfo& gem) {
    needs.Row<ItemInfo>(gem.gemId);
}

void Check(const Needs& needs, const GemCompositeInfo& recipe) {
    needs.Row<ItemInfo>(recipe.gemId);
    needs.Row<ItemInfo>(recipe.targetId);
    needs.Items(recipe.consume);
}

void Check(const Needs& needs, const RaceCommonInfo& race) {
    needs.File("UI/race_head/{}.png", race.head);
    needs.File("{}.png", race.badge);
    needs.File("UI/painting/{}.png", race.painting);
    for (const RaceCommonInfo::RaceAvatar& looks : race.avatars) {
        int part = 0;
        // The place in the list is the part, counted from 1, and a look of 0 still takes its
        // place: looks 3, 0, 5 ask for parts 1 and 3.
        for (const int look : looks) needs.IdleSheet("character", ++part, look);
    }
}

void Check(const Needs& needs, const CountryInfo& country) {
    needs.File("{}", country.flag);
}

void Check(const Needs& needs, const SkillInfo& skill) {
    // As each level asks for the one below, a skill's levels must run down to 1 without a gap.
    if (skill.level > 1) needs.Row<SkillInfo>(skill.id, skill.level - 1);
    needs.Optional<ItemInfo>(skill.bookItem);
    needs.File("UI/skill/{}.png", skill.icon);
    for (const SkillInfo::BuffObj& buff : skill.buffs) needs.Optional<BuffInfo>(buff.buffId);
}

void Check(const Needs& needs, const SkillBookInfo& book) {
    needs.Row<ItemInfo>(book.bookId);
    needs.Row<SkillInfo>(book.skillId, book.skillLevel);
}

void Check(const Needs& needs, const BuffInfo& buff) {
    needs.File("UI/buff/{}.png", buff.icon);
}

void Check(const Needs& needs, const SkillEffectGroupInfo& group) {
    // Level 1 stands for the whole skill, since the check of SkillInfo demands it wherever there
    // is a higher level.
    needs.Row<SkillInfo>(group.skillId, 1);
    for (const SkillEffectGroupInfo::EffectObj& effect : group.effects) {
        needs.Optional<EffectInfo>(effect.effectId);
        needs.File("soundeffect/{}.mp3", effect.sound);
    }
}

void Check(const Needs& needs, const EffectInfo& effect) {
    const std::string& prefix = effect.prefix;
    // Frames are numbered from 0. Only the first and the last are looked up, so a gap between them
    // goes unnoticed.
    const int lastFrame = effect.frameCount - 1;
    // Of an effect with directions, the first stands for all.
    const auto frame = [&](int number) {
        // With the prefix "hit", frame 7 is "hit7.png" for type 0 and "hit000007.png" for the
        // others, where the added 00 is the direction.
        return effect.type == 0 ? fmt::format("{}{}.png", prefix, number)
                                : fmt::format("{}00{:04}.png", prefix, number);
    };
    needs.Frames(effect.plist + ".plist", {frame(0), frame(lastFrame)});
}

void Check(const Needs& needs, const MonsterInfo& monster) {
    needs.Row<MonsterView>(monster.viewId);
}

void Check(const Needs& needs, const MonsterView& view) {
    // Frame rows are keyed by set and animation; only the idle one is demanded.
    needs.Row<MonsterAnimationFrameInfo>(view.frameSet, kIdleAnimation);
    needs.IdleSheet("monster", kBodyPart, view.bodyLook);
    needs.IdleSheet("monster", kMonsterSecondPart, view.secondLook);
}

void Check(const Needs& needs, const NpcInfo& npc) {
    needs.IdleSheet("npc", kBodyPart, npc.look);
}

void Check(const Needs& needs, const MainMissionInfo& mission) {
    needs.Optional<MainMissionInfo>(mission.prevMission);
    // The goal's type decides which table `target` points into. For types other than these two,
    // the target is not checked.
    if (mission.targetType == GOAL_KILL) needs.Row<MonsterInfo>(mission.target);
    if (mission.targetType == GOAL_TALK) needs.Row<NpcInfo>(mission.target);
    for (const MainMissionInfo::RaceAward& award : mission.raceAwards) {
        // Only the first number is an item's id to look up: of "1001,5", the 5 is left alone.
        needs.ItemsInText(award.item1, ",", 1);
        needs.ItemsInText(award.item2, ",", 1);
    }
}

void Check(const Needs& needs, const AchievementInfo& achievement) {
    // The first stage has 0 here, as no stage comes before it.
    needs.Optional<AchievementInfo>(achievement.prevStage);
    needs.Optional<MapInfo>(achievement.mapId);
    needs.Items(achievement.awards);
}

void Check(const Needs& needs, const ActivityInfo& activity) {
    needs.Items(activity.awards);
}
void Check(const Needs& needs, const DailySignInfo& day) {
    // Row, not Optional: a day must name an item, and 0 is looked up like any other id.
    needs.Row<ItemInfo>(day.itemId);
}
void Check(const Needs& needs, const OnlineAwardInfo& award) {
    needs.Row<ItemInfo>(award.itemId);
}
void Check(const Needs& needs, const VipInfo& vip) {
    needs.Items(vip.gifts);
}
void Check(const Needs& needs, const FirstChargeAwardInfo& award) {
    needs.Row<ItemInfo>(award.itemId);
}
void Check(const Needs& needs, const MarriageInfo& mode) {
    needs.Items(mode.sendItems);
}

void Check(const Needs& needs, const GuildSkillInfo& skill) {
    for (const GuildSkillInfo::SkillInfo& level : skill.levels) {
        // Entries of level 0 are skipped. `SkillInfo` here is the table's row, not the type of the
        // same name nested in GuildSkillInfo.
        if (level.level > 0) needs.Row<SkillInfo>(skill.id, level.level);
    }
}

void Check(const Needs& needs, const ExpressionInfo& expression) {
    needs.File("UI/express/{}.png", expression.image);
}

}  // namespace

void CheckReferences(const Tables& tables) {
    ForEachTable([&]<class Row>(const Row&) {
        // The temporary Needs lasts for this one call, and the origin it refers to lives in
        // `tables`.
        for (const auto& [key, entry] : tables.Of<Row>()) Check(Needs(tables, entry.origin), entry.row);
    });
}

}  // namespace Builder
