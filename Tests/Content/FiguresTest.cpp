/*
 * Checks that the packed sprite sheets hold the pictures that the tables call for. Most tests walk
 * a whole table, work out from its rows which sheet is needed and how many frames it must have,
 * and pass both to ExpectWholeFrames, directly or by way of ExpectAvatar and ExpectWearable. The
 * others look for portraits that differ and for skills that can be aimed and shown. Many tests
 * first look up a known row, because a table that failed to load would leave the loops nothing to
 * check.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Engine/Base/Files.h"
#include "Engine/Formats/SpriteSheet.h"
#include "Store/AllTables.h"

namespace {

constexpr int kFacings = 3;
constexpr int kBody = 2;
constexpr int kIdle = 2, kRun = 3, kSlash = 4, kShoot = 5, kMaul = 6, kCast = 7;

/// The drawings and the tables that time them are written apart, and the client skips a missing frame in silence.
class Figures : public testing::Test {
protected:
    Figures() { Engine::Files::SetContentDir(LV_CONTENT_DIR); }

    static void ExpectWholeFrames(const std::string& plist, size_t count) {
        const auto sheet = Engine::LoadSpriteSheet(plist);
        ASSERT_TRUE(sheet) << plist;
        EXPECT_EQ(sheet->frames.size(), count) << plist;
        for (const auto& frame : sheet->frames) {
            // The offset moves the trimmed picture off the centre of its untrimmed frame, so the
            // narrower margin is half the spare size less the offset, and it must be above zero.
            // In a frame 100 wide, a picture 90 wide may be off by 4, as 8 + 90 is below 100, but
            // not by 5.
            EXPECT_TRUE(2 * std::abs(frame.offset.x) + frame.rect.size.width < frame.sourceSize.width &&
                        2 * std::abs(frame.offset.y) + frame.rect.size.height < frame.sourceSize.height)
                << frame.name << " is cut off at the edge";
        }
    }

    static void ExpectAvatar(const char* folder, int part, int look, int anim, size_t count) {
        // Part 2, look 12 and animation 2 give "020012002.plist".
        ExpectWholeFrames(fmt::format("{}/{:02}{:04}{:03}.plist", folder, part, look, anim), count);
    }

    // Races 0 and 1 also slash, 4 and 5 also shoot, and 2 and 3 have just the common three.
    static std::vector<int> AnimsOf(int race) {
        std::vector<int> anims{kIdle, kRun, kCast};
        if (race < 2) anims.push_back(kSlash);
        if (race >= 4) anims.push_back(kShoot);
        return anims;
    }

    static void ExpectWearable(int race, int part, int look) {
        for (const int anim : AnimsOf(race)) {
            const auto* timing = CharAnimationFrameReader::Find(anim);
            ASSERT_TRUE(timing) << anim;
            ExpectAvatar("character", part, look, anim, kFacings * timing->frameDelays.size());
        }
    }
};

TEST_F(Figures, EveryRaceHasItsOwnDressAndAllItMayWearInEachOfItsAnimations) {
    // Indexed by equipment slot: slot 0 is drawn as part 2, and slot 3 as part 1. Pieces in higher
    // slots, or with look 0, do not show on the figure and need no sheets.
    constexpr int kPartOfSlot[] = {2, 3, 4, 1};
    ASSERT_TRUE(RaceCommonReader::Find(5));
    for (const auto& race : RaceCommonReader::All()) {
        int part = 0;
        for (const int look : race.avatars.at(0)) ExpectWearable(race.race, ++part, look);
        for (const auto& piece : EquipmentReader::All()) {
            const bool shows = piece.look > 0 && piece.slot < std::ssize(kPartOfSlot);
            // Bit n of the mask stands for race n, so a mask of 5 admits races 0 and 2.
            if (shows && (ItemReader::Find(piece.id)->raceMask >> race.race & 1)) {
                ExpectWearable(race.race, kPartOfSlot[piece.slot], piece.look);
            }
        }
    }
}

TEST_F(Figures, MonstersAndNpcsHaveTheFramesThatTheirRowsCount) {
    ASSERT_TRUE(MonsterReader::Find(1001) && NpcReader::Find(12));
    for (const auto& view : MonsterViewReader::All()) {
        for (const int anim : {kIdle, kRun, kMaul}) {
            const auto* timing = MonsterAnimationFrameReader::Find({view.frameSet, anim});
            ASSERT_TRUE(timing) << view.id;
            ExpectAvatar("monster", kBody, view.bodyLook, anim, kFacings * timing->frameDelays.size());
        }
    }
    // An NPC's row gives the frame count of its whole sheet, so it is not multiplied by the
    // facings.
    for (const auto& npc : NpcReader::All()) ExpectAvatar("npc", kBody, npc.look, kIdle, npc.frameCount);
}

TEST_F(Figures, EveryMonsterAndNpcHasAPortraitOfItsOwn) {
    std::vector<std::string> heads;
    for (const auto& monster : MonsterReader::All()) heads.push_back(fmt::format("monster_{}", monster.id));
    for (const auto& npc : NpcReader::All()) heads.push_back(fmt::format("npc_{}", npc.id));
    std::set<std::string> pictures;
    for (const std::string& head : heads) {
        const auto picture = Engine::Files::Read(fmt::format("UI/race_head/{}.png", head));
        ASSERT_TRUE(picture) << head;
        // The set holds the bytes of the files, so a second insertion fails when two heads share
        // an identical picture.
        EXPECT_TRUE(pictures.insert(*picture).second) << head << " looks like another";
    }
}

TEST_F(Figures, EffectsHaveTheirFramesInEveryDirection) {
    ASSERT_TRUE(EffectReader::Find(12000));
    for (const auto& effect : EffectReader::All()) {
        // The sheet holds the frames of all directions: an effect of type 16 with 6 frames needs
        // 54, one of type 4 needs 18, and the rest need 6.
        const int directions = effect.type == 16 ? 9 : effect.type == 4 ? kFacings : 1;
        ExpectWholeFrames(fmt::format("{}.plist", std::string(effect.plist)), directions * effect.frameCount);
    }
}

TEST_F(Figures, EveryActiveSkillCanBeAimedAndShownByWhoeverLearnsIt) {
    constexpr int kRaces = 6, kDamageFigures = 8;
    ASSERT_TRUE(SkillReader::Find({1000, 1}));
    for (const auto& skill : SkillReader::All()) {
        if (skill.kind == Store::SkillInfo::kPassive) continue;
        SCOPED_TRACE(skill.id);
        EXPECT_TRUE(!skill.buffs.empty() && skill.buffs[0].targetMask != 0);
        const auto* group = SkillEffectGroupReader::Find(skill.id);
        ASSERT_TRUE(group);
        // Compares the whole mask, so an effect that has this bit among others does not count.
        EXPECT_GT(
            std::ranges::count(group->effects, kDamageFigures, &Store::SkillEffectGroupInfo::EffectObj::phaseMask), 0);
        for (int race = 0; race < kRaces; ++race) {
            if (skill.raceMask >> race & 1) {
                // The caster's animation must be among those that the tests above have checked
                // sheets for, for each race that the skill's mask admits.
                EXPECT_EQ(std::ranges::count(AnimsOf(race), skill.casterAnim), 1);
            }
        }
    }
}

}  // namespace
