#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Engine/Base/Files.h"
#include "Proxy/Item/ItemKinds.h"
#include "Store/ItemTables.h"
#include "Store/UpgradeTables.h"
#include "Vek/Singleton.h"

namespace {

class UpgradeGain : public testing::Test {
protected:
    UpgradeGain() { Engine::Files::SetContentDir(LV_CONTENT_DIR); }
    ~UpgradeGain() override { Vek::getSingletonRleaser().Release(); }
};

// A star that the player pays for shows: Power and at least one attribute of the tooltip's upgrade lines rise, on
// every piece of the sample content.
TEST_F(UpgradeGain, EveryStarRaisesPowerAndAnAttributeOfEveryPiece) {
    ASSERT_FALSE(EquipUpgradeReader::All().empty());
    for (const Store::EquipInfo& piece : EquipmentReader::All()) {
        const int ability = static_cast<int>(piece.ability);
        std::vector<std::string> below = AttributeTexts(piece, "+", 0);
        for (const Store::EquipUpgradeInfo& star : EquipUpgradeReader::All()) {
            SCOPED_TRACE("piece " + std::to_string(piece.id) + " at +" + std::to_string(star.level));
            const std::vector<std::string> bonuses =
                AttributeTexts(piece, "+", static_cast<float>(star.bonusPercent) / 100);
            EXPECT_NE(bonuses, below);
            EXPECT_GT(GetEquipIntensifyGrade(ability, star.level), GetEquipIntensifyGrade(ability, star.level - 1));
            below = bonuses;
        }
    }
}

}  // namespace
