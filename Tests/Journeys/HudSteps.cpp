/*
 * Checks the layout of the HUD as it stands at the moment of the call. A fixed list of widget
 * paths is narrowed to those shown, and the scene box of each is held first against the screen,
 * then against the boxes before it.
 */
#include "Tests/Journeys/HudSteps.h"

#include <algorithm>
#include <iterator>

#include "UI/Core/VisibleRect.h"

void HudSteps::ExpectHudApart() {
    const std::vector<std::string> parts{
        "Main/headlead/mask",
        "Main/headlead/hp",
        "Main/headlead/buff7",
        "Main/headview/mask",
        "Main/headview/hp",
        "Main/headview/buff7",
        "Main/btn0",
        "Main/btn1",
        "Main/btn2",
        "Main/btn3",
        "Main/btn4",
        "Main/btn5",
        "Main/btn6",
        "Main/dungeon",
        "Main/small_map",
        "Main/mapname",
        "QuickView/page0",
        "QuickView/page1",
        "QuickView/arrow",
        "QuickView/side/dummyfence",
        "Shortcut/chatbk/chat",
        "Shortcut/chatbk/btn",
        "Shortcut/quick1/slots",
        "Shortcut/quick1/more",
        "Shortcut/quick1/interaction",
        "Shortcut/funswitch",
        "Shortcut/CB_HangUP",
        "Shortcut/hint",
        "Shortcut/btns/btn_char",
        "Shortcut/btns/btn_setting",
        "Top/container",
    };
    std::vector<std::string> shown;
    // Hidden parts are dropped because they take no room on the screen, so two parts may share a
    // place if they are not shown together.
    std::copy_if(parts.begin(), parts.end(), std::back_inserter(shown), [](auto& part) { return IsShown(part); });
    const Rect screen{Point{}, VisibleRect::size()};
    for (size_t i = 0; i < shown.size(); ++i) {
        const Rect box = Find(shown[i]).SceneBox();
        // Two opposite corners are enough for an upright rectangle.
        EXPECT_TRUE(screen.Contains(box.origin) && screen.Contains({box.MaxX(), box.MaxY()})) << shown[i];
        // Stopping below i compares each pair once and no part with itself.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(box.Intersection(Find(shown[j]).SceneBox()).IsEmpty()) << shown[i] << " on " << shown[j];
        }
    }
}
