/*
 * Adds to the common unit what a player's character needs: a country flag beside the name,
 * joystick walking and a base skill by class. The flag is a node of its own, so showing, placing
 * and measuring the name all take it into account. DirectionMove keeps one MoveDirectionTask for
 * the stick and redirects it while it is workable, instead of starting a task for each change.
 */
#include "Scene/Unit/Character.h"

#include "Engine/Scene/Sprite.h"
#include "Proxy/System/SystemProxy.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/MoveDirectionTask.h"
#include "Scene/Unit/FAnimationImpl.h"
#include "Scene/Unit/SkillRows.h"
#include "Store/RaceTables.h"
#include "UI/Widgets/SceneLabel.h"

namespace {

/// From the top of the head to the middle of the name, which clears the HP bar.
constexpr float kNameLift = 26;
constexpr float kFlagScale = 0.6f;
constexpr int kFlagZ = 1;

}  // namespace

Character* Character::CreateEx(std::unique_ptr<CharacterInfo> info) {
    Character* character = EnterMap(std::make_unique<Character>(std::move(info)));
    if (character && !SystemProxy::Instance()->Settings().hide_head()) character->SetNameVisible(true);
    return character;
}

Character::Character(std::unique_ptr<CharacterInfo> info) : IUnit(std::move(info)) {
    Init(std::make_unique<CharAnimationImpl>(*this));
}

void Character::SetNameVisible(bool visible) {
    IUnit::SetNameVisible(visible);
    if (m_Flag) m_Flag->SetVisible(visible);
}

void Character::CreateName() {
    const Store::CountryInfo* country = CountryReader::Find(Info().country);
    if (country && !country->flag.empty()) {
        // The flag must exist before IUnit::CreateName, which calls ArrangeName and so needs its
        // width. With no known country or no picture, m_Flag stays null.
        m_Flag = GetHost()->AddChild(Make<Sprite>(country->flag), kFlagZ);
        m_Flag->SetScale(kFlagScale);
    }
    IUnit::CreateName();
}

// The flag and the name are centred together.
void Character::ArrangeName(SceneLabel& label) {
    const float flagWidth = m_Flag ? m_Flag->ContentSize().width * kFlagScale : 0;
    const float y = NameHeight(kNameLift);
    // A label 80 wide with a flag 24 wide after scaling is centred at 12 and spans -28 to 52. The
    // flag, centred at -40, fills -52 to -28, so the pair is centred on 0.
    label.setPosition(flagWidth / 2 + NameShift(), y);
    if (!m_Flag) return;
    m_Flag->SetPosition({NameShift() - label.getContentSize().width / 2, y});
    m_Flag->SetOpacity(NameOpacity());
}

Rect Character::NameRect(const SceneLabel& label) const {
    Rect box = label.getBoundingBox();
    if (!m_Flag) return box;
    const Rect flag = m_Flag->BoundingBox();
    // The width comes first, because MaxX depends on the origin that the next line moves.
    box.size.width = box.MaxX() - flag.MinX();
    box.origin.x = flag.MinX();
    return box;
}

void Character::DirectionMove(Point direction) {
    SwitchBehave(BEHAVE_RUN);
    FTaskMgr* tasks = FTaskMgr::Instance();
    // Another action, such as a walk to a point, gives way to the stick. The stick's own walk is
    // spared so that it can be redirected below.
    if (GetActionTask() != m_JoystickTask) tasks->PurgeTask(GetActionTask());

    // The key outlives its task, so the result may be null or a finished walk. The cast holds
    // because the key is set from nothing but StartTask<MoveDirectionTask>.
    auto* walk = static_cast<MoveDirectionTask*>(tasks->FetchTask(m_JoystickTask));
    const bool walking = walk && walk->IsWorkable();
    const bool stop = direction == Point{};
    if (walking && stop) {
        // Done rather than purged, so that WalkTask::SetState puts the unit back to its idle
        // animation.
        walk->SetState(TASK_STATE_DONE);
    } else if (walking) {
        walk->ChangeDirection(direction);
    } else if (stop) {
        SwitchBehave(BEHAVE_IDLE);
    } else {
        m_JoystickTask = StartTask<MoveDirectionTask>(GetKey(), direction);
        SetActionTask(m_JoystickTask);
    }
}

SkillMainKey Character::GetDefaultSkillId() const {
    return Info().IsWizard() ? kWizardBaseSkill : Info().IsArcher() ? kArcherBaseSkill : kWarriorBaseSkill;
}
