/*
 * Wraps one text label that can be hung on a scene node, and passes text, colour, visibility and
 * geometry calls straight on to it. Labels start from one shared font style and then take their
 * own colour. The wrapper's lifetime governs the label's place in the scene, so whoever holds the
 * wrapper must keep it for as long as the text should show.
 */
#include "UI/Widgets/SceneLabel.h"

#include "Engine/Text/Label.h"

const Engine::TextStyle& FontHelper::GetDefaultSceneFont() {
    // The outline is faint; the shadow is what keeps a name readable on paving and snow.
    static const Engine::TextStyle style{.fontSize = 20,
                                         .align = Engine::TextAlign::Center,
                                         .outlineColor = {0, 0, 0, 96},
                                         .outlineWidth = 1,
                                         .shadowColor = {0, 0, 0, 235},
                                         .shadowOffset = {1, -1}};
    return style;
}

std::unique_ptr<SceneLabel> SceneLabel::Create(StringArg text, Rgb3 color) {
    return std::make_unique<SceneLabel>(text, color);
}

SceneLabel::SceneLabel(StringArg text, Rgb3 color) : m_Label(Make<Label>(text, FontHelper::GetDefaultSceneFont())) {
    m_Label->SetColor(color);
}

SceneLabel::~SceneLabel() {
    // Detached explicitly, since letting go of `m_Label` only ends this object's own hold on the
    // label.
    m_Label->RemoveFromParent();
}

void SceneLabel::attachToParent(Node* parent, int z) {
    if (parent) parent->AddChild(m_Label, z);
}

void SceneLabel::setText(StringArg text) {
    m_Label->SetText(text);
}

void SceneLabel::setColor(Rgb3 color) {
    m_Label->SetColor(color);
}

void SceneLabel::setVisible(bool visible) {
    m_Label->SetVisible(visible);
}

bool SceneLabel::isVisible() const {
    return m_Label->IsVisible();
}

void SceneLabel::setOpacity(uint8_t opacity) {
    m_Label->SetOpacity(opacity);
}

void SceneLabel::setScale(float scale) {
    m_Label->SetScale(scale);
}

void SceneLabel::setPosition(float x, float y) {
    m_Label->SetPosition({x, y});
}

// Acts on this label alone; the shared default style stays as it is for labels made later.
void SceneLabel::enableOutline(Rgba4 color, int width) {
    m_Label->SetOutline(color, static_cast<float>(width));
}

Size SceneLabel::getContentSize() const {
    return m_Label->ContentSize();
}

Rect SceneLabel::getBoundingBox() const {
    return m_Label->BoundingBox();
}

Rect SceneLabel::getSceneBox() const {
    return m_Label->SceneBox();
}
