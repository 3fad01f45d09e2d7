/*
 * Pins down the exact tiles that the path search returns, not just that a path exists, because
 * equally short routes must be told apart the same way each time. Small fields show the rules for
 * order, refusal and walls, a large one repeats refusals, and random fields compare the search
 * with a literal reference implementation.
 */
#include <gmock/gmock.h>

#include "Scene/Map/Astar.h"
#include "Tests/Support/LiteralPathFinder.h"

namespace {

using Path = std::list<Engine::Point>;

// Each query also checks that the returned flag and the list agree, so callers may compare with an
// empty path to mean a refusal.
Path Find(Astar& astar, int col, int row, int goalCol, int goalRow) {
    Path path;
    const bool found = astar.FindPath(col, row, goalCol, goalRow, path);
    EXPECT_EQ(found, !path.empty());
    return path;
}

TEST(Astar, ListsThePathFromTheGoalBackWithoutTheStart) {
    Astar astar = TileField{10, 10}.MakeAstar();
    EXPECT_EQ(Find(astar, 0, 0, 1, 0), (Path{{1, 0}}));
    EXPECT_EQ(Find(astar, 0, 0, 3, 3), (Path{{3, 3}, {2, 2}, {1, 1}}));
    EXPECT_EQ(Find(astar, 0, 3, 3, 0), (Path{{3, 0}, {2, 1}, {1, 2}}));
    EXPECT_EQ(Find(astar, 0, 0, 0, 5), (Path{{0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}));
}

// The last step, from (4,0) to (5,1), slips diagonally between the blocked (5,0) and (4,1). Going
// through (2,3) instead of (1,3) would be just as long, so this also fixes how a tie is settled.
TEST(Astar, PicksThePathThatATextbookSearchDoesNot) {
    TileField field{6, 6};
    for (auto [col, row] : {std::pair{5, 0}, {4, 1}, {1, 2}, {4, 2}, {4, 3}, {5, 3}, {2, 4}, {3, 5}, {4, 5}}) {
        field.Block(col, row);
    }
    Astar astar = field.MakeAstar();
    EXPECT_EQ(Find(astar, 1, 5, 5, 1), (Path{{5, 1}, {4, 0}, {3, 1}, {2, 2}, {1, 3}, {1, 4}}));
}

TEST(Astar, RefusesGoalsThatCannotBeWalkedTo) {
    Astar astar = TileField::WalledIn(10).MakeAstar();
    EXPECT_EQ(Find(astar, 0, 0, 0, 0), Path{}) << "the start itself";
    EXPECT_EQ(Find(astar, 0, 0, 6, 6), Path{}) << "a wall";
    EXPECT_EQ(Find(astar, 0, 0, 7, 7), Path{}) << "walled in";
    EXPECT_EQ(Find(astar, 0, 0, 10, 0), Path{}) << "off the map";
    EXPECT_EQ(Find(astar, -1, 0, 3, 0), Path{}) << "from off the map";
    // Only the start may be a blocked tile; the same tile is refused as a goal above.
    EXPECT_EQ(Find(astar, 6, 6, 7, 7), (Path{{7, 7}})) << "a unit standing in the wall can step in";
}

// Walled-in goals and starts are refused whichever way round; the bench measures how fast.
TEST(Astar, RefusesAWalledInGoalOrStartOnALargeMap) {
    constexpr int kSize = 400, kQueries = 200, kInside = kSize - 3;
    Astar astar = TileField::WalledIn(kSize).MakeAstar();
    for (int query = 0; query < kQueries; ++query) {
        ASSERT_EQ(Find(astar, query, 0, kInside, kInside), Path{});
        ASSERT_EQ(Find(astar, kInside, kInside, 0, query), Path{});
    }
    // The wall's corner is at 396, so the way to (0,0) is 396 diagonal steps.
    EXPECT_EQ(Find(astar, kInside - 1, kInside - 1, 0, 0).size(), size_t{kInside - 1}) << "from the wall, outwards";
}

TEST(Astar, NoticesAWallBuiltAfterASearch) {
    Astar astar = TileField{3, 1}.MakeAstar();
    ASSERT_EQ(Find(astar, 0, 0, 2, 0).size(), 2u);
    astar.AddNodeProp(1, 0, TILE_PROP_BLOCK);
    EXPECT_EQ(Find(astar, 0, 0, 2, 0), Path{});
}

TEST(Astar, AgreesWithTheLiteralSearchOnRandomFields) {
    std::mt19937 random(1);
    int found = 0;
    for (int round = 0; round < 300; ++round) {
        const int columns = 2 + random() % 30;
        const int rows = 2 + random() % 30;
        const TileField field = TileField::Scattered(columns, rows, round % 65, random);
        Astar astar = field.MakeAstar();
        LiteralPathFinder literal(field);
        for (int query = 0; query < 20; ++query) {
            // A tile is drawn as one index and split by the column count: with 5 columns, 13 is
            // column 3, row 2.
            const int from = random() % (columns * rows);
            const int to = random() % (columns * rows);
            Path expected;
            found += literal.FindPath(from % columns, from / columns, to % columns, to / columns, expected);
            ASSERT_EQ(Find(astar, from % columns, from / columns, to % columns, to / columns), expected)
                << "round " << round << ", query " << query;
        }
    }
    // Guards against a run that agrees only because nothing is reachable: over half of the 300 *
    // 20 = 6000 queries must find a path.
    EXPECT_GT(found, 3000);
}

}  // namespace
