/*
 * Exercises the things that SceneObjAdmin puts on the ground, such as graves, loot, jump points
 * and floating numbers, and the tasks that animate them. The tests drive the clock with Run and
 * count the children of the map's ordered node, since what matters is that each picture leaves the
 * scene when its key is removed, its task ends or everything is flushed.
 */
#include "Engine/Scene/Sprite.h"
#include "Engine/Text/BitmapLabel.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/TMXTiledMapEx.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Task/EffectTasks.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/FrameEffectTask.h"
#include "Store/EffectTables.h"
#include "Tests/Scene/WorldTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class SceneObjects : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        m_Ground = LoadMap(OpenField(20, 20))->GetOrderParent();
        m_Objects = SceneObjAdmin::Instance();
    }

    FSceneObj* Place(SceneObjKey key) {
        return m_Objects->CreateSceneObj(key, "UI/sceneobj/grave.png", {300, 300}, 0.8f, true, "Name", {});
    }
    void ShowNumber() { m_Objects->ShowNumberString("UI/number/damage_red.fnt", "-1", {}, Actions::FadeOut(1)); }

    Node* m_Ground = nullptr;
    SceneObjAdmin* m_Objects = nullptr;
};

TEST_F(SceneObjects, AreMadeOnceAndOnlyOnAMap) {
    const FSceneObj* grave = Place({1, SCENEOBJ_GRAVE});
    // Asking again for a key in use hands back the object that exists.
    EXPECT_EQ(Place({1, SCENEOBJ_GRAVE}), grave);
    EXPECT_EQ(Place({1, SCENEOBJ_NPC_GRAVE}), nullptr);
    EXPECT_THAT(m_Ground->Children(), SizeIs(1));
    m_Objects->RemoveSceneObj({1, SCENEOBJ_GRAVE});

    // The ground node outlives the purge, which lets the test see that the refused calls added
    // nothing to it.
    MapData::Instance()->Purge();
    EXPECT_EQ(Place({2, SCENEOBJ_LOOT}), nullptr);
    EXPECT_EQ(m_Objects->CreateEffectObjEx({3, SCENEOBJ_JUMP_POINT}, EFFECT_JUMP_POINT, {}, "Out", {}, 150), nullptr);
    ShowNumber();
    EXPECT_THAT(m_Ground->Children(), IsEmpty());
}

TEST_F(SceneObjects, LootFliesToTheLeadAndFreesItsKeyAtOnce) {
    AddLead({100, 250});
    const SceneObjKey key{5, SCENEOBJ_LOOT};
    Place(key);
    m_Objects->PickUpLoot(key);
    EXPECT_EQ(m_Objects->FetchSceneObj(key), nullptr);
    Run(0.25f);
    // Halfway from 300 to the lead's 100 after a quarter of a second, so the flight takes about
    // half a second.
    EXPECT_NEAR(ChildrenOf<Sprite>(m_Ground).at(0)->Position().x, 200, 10);
    Run(0.3f);
    EXPECT_THAT(ChildrenOf<Sprite>(m_Ground), IsEmpty());

    // The key can be used again right after the pick-up. This time the flush comes in mid-flight,
    // and the long run shows that nothing brings the picture back.
    Place(key);
    m_Objects->PickUpLoot(key);
    m_Objects->Flush();
    Run(1);
    EXPECT_THAT(ChildrenOf<Sprite>(m_Ground), IsEmpty());
}

TEST_F(SceneObjects, AJumpPointLoopsUntilItIsRemoved) {
    const SceneObjKey key{3, SCENEOBJ_JUMP_POINT};
    m_Objects->CreateEffectObjEx(key, EFFECT_JUMP_POINT, {100, 100}, "Out", {}, 150);
    m_Objects->CreateEffectEx(EFFECT_GRAVE, m_Ground, {200, 100});
    Run(0.1f);
    EXPECT_THAT(ChildrenOf<Sprite>(m_Ground), SizeIs(2));
    Run(5);
    EXPECT_THAT(ChildrenOf<Sprite>(m_Ground), SizeIs(1));
    m_Objects->RemoveSceneObj(key);
    // The picture goes with the next frame, not within the call that removes the object.
    Run(kFrame);
    EXPECT_THAT(m_Ground->Children(), IsEmpty());
}

TEST_F(SceneObjects, AnEffectThatPlaysOnceEndsAsItsLastFrameBegins) {
    EffectFrames frames = EffectFrames::Plain(*EffectReader::Find(EFFECT_GRAVE));
    frames.count = 8;
    frames.frameSeconds = 0.1f;
    // The last of 8 frames begins at 7 * 0.1 = 0.7 seconds, and the effect ends there instead of
    // at 0.8.
    StartTask<FrameEffectTask>(frames, m_Ground, Point{}, FrameEffectTask::Once, 0);
    // The task starts and ends a few frames after the clock says so, but well before a frame of the effect passes.
    Run(0.7f - 2 * kFrame);
    EXPECT_THAT(ChildrenOf<Sprite>(m_Ground), SizeIs(1));
    Run(7 * kFrame);
    EXPECT_THAT(ChildrenOf<Sprite>(m_Ground), IsEmpty());
}

TEST_F(SceneObjects, TasksEndWhenTheSceneLetsGoOfTheirNode) {
    Node* spun = m_Ground->AddChild(Make<Node>());
    Node* lit = m_Ground->AddChild(Make<Node>());
    const TaskKey spin = StartTask<RotateNodeTask>(spun, 90);
    const TaskKey glow = StartTask<FrameEffectTask>(EFFECT_SELECTION, lit, Point{}, FrameEffectTask::Loop, 0);
    Run(1 + kFrame);
    EXPECT_NEAR(spun->Rotation(), 90, 0.01);
    // Only the keys are used from here on, because the plain pointers may now point to freed
    // nodes.
    m_Ground->RemoveAllChildren();
    Run(2 * kFrame);
    EXPECT_EQ(FTaskMgr::Instance()->FetchTask(spin), nullptr);
    EXPECT_EQ(FTaskMgr::Instance()->FetchTask(glow), nullptr);
}

TEST_F(SceneObjects, FiguresComeBackOpaqueAfterAFlushInMidFade) {
    for (int i = 0; i < 13; ++i) ShowNumber();
    Run(0.5f);
    EXPECT_THAT(m_Ground->Children(), SizeIs(13));
    m_Objects->Flush();
    EXPECT_THAT(m_Ground->Children(), IsEmpty());

    ShowNumber();
    // The earlier figures were cut off about half faded, so a figure that is used again must have
    // its opacity reset.
    EXPECT_EQ(ChildrenOf<Engine::BitmapLabel>(m_Ground).at(0)->Opacity(), 255);
    Run(1.1f);
    EXPECT_THAT(m_Ground->Children(), IsEmpty());
}

}  // namespace
