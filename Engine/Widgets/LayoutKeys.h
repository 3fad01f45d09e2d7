#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Widgets/Placement.h"

namespace Engine {

class LayoutStyles;

/// The keys of one widget, as typed values. Part of the layout loader.
///
/// Each read takes its key away, so what is left at the end is unknown. An absent key reads as empty, and so does a
/// value of the wrong kind, which is logged.
class LayoutKeys {
public:
    LayoutKeys(nlohmann::json keys, std::string_view layoutPath, const LayoutStyles& styles);

    bool Has(const char* key) const { return m_Keys.contains(key); }
    const nlohmann::json& Remaining() const { return m_Keys; }
    void ReportRemaining() const;

    std::optional<bool> Flag(const char* key);
    std::optional<int> Integer(const char* key);
    std::optional<float> Number(const char* key);
    std::optional<std::string> String(const char* key);
    std::optional<Point> Pair(const char* key);
    std::optional<Point> NumberOrPair(const char* key);
    std::optional<Size> Extent(const char* key);
    std::optional<Point> Spot(const char* key);
    /// `true` is zero on all sides, and `false` is as good as absent.
    std::optional<Margins> Sides(const char* key);
    std::optional<Rgba4> Color(const char* key);
    std::optional<Rgb3> OpaqueColor(const char* key);
    /// An empty list when absent.
    nlohmann::json List(const char* key);

    template <class T>
    std::optional<T> Choice(const char* key, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const auto name = String(key);
        if (!name) return std::nullopt;
        for (const auto& [choice, value] : choices) {
            if (choice == *name) return value;
        }
        Report(key, "cannot be \"" + *name + "\"");
        return std::nullopt;
    }

private:
    template <class Convert>
    auto Take(const char* key, const char* expected, Convert convert);
    void Report(std::string_view key, std::string_view problem) const;

    nlohmann::json m_Keys;
    std::string m_WidgetName;
    std::string_view m_LayoutPath;
    const LayoutStyles& m_Styles;
};

}  // namespace Engine
