/*
 * Loads a layout as the panel's root, keeps that root the size of the screen, and stacks panels by
 * a counter that they all share.
 */
#include "UI/Core/IBasePanel.h"

#include "UI/Core/Layouts.h"
#include "UI/Core/VisibleRect.h"

// Only a reference to `name` is kept, so the string must outlive the panel, as a static `ms_Name`
// does.
IBasePanel::IBasePanel(const std::string& name, const char* layoutPath, PanelType type)
    : m_Name(name), m_Type(type), m_Root(AddChild(LoadLayoutOrEmpty(layoutPath))) {
    m_Root->SetName(name);
    FitScreen();
}

void IBasePanel::SetVisible(bool visible) {
    Layer::SetVisible(visible);
    if (visible) {
        // Each showing takes the next number: three panels shown in turn get 1, 2 and 3, and
        // showing the first again gives it 4.
        SetZ(ms_iPanelLayer++);
    } else {
        RemoveFromParent(Engine::Cleanup::KeepActions);
    }
}

void IBasePanel::FitScreen() {
    m_Root->SetContentSize(VisibleRect::size());
}
