/*
 * Draws one solid sprite through the HSL shader, sets all three shifts before each draw and
 * compares a pixel inside the sprite.
 */
#include "Engine/Base/Files.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Engine/EngineTest.h"

namespace Engine {
namespace {

using TintShader = EngineTest;

TEST_F(TintShader, ShiftsHueSaturationAndLightnessAndFadesOnlyOnce) {
    Files::SetContentDir(LV_CONTENT_DIR);
    const Ref<Sprite> sprite = Make<Sprite>();
    sprite->SetTexture(SolidTexture(16, 16, {200, 100, 0}));
    sprite->SetShader(Shader::Load("shader/colorHSL.fsh"));
    sprite->SetBlend(Blend::StraightAlpha);
    sprite->SetPosition({50, 50});
    m_Scene->AddChild(sprite);
    const auto tinted = [&](float hue, float saturation, float lightness) {
        sprite->SetUniform("u_dH", hue);
        sprite->SetUniform("u_dS", saturation);
        sprite->SetUniform("u_dL", lightness);
        Render();
        return PixelAt(52, 52);
    };

    EXPECT_THAT(tinted(0, 0, 0), IsAbout(200, 100, 0));
    EXPECT_THAT(tinted(-120, 0, 0), IsAbout(100, 0, 200));
    EXPECT_THAT(tinted(0, -1, 0), IsAbout(100, 100, 100));
    // Half a unit of lightness goes half the way to white: 200 becomes 200 + 55 / 2, about 227.
    EXPECT_THAT(tinted(0, 0, 0.5f), IsAbout(227, 177, 127));
    sprite->SetOpacity(128);
    // Opacity 128 of 255 over black halves the colour once; fading twice would give about (50, 25,
    // 0).
    EXPECT_THAT(tinted(0, 0, 0), IsAbout(100, 50, 0));
}

}  // namespace
}  // namespace Engine
