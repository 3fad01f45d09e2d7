#pragma once

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

/// The values are bits, so that several can be asked for at once.
enum UnitType : int { UNIT_TYPE_CHAR = 1, UNIT_TYPE_MONSTER = 2, UNIT_TYPE_NPC = 4 };

/// Names a unit on the map. A character and a monster may share an id. A default key names no unit.
struct UnitKEY {
    uint32_t id = UINT32_MAX;
    int type = 0;

    constexpr UnitKEY() = default;
    /// Messages carry ids both signed and unsigned.
    constexpr UnitKEY(std::integral auto unitId, int unitType) : id(static_cast<uint32_t>(unitId)), type(unitType) {}

    constexpr bool IsValid() const { return *this != UnitKEY{}; }
    constexpr bool operator==(const UnitKEY&) const = default;
    constexpr std::strong_ordering operator<=>(const UnitKEY& other) const {
        return type != other.type ? type <=> other.type : id <=> other.id;
    }

    static const UnitKEY s_InvalidUnitKey;
};
inline constexpr UnitKEY UnitKEY::s_InvalidUnitKey{};

template <>
struct std::hash<UnitKEY> {
    size_t operator()(const UnitKEY& key) const noexcept { return size_t{key.id} * 8 + key.type; }
};

inline bool UnitKeyInUnitVectors(const UnitKEY& key, const std::vector<UnitKEY>& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

/// A skill at one level. A default key names no skill.
struct SkillMainKey {
    int id = 0;
    int level = 0;

    constexpr bool IsValid() const { return *this != SkillMainKey{}; }
    constexpr bool operator==(const SkillMainKey&) const = default;

    static const SkillMainKey s_InvalidSkillMainKey;
};
inline constexpr SkillMainKey SkillMainKey::s_InvalidSkillMainKey{};
