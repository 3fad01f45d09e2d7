/*
 * Runs the registered benchmarks and boils their results down to a few ratios with targets and a
 * few plain figures. KeepingReporter collects each run's values under the benchmark's name while
 * printing as usual; Summarise then looks up the pairs listed in kRatios and kFigures, prints them
 * and returns the JSON that main may write to a file. The tables and the benchmarks are tied
 * together by name alone, so renaming a benchmark or a counter means changing its entry here too.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

/// What a benchmark measured: its counters, and "seconds" for the time of one iteration.
using Results = std::map<std::string, std::map<std::string, double>>;

/// Prints as usual and keeps what it prints.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    // May be called many times, with the results adding up in m_Results. If a name comes again,
    // its later values replace the earlier ones.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Failed runs and aggregates such as means are left out, so a benchmark that was
            // skipped with an error has no entry at all.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // Built from two parts of the name only, as in "View/400" or "Crowd". The full name
            // would also carry suffixes for the iterations and manual time, and the tables would
            // not match it.
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
            auto& values = m_Results[name];
            // For benchmarks that use manual time, this is the time they set themselves, not the
            // time the whole run took.
            values["seconds"] = run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [counter, value] : run.counters) values[counter] = value;
        }
    }

    const Results& Kept() const { return m_Results; }

private:
    Results m_Results;
};

// The two keys of one number in Results: the name as ReportRuns builds it, then a counter or
// "seconds".
struct Source {
    const char* benchmark;
    const char* value;
};

// `top` divided by `bottom`, held against `limit`: a ceiling if `atMost` is true, otherwise a
// floor.
struct Ratio {
    const char* name;
    const char* what;
    Source top;
    Source bottom;
    double limit;
    bool atMost;
};

// Costs have a ceiling and speedups a floor, so the speedups put the slower search on top. A limit
// of 4 for four times the units asks that the step grow no faster than their number.
constexpr Ratio kRatios[] = {
    {"frame_vs_floor",
     "a crowd frame / the same quads from one texture in one call",
     {"Crowd", "frame_ms"},
     {"Crowd", "floor_ms"},
     2,
     true},
    {"frame_p99_vs_median",
     "slowest crowd frames, the lead walking / their median",
     {"Crowd", "walking_p99_ms"},
     {"Crowd", "walking_median_ms"},
     2,
     true},
    {"frame_big_vs_small_map",
     "the same view on 400x400 / on 50x50",
     {"View/400", "frame_ms"},
     {"View/50", "frame_ms"},
     1.2,
     true},
    {"logic_4x_units",
     "update with 1000 units / with 250",
     {"Logic", "units_1000_ms"},
     {"Logic", "units_250_ms"},
     4,
     true},
    {"path_walled_speedup",
     "literal search / ours, walled-in goal, 400x400, 10% blocked",
     {"Literal/Walled", "seconds"},
     {"Ours/Walled", "seconds"},
     50,
     false},
    {"path_maze_speedup",
     "literal search / ours, long paths among rooms, same paths",
     {"Literal/Maze", "seconds"},
     {"Ours/Maze", "seconds"},
     2,
     false},
    {"memory_after_churn",
     "resident after 200 map changes and 50 logins / after 20 and 5",
     {"MemoryChurn", "late_mb"},
     {"MemoryChurn", "early_mb"},
     1.1,
     true},
};

struct Figure {
    const char* name;
    const char* what;
    Source source;
};

// Printed in this order, which matters for the game's own thread: its text, "of which", refers to
// the row above.
constexpr Figure kFigures[] = {
    {"frame_ms", "crowd frame, median, ms", {"Crowd", "frame_ms"}},
    {"draw_calls", "draw calls in a crowd frame", {"Crowd", "draw_calls"}},
    {"login_screen_s", "launch to the login screen, s", {"Crowd", "login_screen_s"}},
    {"map_load_s", "loading the 200x200 map, s", {"Crowd", "map_load_s"}},
    {"idle_cpu_percent", "idle at the login screen, % of a core", {"IdleCpu", "cpu_percent"}},
    {"idle_world_cpu_percent", "idle in the city, % of a core", {"IdleWorldCpu", "cpu_percent"}},
    {"game_thread_percent", "of which the game's own thread", {"IdleWorldCpu", "game_thread_percent"}},
    {"peak_memory_mb", "peak resident memory, MB", {"MemoryChurn", "peak_mb"}},
};

// Null if the benchmark did not run or lacks the value. The pointer leads into `results`, so it
// holds only as long as the map does.
const double* Find(const Results& results, const Source& source) {
    const auto benchmark = results.find(source.benchmark);
    if (benchmark == results.end()) return nullptr;
    const auto value = benchmark->second.find(source.value);
    return value == benchmark->second.end() ? nullptr : &value->second;
}

/// Prints the table and gives what goes into the file. A figure that was not measured is left out of both.
nlohmann::ordered_json Summarise(const Results& results) {
    // The ordered kind keeps keys as they are added, so the file follows the order of the printed
    // tables.
    nlohmann::ordered_json summary;
    std::cout << fmt::format("\n{:<24} {:>10} {:>8}  {}\n", "ratio", "measured", "target", "what");
    for (const Ratio& ratio : kRatios) {
        const double* top = Find(results, ratio.top);
        const double* bottom = Find(results, ratio.bottom);
        // Happens whenever only some benchmarks are run, for instance with a filter. The check on
        // `bottom` also rules out dividing by zero.
        if (!top || !bottom || *bottom <= 0) continue;
        const double value = *top / *bottom;
        // A memory ratio of 105 / 100 = 1.05 meets its ceiling of 1.1; a speedup of 40 misses its
        // floor of 50. A miss only marks the printed row and does not change the exit code.
        const bool met = ratio.atMost ? value <= ratio.limit : value >= ratio.limit;
        summary[ratio.name] = value;
        std::cout << fmt::format("{:<24} {:>10.3g} {}{:<6} {}{}\n", ratio.name, value,
                                 ratio.atMost ? "<=" : ">=", ratio.limit, ratio.what, met ? "" : "  (not reached)");
    }
    std::cout << fmt::format("\n{:<24} {:>10}  {}\n", "figure", "measured", "what");
    for (const Figure& figure : kFigures) {
        const double* value = Find(results, figure.source);
        if (!value) continue;
        summary[figure.name] = *value;
        std::cout << fmt::format("{:<24} {:>10.4g}  {}\n", figure.name, *value, figure.what);
    }
    // Everything kept goes in here as well, including values that no ratio or figure uses.
    summary["measured"] = results;
    return summary;
}

}  // namespace

/// Runs the benchmarks, then prints the ratios and figures and, with --out FILE, writes them there as JSON.
int main(int argc, char** argv) {
    std::string out;
    std::vector<char*> arguments;
    for (int index = 0; index < argc; ++index) {
        // Taken out before the library sees the arguments, since it would reject an option it does
        // not know. An --out with nothing after it is passed on and ends up rejected that way; if
        // given twice, the last one counts.
        if (std::strcmp(argv[index], "--out") == 0 && index + 1 < argc) {
            out = argv[++index];
        } else {
            arguments.push_back(argv[index]);
        }
    }
    int count = static_cast<int>(arguments.size());
    // Removes the library's own options from the array and lowers `count` to match, so from here
    // on `count` is right and arguments.size() is not. Whatever is left besides the program's name
    // is an error.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Needed even without --out, because it also prints the tables.
    const nlohmann::ordered_json summary = Summarise(reporter.Kept());
    if (!out.empty() && !(std::ofstream(out) << summary.dump(2) << '\n')) {
        std::cerr << "cannot write " << out << '\n';
        return 1;
    }
}
