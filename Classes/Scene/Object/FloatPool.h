#pragma once

#include <vector>

#include "Engine/Scene/Node.h"
#include "EngineTypes.h"

/// Reuses the nodes of floating figures, of which a fight needs several a second.
template <class Figure>
class FloatPool {
public:
    /// More can be shown at once, but only this many are kept afterwards.
    static constexpr size_t kCapacity = 12;
    /// In front of units and effects.
    static constexpr int kZ = 2000;

    FloatPool() = default;
    FloatPool(const FloatPool&) = delete;
    FloatPool& operator=(const FloatPool&) = delete;
    ~FloatPool() { Flush(); }

    /// Adds an opaque figure of scale 0 to `parent`, and takes it back when `action` has ended.
    Figure* Show(Node& parent, Ref<Action> action) {
        if (m_Idle.empty()) m_Idle.push_back(Make<Figure>());
        Figure* figure = parent.AddChild(m_InUse.emplace_back(std::move(m_Idle.back())), kZ);
        m_Idle.pop_back();
        figure->SetOpacity(255);
        figure->SetScale(0);
        figure->RunAction(Actions::Sequence(std::move(action), Actions::Call([this, figure] { TakeBack(figure); })));
        return figure;
    }

    void Flush() {
        while (!m_InUse.empty()) TakeBack(m_InUse.back().Get());
    }

private:
    void TakeBack(Ref<Figure> figure) {
        figure->StopAllActions();
        figure->RemoveFromParent();
        std::erase(m_InUse, figure);
        if (m_Idle.size() < kCapacity) m_Idle.push_back(std::move(figure));
    }

    std::vector<Ref<Figure>> m_Idle;
    std::vector<Ref<Figure>> m_InUse;
};
