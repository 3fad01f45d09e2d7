/*
 * Walks a JSON value and a C++ value side by side, with the Parse overload chosen by the C++ type.
 * Records and containers go down through Within, whose new parser carries a longer place text, and
 * call Parse again for each part until a number or a string is reached.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Store/Record.h"

namespace Builder {

/// Fills a record from its JSON source by the record's list of fields, and logs whatever does not fit.
class RowParser {
public:
    using Json = nlohmann::json;

    /// `where` begins each error message.
    explicit RowParser(std::string where) : m_Where(std::move(where)) {}

    template <std::integral Int>
    void Parse(const Json& json, Int& value) const {
        // The type sets the range: for uint8_t it is 0 to 255, so 300 is logged and 0 is stored.
        value = static_cast<Int>(ParseInteger(json, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
    }

    void Parse(const Json& json, float& value) const;
    void Parse(const Json& json, Store::String& text) const;

    template <class Element>
    void Parse(const Json& json, std::vector<Element>& elements) const {
        if (!json.is_array()) return Expected("an array", json);
        // Sized first because ParseElements writes by index; an empty array leaves the vector
        // empty.
        elements.resize(json.size());
        ParseElements(json, elements);
    }

    template <class Element, size_t Count>
    void Parse(const Json& json, std::array<Element, Count>& elements) const {
        if (!json.is_array() || json.size() > Count)
            return Expected("an array of up to " + std::to_string(Count), json);
        // With fewer items than Count, the elements after the last item keep their values.
        ParseElements(json, elements);
    }

    template <Store::Record T>
    void Parse(const Json& json, T& record) const {
        if (!json.is_object()) return Expected("an object", json);
        const std::vector<std::string> names = FieldNames(T::kFieldNames);
        RefuseUnknownFields(json, names);
        // Names and fields are paired by position, so kFieldNames must hold a name for each field
        // in the order of VisitFields; the fold runs left to right.
        auto name = names.begin();
        record.VisitFields([&](auto&... fields) { (this->ParseField(json, *name++, fields), ...); });
    }

private:
    static std::vector<std::string> FieldNames(std::string_view list);

    void ParseField(const Json& object, const std::string& name, auto& field) const {
        // A missing field keeps its value without a message, but an explicit null is parsed and
        // logged as a mismatch.
        if (const Json* json = FindField(object, name)) Within(name).Parse(*json, field);
    }

    void ParseElements(const Json& array, auto& elements) const {
        for (size_t i = 0; i < array.size(); ++i) Within(i).Parse(array[i], elements[i]);
    }

    static const Json* FindField(const Json& object, const std::string& name);
    RowParser Within(const std::string& field) const;
    RowParser Within(size_t index) const;
    int64_t ParseInteger(const Json& json, int64_t min, int64_t max) const;
    void RefuseUnknownFields(const Json& object, const std::vector<std::string>& names) const;
    void Expected(std::string_view what, const Json& found) const;

    std::string m_Where;
};

}  // namespace Builder
