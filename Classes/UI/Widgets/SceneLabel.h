#pragma once

#include <memory>

#include "Engine/Text/TextStyle.h"
#include "EngineTypes.h"

namespace FontHelper {

const Engine::TextStyle& GetDefaultSceneFont();

}  // namespace FontHelper

/// An outlined line of text over something in the world. It leaves the scene when it is destroyed.
class SceneLabel {
public:
    static std::unique_ptr<SceneLabel> Create(StringArg text, Rgb3 color);

    SceneLabel(StringArg text, Rgb3 color);
    SceneLabel(const SceneLabel&) = delete;
    SceneLabel& operator=(const SceneLabel&) = delete;
    ~SceneLabel();

    /// A null parent does nothing.
    void attachToParent(Node* parent, int z);

    void setText(StringArg text);
    void setColor(Rgb3 color);
    void setVisible(bool visible);
    bool isVisible() const;
    /// Fades the text and its outline; a shown label at 0 still counts as shown.
    void setOpacity(uint8_t opacity);
    void setScale(float scale);
    void setPosition(float x, float y);
    void enableOutline(Rgba4 color, int width);
    Size getContentSize() const;
    /// In the parent's space.
    Rect getBoundingBox() const;
    Rect getSceneBox() const;

private:
    Ref<Label> m_Label;
};
