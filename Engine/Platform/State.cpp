#include "Engine/Platform/State.h"

#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "Engine/Base/Log.h"
#include "Engine/Platform/KeyValueStore.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDeviceIdKey = "deviceId";
constexpr size_t kDeviceIdLength = 20;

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

}  // namespace

void OpenStateDir(const fs::path& dir) {
    std::error_code error;
    g_StateDir = fs::absolute(dir, error);
    if (fs::create_directories(g_StateDir, error)) fs::permissions(g_StateDir, fs::perms::owner_all, error);
    if (!error) fs::current_path(g_StateDir, error);
    if (error) LogError("{}: {}; nothing will be remembered", g_StateDir.native(), error.message());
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
    std::string temporary = file.native() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());  // with mode 0600
    const bool saved = descriptor >= 0 && WriteAll(descriptor, bytes) && rename(temporary.c_str(), file.c_str()) == 0;
    if (!saved) LogError("{}: cannot be saved: {}", file.native(), std::generic_category().message(errno));
    if (descriptor >= 0) {
        close(descriptor);
        if (!saved) unlink(temporary.c_str());
    }
    return saved;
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
