/*
 * Checks single JSON values against what a record's field can hold, and stores those that fit. The
 * Parse templates in the header call these helpers for numbers, text, field lookup and messages. A
 * mismatch is logged with the place kept in m_Where and parsing goes on, so one run can show
 * several errors.
 */
#include "Content/Builder/Tables/RowParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Engine/Base/Log.h"
#include "Vek/UtilityHelper.h"

namespace Builder {

void RowParser::Parse(const Json& json, float& value) const {
    // A magnitude beyond float's range, such as 1e39, is refused, since converting it would be
    // undefined.
    const bool fits = json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max();
    if (!fits) return Expected("a number", json);
    value = json.get<float>();
}

void RowParser::Parse(const Json& json, Store::String& text) const {
    if (!json.is_string()) return Expected("a string", json);
    text = json.get<std::string>();
}

int64_t RowParser::ParseInteger(const Json& json, int64_t min, int64_t max) const {
    // Read as int64_t, 18446744073709551615 would become -1 and pass a signed range, so large
    // unsigned values are caught first.
    const bool wraps = json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(max);
    if (json.is_number_integer() && !wraps) {
        const auto value = json.get<int64_t>();
        if (value >= min && value <= max) return value;
    }
    Expected(fmt::format("an integer from {} to {}", min, max), json);
    // The caller stores this 0, so a refused integer overwrites its field, whereas a refused float
    // or string leaves it as it was.
    return 0;
}

std::vector<std::string> RowParser::FieldNames(std::string_view list) {
    std::vector<std::string> names;
    UtilityHelper::SplitString(list, ", ", names);
    return names;
}

const RowParser::Json* RowParser::FindField(const Json& object, const std::string& name) {
    const auto found = object.find(name);
    return found != object.end() ? &*found : nullptr;
}

RowParser RowParser::Within(const std::string& field) const {
    return RowParser(fmt::format("{}, {}", m_Where, field));
}

RowParser RowParser::Within(size_t index) const {
    return RowParser(fmt::format("{}[{}]", m_Where, index));
}

void RowParser::RefuseUnknownFields(const Json& object, const std::vector<std::string>& names) const {
    for (const auto& field : object.items()) {
        if (std::ranges::find(names, field.key()) != names.end()) continue;
        Engine::LogError("{}: unknown field \"{}\"; there are {}", m_Where, field.key(), fmt::join(names, ", "));
    }
}

void RowParser::Expected(std::string_view what, const Json& found) const {
    Engine::LogError("{}: expected {}, found {}", m_Where, what, found.dump());
}

}  // namespace Builder
