#include "Engine/Platform/State.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "Engine/Base/Log.h"
#include "Engine/Platform/KeyValueStore.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDeviceIdKey = "deviceId";
constexpr size_t kDeviceIdLength = 20;
/// What mkstemp puts in place of "XXXXXX": letters and digits.
constexpr size_t kTemporarySuffix = 6;

fs::path g_StateDir;
bool g_StateDirIsOpen = false;

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(descriptor) == 0;
}

std::optional<std::string> ReadAll(int descriptor) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::read(descriptor, buffer, sizeof buffer);
        if (read == 0) return bytes;
        if (read < 0 && errno != EINTR) return std::nullopt;
        if (read > 0) bytes.append(buffer, read);
    }
}

/// A write holds its folder shared while its temporary file exists, and the removal of stale ones holds it alone, so
/// that a game starting on a folder leaves alone what another game is writing there. -1 when it cannot be had.
int LockFolder(const fs::path& folder, int operation) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, operation) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

/// `WritePrivateFile` writes a state file, "<name>.<extension>", first under that name with "." and a suffix. The
/// state folder may be one that the player chose, so only the extensions of the game's own files count: the settings,
/// the key and the cells of maps.
bool IsTemporaryName(std::string_view name) {
    constexpr std::array<std::string_view, 3> kExtensions = {".json", ".key", ".map"};
    if (name.size() <= kTemporarySuffix + 1) return false;
    const std::string_view suffix = name.substr(name.size() - kTemporarySuffix);
    const std::string_view file = name.substr(0, name.size() - kTemporarySuffix - 1);
    const bool random = std::ranges::all_of(
        suffix, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    const bool own = std::ranges::any_of(kExtensions, [&](std::string_view extension) {
        return file.size() > extension.size() && file.ends_with(extension);
    });
    return random && name[file.size()] == '.' && own;
}

/// Regular files only, each by its own name, so that nothing is removed through a link.
void RemoveCutOffWrites(const fs::path& dir) {
    const int folder = LockFolder(dir, LOCK_EX | LOCK_NB);
    if (folder < 0) return;  // Another game is writing there; a later start removes them.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        std::error_code gone;
        if (entry.symlink_status(gone).type() == fs::file_type::regular &&
            IsTemporaryName(entry.path().filename().native())) {
            fs::remove(entry.path(), gone);
        }
    }
    close(folder);
}

}  // namespace

void OpenStateDir(const fs::path& dir) {
    // A write past a file-size limit then fails with EFBIG, as one on a full disk does, where the signal would end it.
    std::signal(SIGXFSZ, SIG_IGN);
    std::error_code error;
    g_StateDir = fs::absolute(dir, error);
    if (fs::create_directories(g_StateDir, error)) fs::permissions(g_StateDir, fs::perms::owner_all, error);
    if (!error) fs::current_path(g_StateDir, error);
    if (error) LogError("{}: {}; nothing will be remembered", g_StateDir.native(), error.message());
    if (!error) RemoveCutOffWrites(g_StateDir);
    g_StateDirIsOpen = !error;
    KeyValueStore::Instance() = error ? KeyValueStore() : KeyValueStore(g_StateDir / "settings.json");
}

const fs::path& StateDir() {
    return g_StateDir;
}

bool StateDirIsOpen() {
    return g_StateDirIsOpen;
}

bool WriteStateFile(std::string_view name, std::string_view bytes) {
    return g_StateDirIsOpen && WritePrivateFile(g_StateDir / name, bytes);
}

bool WritePrivateFile(const fs::path& file, std::string_view bytes) {
    const int folder = LockFolder(file.parent_path(), LOCK_SH);
    std::string temporary = file.native() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());  // with mode 0600
    const bool saved = descriptor >= 0 && WriteAll(descriptor, bytes) && rename(temporary.c_str(), file.c_str()) == 0;
    if (!saved) LogError("{}: cannot be saved: {}", file.native(), std::generic_category().message(errno));
    if (descriptor >= 0) {
        close(descriptor);
        if (!saved) unlink(temporary.c_str());
    }
    if (folder >= 0) close(folder);
    return saved;
}

std::optional<std::string> ReadPrivateFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    const int opening = errno;
    if (descriptor < 0 && opening == ENOENT) return std::nullopt;
    if (descriptor < 0 && opening != ELOOP) {
        LogError("{}: cannot be read: {}", file.native(), std::generic_category().message(opening));
        return std::nullopt;
    }
    struct stat status {};
    const bool regular = descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    const std::optional<std::string> bytes = regular ? ReadAll(descriptor) : std::nullopt;
    if (!regular) {
        LogWarning("{}: is not a file of the game's own, so it is not read, and writing the file replaces it",
                   file.native());
    } else if (!bytes) {
        LogError("{}: cannot be read: {}", file.native(), std::generic_category().message(errno));
    }
    if (descriptor >= 0) close(descriptor);
    return bytes;
}

std::optional<std::string> ReadStateFile(std::string_view name) {
    return g_StateDirIsOpen ? ReadPrivateFile(g_StateDir / name) : std::nullopt;
}

std::string DeviceId() {
    KeyValueStore& store = KeyValueStore::Instance();
    std::string id = store.Get(kDeviceIdKey);
    if (!id.empty() && id.size() <= kDeviceIdLength) return id;

    if (sodium_init() < 0) LogError("libsodium cannot start");
    id.resize(kDeviceIdLength);
    for (char& digit : id) digit = static_cast<char>('0' + randombytes_uniform(10));
    store.Set(kDeviceIdKey, id);
    return id;
}

}  // namespace Engine
