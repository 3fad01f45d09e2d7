#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "Engine/Base/Color.h"
#include "Engine/Formats/Image.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Director.h"

namespace Engine {

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}
inline void PrintTo(const Rgb3& color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ")";
}

/// Matches a colour, give or take the rounding of a blend.
MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

/// A running, empty scene of 960 by 640 units, for tests that neither draw nor load textures.
class SceneTest : public testing::Test {
protected:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 640;
    static constexpr float kFrameSeconds = 1.0f / 60;

    SceneTest() {
        m_Director.SetFrameSize({kWidth, kHeight});
        m_Director.RunScene(m_Scene);
        m_Director.Step(0);
    }
    ~SceneTest() override { m_Director.Shutdown(); }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) m_Director.Step(kFrameSeconds);
    }

    void Down(Point at, int finger = 0) { m_Director.HandleTouch(TouchPhase::Began, finger, at); }
    void Move(Point to, int finger = 0) { m_Director.HandleTouch(TouchPhase::Moved, finger, to); }
    void Up(Point at, int finger = 0) { m_Director.HandleTouch(TouchPhase::Ended, finger, at); }
    void Tap(Point at) {
        Down(at);
        Up(at);
    }

    Director& m_Director = Director::Instance();
    Ref<Scene> m_Scene = Make<Scene>();
};

/// The same with an off-screen GL context, at a pixel for each unit. The background is black.
class EngineTest : public SceneTest {
protected:
    EngineTest() {
        std::string error;
        m_Window = Window::Open({.width = kWidth, .height = kHeight, .offScreen = true}, error);
        EXPECT_TRUE(m_Window) << error;
    }
    ~EngineTest() override { m_Director.Shutdown(); }

    /// Draws the scene and keeps the picture for `PixelAt`.
    const Image& Render() {
        m_Director.Draw();
        const Size size = m_Director.FrameSize();
        m_Picture = {static_cast<int>(size.width), static_cast<int>(size.height), m_Director.ReadPixels()};
        return m_Picture;
    }

    /// Of the last `Render`, with y up like the scene.
    Rgb3 PixelAt(int x, int y) const {
        const Rgba4 pixel = m_Picture.At(x, m_Picture.height - 1 - y);
        return {pixel.r, pixel.g, pixel.b};
    }

    static Image SolidImage(int width, int height, Rgba4 color) {
        Image image{width, height, std::vector<uint8_t>(size_t{Image::kBytesPerPixel} * width * height)};
        const uint8_t channels[] = {color.r, color.g, color.b, color.a};
        for (size_t at = 0; at < image.pixels.size(); ++at) image.pixels[at] = channels[at % Image::kBytesPerPixel];
        return image;
    }
    static Ref<Texture> SolidTexture(int width, int height, Rgb3 color) {
        return Texture::Create(width, height, SolidImage(width, height, {color.r, color.g, color.b, 255}).pixels);
    }

private:
    std::unique_ptr<Window> m_Window;
    Image m_Picture;
};

}  // namespace Engine
