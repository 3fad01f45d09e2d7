/*
 * Turns the JSON keys of one widget into typed values. The typed reads pair a key with a
 * conversion, and Take does the rest: it finds the key, converts the value, logs a failure and
 * erases the key whether or not the conversion worked. A second read of the same key therefore
 * finds nothing, and ReportRemaining makes sense only after the last read.
 */
#include "Engine/Widgets/LayoutKeys.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Engine/Base/Log.h"
#include "Engine/Widgets/LayoutStyles.h"

namespace Engine {
namespace {

using nlohmann::json;

template <class T>
std::optional<T> ToNumberWithin(const json& value, double limit) {
    // The limit is checked before the cast, because casting a double that does not fit the target
    // type is undefined.
    if (!value.is_number() || std::abs(value.get<double>()) > limit) return std::nullopt;
    return static_cast<T>(value.get<double>());
}

std::optional<float> ToNumber(const json& value) {
    constexpr double kLargest = 1e6;
    return ToNumberWithin<float>(value, kLargest);
}

std::optional<Point> ToPair(const json& value) {
    if (!value.is_array() || value.size() != 2) return std::nullopt;
    const auto x = ToNumber(value[0]);
    const auto y = ToNumber(value[1]);
    return x && y ? std::optional(Point(*x, *y)) : std::nullopt;
}

std::optional<Point> ToSpot(const json& value) {
    constexpr std::pair<const char*, Point> kSpots[] = {
        {"top-left", {0, 1}},    {"top", {0.5, 1}},      {"top-right", {1, 1}},
        {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5, 0}},   {"bottom-right", {1, 0}},
    };
    for (const auto& [name, spot] : kSpots) {
        // A JSON value of another type is unequal to every name, so an array falls through to
        // ToPair.
        if (value == name) return spot;
    }
    return ToPair(value);
}

std::optional<Margins> ToSides(const json& value) {
    // Only the JSON boolean equals `true`, so the number 1 is still a margin of 1.
    if (const auto all = value == true ? 0.0f : ToNumber(value)) return Margins{all, all, all, all};
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    for (const json& side : value) {
        // A null side is allowed and stays empty: [10, null, 10, null] sets left and right only.
        if (!side.is_null() && !ToNumber(side)) return std::nullopt;
    }
    return Margins{ToNumber(value[0]), ToNumber(value[1]), ToNumber(value[2]), ToNumber(value[3])};
}

std::optional<Rgba4> ToColor(const json& value) {
    if (!value.is_string()) return std::nullopt;
    std::string text = value.get<std::string>();
    // Six digits mean full opacity: "#ff8000" is read as "#ff8000ff".
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    if (text.size() != std::string_view("#rrggbbaa").size() || text.front() != '#') return std::nullopt;

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Eight hex digits just fill 32 bits and cannot overflow, so stopping early means that some
    // character is not a hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    const auto byte = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
    return Rgba4{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

// The path and the styles are borrowed, so both must outlive this object.
LayoutKeys::LayoutKeys(json keys, std::string_view layoutPath, const LayoutStyles& styles)
    : m_Keys(std::move(keys)), m_LayoutPath(layoutPath), m_Styles(styles) {
    // The name is copied and not taken, so a typed read can still find it, and reports can cite it
    // after that read.
    if (const auto name = m_Keys.find("name"); name != m_Keys.end() && name->is_string()) {
        m_WidgetName = name->get<std::string>();
    }
}

template <class Convert>
auto LayoutKeys::Take(const char* key, const char* expected, Convert convert) {
    // Starts empty, which is also the answer for an absent key. The decltype only names the
    // conversion's result type and runs nothing.
    decltype(convert(m_Keys)) result;
    if (const auto found = m_Keys.find(key); found != m_Keys.end()) {
        // The conversion gets the stored value itself, so it may move out of it, as the one in
        // List does. The key is erased right after.
        result = convert(*found);
        if (!result) Report(key, std::string("must be ") + expected);
        m_Keys.erase(found);
    }
    return result;
}

void LayoutKeys::Report(std::string_view key, std::string_view problem) const {
    LogError("{}: widget \"{}\": \"{}\" {}", m_LayoutPath, m_WidgetName, key, problem);
}

void LayoutKeys::ReportRemaining() const {
    for (const auto& item : m_Keys.items()) Report(item.key(), "is not a key of this type of widget");
}

std::optional<bool> LayoutKeys::Flag(const char* key) {
    return Take(key, "true or false",
                [](const json& value) { return value.is_boolean() ? std::optional(value == true) : std::nullopt; });
}

std::optional<int> LayoutKeys::Integer(const char* key) {
    return Take(key, "a whole number", [](const json& value) {
        // A float such as 3.0 is turned down although it is whole. The limit is the same on both
        // sides of zero, so the lowest int is refused too.
        return value.is_number_integer() ? ToNumberWithin<int>(value, std::numeric_limits<int>::max()) : std::nullopt;
    });
}

std::optional<float> LayoutKeys::Number(const char* key) {
    return Take(key, "a number", ToNumber);
}

std::optional<std::string> LayoutKeys::String(const char* key) {
    return Take(key, "a string", [](const json& value) {
        return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
    });
}

std::optional<Point> LayoutKeys::Pair(const char* key) {
    return Take(key, "[x, y]", ToPair);
}

std::optional<Point> LayoutKeys::NumberOrPair(const char* key) {
    return Take(key, "a number or [x, y]", [](const json& value) {
        // A lone number stands for both parts: 2 is read as [2, 2].
        return ToPair(value.is_number() ? json::array({value, value}) : value);
    });
}

std::optional<Size> LayoutKeys::Extent(const char* key) {
    return Take(key, "[width, height]", [](const json& value) {
        const auto pair = ToPair(value);
        return pair && pair->x >= 0 && pair->y >= 0 ? std::optional(Size(pair->x, pair->y)) : std::nullopt;
    });
}

std::optional<Point> LayoutKeys::Spot(const char* key) {
    return Take(key, "a spot such as \"top-left\" or [0, 1]", ToSpot);
}

std::optional<Margins> LayoutKeys::Sides(const char* key) {
    // `false` has to go before Take sees it, because ToSides turns it down and it would be logged
    // as a mistake.
    if (Has(key) && m_Keys[key] == false) m_Keys.erase(key);
    return Take(key, "true, a number or [left, top, right, bottom]", ToSides);
}

std::optional<Rgba4> LayoutKeys::Color(const char* key) {
    return Take(key, "\"#rrggbb\", \"#rrggbbaa\" or a named colour", [this](const json& value) {
        // Names are looked up once, so a named colour must itself be written in hex digits and
        // cannot refer to another name.
        const json* named = value.is_string() ? m_Styles.FindColor(value.get<std::string>()) : nullptr;
        return ToColor(named ? *named : value);
    });
}

std::optional<Rgb3> LayoutKeys::OpaqueColor(const char* key) {
    const auto color = Color(key);
    // An alpha in the value is accepted and dropped.
    return color ? std::optional(Rgb3{color->r, color->g, color->b}) : std::nullopt;
}

json LayoutKeys::List(const char* key) {
    const auto takeList = [](json& value) { return value.is_array() ? std::optional(std::move(value)) : std::nullopt; };
    return Take(key, "a list", takeList).value_or(json::array());
}

}  // namespace Engine
