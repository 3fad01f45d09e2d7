#pragma once

#include <string>

#include "Engine/Scene/Layer.h"
#include "Engine/Widgets/Widget.h"
#include "EngineTypes.h"
#include "VekMVC/NotificationId.h"

enum PanelType {
    PANEL_POPUP,
    PANEL_EXCLUSIVE,  ///< Showing one hides the one before it.
};

/// A screen, built from one layout. It shows what a proxy tells it and turns clicks into notifications; it keeps no
/// game data. `UIAdmin` creates, shows and hides it. Each panel has a `static inline const std::string ms_Name`.
class IBasePanel : public Layer {
public:
    const std::string* GetName() const { return &m_Name; }
    PanelType GetType() const { return m_Type; }

    /// Showing raises the panel above those shown before; hiding takes it out of the scene. Sends nothing.
    void SetVisible(bool visible) override;

    virtual void onChangeMap() {}
    virtual void onEnterMap() {}
    /// Every frame, shown or not.
    virtual void Update(double /*gameTime*/) {}

protected:
    /// `layoutPath` has no extension: "gui/login_panel". A layout that cannot be loaded leaves an empty panel.
    IBasePanel(const std::string& name, const char* layoutPath, PanelType type);

    /// Finds the widgets and binds their clicks. Runs once, straight after construction.
    virtual void init() = 0;

    /// As large as the screen.
    Widget* GetRoot() const { return m_Root; }
    /// Never null; see `Widget::Child`.
    template <class T = Widget>
    T* Find(StringArg path) const {
        return m_Root->Child<T>(path);
    }

    void OnEnter() override { FitScreen(); }
    void OnViewResized() override { FitScreen(); }

private:
    friend class UIAdmin;

    void FitScreen();

    static inline int ms_iPanelLayer = 1;

    const std::string& m_Name;
    PanelType m_Type;
    Widget* m_Root;
};
