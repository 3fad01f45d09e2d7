#pragma once

#include "Engine/Widgets/Widget.h"
#include "EngineTypes.h"

/// For the few widgets that are built in code and not in a layout.
template <class T>
T* AddWidget(Widget* parent, StringArg name, const Ref<T>& widget, Point anchor, Point position) {
    widget->SetName(name);
    widget->SetAnchor(anchor);
    widget->SetPosition(position);
    return parent->AddChild(widget);
}
