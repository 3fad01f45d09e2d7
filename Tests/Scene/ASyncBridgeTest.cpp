/*
 * Sends scene notices through the packet dispatcher and checks when the units they announce come
 * to exist. A unit whose textures are not cached yet appears only once the loads finish, so the
 * tests announce, finish the loads and, for characters, run frames before they look it up. The
 * map, the proxy, the unit registry and the texture cache are shared singletons, so the order of
 * steps inside a test decides its result.
 */
#include "Engine/Base/Files.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Text/Label.h"
#include "Net/Dispatch.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "ProtoCommon/ProtoScene.pb.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/MonsterTables.h"
#include "Tests/Scene/WorldTest.h"

namespace {

class UnitCreation : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadMap(OpenField(40, 20));
        // The result is dropped on purpose: the call brings the proxy into being before the first
        // packet, which goes out without naming it.
        SceneProxy::Instance();
    }

    static void Receive(int op, const google::protobuf::Message& message) {
        dispatchPacket({NET::MakeCommandId(pb::MSG_GAMEDATA, op), message.SerializeAsString()});
    }
    static void AnnounceMonster(int id) {
        pb::NotifyCreateMonster notice;
        pb::MapMonsterInfo* monster = notice.add_mon_list();
        monster->set_id(id);
        monster->set_monid(kSlime);
        Receive(pb::OP_SCENE_CREATE_MONSTER, notice);
    }
    static void FinishLoads() { Engine::TextureCache::Instance().FinishAsyncLoads(); }
    static IUnit* Find(int id, UnitType type = UNIT_TYPE_MONSTER) {
        return UnitAdmin::Instance()->FetchUnit({id, type});
    }
};

TEST_F(UnitCreation, WaitsForTexturesAndSkipsWhoeverLeftMeanwhile) {
    AnnounceMonster(1);
    AnnounceMonster(2);
    SceneProxy::Instance()->RemoveMonster(2);
    EXPECT_FALSE(Find(1));
    FinishLoads();
    EXPECT_TRUE(Find(1));
    EXPECT_FALSE(Find(2));

    AnnounceMonster(3);
    ASSERT_TRUE(Find(3)) << "its textures are cached now";
    for (int id : {1, 3}) EXPECT_EQ(ChildrenOf<Label>(Find(id)->GetHost()).size(), 1u) << "the name of " << id;
    // Cached textures are not enough without a map: 3 was made at once, while 4 is not made at
    // all.
    MapData::Instance()->Purge();
    AnnounceMonster(4);
    EXPECT_FALSE(Find(4));
}

TEST_F(UnitCreation, DoesNotWaitForADamagedTexture) {
    const int look = MonsterViewReader::Find(MonsterReader::Find(kSlime)->viewId)->bodyLook;
    m_Folder.Write(AvatarKEY{AVATAR_BODY, look, ANIM_IDLE, UNIT_TYPE_MONSTER}.TextureFile(), "not a texture");
    // The test's folder replaces the content folder so that the damaged file is the one found; the
    // tables and fonts still have to resolve, hence the links.
    for (const char* shared : {"Stores", "fonts"}) {
        std::filesystem::create_directory_symlink(Engine::Files::ContentDir() / shared, m_Folder.Path() / shared);
    }
    Engine::Files::SetContentDir(m_Folder.Path());

    AnnounceMonster(1);
    FinishLoads();
    EXPECT_TRUE(Find(1));
    AnnounceMonster(2);
    FinishLoads();
    EXPECT_TRUE(Find(2)) << "the picture that failed is not waited for again";
    EXPECT_THAT(m_Log.TakeErrors(), testing::SizeIs(1));
}

TEST_F(UnitCreation, MakesOneCharacterAFrameAndStartsItsWalk) {
    pb::NotifyCreateChar notice;
    for (int id : {1, 2}) {
        pb::MapCharInfo* character = notice.add_char_list();
        character->set_id(id);
        character->set_move_speed(300);
        character->set_direction(-1);
    }
    // Index 1 is the second character, id 2. The field is 20 * 32 = 640 high and y is flipped, so
    // ty 40 ends at 640 - 40 = 600.
    notice.mutable_char_list(1)->set_tx(100);
    notice.mutable_char_list(1)->set_ty(40);
    Receive(pb::OP_SCENE_CREATE_CHAR, notice);
    FinishLoads();

    Run(kFrame);
    ASSERT_TRUE(Find(1, UNIT_TYPE_CHAR));
    EXPECT_FALSE(Find(2, UNIT_TYPE_CHAR));
    Run(1);
    ASSERT_TRUE(Find(2, UNIT_TYPE_CHAR));
    EXPECT_EQ(Find(1, UNIT_TYPE_CHAR)->GetMapPos(), Point(0, 640));
    EXPECT_EQ(Find(2, UNIT_TYPE_CHAR)->GetMapPos(), Point(100, 600));
}

}  // namespace
