/*
 * Declares the bag guide that goes on from a gem's tooltip to the combining window.
 */
#pragma once

#include "Proxy/Guide/BagItemGuide.h"

/// Has the player combine gems.
class GemCompositeGuide final : public BagItemGuide {
public:
    using BagItemGuide::BagItemGuide;

    void Event_OpenPanel(const std::string& name) override;
    void Event_ClosePanel(const std::string& name) override;

private:
    // Counted from 0, so this is the second button.
    int TooltipButton(int /*itemType*/) const override { return 1; }
    void CloseWindows() override;
    void PointAtCompositeButton();
};
