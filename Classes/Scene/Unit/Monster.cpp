/*
 * Makes a monster from its info, gives it a sprite tinted by its look, and sets its name over its
 * head. Creation has two steps, so that a monster without a table row is turned down before it is
 * built and never reaches the map.
 */
#include "Scene/Unit/Monster.h"

#include "Scene/Unit/FAnimationImpl.h"
#include "Scene/Unit/UnitNodes.h"
#include "Store/MonsterTables.h"
#include "UI/Widgets/SceneLabel.h"

namespace {

/// From the top of the head to the middle of the name, which clears the HP bar.
constexpr float kNameLift = 26;

}  // namespace

Monster* Monster::CreateEx(std::unique_ptr<MonsterInfo> info) {
    std::unique_ptr<Monster> monster = CreateEx2(std::move(info));
    return monster ? EnterMap(std::move(monster)) : nullptr;
}

std::unique_ptr<Monster> Monster::CreateEx2(std::unique_ptr<MonsterInfo> info) {
    if (!MonsterReader::Find(info->modelId)) return nullptr;
    return std::make_unique<Monster>(std::move(info));
}

Monster::Monster(std::unique_ptr<MonsterInfo> info) : IUnit(std::move(info)) {
    // Called from this body, when the base is built and virtual calls already reach this class's
    // overrides.
    Init(std::make_unique<MonsterAnimationImpl>(*this));
}

Ref<PartSprite> Monster::CreatePartSprite() const {
    const Store::MonsterInfo* row = MonsterReader::Find(GetInfo().modelId);
    const Store::MonsterView* look = row ? MonsterViewReader::Find(row->viewId) : nullptr;
    Ref<HSLSprite> sprite = Make<HSLSprite>();
    // One value other than zero is enough to set all three; a missing row or look leaves the
    // sprite untinted.
    if (look && (look->hue != 0 || look->saturation != 0 || look->lightness != 0)) {
        sprite->setHSLMode();
        sprite->setHSL(look->hue, look->saturation, look->lightness);
    }
    return sprite;
}

void Monster::ArrangeName(SceneLabel& label) {
    label.setPosition(NameShift(), NameHeight(kNameLift));
}
