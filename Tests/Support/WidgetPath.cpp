/*
 * Turns paths into widgets of the running scene, and widgets back into paths. Resolve walks a path
 * step by step with Follow; Find, Locate and LocateTouchable build on it, each asking more of the
 * widget than the one before. ListShown goes the other way and gives each shown widget a path,
 * which ListDrawn filters and Describe uses to name what a touch really hits. Nothing is kept
 * between calls, so results hold only until the scene changes.
 */
#include "Tests/Support/WidgetPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"

namespace WidgetPath {

namespace {

using Engine::Director;
using Engine::Label;
using Engine::Node;
using Engine::Point;
using Engine::Rect;
using Engine::Widget;

/// The nearest widgets below `node` that `accept` takes, back to front.
template <class Predicate>
void Collect(const Node& node, Predicate accept, std::vector<Widget*>& found) {
    for (const auto& child : node.Children()) {
        auto* widget = dynamic_cast<Widget*>(child.Get());
        if (widget && accept(*widget)) {
            found.push_back(widget);
        } else {
            // Only a node that is not taken is searched further. With an unnamed widget around
            // "go", NamedWidgets gives "go" while ChildWidgets gives the unnamed one.
            Collect(*child, accept, found);
        }
    }
}

std::vector<Widget*> ChildWidgets(const Node& node) {
    std::vector<Widget*> found;
    Collect(
        node, [](const Widget&) { return true; }, found);
    return found;
}

std::vector<Widget*> NamedWidgets(const Node& node) {
    std::vector<Widget*> found;
    Collect(
        node, [](const Widget& widget) { return !widget.Name().empty(); }, found);
    return found;
}

Widget* Follow(const Node& from, std::string_view step) {
    Widget* named = nullptr;
    for (Widget* widget : NamedWidgets(from)) {
        // The first match stays unless it is hidden and a later one is shown, so of hidden, shown,
        // shown the second wins.
        if (widget->Name() == step && (!named || (!named->IsShown() && widget->IsShown()))) named = widget;
    }
    if (named) return named;

    size_t index = 0;
    // The whole step must be a number within range: "2x" stops at the x, and "-1" and an empty
    // step do not parse, so all three find nothing.
    const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
    const std::vector<Widget*> children = ChildWidgets(from);
    return error == std::errc() && end == step.data() + step.size() && index < children.size() ? children[index]
                                                                                               : nullptr;
}

std::string NamesBelow(const Node& node) {
    std::vector<std::string_view> names;
    for (const Widget* widget : NamedWidgets(node)) names.emplace_back(widget->Name());
    return fmt::format("[{}]", fmt::join(names, ", "));
}

Outcome Resolve(std::string_view path, Widget*& found) {
    const Node* from = Director::Instance().RunningScene();
    if (!from) return {"no scene is running"};
    // The `<=` lets an empty path or a trailing slash yield one empty step, which matches nothing
    // and so fails. For "a/b" the start goes 0, 2, 4 and the loop ends.
    for (size_t start = 0; start <= path.size();) {
        const std::string_view step = path.substr(start, path.find('/', start) - start);
        found = Follow(*from, step);
        if (!found) return {fmt::format("{} is missing: there is no \"{}\" among {}", path, step, NamesBelow(*from))};
        from = found;
        start += step.size() + 1;
    }
    return {};
}

bool IsDrawn(const Node& node) {
    const Rect clip = WidgetPath::ClipRectOf(node);
    // ClipRectOf skips the clipping inside a lifted node's layer, so the parent has to be in view
    // itself, or the node would count as drawn after its surroundings had scrolled away.
    const bool parentInView = !node.IsLifted() || !node.Parent() || IsDrawn(*node.Parent());
    return node.IsShown() && parentInView && !clip.IsEmpty() && clip.Intersects(node.SceneBox());
}

// A node counts as within itself, and null is within nothing, which covers a touch that hits no
// node.
bool IsWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->Parent();
    return node != nullptr;
}

std::string Join(const std::string& path, const std::string& step) {
    return path.empty() ? step : path + '/' + step;
}

/// Where a listing has got to: a node, and the path that finds it.
struct Place {
    const Node* node;
    std::string path;
};

// `parent` is the widget directly above, from which indices count; `lastNamed` is the nearest
// named one, from which names are looked up.
void ListShown(const Place& parent, const Place& lastNamed, std::vector<Entry>& entries) {
    const std::vector<Widget*> children = ChildWidgets(*parent.node);
    for (size_t index = 0; index < children.size(); ++index) {
        Widget* child = children[index];
        // The index still counts hidden widgets, as it does in Follow.
        if (!child->IsShown()) continue;
        const std::string& name = child->Name();
        // A name is used only if it leads back to this very widget. Of two shown widgets "row" in
        // "panel", the first is listed as "panel/row" and the second as "panel/1".
        const bool foundByName = !name.empty() && Follow(*lastNamed.node, name) == child;
        const Place place{child, foundByName ? Join(lastNamed.path, name) : Join(parent.path, std::to_string(index))};
        entries.push_back({place.path, child});
        // An unnamed widget passes `lastNamed` on, so "go" inside an unnamed child of "Login"
        // becomes "Login/go".
        ListShown(place, name.empty() ? lastNamed : place, entries);
    }
}

std::vector<Entry> ListShown() {
    std::vector<Entry> entries;
    const Place scene{Director::Instance().RunningScene(), ""};
    if (scene.node) ListShown(scene, scene, entries);
    return entries;
}

void ListDrawnLabels(const Node& parent, std::vector<const Label*>& labels) {
    for (const auto& child : parent.Children()) {
        const auto* label = dynamic_cast<const Label*>(child.Get());
        if (label && IsDrawn(*label)) labels.push_back(label);
        ListDrawnLabels(*child, labels);
    }
}

std::string Describe(const Node* node) {
    // A hit on null or on a node that is no listed widget falls through to the world.
    for (const Entry& entry : ListShown()) {
        if (entry.widget == node) return entry.path;
    }
    return "the world";
}

}  // namespace

