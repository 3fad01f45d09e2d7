#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "Bench/Crowd.h"
#include "Bench/Floor.h"
#include "Engine/Scene/Director.h"

namespace {

constexpr int kMonsters = 200;
constexpr int kCharacters = 50;
constexpr int kFrames = 300;
/// Steps differ: some handle a burst of messages, every third redraws the radar. So a block of them is measured by its
/// mean. Other programs slow some blocks down, by sharing a core or its caches, and the least of the means counts.
constexpr int kLogicBlocks = 10;

void Report(benchmark::State& state, const char* name, double value) {
    state.counters[name] = value;
}

double LeastMeanStep(Bench::Crowd& crowd) {
    double least = INFINITY;
    for (int block = 0; block < kLogicBlocks; ++block) least = std::min(least, crowd.Run(kFrames, false).Mean());
    return least;
}

/// The same crowd in the same view, on maps of different sizes.
void View(benchmark::State& state) {
    for (auto _ : state) {
        Bench::Crowd crowd(static_cast<int>(state.range(0)), kCharacters);
        crowd.AddMonsters(kMonsters);
        const double median = crowd.Run(kFrames, true).Median();
        state.SetIterationTime(median / 1000);
        Report(state, "frame_ms", median);
    }
}

/// The crowd on the middle-sized map: standing still against the floor, then with the lead on the move.
void Crowd(benchmark::State& state) {
    for (auto _ : state) {
        Bench::Crowd crowd(200, kCharacters);
        crowd.AddMonsters(kMonsters);
        const double median = crowd.Run(kFrames, true).Median();
        const Engine::RenderStats drawn = Engine::Director::Instance().Stats();
        const double floor = Bench::FloorFrameMs(drawn, kFrames);
        const Bench::Crowd::Times walking = crowd.RunWalking(3 * kFrames);
        state.SetIterationTime(median / 1000);
        Report(state, "frame_ms", median);
        Report(state, "floor_ms", floor);
        Report(state, "draw_calls", drawn.drawCalls);
        Report(state, "quads", drawn.quads);
        Report(state, "pixels", drawn.pixels);
        Report(state, "walking_median_ms", walking.Median());
        Report(state, "walking_p99_ms", walking.Quantile(0.99));
        Report(state, "walked_px", walking.walked);
        Report(state, "login_screen_s", crowd.LoginScreenSeconds());
        Report(state, "map_load_s", crowd.MapLoadSeconds());
    }
}

/// The client's step alone, undrawn, with a quarter of the units and with all of them, in milliseconds.
void Logic(benchmark::State& state) {
    for (auto _ : state) {
        Bench::Crowd crowd(200, 0);
        crowd.AddMonsters(250);
        const double few = LeastMeanStep(crowd);
        Report(state, "units_250_shown", crowd.MonstersShown());
        crowd.AddMonsters(750);
        const double many = LeastMeanStep(crowd);
        Report(state, "units_1000_shown", crowd.MonstersShown());
        state.SetIterationTime(many / 1000);
        Report(state, "units_250_ms", few);
        Report(state, "units_1000_ms", many);
    }
}

BENCHMARK(View)->Arg(50)->Arg(400)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Crowd)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Logic)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
