#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Reads a JSON object that may have comments. Logs the file and the reason when it cannot.
std::optional<nlohmann::json> ReadLayoutFile(std::string_view path);

/// The named styles and colours that one layout can use: its own, then the shared ones. Part of the layout loader.
class LayoutStyles {
public:
    LayoutStyles(std::string_view layoutPath, nlohmann::json ownStyles);

    /// The widget's keys with those of its styles filled in. Empty when styles extend each other without end.
    std::optional<nlohmann::json> Apply(const nlohmann::json& widget) const;

    /// The value of a named colour, or null.
    const nlohmann::json* FindColor(const std::string& name) const;

    /// Writes `keys` over `widget`. Styles add up, and so do children unless they have the same name.
    static void Merge(nlohmann::json& widget, const nlohmann::json& keys);

private:
    bool Collect(const nlohmann::json& source, nlohmann::json& widget, int& stylesLeft) const;

    std::string_view m_LayoutPath;
    nlohmann::json m_Own;
    const nlohmann::json& m_Shared;
};

}  // namespace Engine
