/*
 * Checks how nodes are ordered, enter and leave a running scene, map their coordinates and follow
 * the size of the frame. Diarist nodes write each callback into a vector owned by the test, so a
 * test compares the exact order of events. Removal and scene changes take full effect only as
 * frames run, which is why the tests step with RunFrames between their checks.
 */
#include <climits>

#include "Engine/Scene/Layer.h"
#include "Tests/Engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using NodeTest = SceneTest;

std::vector<int> TagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const Ref<Node>& child : parent.Children()) tags.push_back(child->Tag());
    return tags;
}

/// Writes what happens to it into a shared diary.
template <class Base>
class Diarist : public Base {
public:
    Diarist(std::string name, std::vector<std::string>& diary) : m_Name(std::move(name)), m_Diary(diary) {}
    ~Diarist() override { Note("dies"); }

private:
    void OnEnter() override { Note("enters"); }
    void OnExit() override { Note("exits"); }
    void OnFrame(float) override { Note("steps"); }
    void OnViewResized() override { Note("resizes"); }
    void Note(const char* what) { m_Diary.push_back(m_Name + " " + what); }

    std::string m_Name;
    std::vector<std::string>& m_Diary;
};

TEST_F(NodeTest, ChildrenGoByZThenByArrival) {
    int tag = 0;
    // Tags count arrivals: z of 5, INT_MAX, 5, INT_MIN, 0 get tags 0 to 4. The two nodes at 5 keep
    // their order, 0 before 2. The extreme values would overflow a comparison made by subtraction.
    for (const int z : {5, INT_MAX, 5, INT_MIN, 0}) m_Scene->AddChild(Make<Node>(), z)->SetTag(tag++);
    EXPECT_THAT(TagsOf(*m_Scene), ElementsAre(3, 4, 0, 2, 1));

    // Among equal z the order of adding decides, not the moment of SetZ: tag 1 lands between 0 and
    // 2 although it came to this z last.
    m_Scene->ChildByTag(1)->SetZ(5);
    m_Scene->ChildByTag(3)->SetZ(5);
    EXPECT_THAT(TagsOf(*m_Scene), ElementsAre(4, 0, 1, 2, 3));
}

TEST_F(NodeTest, ARemovedNodeLivesUntilTheFrameEndsAndOrphansItsChildren) {
    std::vector<std::string> diary;
    Node* parent = m_Scene->AddChild(Make<Diarist<Node>>("parent", diary));
    const Ref<Node> child = parent->AddChild(Make<Node>());
    child->RunAction(Actions::Delay(10));

    parent->RemoveFromParent();
    // The second call must add no second "exits". The raw pointer is still good here, since the
    // node lives until the frame ends.
    parent->RemoveFromParent();
    EXPECT_THAT(diary, ElementsAre("parent enters", "parent exits"));
    EXPECT_FALSE(child->HasActions());

    RunFrames(1);
    EXPECT_EQ(diary.back(), "parent dies");
    EXPECT_EQ(child->Parent(), nullptr);
    // Only the local Ref is left: the dead parent has let go of the child and cleared its link.
    EXPECT_EQ(child->RefCount(), 1);
}

TEST_F(NodeTest, RunningTheSameSceneAgainReentersItAtTheFrameBoundary) {
    std::vector<std::string> diary;
    const auto scene = Make<Diarist<Scene>>("scene", diary);
    scene->AddChild(Make<Diarist<Node>>("child", diary))->SetFrameUpdates(true);
    m_Director.RunScene(scene);
    EXPECT_THAT(diary, ElementsAre());
    RunFrames(1);
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("scene enters", "child enters", "child steps"));
    // Takes the request left by the first scene change, so that the check below sees only the one
    // from the second.
    m_Director.TakeSkipElapsedTime();

    // Asks for the change in the middle of a frame. The step of that frame is finished first; then
    // children exit before the scene, and the scene enters before its children.
    scene->RunAction(Actions::Call([&] { m_Director.RunScene(scene); }));
    RunFrames(1);
    EXPECT_THAT(diary, ElementsAre("child steps", "child exits", "scene exits", "scene enters", "child enters"));
    EXPECT_TRUE(m_Director.TakeSkipElapsedTime());
    EXPECT_FALSE(m_Director.TakeSkipElapsedTime());
    m_Director.Shutdown();
}

TEST_F(NodeTest, SpacesFollowAnchorScaleAndClockwiseRotation) {
    Node* node = m_Scene->AddChild(Make<Node>());
    Node* layer = m_Scene->AddChild(Make<Layer>());
    for (Node* each : {node, layer}) {
        each->SetContentSize({40, 20});
        each->SetAnchor({0.5f, 0.5f});
        each->SetPosition({100, 100});
        each->SetScale(2);
    }
    // The anchor is at (20, 10), doubled to (40, 20), so the node's origin lies at 100 - 40 = 60
    // and 100 - 20 = 80. The layer takes its position as its origin, whatever its anchor.
    EXPECT_EQ(node->ToScene({0, 0}), Point(60, 80));
    EXPECT_EQ(layer->ToScene({0, 0}), Point(100, 100));
    EXPECT_EQ(node->BoundingBox(), Rect(60, 80, 80, 40));

    node->SetRotation(90);
    // (40, 10) is 20 right of the anchor, 40 when scaled; a quarter turn clockwise points that
    // down, to (100, 100 - 40).
    EXPECT_NEAR(node->ToScene({40, 10}).DistanceTo({100, 60}), 0, 1e-3);
    EXPECT_NEAR(node->FromScene({100, 60}).DistanceTo({40, 10}), 0, 1e-3);
}

TEST_F(NodeTest, TheVisibleSizeFollowsThePolicyAndTheFrame) {
    std::vector<std::string> diary;
    m_Scene->AddChild(Make<Diarist<Node>>("node", diary));
    m_Director.SetDesignResolution({960, 640}, ResolutionPolicy::FixedHeight);
    m_Director.SetFrameSize({1280, 720});
    // The fixed height gives a scale of 720 / 640 = 1.125, so 1280 / 1.125 = 1137.78 units are
    // visible across. Pixel row 0 is the top, hence y = 640 in the scene.
    EXPECT_NEAR(m_Director.VisibleSize().width, 1137.78, 0.01);
    EXPECT_NEAR(m_Director.PixelToScene({1280, 0}).DistanceTo({1137.78, 640}), 0, 0.01);

    m_Director.SetResizeHandler([&] { m_Director.SetDesignResolution({960, 640}, ResolutionPolicy::FixedWidth); });
    m_Director.SetFrameSize({480, 480});
    // An empty frame must change nothing: the 960 by 960 from the 480 pixel square stays, and no
    // third resize is noted.
    m_Director.SetFrameSize({0, 0});
    EXPECT_EQ(m_Director.VisibleSize(), Size(960, 960));
    EXPECT_THAT(diary, ElementsAre("node enters", "node resizes", "node resizes"));
    // Lets the diarist die while the diary still exists.
    m_Scene->RemoveAllChildren();
    RunFrames(1);
}

}  // namespace
}  // namespace Engine
