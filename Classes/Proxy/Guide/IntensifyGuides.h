#pragma once

#include "Proxy/Guide/BagItemGuide.h"

/// Has the player take a piece of equipment, a worn one if possible, to one page of the forge.
class IntensifyGuide : public BagItemGuide {
public:
    using BagItemGuide::BagItemGuide;

    void Event_OpenPanel(const std::string& name) override;
    void Event_ClosePanel(const std::string& name) override;
    void Event_IntensifyPageChange(int page) override;

private:
    virtual int Page() const = 0;
    /// What is to be pressed on that page.
    virtual Widget* ActionButton() const = 0;

    int TooltipButton(int /*itemType*/) const override { return 2; }
    void CloseWindows() override;
    void GuideClickEquipment() override;
};

class IntensifyUpgradeEquipGuide final : public IntensifyGuide {
public:
    using IntensifyGuide::IntensifyGuide;

private:
    int Page() const override;
    Widget* ActionButton() const override;
};

class IntensifyAddGrooveGuide final : public IntensifyGuide {
public:
    using IntensifyGuide::IntensifyGuide;

private:
    int Page() const override;
    Widget* ActionButton() const override;
};
