#pragma once

#include <string>

#include "UI/Core/IBasePanel.h"
#include "UI/Core/ItemBatchCreator.h"

/// The overview of the current map, with a list of the places on it. A `fraction` is a place on the picture, from
/// (0, 0) at its bottom left to (1, 1).
class MiniMapPanel : public IBasePanel {
public:
    enum InfoType { INFO_NONE = -1, INFO_NPC, INFO_MONSTER, INFO_JUMPPOINT };

    static inline const std::string ms_Name = "MiniMap";

    static inline const int UI_MINIMAP_EXIT = NextUIEventId();
    static inline const int UI_MINIMAP_HOME = NextUIEventId();
    static inline const int UI_MINIMAP_UP = NextUIEventId();
    static inline const int UI_MINIMAP_CLICK_MAP = NextUIEventId();  ///< Body: the fraction, a `const Point*`.
    static inline const int UI_MINIMAP_TOUCH_MOVED = NextUIEventId();
    // Body of these three: the row's value.
    static inline const int UI_MINIMAP_CLICK_INFO_NPC = NextUIEventId();
    static inline const int UI_MINIMAP_CLICK_INFO_MONSTER = NextUIEventId();
    static inline const int UI_MINIMAP_CLICK_INFO_JUMPPOINT = NextUIEventId();

    MiniMapPanel() : IBasePanel(ms_Name, "gui/minimap_panel", PANEL_EXCLUSIVE) {}

    void SetMiniMapTexture(StringArg path);
    void SetMapName(StringArg name);
    /// The way home, which a town has no need of.
    void SetHomeVisible(bool visible);
    Size GetPictureSize() const;
    Size GetViewSize() const;
    /// `rotation` is in degrees, clockwise.
    void SetRoleTagPosition(Point fraction, float rotation);
    /// Scrolls the picture's bottom left corner to a position in pixels.
    void SetMapPositionPercent(Point position);

    /// Leaves that many blank rows, and nothing on the picture but the lead's tag.
    void ResetMapInfos(int count);
    void SetMapInfo(int index, StringArg text, Rgb3 color, int value, InfoType type);
    void AddLabel(StringArg text, Rgb3 color, Point fraction);
    void AddTag(StringArg image, Point fraction);

private:
    struct Row {
        Widget* root;
        Text* title;
        int value = 0;
        InfoType type = INFO_NONE;
    };

    void init() override;
    Row BindRow(Widget* row);
    void OnRowClicked(int index);
    void OnPictureTouched(TouchPhase phase);
    Point PlaceOf(Point fraction) const;

    ScrollViewHelper::ItemBatchCreator<Row> m_Rows;
    ScrollView* m_View = nullptr;
    ImageView* m_Picture = nullptr;
    ImageView* m_RoleTag = nullptr;
    Text* m_MapName = nullptr;
};
