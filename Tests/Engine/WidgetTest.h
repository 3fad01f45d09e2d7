#pragma once

#include <initializer_list>
#include <string_view>

#include "Engine/Base/Files.h"
#include "Engine/Widgets/LayoutLoader.h"
#include "Tests/Engine/EngineTest.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Engine {

/// A black frame of 200 x 200, and content of its own:
/// - the real font;
/// - "UI/nine.png" and the frame "common/nine.png": 12 x 12, with red corners, green edges and a blue middle;
/// - "UI/halves.png": 20 x 10, red then blue, which "UI/digits.fnt" shows as 0 and 1.
class WidgetTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Ref<Widget> Load(std::string_view layout);
    /// Leaves only a root with these children in the scene, and gives it.
    Widget* Show(std::string_view children);

    void DragAlong(std::initializer_list<Point> path);
    /// Draws the scene first.
    Rgb3 ColorAt(int x, int y);

    TempDir m_Content;
    LogCapture m_Log;
};

}  // namespace Engine
