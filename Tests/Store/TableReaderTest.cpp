/*
 * Checks that game tables are read from their binary files, and written back, byte for byte. Types
 * are turned into strings of letters, from which sample files are built, and other files are
 * spelled by hand or spoiled on purpose. Each test writes into its own temporary content directory
 * and loads from there. Together they fix the rules of the format: how damage ends the reading,
 * when a file is refused, how rows are sorted, and how large a record may be.
 */
#include <gmock/gmock.h>

#include <set>

#include "Engine/Base/Files.h"
#include "Store/AllTables.h"
#include "Store/TableWriter.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Store {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Spells a record's encodings as letters: int, float, byte, 8 bytes, string, and [a counted array].
struct Shape {
    static std::string Of(int) { return "i"; }
    static std::string Of(float) { return "f"; }
    static std::string Of(uint8_t) { return "b"; }
    static std::string Of(int64_t) { return "8"; }
    static std::string Of(const String&) { return "s"; }

    template <class T>
    static std::string Of(const std::vector<T>&) {
        // Uses a default element, so the type alone decides and an empty vector has the same shape
        // as a full one.
        return "[" + Of(T{}) + "]";
    }

    template <class T, size_t Count>
    static std::string Of(const std::array<T, Count>&) {
        // Arrays of fixed length carry no count in the file, so the letter is simply repeated:
        // three ints give "iii". Taking only the first letter limits this to elements of a single
        // letter.
        return std::string(Count, Of(T{}).front());
    }

    static std::string Of(const Record auto& record) {
        // Joins the letters in the order in which the record visits its fields, which is their
        // order in the file.
        return record.VisitFields([](const auto&... fields) { return (Of(fields) + ...); });
    }
};

// Keyed by file name without "_c.dat". A new table needs an entry here, or the lookup in the test
// throws.
const std::map<std::string, std::string> kShapes = {
    {"texts_cn_info", "is"},
    {"map_info", "isiisiiiiis"},
    {"map_level_info", "iisiiis[iii]"},
    {"item_info", "isiiiiiibbbiiss"},
    {"item_classify_info", "is[si]"},
    {"equipment_info", "isiibiiiffffiiiiiiiiifs"},
    {"equip_upgrade_info", "iiii[ii]"},
    {"equip_groove_info", "iiiii"},
    {"gem_composite_info", "iiii[ii]"},
    {"gem_attribute_info", "ifffffffffi"},
    {"racecommon_info", "isssssss[iiii]"},
    {"country_info", "isss"},
    {"prefix_name_info", "is"},
    {"random_man_name_info", "is"},
    {"random_women_name_info", "is"},
    {"skill_info", "iisiiiiiiiiiiiisi[iiiiiiiis]"},
    {"skill_book_info", "iii"},
    {"buff_info", "issss"},
    {"skill_effect_group_info", "ii[iffifs]"},
    {"effect_info", "iissifii"},
    {"char_animation_template_info", "bb[b]"},
    {"char_animtion_frame_info", "b[i]"},
    {"monster_animation_template_info", "bb[b]"},
    {"monster_animtion_frame_info", "ib[i]"},
    {"monster_info", "isiii"},
    {"monster_view", "iiifiiiii"},
    {"npc_info", "isiiii"},
    {"main_mission_info", "isiiiiiiiiissss[iiiss]"},
    {"achievement_info", "iiissiiii[ii]"},
    {"activity_info", "isiiiisssiii88s[ii]"},
    {"daily_sign_info", "iii"},
    {"online_award_info", "iiii"},
    {"vip_info", "ii[ii]"},
    {"vipprevilige_info", "i[s]"},
    {"first_charge_award_info", "iii"},
    {"marriage_info", "isi[ii]"},
    {"guild_level_info", "iiiiiis"},
    {"guild_skill_info", "iss[iiiiii]"},
    {"expression_info", "iiss"},
};

/// One row of that shape, in which every number and string is set and every array has one element.
std::string FileOfShape(std::string_view shape) {
    // An opening bracket writes a count of one and a closing one writes nothing, so the letters
    // between them form exactly one element. The s suffix keeps the zero bytes, at which a plain
    // literal would end.
    const std::map<char, std::string> encodings = {
        {'i', "\1\2\3\4"}, {'f', "\0\0\xC0\x3F"s}, {'b', "\5"}, {'8', "12345678"},
        {'s', "\2\0ok"s},  {'[', "\1\0\0\0"s},     {']', ""},
    };
    std::string bytes = "\1\0\0\0"s;
    // For "i[s]" this gives 16 bytes: 4 for the row count, 4 for the int, 4 for the array's count
    // and 4 for the string with its length.
    for (const char letter : shape) bytes += encodings.at(letter);
    return bytes;
}

