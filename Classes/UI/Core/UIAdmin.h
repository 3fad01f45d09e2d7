#pragma once

#include <map>
#include <string>
#include <vector>

#include "UI/Core/IBasePanel.h"
#include "Vek/Singleton.h"

/// The panel manager. It creates a panel on first use, keeps it until logout, and lets one exclusive panel be shown
/// at a time. It also owns the tutorial's arrow.
class UIAdmin : public Vek::Singleton<UIAdmin> {
public:
    // Body of both: the panel's name, a `const std::string*`. A panel that is hidden again is announced again.
    static inline const int PANEL_OPEN = NextUIEventId();
    static inline const int PANEL_CLOSE = NextUIEventId();

    UIAdmin();
    ~UIAdmin() override;

    /// Shows or hides the panel, and announces it. Null only when it was asked to hide a panel that does not exist.
    template <class T>
    static T* SetVisible(bool visible) {
        T* panel = visible ? CreatePanel<T>() : FindPanel<T>();
        if (panel) Instance()->Present(*panel, visible);
        return panel;
    }

    /// The panel, to be filled whether or not it is shown. Creating it counts as hiding it, and is announced.
    template <class T>
    static T* FetchPanel() {
        if (T* panel = FindPanel<T>()) return panel;
        CreatePanel<T>();
        return SetVisible<T>(false);
    }

    /// The panel, created hidden and in silence if need be.
    template <class T>
    static T* CreatePanel() {
        if (!FindPanel<T>()) Instance()->Register(Make<T>());
        return FindPanel<T>();
    }

    /// Null when the panel has not been created.
    template <class T>
    static T* FindPanel() {
        return static_cast<T*>(Instance()->Find(T::ms_Name));
    }

    /// Null unless the panel is shown: `if (auto* bag = UIAdmin::ShownPanel<BagPanel>()) ...`
    template <class T>
    static T* ShownPanel() {
        T* panel = FindPanel<T>();
        return panel && panel->IsVisible() ? panel : nullptr;
    }

    template <class T>
    static bool IsVisible() {
        return ShownPanel<T>() != nullptr;
    }

    /// Moves the arrow to `widget`, above or below it. A null widget takes it off the screen.
    static void SetWidgetGuideTagVisible(Widget* widget, bool visible, bool above);
    /// Whether the arrow is on the screen: hidden, or left on a widget that has gone or is hidden, it is not.
    static bool IsGuideTagShown();

    /// The parent of every shown panel.
    static Layer* GetHostLayer();

    static void Update(double gameTime);
    static void onChangeMap();
    static void onEnterMap();
    /// Hides the exclusive panel, in silence.
    static void onLogout();
    /// In silence.
    static void SetAllPanelVisible(bool visible);
    /// A panel whose handler is running lives until the end of the frame.
    static void PurgeAllPanel();

private:
    IBasePanel* Find(const std::string& name) const;
    void Register(const Ref<IBasePanel>& panel);
    void Present(IBasePanel& panel, bool visible);
    /// A copy, in name order: what a panel does in its turn may create or purge panels.
    static std::vector<Ref<IBasePanel>> AllPanels();

    std::map<std::string, Ref<IBasePanel>> m_Panels;
    Ref<Layer> m_HostLayer;
    /// Stays set when that panel is hidden.
    IBasePanel* m_Exclusive = nullptr;
    Ref<ImageView> m_GuideArrow;
    float m_GuideArrowY = 0;
};
