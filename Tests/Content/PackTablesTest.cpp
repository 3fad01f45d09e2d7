/*
 * Packs small JSON tables in temporary folders and reads them back through the game's own table
 * readers, then checks the tables of the real content. Workshop.Pack runs the step within the
 * test's process and returns the errors it logged, so an empty list means success. The bad sources
 * cover syntax, types, ranges, keys, and references to rows and files that are absent. The tests
 * of the packed content use the folder that the build made instead of a workshop.
 */
#include <gmock/gmock.h>

#include <regex>

#include "Content/Builder/Steps.h"
#include "Engine/Base/Files.h"
#include "Engine/Formats/SpriteSheet.h"
#include "Store/AllTables.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Builder {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A source and an output folder to pack tables between.
struct Workshop {
    TempDir source;
    TempDir output;
    LogCapture log;

    std::vector<std::string> Pack() {
        // The readers go by this global folder, so it has to point at this workshop's output
        // before a test looks at any table.
        Engine::Files::SetContentDir(output.Path());
        PackTables({source.Path(), output.Path(), output.Path() / ".work"});
        return log.TakeErrors();
    }
};

TEST(PackTables, JoinsTheSourcesOfATableAndWritesTheOthersEmpty) {
    Workshop shop;
    // The icon of the sword must exist in the output, or the row is refused; an empty file is
    // enough.
    shop.output.Write("UI/item/sword.png", "");
    shop.source.Write("Tables/item.json", R"([{"id": 7, "name": "Sword", "sellable": 1, "icon": "sword"}])");
    shop.source.Write("Tables/item/gems.json", R"([ /* first in key order */ {"id": 3}])");
    shop.source.Write("Tables/vip.json", R"([{"level": 1, "gifts": [{"count": 2, "itemId": 7}]}])");
    shop.source.Write("Tables/gem_attribute.json", R"([{"gemId": 3, "attributes": [0, 2.5], "score": -4}])");
    shop.source.Write("Tables/texts/mail.json", R"([{"id": 5, "text": "Sent"}])");
    ASSERT_THAT(shop.Pack(), IsEmpty());

    ASSERT_EQ(ItemReader::All().size(), 2u);
    // A text that the row leaves out is read back as null, not as an empty string.
    EXPECT_FALSE(ItemReader::Find(3)->name);
    EXPECT_EQ(ItemReader::Find(7)->name, "Sword");
    EXPECT_EQ(ItemReader::Find(7)->sellable, 1);
    EXPECT_EQ(VipReader::Find(1)->gifts.at(0).count, 2);
    // The row gives two of the nine values, and the rest are filled with zeros.
    EXPECT_THAT(GemAttributeReader::Find(3)->attributes, ElementsAre(0, 2.5f, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(GemAttributeReader::Find(3)->score, -4);
    EXPECT_STREQ(TextById(5), "Sent");
    // No source for the NPC table was written, yet it loads, as a table without rows.
    EXPECT_TRUE(NpcReader::Instance()->IsLoaded());
    EXPECT_THAT(NpcReader::All(), IsEmpty());
}

TEST(PackTables, RefusesBadSourcesByFileAndRow) {
    // Each row has one fault. Some sit just past a limit: 256 for a field of one byte, five values
    // where four fit, and 18446744073709551615, which is 2^64 - 1 and too large for a signed
    // integer. The skill of level 2 lacks its level 1, and the look 12 asks for the NPC sheet of
    // part 2 and animation 2.
    const struct {
        std::string table, rows, where, why;
    } cases[] = {
        {"items", "[]", "Tables/items", "no table"},
        {"item", "[{", "Tables/item.json", "parse error"},
        {"item", "{}", "Tables/item.json", "array of rows"},
        {"item", R"([{"id": 1}, {"id": 2, "nmae": "x"}])", "item.json, row 2", "unknown field \"nmae\""},
        {"item", R"([{"name": 5}])", "row 1, name", "expected a string"},
        {"item", R"([{"id": 1.5}])", "row 1, id", "expected an integer"},
        {"item", R"([{"id": 18446744073709551615}])", "row 1, id", "expected an integer"},
        {"item", R"([{"sellable": 256}])", "row 1, sellable", "from 0 to 255"},
        {"item", R"([{"id": 4}, {"id": 4}])", "row 2", "same key as Tables/item.json, row 1"},
        {"item", R"([{"name": ")" + std::string(70000, 'x') + R"("}])", "row 1", "longer than"},
        {"map", R"([{"mapValues": [1, 2, 3, 4, 5]}])", "row 1, mapValues", "up to 4"},
        {"vip", R"([{"gifts": [{}, {"count": "2"}]}])", "row 1, gifts[1], count", "expected an integer"},
        {"vip", R"([{"gifts": [{"itemId": 9}]}])", "vip.json, row 1", "row 9 of item is missing"},
        {"skill", R"([{"id": 8, "level": 2}])", "row 1", "row 8/1 of skill is missing"},
        {"main_mission", R"([{"raceAwards": [{"item1": "12,3"}]}])", "row 1", "row 12 of item is missing"},
        {"item", R"([{"icon": "axe"}])", "row 1", "UI/item/axe.png is missing"},
        {"map", R"([{"music": "town.mp3"}])", "row 1", "music/town.mp3 is missing"},
        {"npc", R"([{"look": 12}])", "row 1", "npc/020012002.plist is missing"},
    };
    for (const auto& [table, rows, where, why] : cases) {
        // A new workshop for each case keeps the files and errors of the others out.
        Workshop shop;
        shop.source.Write("Tables/" + table + ".json", rows);
        // ElementsAre with a single matcher demands exactly one error, so a fault must not set off
        // further complaints.
        EXPECT_THAT(shop.Pack(), ElementsAre(AllOf(HasSubstr(where), HasSubstr(why))));
    }
}

TEST(PackTables, AnEffectNeedsItsFramesInItsSheet) {
    Workshop shop;
    Engine::SpriteSheet sheet{"spark.png", {}};
    // Frames are numbered from 0, so this sheet satisfies a count of 2. A count of 3 also asks for
    // spark2.png, and so only the second row is refused.
    for (const char* name : {"spark0.png", "spark1.png"}) sheet.frames.push_back({name, {0, 0, 1, 1}, {}, {1, 1}});
    shop.output.Write("effect/spark.plist", Engine::EncodeSpriteSheet(sheet));
    shop.source.Write("Tables/effect.json", R"([
        {"id": 1, "plist": "effect/spark", "prefix": "spark", "frameCount": 2},
        {"id": 2, "plist": "effect/spark", "prefix": "spark", "frameCount": 3}])");

    EXPECT_THAT(shop.Pack(), ElementsAre(AllOf(HasSubstr("row 2"), HasSubstr("frame spark2.png"))));
}

TEST(PackedContent, EveryTableLoadsWhole) {
    LogCapture log;
    Engine::Files::SetContentDir(LV_CONTENT_DIR);
    // The argument serves just to tell the lambda the row type. A new reader is made for each
    // table, so Load runs here whether or not a shared reader has loaded it before.
    Store::ForEachTable([]<class Row>(const Row&) { EXPECT_TRUE(TableReader<Row>().Load()) << Row::kFile; });
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

// The purse counts money in gold, silver and copper, so no sentence counts it in anything else.
TEST(PackedContent, MoneyIsCountedInThePursesCoins) {
    Engine::Files::SetContentDir(LV_CONTENT_DIR);
    // Finds a number or a placeholder directly before the word, as in "%d coins" or "1,000 Coins".
    // "5 gold coins" passes, because the kind of coin stands between.
    const std::regex inCoins(R"((%d|%s|[0-9][0-9,]*) coins\b)", std::regex::icase);
    std::vector<std::string> found;
    const auto check = [&](const std::string& text) {
        if (std::regex_search(text, inCoins)) found.push_back(text);
    };
    for (const auto& row : Texts_CN_Reader::All()) check(row.text);
    for (const auto& row : AchievementReader::All()) check(row.desc);
    for (const auto& row : ItemReader::All()) check(row.description);
    EXPECT_THAT(found, IsEmpty());
}

}  // namespace
}  // namespace Builder
