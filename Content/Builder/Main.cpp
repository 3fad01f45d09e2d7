/*
 * Command line of the content packer: reads the two folders, then runs either the one step named
 * or the whole table in order, stopping at the first step that fails. Steps return nothing, so Run
 * learns of a failure from the log, where thrown exceptions end up too. The exit code is 2 for
 * wrong usage and EXIT_FAILURE for folders that overlap or a failed step.
 */
#include <getopt.h>

#include <atomic>
#include <cstdio>
#include <string_view>

#include "Content/Builder/Steps.h"
#include "Content/Builder/Tools/Disk.h"
#include "Content/Builder/Tools/Written.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"

namespace Builder {
namespace {

struct Step {
    std::string_view name;
    void (*run)(const Folders&);
};

// In an order that satisfies every step's needs. Content/CMakeLists.txt says when each has to run again.
constexpr Step kSteps[] = {
    {"copy", CopyFiles},         {"art", DrawArt},
    {"fonts", DrawFonts},        {"portraits", DrawPortraits},
    {"figures", DrawFigures},    {"effects", DrawEffects},
    {"items", DrawItemIcons},    {"maps", BakeMaps},
    {"music", ComposeMusic},     {"sounds", MakeSoundEffects},
    {"common", PackCommonAtlas}, {"tables", PackTables},  // Last.
};

constexpr int kUsageError = 2;

int Usage() {
    fmt::print(stderr, "Usage: lanternvale-pack --source DIR --output DIR [STEP]\nSteps (all by default):");
    for (const Step& step : kSteps) fmt::print(stderr, " {}", step.name);
    fmt::print(stderr, "\n");
    return kUsageError;
}

/// False when the step logged an error.
bool Run(const Step& step, Folders folders) {
    // Atomic so that a step may log from several threads.
    std::atomic<bool> failed = false;
    Engine::SetLogSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) failed = true;
        fmt::print(stderr, "{}: {}\n", step.name, line);
    });
    try {
        folders.work = folders.output / ".work" / step.name;
        // Clears leftovers of an earlier run; a folder that does not exist is no error here.
        std::filesystem::remove_all(folders.work);
        std::filesystem::create_directories(folders.work);
        SetScratchFolder(folders.work);
        RemoveWhatTheStepWrote(folders.output, step.name);
        step.run(folders);
    } catch (const std::exception& error) {
        // Goes through the sink above, which is what sets failed.
        Engine::LogError("{}", error.what());
    }
    // Reached after a failure as well, so files from a step that broke off are listed too.
    ListWhatTheStepWrote(folders.output, step.name);
    // The sink refers to local variables, so it has to be replaced before returning.
    Engine::SetLogSink({});
    return !failed;
}

/// Without a trailing separator.
std::filesystem::path Absolute(const char* path) {
    const std::filesystem::path absolute = std::filesystem::absolute(path).lexically_normal();
    // After normalizing, "/a/b/../c/" is "/a/c/", which has no file name, and its parent is
    // "/a/c". The root stays "/".
    return absolute.has_filename() ? absolute : absolute.parent_path();
}

/// A pack writes into the output and removes what it wrote there before, so neither folder may hold the other.
bool AreApart(const Folders& folders) {
    // Resolves links in the part of the path that exists, so an output folder not yet created is
    // fine.
    const std::filesystem::path source = std::filesystem::weakly_canonical(folders.source);
    const std::filesystem::path output = std::filesystem::weakly_canonical(folders.output);
    if (!IsWithin(source, output) && !IsWithin(output, source)) return true;
    fmt::print(stderr, "{}: is the source {}, holds it or lies in it\n", folders.output.string(),
               folders.source.string());
    return false;
}

int Main(int argc, char** argv) {
    Folders folders;
    const option options[] = {
        {"source", required_argument, nullptr, 's'}, {"output", required_argument, nullptr, 'o'}, {}};
    for (int letter; (letter = getopt_long(argc, argv, "", options, nullptr)) != -1;) {
        // The '?' test has to come first, as optarg need not be set for an unknown option. An
        // empty value counts as wrong usage.
        if (letter == '?' || !*optarg) return Usage();
        (letter == 's' ? folders.source : folders.output) = Absolute(optarg);
    }
    if (folders.source.empty() || folders.output.empty() || argc > optind + 1) return Usage();
    if (!AreApart(folders)) return EXIT_FAILURE;
    Engine::Files::SetContentDir(folders.output);

    bool known = false;
    for (const Step& step : kSteps) {
        if (optind < argc && step.name != argv[optind]) continue;
        known = true;
        if (!Run(step, folders)) return EXIT_FAILURE;
    }
    // A step name that matches nothing leaves known false, so nothing has run and the usage is
    // shown.
    return known ? EXIT_SUCCESS : Usage();
}

}  // namespace
}  // namespace Builder

int main(int argc, char** argv) {
    return Builder::Main(argc, argv);
}
