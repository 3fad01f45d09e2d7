#pragma once

#include <string>

#include "EngineTypes.h"

/// What an item slot shows. An empty image or text is left out.
struct stItemWidgetInfo {
    std::string bkImage{};  ///< The rarity frame.
    std::string iconImage{};
    std::string markImage1{};
    std::string markImage2{};
    std::string text1{};
    Rgb3 text1Color{};
    std::string text2{};
    Rgb3 text2Color{};
    int count = 1;  ///< Shown from 2 on.
    int tag = 0;    ///< What a click on the slot sends.
    bool visible = true;
    bool masked = false;  ///< Covered in red: the lead cannot use it.
};

/// An item slot. It only points at its widgets, which belong to the tree it was made in.
class ItemIcon {
public:
    /// Builds an empty slot, named "slot", in `parent`: usually a bare widget with which the layout marks the place.
    /// Returns the slot, for the owner to bind its click.
    Widget* CreateItem(Widget* parent, Point position = {});

    void SetItem(const stItemWidgetInfo& info);
    /// Empty, with the tag -1.
    void ResetItem();

    Widget* GetSlot() const;

private:
    ImageView* m_Slot = nullptr;
    ImageView* m_Icon = nullptr;
    ImageView* m_RedMask = nullptr;
    ImageView* m_Mark1 = nullptr;
    ImageView* m_Mark2 = nullptr;
    Text* m_Text1 = nullptr;
    Text* m_Text2 = nullptr;
    TextAtlas* m_Count = nullptr;
};
