#pragma once

#include "Engine/Widgets/Widget.h"

namespace Engine {

class LayoutKeys;

/// Makes the one widget that the keys describe, and places it in `parent` if there is one. Part of the layout loader.
Ref<Widget> MakeWidget(LayoutKeys& keys, Widget* parent);

}  // namespace Engine
