#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Tests/Support/TempDir.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr auto kSettling = 3s;
constexpr auto kMeasured = 10s;

/// Seconds of processor time that the process has used, or a negative number once it has gone.
double ProcessorSeconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string field;
    // Past the name, which is in brackets and may hold spaces.
    if (!std::getline(stat, field, ')')) return -1;
    double user = 0, system = 0;
    for (int index = 3; index <= 15 && stat >> field; ++index) {
        if (index == 14) user = std::stod(field);
        if (index == 15) system = std::stod(field);
    }
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The game itself, in a window, at the login screen with nobody touching it. It needs a display.
void IdleCpu(benchmark::State& state) {
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lanternvale";
    const TempDir stateDir;
    std::vector<std::string> arguments{game,     "--login-host", "127.0.0.1", "--state-dir", stateDir.Path(),
                                       "--size", "960x640"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    for (auto _ : state) {
        pid_t process = 0;
        if (!getenv("DISPLAY") || posix_spawn(&process, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("the game needs a display");
            return;
        }
        std::this_thread::sleep_for(kSettling);
        const double before = ProcessorSeconds(process);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kMeasured);
        const double after = ProcessorSeconds(process);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
        if (before < 0 || after < 0) {
            state.SkipWithError("the game ended by itself");
            return;
        }
        state.counters["cpu_percent"] = 100 * (after - before) / wall;
    }
}

BENCHMARK(IdleCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
