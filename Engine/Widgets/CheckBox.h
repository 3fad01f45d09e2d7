#pragma once

#include "Engine/Widgets/PictureWidget.h"

namespace Engine {

/// A box that a click ticks and unticks.
class CheckBox : public PictureWidget {
public:
    CheckBox() { SetTouchable(true); }

    /// The mark, drawn at its own size over the middle of the box.
    void SetCheckImage(StringArg name) { m_Mark.Load(name); }

    bool IsChecked() const { return m_Checked; }
    /// Calls no handler.
    void SetChecked(bool checked) { m_Checked = checked; }
    /// Gets the new state. The touch and click handlers run before the box is toggled.
    void OnToggle(Handler<bool>::Function handler) { m_OnToggle.Set(std::move(handler)); }

protected:
    Ref<Widget> Copy() const override { return Make<CheckBox>(*this); }
    void OnClicked() override;
    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture m_Mark;
    bool m_Checked = false;
    Handler<bool> m_OnToggle;
};

}  // namespace Engine
