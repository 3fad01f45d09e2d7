/*
 * Reads layout files and folds named styles into the keys of a widget. Collect merges the styles
 * that a source names, each after the styles it names in turn, and then the source's own keys, so
 * a later name beats an earlier one and the widget beats them all. A layout's own styles hide
 * shared ones of the same name.
 */
#include "Engine/Widgets/LayoutStyles.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"

namespace Engine {
namespace {

using nlohmann::json;

constexpr std::string_view kSharedStylesPath = "gui/styles.json";
constexpr int kMaxJsonDepth = 100;  // copying a value recurses
constexpr int kMaxStylesPerWidget = 32;

const json& SharedStyles() {
    static std::map<std::string, json> files;
    // The entry is made even if the file is absent or broken, so a null is kept and the read is
    // not tried again for that path. A std::map keeps references to its values valid as it grows.
    const auto [entry, isNew] = files.try_emplace(Files::FullPath(kSharedStylesPath));
    if (isNew && Files::Exists(kSharedStylesPath)) entry->second = ReadLayoutFile(kSharedStylesPath).value_or(json());
    return entry->second;
}

const json* Find(const json* object, const std::string& key) {
    if (!object) return nullptr;
    // On a value that is not an object, find gives the end, so callers need not check the type
    // first.
    const auto found = object->find(key);
    return found == object->end() ? nullptr : &*found;
}

void MergeChildren(json& children, const json& added) {
    const auto inherited = static_cast<std::ptrdiff_t>(children.size());
    for (const json& child : added) {
        const json* name = Find(&child, "name");
        // Worked out anew for each child, because push_back may invalidate iterators. Added
        // children are not searched, so two of them that share a new name both stay.
        const auto end = children.begin() + inherited;
        const auto namesake = std::find_if(children.begin(), end, [name](const json& other) {
            const json* otherName = Find(&other, "name");
            return name && otherName && *name == *otherName;
        });
        if (namesake == end) {
            children.push_back(child);
        } else {
            LayoutStyles::Merge(*namesake, child);
        }
    }
}

}  // namespace

std::optional<json> ReadLayoutFile(std::string_view path) {
    const auto text = Files::Read(path);
    if (!text) return std::nullopt;

    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, json::parse_event_t, json&) {
        // The callback can keep or drop values but not stop the parser, so the depth is noted here
        // and judged once the document is complete.
        tooDeep = tooDeep || depth > kMaxJsonDepth;
        return true;
    };
    try {
        json document = json::parse(*text, watchDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        if (document.is_object() && !tooDeep) return document;
        LogError("{}: {}", path, tooDeep ? "nested too deeply" : "not a JSON object");
    } catch (const json::exception& error) {
        LogError("{}: {}", path, error.what());
    }
    return std::nullopt;
}

LayoutStyles::LayoutStyles(std::string_view layoutPath, json ownStyles)
    : m_LayoutPath(layoutPath), m_Own(std::move(ownStyles)), m_Shared(SharedStyles()) {}

std::optional<json> LayoutStyles::Apply(const json& widget) const {
    json keys = json::object();
    // One budget for the whole chain, passed down by reference: two styles that name each other
    // fail at the 33rd step instead of recursing without end.
    int stylesLeft = kMaxStylesPerWidget;
    if (!Collect(widget, keys, stylesLeft)) return std::nullopt;
    return keys;
}

const json* LayoutStyles::FindColor(const std::string& name) const {
    return Find(Find(&m_Shared, "colors"), name);
}

void LayoutStyles::Merge(json& widget, const json& keys) {
    for (const auto& [key, value] : keys.items()) {
        json& present = widget[key];
        if (key == "children" && present.is_array() && value.is_array()) {
            MergeChildren(present, value);
        } else if (key == "style" && present.is_string() && value.is_string()) {
            // Names are joined, so "a" and "b" become "a b" and b is applied over a. This serves
            // children with the same name, which still carry their style names when they are
            // merged.
            present = present.get<std::string>() + ' ' + value.get<std::string>();
        } else {
            present = value;
        }
    }
}

bool LayoutStyles::Collect(const json& source, json& widget, int& stylesLeft) const {
    if (const json* names = Find(&source, "style")) {
        // A value that is not a string is looked up by its JSON text, and so logged like any
        // unknown name.
        std::istringstream words(names->is_string() ? names->get<std::string>() : names->dump());
        for (std::string name; words >> name;) {
            const json* style = Find(&m_Own, name);
            if (!style) style = Find(Find(&m_Shared, "styles"), name);
            if (!style || !style->is_object()) {
                LogError("{}: unknown style \"{}\"", m_LayoutPath, name);
            } else if (--stylesLeft < 0 || !Collect(*style, widget, stylesLeft)) {
                return false;
            }
        }
    }
    Merge(widget, source);
    // Its names are used up. Left in, they would be joined to those of the next source merged.
    widget.erase("style");
    return true;
}

}  // namespace Engine
