#include "Scene/Unit/NPC.h"

#include "Scene/Unit/FAnimationImpl.h"
#include "UI/Widgets/SceneLabel.h"

namespace {

/// From the top of the head to the middle of the name.
constexpr float kNameLift = 16;

}  // namespace

NPC* NPC::CreateEx(std::unique_ptr<NPCInfo> info) {
    return EnterMap(std::make_unique<NPC>(std::move(info)));
}

NPC::NPC(std::unique_ptr<NPCInfo> info) : IUnit(std::move(info)) {
    Init(std::make_unique<NPCAnimationImpl>(*this));
    CreateName();
}

void NPC::ArrangeName(SceneLabel& label) {
    label.setPosition(NameShift(), NameHeight(kNameLift));
}
