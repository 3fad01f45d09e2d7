#include "UI/Map/MiniMapPanel.h"

#include <algorithm>

#include "UI/Core/PanelKit.h"

namespace {

const Engine::TextStyle kLabelStyle{.fontSize = 18, .outlineColor = {24, 16, 12, 255}, .outlineWidth = 2};

/// A name on the map picture that the view never cuts: near the view's edges it slides in to show whole, and while the
/// place it names is out of sight it shows not at all. Exits lie at the map's edges, so their names slide most.
class MapLabel final : public Text {
public:
    MapLabel(StringArg text, Point place, const ScrollView& view)
        : Text(text, kLabelStyle), m_Place(place), m_View(view) {
        SetFrameUpdates(true);
        FollowView();
    }

protected:
    void OnFrame(float) override { FollowView(); }

private:
    /// In the picture's units, which are the view's: the picture lies at the inner area's lower-left corner.
    void FollowView() {
        const Rect sight{-m_View.InnerPosition(), m_View.ContentSize()};
        SetVisible(sight.Contains(m_Place));
        const float halfWidth = ContentSize().width / 2 + kLabelStyle.outlineWidth;
        const float halfHeight = ContentSize().height / 2 + kLabelStyle.outlineWidth;
        SetPosition({std::max(sight.MinX() + halfWidth, std::min(m_Place.x, sight.MaxX() - halfWidth)),
                     std::max(sight.MinY() + halfHeight, std::min(m_Place.y, sight.MaxY() - halfHeight))});
    }

    Point m_Place;
    const ScrollView& m_View;
};

}  // namespace

void MiniMapPanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_MINIMAP_EXIT, Feedback::Sound);
    NotifyOnClick(bg->Child("home"), UI_MINIMAP_HOME);
    NotifyOnClick(bg->Child("up"), UI_MINIMAP_UP);
    m_MapName = bg->Child<Text>("name");
    m_Rows.init(bg->Child<ScrollView>("infos"), {}, [this](Widget* row) { return BindRow(row); });

    m_View = bg->Child<ScrollView>("mappic");
    m_Picture = m_View->AddChild(Make<ImageView>());
    m_Picture->SetName("picture");
    m_Picture->SetAnchor({0, 0});
    m_Picture->OnTouch([this](Widget&, TouchPhase phase) { OnPictureTouched(phase); });
}

MiniMapPanel::Row MiniMapPanel::BindRow(Widget* row) {
    row->OnClick([this, row] { OnRowClicked(row->Tag()); });
    return {row, row->Child<Text>("title")};
}

void MiniMapPanel::OnRowClicked(int index) {
    const Row* row = m_Rows.At(index);
    if (!row) return;
    switch (row->type) {
        case INFO_NPC: return Notify(UI_MINIMAP_CLICK_INFO_NPC, Vek::IntToPtr(row->value));
        case INFO_MONSTER: return Notify(UI_MINIMAP_CLICK_INFO_MONSTER, Vek::IntToPtr(row->value));
        case INFO_JUMPPOINT: return Notify(UI_MINIMAP_CLICK_INFO_JUMPPOINT, Vek::IntToPtr(row->value));
        case INFO_NONE: return;
    }
}

// A touch that has scrolled the view is cancelled rather than ended, so a drag is never a click.
void MiniMapPanel::OnPictureTouched(TouchPhase phase) {
    if (phase == TouchPhase::Moved) Notify(UI_MINIMAP_TOUCH_MOVED);
    if (phase != TouchPhase::Ended) return;
    const Point place = m_Picture->FromScene(m_Picture->LastTouch().location);
    const Point fraction{place.x / GetPictureSize().width, place.y / GetPictureSize().height};
    Notify(UI_MINIMAP_CLICK_MAP, &fraction);
}

void MiniMapPanel::SetMiniMapTexture(StringArg path) {
    m_Picture->SetImage(path);
    m_View->SetInnerSize(GetPictureSize());
}

void MiniMapPanel::SetMapName(StringArg name) {
    m_MapName->SetText(name);
}

void MiniMapPanel::SetHomeVisible(bool visible) {
    Find("bg/home")->SetVisible(visible);
}

Size MiniMapPanel::GetPictureSize() const {
    return m_Picture->ContentSize();
}

Size MiniMapPanel::GetViewSize() const {
    return m_View->ContentSize();
}

void MiniMapPanel::SetRoleTagPosition(Point fraction, float rotation) {
    if (!m_RoleTag) {
        m_RoleTag = m_View->AddChild(Make<ImageView>("UI/maptag/map_role_tag2.png"));
        m_RoleTag->SetName("role");
        m_RoleTag->SetAnchor({0.5f, 0});
    }
    m_RoleTag->SetPosition(PlaceOf(fraction));
    m_RoleTag->SetRotation(rotation);
}

void MiniMapPanel::SetMapPositionPercent(Point position) {
    m_View->SetInnerPosition(position);
}

void MiniMapPanel::ResetMapInfos(int count) {
    m_Rows.create(count);
    for (int index = 0; index < count; ++index) SetMapInfo(index, "", {}, 0, INFO_NONE);
    m_Picture->RemoveAllChildren();
}

void MiniMapPanel::SetMapInfo(int index, StringArg text, Rgb3 color, int value, InfoType type) {
    Row* row = m_Rows.At(index);
    if (!row) return;
    UIUtility::SetText(row->title, text, color);
    row->value = value;
    row->type = type;
}

void MiniMapPanel::AddLabel(StringArg text, Rgb3 color, Point fraction) {
    m_Picture->AddChild(Make<MapLabel>(text, PlaceOf(fraction), *m_View))->SetColor(color);
}

void MiniMapPanel::AddTag(StringArg image, Point fraction) {
    m_Picture->AddChild(Make<ImageView>(image))->SetPosition(PlaceOf(fraction));
}

Point MiniMapPanel::PlaceOf(Point fraction) const {
    return {GetPictureSize().width * fraction.x, GetPictureSize().height * fraction.y};
}
