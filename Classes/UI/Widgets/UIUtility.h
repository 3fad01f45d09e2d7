#pragma once

#include "EngineTypes.h"

namespace UIUtility {

/// The red mark on the corner of a tab or button that has something waiting. A null widget is ignored.
void SetWidgetCautionTagVisible(Widget* widget, bool visible);

/// Shows the image, or hides the widget when there is none.
void SetImageOrHide(ImageView* widget, StringArg image);

/// Shows the text, or hides the widget when it is empty.
void SetTextOrHide(Text* widget, StringArg text);

/// A colour too dark to read on slate shows the text's child "chip", if it has one, behind the text and sized to it.
void SetText(Text* widget, StringArg text, Rgb3 color);

/// Bright and touchable, or neither.
void SetUsable(Widget* widget, bool usable);

}  // namespace UIUtility
