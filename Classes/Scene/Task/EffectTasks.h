#pragma once

#include <string>

#include "Scene/Task/UnitTask.h"

/// Plays a sound after a delay.
class SoundEffectTask final : public FTask {
public:
    SoundEffectTask(std::string file, float delay) : FTask(delay, 0), m_File(std::move(file)) {}

private:
    void Init() override;

    std::string m_File;
};

/// Spins a node clockwise for as long as something else holds it.
class RotateNodeTask final : public FTask {
public:
    RotateNodeTask(Node* node, float degreesPerSecond, float delay = 0, float lifetime = kForever);

private:
    bool CheckValidate() override;
    void Update(float dt) override;

    Ref<Node> m_Node;
    float m_DegreesPerSecond;
    float m_Angle = 0;
};

/// Updates a unit's HP bar at the moment a hit lands.
class UnitHeadHpEffectTask final : public UnitTask {
public:
    UnitHeadHpEffectTask(const UnitKEY& key, int percent, float delay) : UnitTask(key, delay, 0), m_Percent(percent) {}

private:
    void Init() override;

    int m_Percent;
};
