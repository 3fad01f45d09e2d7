#include "Engine/Base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

std::mutex g_Mutex;
LogSink g_Sink;
/// Left open until the process ends, since anything may log until then.
std::FILE* g_File = nullptr;
LogLevel g_TerminalLevel = LogLevel::Info;

/// What stands at the name and is not a file of the log's own is replaced by a new file, as a state file replaces it:
/// emptying it would harm what it leads to (a link, a second name of a file elsewhere), and opening a pipe would hang
/// the game but for O_NONBLOCK, which a file ignores. -1, with errno, when that cannot be done.
int OpenOwnFile(const std::filesystem::path& file) {
    constexpr int kTries = 3;
    for (int tries = 1; tries <= kTries; ++tries) {
        const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno != ELOOP && errno != ENXIO) return -1;  // ENXIO: a pipe that nobody reads
        struct stat status {};
        const bool own =
            descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
        if (own) return descriptor;
        if (descriptor >= 0) close(descriptor);
        if (unlink(file.c_str()) != 0 && errno != ENOENT) return -1;
    }
    errno = EEXIST;
    return -1;
}

/// A second game on the same state folder must neither empty the log of the first nor write into it, so a log is
/// locked for as long as its game runs, and emptied only once it is locked. Null, with errno, when it cannot be had.
std::FILE* OpenLocked(const std::filesystem::path& file) {
    const int descriptor = OpenOwnFile(file);
    if (descriptor < 0) return nullptr;
    std::FILE* opened = nullptr;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ftruncate(descriptor, 0) == 0) opened = fdopen(descriptor, "w");
    if (!opened) {
        const int error = errno;
        close(descriptor);
        errno = error;
    }
    return opened;
}

/// "lanternvale.log", then "lanternvale-2.log", "lanternvale-3.log"...
std::filesystem::path Numbered(const std::filesystem::path& file, int number) {
    if (number == 1) return file;
    std::filesystem::path numbered = file;
    return numbered.replace_filename(fmt::format("{}-{}{}", file.stem().native(), number, file.extension().native()));
}

std::string Line(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    return fmt::format("{}{}\n", prefix, text);
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    const std::lock_guard lock(g_Mutex);
    return std::exchange(g_Sink, std::move(sink));
}

void KeepLogFile(const std::filesystem::path& file) {
    constexpr int kMostGames = 9;
    std::FILE* opened = nullptr;
    int error = 0;
    for (int number = 1; !opened && number <= kMostGames; ++number) {
        opened = OpenLocked(Numbered(file, number));
        error = errno;
        if (error != EWOULDBLOCK) break;
    }
    {
        const std::lock_guard lock(g_Mutex);
        if (opened && g_File) std::fclose(std::exchange(g_File, nullptr));
        if (opened) g_File = opened;
    }
    if (!opened) LogError("{}: cannot be written: {}", file.native(), std::generic_category().message(error));
}

void SetTerminalLevel(LogLevel lowest) {
    const std::lock_guard lock(g_Mutex);
    g_TerminalLevel = lowest;
}

void Log(LogLevel level, std::string_view text) {
    const std::lock_guard lock(g_Mutex);
    if (g_Sink) return g_Sink(level, text);

    const std::string line = Line(level, text);
    if (g_File) {
        std::fputs(line.c_str(), g_File);
        std::fflush(g_File);
    }
    if (level >= g_TerminalLevel) std::fputs(line.c_str(), stderr);
}

}  // namespace Engine
