/*
 * Pins the protobuf schema that is built into the program. One test looks up the listed .proto
 * files and counts what they declare; the other fills messages from text and compares their
 * serialized bytes with literals. Both find types by name at run time in one descriptor pool, so a
 * name missing there fails a test, not the build.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>

#include "ProtoCommon/ProtoGameData.pb.h"

namespace {

namespace proto = google::protobuf;
using namespace std::string_literals;

const proto::DescriptorPool& Pool() {
    return *pb::CharBase::descriptor()->file()->pool();
}

TEST(Schema, HasEveryMessageAndEnum) {
    int messages = 0;
    int enums = 0;
    for (const char* name :
         {"Achievement", "Activity", "Auction", "CharData",      "Chatting",  "DailySign", "EquipUpgrade",
          "Fight",       "GameData", "General", "Guild",         "IdleFight", "Item",      "Login",
          "Mail",        "Mission",  "MsgType", "OnlineRewards", "Relations", "Scene",     "Script",
          "SelectChar",  "Skill",    "Team",    "TopList"}) {
        const proto::FileDescriptor* file = Pool().FindFileByName("Proto"s + name + ".proto");
        ASSERT_NE(file, nullptr) << name;
        EXPECT_EQ(file->package(), "pb");
        enums += file->enum_type_count();
        for (int i = 0; i < file->message_type_count(); ++i) {
            // Only types nested directly in a message are counted, not deeper ones. A map field
            // would add its generated entry type.
            messages += 1 + file->message_type(i)->nested_type_count();
            enums += file->message_type(i)->enum_type_count();
        }
    }
    EXPECT_EQ(messages, 341);
    EXPECT_EQ(enums, 51);
    // Both enums have the short name State and are told apart only by the message around them.
    EXPECT_NE(Pool().FindEnumTypeByName("pb.MissionData.State"), nullptr);
    EXPECT_NE(Pool().FindEnumTypeByName("pb.AchievementData.State"), nullptr);
}

// Both ends are generated from the same files, so only bytes written out by hand can show a wrong number or type.
TEST(Schema, EncodesAsServersExpect) {
    // A key is the field number times 8 plus the wire type, as a varint: for offline_time, 90 03
    // is 16 + 3 * 128 = 400, so field 50 with wire type 0. The damage of -1 takes ten bytes
    // because it is sign-extended to 64 bits; a zigzag type would need one.
    const struct {
        const char* type;
        const char* text;
        // Rows that hold a zero byte need the s suffix, or the string would end at the first zero.
        std::string bytes;
    } cases[] = {
        {"CharBase", "y: 1 offline_time: 2", "\x60\x01\x90\x03\x02"},
        {"CharData", "hp: 1 pkcount: 2 bagsize: 3 field_mapy: 4", "\x70\x01\xD0\x01\x02\x90\x02\x03\xE8\x02\x04"},
        {"ItemData", "equip_info { grooves: [3, 300] }", "\xA2\x06\x05\x2A\x03\x03\xAC\x02"},
        {"BigMapData", "unlocked_maplevel: 1", "\x38\x01"},
        {"ActivityData", "num: 1", "\x18\x01"},
        {"PropData", "t: EAddExp vf: 2", "\x08\x25\x25\0\0\0\x40"s},
        {"ResponseLookCharEquip", "avatar_items {}", "\x5A\0"s},
        {"TargetInfo", "damage: -1", "\x10\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"},
        {"RequestDeleteMail", "id_list: [3, 300]", "\x0A\x03\x03\xAC\x02"},
        {"ChatSendAttachInfo", "type: CHAT_ATTACH_ITEM loc {}", "\x08\x01\x2A\0"s},
        {"RequestAuctionGetItemList", "page: 1 sort_quality: AUC_SORT_DESC", "\x08\x01\x10\x02"},
        {"RequestAuctionGetItemDetail", "auction_id: 5", "\x10\x05"},
        {"ActivityTimeInfo", "id: 7 begin_time: 9.5", "\x08\x07\x21\0\0\0\0\0\0\x23\x40"s},
    };
    for (const auto& [type, text, bytes] : cases) {
        const proto::Descriptor* descriptor = Pool().FindMessageTypeByName("pb."s + type);
        ASSERT_NE(descriptor, nullptr) << type;
        // New passes ownership to the caller, hence the unique_ptr.
        const std::unique_ptr<proto::Message> message(
            proto::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
        ASSERT_TRUE(proto::TextFormat::ParseFromString(text, message.get())) << type;
        EXPECT_EQ(message->SerializeAsString(), bytes) << type;
    }
}

}  // namespace
