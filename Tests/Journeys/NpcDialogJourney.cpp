/*
 * Walks a dialog with one NPC from greeting to heal, then pushes a hand-made page and closes it
 * without an answer.
 */
#include "ProtoCommon/ProtoScript.pb.h"
#include "Tests/Journeys/WorldSteps.h"

namespace {

using NpcDialogJourney = WorldJourney;

constexpr int kElder = 1;

TEST_F(NpcDialogJourney, TheElderTalksAndHeals) {
    EnterWorld();
    TalkTo(kElder);
    EXPECT_THAT(TextOf("CommonDlg/bg/content"), HasSubstr("Welcome"));
    EXPECT_FALSE(IsShown("CommonDlg/bg/options/0/fun"));
    EXPECT_TRUE(IsShown("CommonDlg/bg/options/1/fun"));
    Shot("common_dlg_panel");
    Tap("CommonDlg/bg/options/0");
    EXPECT_THAT(TextOf("CommonDlg/bg/content"), HasSubstr("Emberhold"));

    // At 1 HP, only a real heal can bring the hero to the maximum.
    GetGame().SetProperty(Hero(), pb::ECurrentHP, 1);
    Tap("CommonDlg/bg/options/1");
    EXPECT_FALSE(IsShown("CommonDlg"));
    EXPECT_EQ(Hero().Data().hp(), Hero().stats.maxHp);

    pb::NotifyUpdateNpcDialog page;
    // Must appear exactly as written, so the content may not pass through a formatter.
    page.set_content("%s%n");
    page.add_options()->set_icon("../../secret");
    Push(pb::MSG_SCRIPT, pb::OP_SCRIPT_UPDATE_NPC_DIALOG, page);
    EXPECT_THAT(TextsOf("CommonDlg"), ElementsAre("Conversation", "%s%n"));
    // Drops the requests of the taps above, so that the last check covers the exit alone.
    GetServer().ForgetRequests();
    Tap("CommonDlg/bg/exit");
    EXPECT_FALSE(IsShown("CommonDlg"));
    EXPECT_THAT(Sent<pb::RequestChooseAnswer>(), IsEmpty());
}

}  // namespace
