/*
 * Sets a unit's touch and drawing areas, and feeds the shader that shifts a part's colours.
 */
#include "Scene/Unit/UnitNodes.h"

namespace {

constexpr Size kHostSize{50, 120};
/// Generous enough for the largest monster with its name and effects.
constexpr Rect kDrawBounds{-512, -512, 1024, 1024};

}  // namespace

UnitHost::UnitHost() {
    SetContentSize(kHostSize);
    SetDrawBounds(kDrawBounds);
}

Rect UnitHost::TouchRect() const {
    // Centred on the feet: at (100, 40) the rectangle starts at (75, 40).
    return {Position() - Point{ContentSize().width / 2, 0}, ContentSize()};
}

void HSLSprite::setHSLMode() {
    Engine::Shader* shader = Engine::Shader::Load("shader/colorHSL.fsh");
    // Without the shader, the blend mode stays as it was too.
    if (!shader) return;
    SetShader(shader);
    SetBlend(Engine::Blend::StraightAlpha);
}

void HSLSprite::setHSL(int hue, int saturation, int lightness) {
    SetUniform("u_dH", static_cast<float>(hue));
    SetUniform("u_dS", static_cast<float>(saturation) / 250);
    SetUniform("u_dL", static_cast<float>(lightness) / 100);
}
