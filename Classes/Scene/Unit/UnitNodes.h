#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"
#include "EngineTypes.h"

/// The node that carries a unit's parts, name, bar and effects. Its origin is at the unit's feet.
class UnitHost : public Layer {
public:
    UnitHost();

    /// Where a touch selects the unit, in the parent's space.
    Rect TouchRect() const;
};

/// One part of an avatar. Its tag is the part number.
class PartSprite : public Sprite {};

/// A part whose colours can be shifted, so that one sheet serves several monsters.
class HSLSprite : public PartSprite {
public:
    void setHSLMode();
    /// `hue` is in degrees; the others are percentages.
    void setHSL(int hue, int saturation, int lightness);
};
