/*
 * Turns the command line into `Options` and works out the default folders. The values already in
 * `options` serve as defaults and appear in the help text, so the caller must fill them in before
 * `ParseOptions` runs.
 */
#include "Host/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <sstream>

namespace Host {
namespace {

namespace fs = std::filesystem;

constexpr int kMinSide = 160;
constexpr int kMaxSide = 8192;

void ParseSize(const std::string& text, Engine::Window::Settings& window) {
    std::istringstream stream(text);
    char separator = 0;
    stream >> window.width >> separator >> window.height;
    const auto [shorter, longer] = std::minmax(window.width, window.height);
    // The second number must end the text: "1280x720" passes, "1280x720px" leaves characters
    // unread, and "800x100" fails because 100 is below `kMinSide`.
    if (!stream || !stream.eof() || separator != 'x' || shorter < kMinSide || longer > kMaxSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kMinSide, kMaxSide));
    }
}

fs::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path DefaultContentDir() {
    std::error_code ignored;
    // The link leads to the running program, so the result does not depend on the working
    // directory. If it cannot be read, only the relative part remains.
    return (fs::read_symlink("/proc/self/exe", ignored).parent_path() / LV_CONTENT_FROM_BIN).lexically_normal();
}

fs::path DefaultStateDir() {
    const fs::path stateHome = PathFromEnvironment("XDG_STATE_HOME");
    // An unset or relative XDG_STATE_HOME is passed over: with HOME at "/home/user" the result is
    // "/home/user/.local/state/lanternvale".
    return (stateHome.is_absolute() ? stateHome : PathFromEnvironment("HOME") / ".local/state") / "lanternvale";
}

std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options) {
    Engine::Runtime::Settings& runtime = options.runtime;
    CLI::App parser(description);
    parser.set_version_flag("--version", "Lanternvale " LV_VERSION);
    parser.add_option("--login-host", options.loginHost, "Name or address of the login server")->type_name("HOST");
    parser.add_option("--content", runtime.contentDir, "Folder of the packed content")
        ->type_name("DIR")
        ->default_str(runtime.contentDir);
    parser.add_option("--state-dir", runtime.stateDir, "Folder for what the game remembers")
        ->type_name("DIR")
        ->default_str(runtime.stateDir);
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ParseSize(text, runtime.window); }, "Size of the window")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", runtime.window.width, runtime.window.height));
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& stop) {
        // CLI11 also throws for --help and --version; `exit` prints the matching text and gives 0
        // for those.
        return parser.exit(stop);
    }
    return std::nullopt;
}

}  // namespace Host
