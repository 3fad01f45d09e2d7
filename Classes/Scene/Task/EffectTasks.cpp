/*
 * Sound and HP tasks do their work once in `Init`; the spinner turns its node a little in each
 * `Update`.
 */
#include "Scene/Task/EffectTasks.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Node.h"
#include "Scene/Unit/IUnit.h"

void SoundEffectTask::Init() {
    Engine::Audio::PlayEffect(m_File);
}

RotateNodeTask::RotateNodeTask(Node* node, float degreesPerSecond, float delay, float lifetime)
    : FTask(delay, lifetime), m_Node(node), m_DegreesPerSecond(degreesPerSecond) {}

bool RotateNodeTask::CheckValidate() {
    // The task's own reference is one of the count, so below 2 nothing else holds the node.
    if (IsWorkable() && (!m_Node || m_Node->RefCount() < 2)) SetState(TASK_STATE_LOST);
    return IsWorkable();
}

void RotateNodeTask::Update(float dt) {
    m_Angle = std::fmod(m_Angle + dt * m_DegreesPerSecond, 360.0f);
    m_Node->SetRotation(m_Angle);
}

void UnitHeadHpEffectTask::Init() {
    Unit().ApplyHitHpPercent(GetKey(), m_Percent);
}
