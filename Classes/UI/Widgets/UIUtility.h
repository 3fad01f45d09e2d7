#pragma once

#include "EngineTypes.h"

namespace UIUtility {

/// The red mark on the corner of a tab or button that has something waiting. A null widget is ignored.
void SetWidgetCautionTagVisible(Widget* widget, bool visible);

/// Shows the image, or hides the widget when there is none.
void SetImageOrHide(ImageView* widget, StringArg image);

/// Shows the text, or hides the widget when it is empty.
void SetTextOrHide(Text* widget, StringArg text);

/// A coloured text sits on its child "chip", if it has one, sized to it: a pale chip behind a dark colour and a dark
/// one behind a light colour, so that either reads at 4.5:1 on any row.
void SetText(Text* widget, StringArg text, Rgb3 color);

/// Bright and touchable, or neither.
void SetUsable(Widget* widget, bool usable);

}  // namespace UIUtility
