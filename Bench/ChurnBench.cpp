/*
 * Drives the real game through 200 map changes and reads its memory twice, after 20 changes and
 * after all 200, so that growth between the readings shows up as a ratio. Both readings come from
 * one session: the same Churn object goes on from the first to the second, and its count of
 * journeys carries over.
 */
#include <benchmark/benchmark.h>

#include "App/GameAdmin.h"
#include "Bench/Memory.h"
#include "Server/Rules/WorldRules.h"
#include "Tests/Support/Playtest.h"

namespace {

constexpr int kMaps[] = {1002, 1003, 1001};
constexpr int kMapChangesPerLogin = 4;

/// Travels from map to map, and logs out and in again after every few journeys.
class Churn : public Playtest {
public:
    Churn() { EnterWorld(); }

    // The argument is a running total, not a number of further journeys: Until(200) after
    // Until(20) makes 180 more.
    void Until(int mapChanges) {
        for (; m_MapChanges < mapChanges; ++m_MapChanges) {
            const int mapId = kMaps[m_MapChanges % std::size(kMaps)];
            GetGame().Get<Server::WorldRules>().Teleport(Hero(), mapId);
            // The server's hero and the client's current map must both have arrived before the
            // next journey or a logout starts.
            WaitUntil([&] { return Hero().onMap && GameAdmin::Instance()->GetCurrentMapId() == mapId; });
            // Counts the journey just made, so logouts follow the 4th, 8th, 12th and so on: 5 of
            // them by 20 journeys, 50 by 200.
            if ((m_MapChanges + 1) % kMapChangesPerLogin == 0) LogOutAndIn();
        }
        Wait(1);
    }

private:
    void LogOutAndIn() {
        if (!IsShown("Shortcut/btns")) Tap("Shortcut/funswitch");
        Tap("Shortcut/btns/btn_setting");
        Tap("System/bg/logout");
        EnterWorld();
    }

    int m_MapChanges = 0;
};

void MemoryChurn(benchmark::State& state) {
    for (auto _ : state) {
        Churn churn;
        churn.Until(20);
        state.counters["early_resident_mb"] = static_cast<double>(Bench::ResidentBytes()) / (1 << 20);
        state.counters["early_mb"] = static_cast<double>(Bench::HeldBytes()) / (1 << 20);
        churn.Until(200);
        state.counters["late_resident_mb"] = static_cast<double>(Bench::ResidentBytes()) / (1 << 20);
        state.counters["late_mb"] = static_cast<double>(Bench::HeldBytes()) / (1 << 20);
    }
    state.counters["peak_mb"] = static_cast<double>(Bench::PeakResidentBytes()) / (1 << 20);
}

BENCHMARK(MemoryChurn)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