Rect ClipRectOf(const Node& node) {
    Rect clip = Director::Instance().VisibleRect();
    bool lifted = node.IsLifted();
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        // Checked before `lifted` is cleared, so a lifted node also escapes the clipping of its
        // layer itself; only what lies above the layer counts.
        if (above->IsClipping() && !lifted) clip = clip.Intersection(above->SceneBox());
        if (dynamic_cast<const Engine::Layer*>(above)) lifted = false;
    }
    return clip;
}

Widget* Find(std::string_view path) {
    Widget* widget = nullptr;
    return Resolve(path, widget) ? widget : nullptr;
}

Outcome Locate(std::string_view path, Point& place) {
    Widget* widget = nullptr;
    if (Outcome resolved = Resolve(path, widget); !resolved) return resolved;
    if (!widget->IsShown()) return {fmt::format("{} is hidden", path)};
    // Set before the clip check, so the caller has the place even when that check fails.
    place = widget->SceneBox().Center();
    if (!ClipRectOf(*widget).Contains(place)) {
        return {fmt::format("{} is clipped or off screen at ({}, {})", path, place.x, place.y)};
    }
    return {};
}

Outcome LocateTouchable(std::string_view path, Point& place) {
    if (Outcome located = Locate(path, place); !located) return located;
    // Not null, as Locate has just resolved the same path.
    const Widget& widget = *Find(path);
    const Node* hit = Director::Instance().HitTest(place);
    if (IsWithin(hit, widget)) return {};
    return {fmt::format("{} is {}: the touch goes to {}", path, widget.IsTouchable() ? "covered" : "not touchable",
                        Describe(hit))};
}

std::vector<Entry> ListDrawn() {
    std::vector<Entry> entries = ListShown();
    std::erase_if(entries, [](const Entry& entry) { return !IsDrawn(*entry.widget); });
    return entries;
}

std::vector<const Label*> ListDrawnLabels() {
    std::vector<const Label*> labels;
    if (const Node* scene = Director::Instance().RunningScene()) ListDrawnLabels(*scene, labels);
    return labels;
}

}  // namespace WidgetPath
