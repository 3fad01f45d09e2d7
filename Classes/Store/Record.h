#pragma once

#include <cstddef>
#include <string>
#include <utility>

/// Lists a record's members in file order. Reading, writing and the content builder all follow this list, and a list
/// that leaves a member out does not compile. A field is a number, a `String`, a record, or a `std::vector` (counted in
/// the file) or `std::array` (not counted) of those.
#define STORE_FIELDS(...)                                    \
    static constexpr const char* kFieldNames = #__VA_ARGS__; \
    auto VisitFields(auto&& visit) {                         \
        return visit(__VA_ARGS__);                           \
    }                                                        \
    auto VisitFields(auto&& visit) const {                   \
        return visit(__VA_ARGS__);                           \
    }                                                        \
    void CheckFieldCount() const {                           \
        [[maybe_unused]] const auto& [__VA_ARGS__] = *this;  \
    }

namespace Store {

template <class T>
concept Record = requires {
    T::kFieldNames;
};

/// A string field. Stored empty, it stands for no string at all: it is then false and `get` gives null, while as a
/// `std::string` it stays safe to use.
class String : public std::string {
public:
    String() = default;
    String(const char* text) : std::string(text ? text : "") {}
    String(std::string text) : std::string(std::move(text)) {}

    const char* get() const { return empty() ? nullptr : c_str(); }
    explicit operator bool() const { return !empty(); }
};

struct ItemCount {
    int itemId = 0;
    int count = 0;

    STORE_FIELDS(itemId, count)
};

/// Races are class * 2, plus 1 for the female look. A race mask has a bit for each race that it admits.
inline constexpr int kRaceCount = 6;

constexpr bool MaskAdmitsRace(int raceMask, int race) {
    return race >= 0 && race < kRaceCount && (raceMask >> race & 1) != 0;
}

}  // namespace Store
