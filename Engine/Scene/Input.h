#pragma once

#include <string_view>

#include "Engine/Base/Geometry.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger, or the mouse. Places are in the scene: design units, y up.
struct Touch {
    int id = 0;
    Point location;
    Point previous;
    Point start;

    Point Delta() const { return location - previous; }
};

enum class Key { Back, Backspace, Enter };

/// Gets what is typed while it has the director's text focus. It must give the focus up before it dies.
class TextReceiver {
public:
    virtual void OnTextTyped(std::string_view utf8) = 0;
    virtual void OnBackspace() = 0;
    /// The focus went elsewhere, or Enter was pressed.
    virtual void OnFocusLost() = 0;

protected:
    ~TextReceiver() = default;
};

}  // namespace Engine
