#include "Engine/Scene/Director.h"
#include "Proxy/Hud/MainProxy.h"
#include "Tests/Journeys/Journey.h"

namespace {

using Engine::Director;

/// Before every frame, asks the director for the frame as the window's loop does, and where it is left undrawn, draws
/// it all the same: it must look just as the last frame drawn.
class StillScreenJourney : public Journey {
protected:
    void Watch() {
        m_Watching = true;
        m_Drawn = m_Skipped = m_Differing = 0;
    }

    void BeforeFrame() override {
        Journey::BeforeFrame();
        if (!m_Watching) return;
        Director& director = Director::Instance();
        if (director.DrawIfChanged()) {
            m_Last = director.ReadPixels();
            ++m_Drawn;
            return;
        }
        ++m_Skipped;
        director.Draw();
        if (director.ReadPixels() != m_Last) ++m_Differing;
    }

    bool m_Watching = false;
    std::vector<uint8_t> m_Last;
    int m_Drawn = 0;
    int m_Skipped = 0;
    int m_Differing = 0;
};

TEST_F(StillScreenJourney, OnlyFramesThatLookTheSameAreLeftUndrawn) {
    Launch();
    GetPlayer().SetDrawInterval(0);
    Watch();
    Wait(1);
    // Once its pictures have come, the login screen stands still.
    EXPECT_LT(m_Drawn, 5);
    EXPECT_GT(m_Skipped, 55);
    EXPECT_EQ(m_Differing, 0);

    // Typing changes the field, and its caret blinks while it has the focus.
    Type("Login/loginbk/inputname", "lamplighter");
    Watch();
    Wait(2);
    EXPECT_GT(m_Drawn, 1);
    EXPECT_EQ(m_Differing, 0);

    // In the world the units breathe and the HUD's clocks count.
    Hero();
    EnterWorld();
    ASSERT_TRUE(MainProxy::Instance()->IsInGame());
    Watch();
    Wait(3);
    EXPECT_GT(m_Drawn, 10);
    EXPECT_EQ(m_Differing, 0);
}

}  // namespace
