#pragma once

#include <string_view>

#include "Engine/Widgets/Widget.h"

namespace Engine {

/// Builds the widgets of a layout file (docs/layouts.md), such as "gui/login_panel.ExportJson". Logs the file and
/// the reason, and gives null, when it cannot.
Ref<Widget> LoadLayout(std::string_view path);

}  // namespace Engine
