/*
 * Loads a backdrop image and refits it on entry and on every resize.
 */
#include "UI/Login/BackdropPanel.h"

#include <algorithm>

#include "Engine/Widgets/ImageView.h"

BackdropPanel::BackdropPanel(const std::string& name, const char* layoutPath, PanelType type, const char* image)
    : IBasePanel(name, layoutPath, type), m_Backdrop(Find<ImageView>("bk")) {
    m_Backdrop->SetImage(image);
}

void BackdropPanel::OnViewResized() {
    IBasePanel::OnViewResized();
    const Size screen = GetRoot()->ContentSize();
    const Size image = m_Backdrop->ContentSize();
    if (image.width <= 0 || image.height <= 0) return;
    // Each axis stretches alone and never shrinks: a 1000 x 800 image on a 1250 x 600 screen gets
    // {1.25, 1}.
    m_Backdrop->SetScale(std::max(1.0f, screen.width / image.width), std::max(1.0f, screen.height / image.height));
}