class TableFile : public testing::Test {
protected:
    // The directory member exists before this body runs, so the path is already valid.
    TableFile() { Engine::Files::SetContentDir(content.Path()); }
    ~TableFile() override { Vek::getSingletonRleaser().Release(); }

    template <class Row>
    TableReader<Row> Load(const std::string& bytes) {
        content.Write("Stores/"s + Row::kFile, bytes);
        TableReader<Row> table;
        EXPECT_TRUE(table.Load());
        return table;
    }

    TempDir content;
    LogCapture log;
};

TEST_F(TableFile, EveryTableHasItsLayoutInReadingAndWriting) {
    std::set<std::string> seen;
    ForEachTable([&]<class Row>(const Row& row) {
        const std::string file = Row::kFile;
        const std::string& shape = kShapes.at(file.substr(0, file.rfind("_c.dat")));
        EXPECT_EQ(Shape::Of(row), shape) << file;
        // Comparing the bytes after a round trip catches a field that is skipped or has the wrong
        // width in either direction.
        EXPECT_EQ(WriteTable(Load<Row>(FileOfShape(shape)).Rows()), FileOfShape(shape)) << file;
        seen.insert(file);
    });
    // Being a set, it would come out smaller if two tables named the same file.
    EXPECT_EQ(seen.size(), 39u);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

// Numbers are little-endian: E8 03 00 00 is 3 * 256 + 232 = 1000, the key looked up below. The
// suffix at the end applies to all the joined literals, so their zero bytes survive.
TEST_F(TableFile, ReadsBytesWrittenByHand) {
    // clang-format off
    const auto table = Load<SkillEffectGroupInfo>(
        "\x01\0\0\0"
        "\xE8\x03\0\0" "\xFE\xFF\xFF\xFF" "\x02\0\0\0"
        "\x08\0\0\0" "\0\0\0\x3F" "\0\0\x96\x43" "\xE0\x2E\0\0" "\0\0\x80\x3E" "\x03\0hit"
        "\x02\0\0\0" "\0\0\0\0" "\0\0\0\0" "\0\0\0\0" "\0\0\0\0" "\0\0"s);
    // clang-format on

    const SkillEffectGroupInfo* group = table.Item(1000);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->groupValue, -2);
    ASSERT_EQ(group->effects.size(), 2u);
    const auto& hit = group->effects[0];
    EXPECT_EQ(std::tuple(hit.phaseMask, hit.delay, hit.speed, hit.effectId, hit.soundDelay),
              std::tuple(8, 0.5f, 300.0f, 12000, 0.25f));
    EXPECT_STREQ(hit.sound.get(), "hit");
    // A string of length zero is read as a null pointer, not as an empty text, so users of the
    // field must check it.
    EXPECT_EQ(group->effects[1].sound.get(), nullptr);
}

TEST_F(TableFile, OrdersByKeyKeepsTheFirstOfEachAndIgnoresTheStatedCount) {
    std::string bytes = WriteTable<MonsterAnimationFrameInfo>({{1, 200, {1}}, {1, 2, {2}}, {-1, 7, {3}}, {1, 2, {4}}});
    // States one row where four follow; all four are still read.
    bytes[0] = 1;
    const auto table = Load<MonsterAnimationFrameInfo>(bytes);

    std::vector<int> order;
    for (const auto& row : table.Rows()) order.push_back(row.frameDelays.at(0));
    // The first number orders the rows, then the second as an unsigned byte: 200 comes after 2,
    // where a signed byte would make it -56. Of the two rows with key 1, 2 the earlier stays, so 4
    // is missing.
    EXPECT_THAT(order, ElementsAre(3, 2, 1));
    EXPECT_EQ(table.Item({1, 200}), &table.Rows()[2]);
    EXPECT_EQ(table.Item({1, 3}), nullptr);
    // 258 cut down to a byte would be 2 and wrongly find a row.
    EXPECT_EQ(table.Item({1, 256 + 2}), nullptr);
}

