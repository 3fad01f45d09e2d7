#pragma once

#include "UI/Core/IBasePanel.h"

/// A screen outside the world. Its image "bk" is a painting that is stretched where the screen is larger than it.
class BackdropPanel : public IBasePanel {
protected:
    static constexpr const char* kLoginBackdrop = "UI/bg/login_bk.jpg";

    BackdropPanel(const std::string& name, const char* layoutPath, PanelType type, const char* image = kLoginBackdrop);

private:
    void OnEnter() override { OnViewResized(); }
    void OnViewResized() override;

    ImageView* m_Backdrop;
};
