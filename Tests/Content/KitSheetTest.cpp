/*
 * Draws a sheet of widgets in an off-screen window, once untouched and once with a finger on each
 * of three buttons, and checks that the held buttons look different. The second picture is also
 * saved as kit.png for people to look at. The order matters: the director needs the window and the
 * frame size before the scene runs, and the error log is checked after the shutdown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Content/Builder/Tools/Disk.h"
#include "Engine/Base/Files.h"
#include "Engine/Formats/Image.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widgets/LayoutLoader.h"
#include "Tests/Support/LogCapture.h"

namespace Engine {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1280;

Image DrawFrame() {
    Director& director = Director::Instance();
    // A step of zero seconds lets the scene settle without moving any animation on.
    director.Step(0);
    director.Draw();
    return {kWidth, kHeight, director.ReadPixels()};
}

TEST(KitSheet, DrawsEveryStyleAndShowsWhichButtonsAreHeld) {
    LogCapture log;
    std::string error;
    const auto window = Window::Open({.width = kWidth, .height = kHeight, .offScreen = true}, error);
    ASSERT_TRUE(window) << error;
    Files::SetContentDir(LV_CONTENT_DIR);
    Director& director = Director::Instance();
    director.SetFrameSize(window->FrameSize());
    {
        // The inner block releases the sheet and the scene before the director shuts down.
        const Ref<Widget> sheet = LoadLayout(LV_SOURCE_DIR "/Tests/Content/kit_sheet.json");
        ASSERT_TRUE(sheet);
        const Ref<Scene> scene = Make<Scene>();
        scene->AddChild(sheet);
        director.RunScene(scene);
        const Image released = DrawFrame();

        std::vector<Point> fingers;
        for (const Ref<Node>& button : sheet->Child("controls/bg/held")->Children()) {
            const Rect box = button->SceneBox();
            EXPECT_EQ(box.size, Size(136, 52)) << "a size shared by a repeat wins over each button's style";
            // An eighth of the width is 17 pixels in from the left edge.
            fingers.push_back({box.MinX() + box.size.width / 8, box.Center().y});  // Clear of the title.
            // The new size of the list serves as the finger's id, so the ids are 1, 2 and 3. No
            // touch ends, so all three buttons are still held in the next frame.
            director.HandleTouch(TouchPhase::Began, static_cast<int>(fingers.size()), fingers.back());
        }
        const Image held = DrawFrame();
        Builder::WriteFile(LV_SCREENS_DIR "/kit.png", EncodePng(held));

        EXPECT_EQ(fingers.size(), 3u);
        for (Point finger : fingers) {
            // The scene counts y from the bottom and the picture from the top, so y = 100 is row
            // 1180.
            EXPECT_NE(held.At(finger.x, kHeight - finger.y), released.At(finger.x, kHeight - finger.y));
        }
    }
    director.Shutdown();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
