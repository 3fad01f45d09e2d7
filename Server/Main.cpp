/*
 * Starts the local server and keeps it running until it is asked to stop. main fills the options
 * from the command line, checks the content folder, installs the signal handlers and opens the
 * ports, and returns a failure code when the folder is missing or the ports cannot be opened.
 * Serve then alternates between network traffic and game time until a handler sets stopRequested.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <random>

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Server/Server.h"

namespace {

constexpr std::chrono::milliseconds kTick(50);

volatile std::sig_atomic_t stopRequested = 0;

void Serve(Server::LocalServer& server) {
    auto before = std::chrono::steady_clock::now();
    while (!stopRequested) {
        server.Poll(kTick);
        const auto now = std::chrono::steady_clock::now();
        // Advance gets the time measured, not kTick, since Poll can return early when traffic
        // arrives and late when handling it takes long.
        server.Advance(std::chrono::duration<double>(now - before).count());
        before = now;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Server::Options options{.seed = std::random_device()()};
    // Programs are built into build/<preset>/bin, and the content is packed into build/content.
    std::string content =
        (std::filesystem::canonical("/proc/self/exe").parent_path() / "../../content").lexically_normal();

    CLI::App app("The local Lanternvale server. It listens on loopback only and forgets everything when it stops.");
    app.add_option("--host", options.host, "The loopback address to listen on")->capture_default_str();
    app.add_option("--content", content, "The folder of packed content")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    if (!std::filesystem::is_directory(content)) {
        fmt::print(stderr, "There is no content in {}. Build it, or name its folder with --content.\n", content);
        return EXIT_FAILURE;
    }
    Engine::Files::SetContentDir(content);
    // Its informational lines are the tables it reads, which the game's own log lists too.
    Engine::SetTerminalLevel(Engine::LogLevel::Warning);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });

    Server::LocalServer server(options);
    if (const auto problem = server.Listen()) {
        fmt::print(stderr, "{}\n", *problem);
        return EXIT_FAILURE;
    }
    fmt::print("Listening on {}:{} for logins and on port {} for the game server.\n", options.host, options.loginPort,
               options.zonePort);
    // Output to a pipe is buffered in blocks, so without the flush a program that waits for this
    // line would not see it while Serve runs.
    std::fflush(stdout);
    Serve(server);
    return EXIT_SUCCESS;
}
