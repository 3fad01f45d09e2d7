/*
 * Drives actions on one node by stepping the director's clock by hand and reads the node's state
 * between steps. Counting callbacks show which parts of a sequence were reached.
 */
#include "Engine/Render/Animation.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Engine/EngineTest.h"

namespace Engine {
namespace {

using namespace Actions;

class ActionTest : public SceneTest {
protected:
    Ref<Action> Count() {
        return Call([this] { ++m_Count; });
    }

    // The base constructor has already put the scene on stage, so actions run on this node are
    // live at once.
    Sprite* m_Node = m_Scene->AddChild(Make<Sprite>());
    int m_Count = 0;
};

// The timed steps add up to 4 seconds: after 0.5 + 1 the move to x 110 has ended and half a second
// is left for the next, hence y 20. The null entry is passed over.
TEST_F(ActionTest, ASequenceCarriesLeftOverTimeAndEachStepStartsFromWhereTheLastEnded) {
    m_Node->RunAction(Sequence(Place({10, 0}), MoveTo(1, {110, 0}), nullptr, MoveBy(1, {0, 40}), ScaleTo(1, 3),
                               FadeOut(1), Hide(), Count()));
    m_Director.Step(0.5f);
    EXPECT_EQ(m_Node->Position(), Point(60, 0));
    m_Director.Step(1);
    EXPECT_EQ(m_Node->Position(), Point(110, 20));
    m_Director.Step(1);
    EXPECT_EQ(m_Node->ScaleY(), 2);
    m_Director.Step(1);
    EXPECT_EQ(m_Node->Opacity(), 128);

    RunFrames(29);
    EXPECT_EQ(m_Count, 0);
    RunFrames(1);
    EXPECT_EQ(m_Count, 1);
    EXPECT_FALSE(m_Node->IsVisible());
    EXPECT_FALSE(m_Node->HasActions());
}

TEST_F(ActionTest, ACallbackMayReplaceItsActionOrDestroyItsNode) {
    const auto destroy = [this] { m_Node->RemoveFromParent(); };
    const auto replace = [&] {
        // Stops both running actions from inside one of them, so neither of their counts is
        // reached.
        m_Node->StopAllActions();
        m_Node->RunAction(Sequence(Call(destroy), Count()));
    };
    m_Node->RunAction(Sequence(Call(replace), Count()));
    m_Node->RunAction(Count());
    RunFrames(3);
    EXPECT_EQ(m_Count, 0);
    EXPECT_TRUE(m_Scene->Children().empty());
}

TEST_F(ActionTest, ActionsPauseOutsideTheSceneAndStopSinglyOrAllAtOnce) {
    const Ref<Node> node = m_Node;
    node->RunAction(MoveBy(4, {400, 0}));
    node->StopAction(node->RunAction(Count()));
    m_Director.Step(1);
    node->RemoveFromParent(Cleanup::KeepActions);
    m_Director.Step(1);
    m_Scene->AddChild(node);
    m_Director.Step(1);
    // 100 units a second for two of the three seconds; the one spent outside the scene does not
    // count.
    EXPECT_EQ(node->Position(), Point(200, 0));
    EXPECT_EQ(m_Count, 0);

    node->RemoveFromParent(Cleanup::KeepActions);
    m_Director.StopAllActions();
    EXPECT_FALSE(node->HasActions());
}

TEST_F(ActionTest, AnAnimationLoopsThroughItsFramesAndAnEmptyOneDoesNotSpin) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const int width : {1, 2, 3}) frames.push_back(Make<SpriteFrame>(nullptr, Rect{0, 0, width, 1}));
    m_Node->RunAction(RepeatForever(Animate(Make<Animation>(frames, 0.1f))));
    m_Node->RunAction(RepeatForever(Sequence(Animate(Make<Animation>(decltype(frames){}, 0.1f)), Count())));

    std::vector<float> widths;
    for (const float seconds : {0.0f, 0.1f, 0.15f, 0.1f, 0.7f}) {
        m_Director.Step(seconds);
        widths.push_back(m_Node->ContentSize().width);
    }
    // The times add up to 0, 0.1, 0.25, 0.35 and 1.05 seconds in a loop of 0.3, so the last falls
    // 0.15 into the fourth round.
    EXPECT_THAT(widths, testing::ElementsAre(1, 2, 3, 1, 2));
    // A loop without length runs once a step instead of for ever.
    EXPECT_EQ(m_Count, 5);
}

}  // namespace
}  // namespace Engine
