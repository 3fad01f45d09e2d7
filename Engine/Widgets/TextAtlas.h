#pragma once

#include "Engine/Widgets/BitmapTextWidget.h"

namespace Engine {

/// Text from an image of equal cells, which hold the characters in order.
class TextAtlas : public BitmapTextWidget {
public:
    TextAtlas() = default;
    TextAtlas(StringArg imagePath, Size cell, char firstCharacter) {
        Line().SetGridFont(imagePath, cell, firstCharacter);
    }

protected:
    Ref<Widget> Copy() const override { return Make<TextAtlas>(*this); }
};

}  // namespace Engine
