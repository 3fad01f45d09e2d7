#pragma once

#include <optional>
#include <string>

#include "Scene/Task/UnitTask.h"

/// A picture, such as "CRIT", that floats up beside a number and keeps beside it all the way.
struct FloatTag {
    std::string image;
    /// From the unit's feet, as the number's.
    Point endOffset;
};

/// Floats a number up from a unit, with its tag if it has one. `endOffset` is from its feet.
class FloatBmFontOnUnitTask final : public UnitTask {
public:
    FloatBmFontOnUnitTask(std::string font, std::string text, const UnitKEY& key, Point endOffset, float delay,
                          std::optional<FloatTag> tag = std::nullopt)
        : UnitTask(key, delay, 0),
          m_Font(std::move(font)),
          m_Text(std::move(text)),
          m_EndOffset(endOffset),
          m_Tag(std::move(tag)) {}

private:
    void Init() override;

    std::string m_Font;
    std::string m_Text;
    Point m_EndOffset;
    std::optional<FloatTag> m_Tag;
};

/// Floats a picture, such as "miss", up from a unit.
class FloatImageOnUnitTask final : public UnitTask {
public:
    FloatImageOnUnitTask(std::string image, const UnitKEY& key, Point endOffset, float delay)
        : UnitTask(key, delay, 0), m_Image(std::move(image)), m_EndOffset(endOffset) {}

private:
    void Init() override;

    std::string m_Image;
    Point m_EndOffset;
};