TEST_F(TableFile, AnIncompleteRecordEndsTheReading) {
    const VipPreviligeInfo first{1, {"a"}};
    const std::string head = WriteTable<VipPreviligeInfo>({first});
    const std::string whole = WriteTable<VipPreviligeInfo>({first, {2, {"bc", ""}}});
    // The first two have a second row whose array claims a count far beyond its bytes. In the
    // third the second row takes 4 + 4 + 2 + (kMaxRecordBytes - 9) bytes, one more than a record
    // may have, and the intact row after it is lost too.
    std::vector<std::string> files = {
        head + "\2\0\0\0\xFF\xFF\xFF\xFF\0\0"s,
        head + "\2\0\0\0\xFF\xFF\xFF\x7F\0\0"s,
        WriteTable<VipPreviligeInfo>({first, {2, {std::string(kMaxRecordBytes - 9, 'x')}}, {3, {}}}),
    };
    // Cuts the second row at every possible place. It starts one byte past the first row, because
    // a cut right there would leave a complete file.
    for (size_t size = head.size() + 1; size < whole.size(); ++size) files.push_back(whole.substr(0, size));

    for (const std::string& bytes : files) {
        const auto table = Load<VipPreviligeInfo>(bytes);
        // Damage after the first row still counts as loaded: the rows before it are kept and one
        // error is logged.
        EXPECT_TRUE(table.IsLoaded());
        EXPECT_EQ(table.Rows().size(), 1u);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("vipprevilige_info_c.dat: incomplete")));
    }
}

TEST_F(TableFile, ACountThatTheBytesCannotHoldRefusesTheFile) {
    // Without the leading four bytes, which are the count, so that each case can put its own in
    // front.
    const std::string rows = WriteTable<SkillBookInfo>({{1, 0, 0}, {2, 0, 0}}).substr(4);
    const auto count = [](uint32_t stated) { return std::string(reinterpret_cast<const char*>(&stated), 4); };
    // The limit is one row per byte: two rows of 12 bytes make 24, so a count of 24 passes and 25
    // is refused.
    for (const auto& [stated, loads] : {std::pair(uint32_t{2}, true),
                                        {uint32_t(rows.size()), true},
                                        {uint32_t(rows.size() + 1), false},
                                        {0x7FFFFFFF, false},
                                        {0xFFFFFFFF, false}}) {
        content.Write("Stores/skill_book_info_c.dat", count(stated) + rows);
        TableReader<SkillBookInfo> table;
        EXPECT_EQ(table.LoadData("Stores/skill_book_info_c.dat"), loads) << stated;
        // A refused file leaves no rows, even though two whole ones are in it.
        EXPECT_THAT(table.Rows(), SizeIs(loads ? 2 : 0));
        const auto errors = log.TakeErrors();
        if (loads) EXPECT_THAT(errors, IsEmpty());
        if (!loads) EXPECT_THAT(errors, ElementsAre(HasSubstr("Stores/skill_book_info_c.dat: states ")));
    }
}

TEST_F(TableFile, RecordsAcrossAndAsLargeAsTheWindowAreRead) {
    std::vector<Texts_CN_Info> rows;
    // The lengths differ so that records meet the window's edge at varying places. Row 300 takes 4
    // + 2 + (kMaxRecordBytes - 6) bytes, exactly the largest size allowed.
    for (int id = 0; id < 600; ++id) rows.push_back({id, std::string(id == 300 ? kMaxRecordBytes - 6 : id, 'x')});
    // Compared inside EXPECT_TRUE, so a failure does not print both long strings.
    EXPECT_TRUE(WriteTable(Load<Texts_CN_Info>(WriteTable(rows)).Rows()) == WriteTable(rows));
}

TEST_F(TableFile, AMissingFileGivesAnEmptyTableAndIsNotTriedAgain) {
    EXPECT_EQ(TextById(1), nullptr);
    content.Write("Stores/texts_cn_info_c.dat", WriteTable<Texts_CN_Info>({{1, "late"}}));
    // The file exists by now, but the failed first lookup is remembered, which is also why a
    // single error is logged.
    EXPECT_EQ(TextOrEmpty(1), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("cannot open file:Stores/texts_cn_info_c.dat"));

    auto table = Load<BuffInfo>(WriteTable(std::vector<BuffInfo>(1)));
    // Two bytes cannot hold the count. The failed load also drops the row that the table had
    // before.
    EXPECT_FALSE(table.LoadData(content.Write("short.dat", "\1\0"s).c_str()));
    EXPECT_THAT(table.Rows(), IsEmpty());
    EXPECT_TRUE(table.LoadData(content.Write("empty.dat", WriteTable(std::vector<BuffInfo>())).c_str()))
        << "a table without rows is whole";
}

}  // namespace
}  // namespace Store
