#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Tests/Support/Outcome.h"

namespace Engine {
class Label;
class Node;
class Widget;
}  // namespace Engine

/// Finds widgets in the running scene by paths such as "Login/loginbk/go": a panel's name, then the names of widgets.
/// A step looks through nodes that have no name, and prefers a shown widget to a hidden one of the same name. A number
/// that is nobody's name is an index among the child widgets, back to front.
namespace WidgetPath {

/// The part of the screen that the node's ancestors let it draw in. A lifted node escapes those inside its layer.
Engine::Rect ClipRectOf(const Engine::Node& node);

/// Shown or not; null when there is none.
Engine::Widget* Find(std::string_view path);

/// Gives the middle of the widget, unless it is missing, hidden, off screen or clipped there.
Outcome Locate(std::string_view path, Engine::Point& place);
/// The same, and also requires that a touch there reaches the widget or one inside it.
Outcome LocateTouchable(std::string_view path, Engine::Point& place);

struct Entry {
    std::string path;
    Engine::Widget* widget = nullptr;
};

/// Every widget that is shown and not wholly clipped, each before those inside it.
std::vector<Entry> ListDrawn();

/// Every label that is shown and not wholly clipped, back to front: the lines of text that are not widgets, such as the
/// names over heads.
std::vector<const Engine::Label*> ListDrawnLabels();

}  // namespace WidgetPath
