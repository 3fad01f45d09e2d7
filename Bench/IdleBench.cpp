#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Proxy/Hud/MainProxy.h"
#include "Tests/Support/Playtest.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/WidgetPath.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kSettling = 3s;
constexpr auto kMeasured = 10s;
/// For the game to take a tap in, and to load what it opens.
constexpr auto kBetweenTaps = 2s;
constexpr auto kEnteringDeadline = 60s;
/// The window's size, in which a design unit is a pixel.
constexpr int kWidth = 960;
constexpr int kHeight = 640;

/// A program beside this one, and the process that runs it; killed and reaped when it goes.
class Process {
public:
    explicit Process(std::vector<std::string> arguments, bool besideThis = true) {
        if (besideThis) arguments[0] = fs::read_symlink("/proc/self/exe").parent_path() / arguments[0];
        m_Program = arguments[0];
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (const int error = posix_spawnp(&m_Id, argv[0], nullptr, nullptr, argv.data(), environ); error != 0) {
            m_Id = 0;
            m_Problem = fmt::format("{} cannot be started: {}", m_Program, std::strerror(error));
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (m_Id <= 0) return;
        kill(m_Id, SIGTERM);
        waitpid(m_Id, nullptr, 0);
    }

    pid_t Id() const { return m_Id; }
    /// Empty while it runs; otherwise why it does not, naming the program.
    const std::string& Problem() {
        int status = 0;
        if (m_Id > 0 && waitpid(m_Id, &status, WNOHANG) == m_Id) {
            m_Id = 0;
            m_Problem = WIFEXITED(status) ? fmt::format("{} ended by itself with {}", m_Program, WEXITSTATUS(status))
                                          : fmt::format("{} was ended by signal {}", m_Program, WTERMSIG(status));
        }
        return m_Problem;
    }
    /// Waits for it to end; whether it ended well.
    bool Succeeds() {
        int status = 0;
        const bool ended = m_Id > 0 && waitpid(std::exchange(m_Id, 0), &status, 0) > 0;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    std::string m_Program;
    pid_t m_Id = 0;
    std::string m_Problem;
};

/// Seconds of processor time that a thread of a process has used, or a negative number once it has gone. The first
/// thread's stands for the whole process; the first thread of a process is the one whose id is the process's.
double ProcessorSeconds(pid_t process, pid_t thread = 0) {
    const std::string folder = "/proc/" + std::to_string(process);
    std::ifstream stat(thread == 0 ? folder + "/stat" : folder + "/task/" + std::to_string(thread) + "/stat");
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

/// Brings the running game where it is to be measured. Empty once there; otherwise what stopped it.
using Play = std::function<std::string(pid_t, const fs::path& stateDir)>;

/// Runs the game in a window, has `play` bring it where it is to be measured, and reports the share of a core that it
/// then uses untouched: all of it, and its own thread's, which steps the game and sends the drawing; the rest is the
/// renderer's. It needs a display.
void MeasureIdle(benchmark::State& state, const std::string& loginHost, const Play& play) {
    const TempDir stateDir;
    for (auto _ : state) {
        if (!getenv("DISPLAY")) return state.SkipWithError("the game needs a display");
        Process game({"lanternvale", "--login-host", loginHost, "--state-dir", stateDir.Path(), "--size",
                      fmt::format("{}x{}", kWidth, kHeight)});
        if (!game.Problem().empty()) return state.SkipWithError(game.Problem().c_str());
        if (const std::string problem = play(game.Id(), stateDir.Path()); !problem.empty()) {
            return state.SkipWithError(("the game could not be brought there: " + problem).c_str());
        }
        std::this_thread::sleep_for(kSettling);
        const double before = ProcessorSeconds(game.Id());
        const double threadBefore = ProcessorSeconds(game.Id(), game.Id());
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kMeasured);
        const double after = ProcessorSeconds(game.Id());
        const double threadAfter = ProcessorSeconds(game.Id(), game.Id());
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (before < 0 || threadAfter < 0) return state.SkipWithError("the game ended by itself");
        state.counters["cpu_percent"] = 100 * (after - before) / wall;
        state.counters["game_thread_percent"] = 100 * (threadAfter - threadBefore) / wall;
    }
}

/// The game at the login screen, with nobody touching it.
void IdleCpu(benchmark::State& state) {
    MeasureIdle(state, "127.0.0.1", [](pid_t, const fs::path&) { return std::string(); });
}

/// Where to tap, in design units with y up, to go from the login screen into the world as a new player: found by
/// playing the way in with the client in this process, against a server of its own.
std::vector<Engine::Point> WayIn() {
    Playtest playtest;
    playtest.Launch({kWidth, kHeight});
    std::vector<Engine::Point> taps;
    for (const char* path : {"Login/loginbk/rapidtry", "Zone/bg/hintbk/hintlogin", "CreateRole/nameblock/randomname",
                             "CreateRole/go", "SelectRole/bg/go"}) {
        Engine::Point place;
        playtest.Require(WidgetPath::LocateTouchable(path, place));
        taps.push_back(place);
        playtest.Tap(path);
        playtest.Wait(1);
    }
    playtest.WaitUntil([] { return MainProxy::Instance()->IsInGame(); });
    return taps;
}

/// A loopback address of this process's own, apart from those of the tests' servers.
std::string OwnLoopbackAddress() {
    const pid_t process = getpid();
    return fmt::format("127.{}.{}.{}", 128 + (process >> 16), (process >> 8) & 0xFF, process & 0xFF);
}

bool HasMapFile(const fs::path& folder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".map") return true;
    }
    return false;
}

/// The game in the world, the lead standing in the city where a new character starts, with nobody touching it.
void IdleWorldCpu(benchmark::State& state) {
    std::vector<Engine::Point> taps;
    try {
        taps = WayIn();
    } catch (const std::exception& failure) {
        return state.SkipWithError(failure.what());
    }

    const std::string host = OwnLoopbackAddress();
    Process server({"lanternvale-server", "--host", host});
    std::this_thread::sleep_for(1s);
    if (!server.Problem().empty()) return state.SkipWithError(server.Problem().c_str());
    MeasureIdle(state, host, [&](pid_t game, const fs::path& stateDir) -> std::string {
        for (const Engine::Point& tap : taps) {
            std::this_thread::sleep_for(kBetweenTaps);
            Process click({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(game), "--name",
                           "^Lanternvale$", "mousemove", "--window", "%1", std::to_string(static_cast<int>(tap.x)),
                           std::to_string(kHeight - static_cast<int>(tap.y)), "click", "1"},
                          false);
            if (!click.Succeeds())
                return click.Problem().empty() ? "xdotool found no window to click" : click.Problem();
        }
        // A map's walkability is written as it loads.
        const auto deadline = std::chrono::steady_clock::now() + kEnteringDeadline;
        while (!HasMapFile(stateDir)) {
            if (!server.Problem().empty()) return server.Problem();
            if (std::chrono::steady_clock::now() > deadline) return "no map was loaded in time";
            std::this_thread::sleep_for(100ms);
        }
        return {};
    });
}

BENCHMARK(IdleCpu)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(IdleWorldCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
