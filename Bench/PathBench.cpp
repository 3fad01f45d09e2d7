/*
 * Times two path finders on the same fields, one with scattered walls and one made of rooms. Each
 * benchmark hands Search a function that returns its case; Search runs the queries through both
 * finders, compares the paths and then times only the finder its template argument selects. The
 * counters report the total length of the paths and, for Astar, the time of its first pass.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <list>

#include "Bench/Fields.h"
#include "Tests/Support/LiteralPathFinder.h"

namespace {

using Path = std::list<Engine::Point>;

constexpr int kSize = 400;

struct Query {
    int col, row, goalCol, goalRow;
};

struct Case {
    TileField field;
    std::vector<Query> queries;
};

// Built on the first call and then shared, so both finders get the very same field.
const Case& Walled() {
    static const Case walled{Bench::WalledInAmongScatteredWalls(kSize, 10), {{0, 0, kSize - 3, kSize - 3}}};
    return walled;
}

/// From corner to corner and across the middle: each path passes through dozens of rooms.
const Case& Maze() {
    // Integer division rounds down to whole steps of 16 tiles: 399 / 16 = 24, so kFar is 24 * 16 -
    // 2 = 382.
    constexpr int kRoom = 15, kFar = (kSize - 1) / (kRoom + 1) * (kRoom + 1) - 2;
    static const Case maze{Bench::Rooms(kSize, kRoom),
                           {{1, 1, kFar, kFar}, {kFar, 1, 1, kFar}, {1, kSize / 2, kFar, 5}}};
    return maze;
}

template <class Finder>
std::vector<Path> FindAll(Finder& finder, const Case& which) {
    std::vector<Path> paths;
    for (const auto& [col, row, goalCol, goalRow] : which.queries) {
        finder.FindPath(col, row, goalCol, goalRow, paths.emplace_back());
    }
    return paths;
}

/// Both finders are asked the same questions; the timing is only taken when they give the same answers.
template <bool literal>
void Search(benchmark::State& state, const Case& (*which)()) {
    const Case& chosen = which();
    LiteralPathFinder plain(chosen.field);
    Astar astar = chosen.field.MakeAstar();
    // Ours finds a map's regions in its first search, and later ones reuse them.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Path> ours = FindAll(astar, chosen);
    const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
    if constexpr (!literal) state.counters["first_ms"] = first.count();
    // After this error the loop below runs no iteration, so differing answers are not timed.
    if (FindAll(plain, chosen) != ours) state.SkipWithError("the two finders disagree");
    for (auto _ : state) {
        if constexpr (literal) {
            benchmark::DoNotOptimize(FindAll(plain, chosen));
        } else {
            // The same astar as in the first pass, so the one-off work done there stays out of
            // these times.
            benchmark::DoNotOptimize(FindAll(astar, chosen));
        }
    }
    std::size_t steps = 0;
    for (const Path& path : ours) steps += path.size();
    state.counters["steps"] = static_cast<double>(steps);
}

void Literal(benchmark::State& state, const Case& (*which)()) {
    Search<true>(state, which);
}

void Ours(benchmark::State& state, const Case& (*which)()) {
    Search<false>(state, which);
}

BENCHMARK_CAPTURE(Literal, Walled, Walled)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK_CAPTURE(Ours, Walled, Walled)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK_CAPTURE(Literal, Maze, Maze)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK_CAPTURE(Ours, Maze, Maze)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
