/*
 * Hands a font and a text to the bitmap text widget it extends; both default to empty strings.
 */
#pragma once

#include "Engine/Widgets/BitmapTextWidget.h"

namespace Engine {

/// Text in a ".fnt" font.
class TextBMFont : public BitmapTextWidget {
public:
    explicit TextBMFont(StringArg fontPath = "", StringArg text = "") {
        Line().SetFont(fontPath);
        SetText(text);
    }

protected:
    Ref<Widget> Copy() const override { return Make<TextBMFont>(*this); }
};

}  // namespace Engine
