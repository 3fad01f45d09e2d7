/*
 * Checks who receives a touch and when it is cancelled. Nodes that claim touches and layers that
 * merely listen write what they hear into one shared diary, so its order shows the order of
 * delivery. The director is driven through simulated touches and frames, and each check empties
 * the diary for the next.
 */
#include "Engine/Scene/Layer.h"
#include "Tests/Engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

class Claimer : public Node {
public:
    Claimer(std::string name, Diary& diary) : m_Name(std::move(name)), m_Diary(diary) { SetContentSize({100, 100}); }

private:
    bool ClaimsTouch(Point local) const override { return ContentRect().Contains(local); }
    void OnTouch(TouchPhase phase, const Touch&) override {
        // The phase's numeric value picks the word, so this order must match the enum's; at()
        // throws on a value beyond it.
        constexpr std::array kPhases{" began", " moved", " ended", " cancelled"};
        m_Diary.push_back(m_Name + kPhases.at(static_cast<size_t>(phase)));
    }

    std::string m_Name;
    Diary& m_Diary;
};

class Listener : public Layer {
public:
    // Beginnings are not recorded, so a touch that reaches a listener shows up only by its later
    // phases.
    Listener(std::string name, Diary& diary) : m_Name(std::move(name)), m_Diary(diary) { ListenToTouches(true); }

private:
    void OnTouchMoved(const Touch& touch) override { m_Diary.push_back(fmt::format("{} {}", m_Name, touch.Delta().x)); }
    void OnTouchEnded(const Touch&) override { m_Diary.push_back(m_Name + " ended"); }
    void OnTouchCancelled(const Touch&) override { m_Diary.push_back(m_Name + " cancelled"); }
    void OnKeyReleased(Key) override { m_Diary.push_back(m_Name + " back"); }

    std::string m_Name;
    Diary& m_Diary;
};

class TouchTest : public SceneTest {
protected:
    template <class T>
    T* Add(Node* parent, const char* name, int z = 0) {
        return parent->AddChild(Make<T>(name, m_Diary), z);
    }
    // Empties the diary while returning it, so each expectation covers just what happened since
    // the last.
    Diary Heard() { return std::exchange(m_Diary, {}); }

    Diary m_Diary;
};

TEST_F(TouchTest, TheFrontmostClaimerTakesTheTouchAndOtherwiseAllLayersHearItFrontToBack) {
    // The stick is added first yet is heard first, because its z of 9 puts it in front.
    Add<Listener>(m_Scene.Get(), "stick", 9);
    Add<Listener>(m_Scene.Get(), "map");
    Add<Claimer>(m_Scene.Get(), "front", 2);
    Add<Claimer>(m_Scene.Get(), "back", 1);

    Down({50, 50});
    // A second finger is ignored while the first is down. The first still ends with its claimer,
    // although it lifts far outside.
    Down({60, 60}, 1);
    Up({60, 60}, 1);
    Up({500, 50});
    EXPECT_THAT(Heard(), ElementsAre("front began", "front ended"));

    Down({500, 50});
    Move({507, 50});
    Up({50, 50});
    // With no finger down a move reaches nobody.
    Move({0, 0});
    m_Director.HandleKey(Key::Back);
    EXPECT_THAT(Heard(), ElementsAre("stick 7", "map 7", "stick ended", "map ended", "stick back", "map back"));
}

TEST_F(TouchTest, HiddenDisabledSquashedAndClippedNodesAreNotHit) {
    Node* parent = m_Scene->AddChild(Make<Node>());
    Node* child = Add<Claimer>(parent, "child");
    parent->SetContentSize({40, 40});
    parent->SetClipping(true);
    EXPECT_EQ(m_Director.HitTest({30, 30}), child);
    // The point lies inside the child's 100 by 100 but outside the clipping parent's 40 by 40.
    EXPECT_EQ(m_Director.HitTest({50, 30}), nullptr);

    parent->SetEnabled(false);
    EXPECT_EQ(m_Director.HitTest({30, 30}), nullptr);
    // Each state is undone before the next is tried, so only one can be the cause of a miss.
    parent->SetEnabled(true);
    child->SetVisible(false);
    EXPECT_EQ(m_Director.HitTest({30, 30}), nullptr);
    child->SetVisible(true);
    child->SetScale(0);
    EXPECT_EQ(m_Director.HitTest({30, 30}), nullptr);
}

TEST_F(TouchTest, ATouchIsCancelledWhenItsOwnerGoesOrTheGamePauses) {
    Add<Listener>(m_Scene.Get(), "map");
    Node* button = Add<Claimer>(m_Scene.Get(), "button");
    Down({50, 50});
    button->SetVisible(false);
    Up({50, 50});
    EXPECT_THAT(Heard(), ElementsAre("button began", "button cancelled"));

    button->SetVisible(true);
    Down({50, 50});
    // The scene may hold the last reference, so the button is not used after this.
    button->RemoveFromParent();
    RunFrames(1);
    Move({51, 50});
    Up({51, 50});
    EXPECT_THAT(Heard(), ElementsAre("button began", "button cancelled"));

    Down({50, 50});
    m_Director.Pause();
    // The pause has already cancelled the touch, so lifting the finger adds no "map ended".
    Up({50, 50});
    EXPECT_THAT(Heard(), ElementsAre("map cancelled"));
}

}  // namespace
}  // namespace Engine
