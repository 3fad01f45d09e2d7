#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Render/Texture.h"

namespace Engine {

class ImageLoader;

/// The textures of image files, each loaded once however its path is spelled. A file that could not be loaded is not
/// read again, so its failure is logged once. Game thread only.
class TextureCache {
public:
    /// Gets null when the file could not be loaded.
    using Completion = std::function<void(Texture*)>;

    static TextureCache& Instance();
    ~TextureCache();

    /// Loads nothing.
    Texture* Find(std::string_view path) const;
    /// Null for an empty path, and, with a log line, for a file that cannot be loaded.
    Texture* Load(std::string_view path);

    /// Decodes the file in the background and calls `done` in a later frame; at once if the texture is cached or the
    /// file has failed before.
    void LoadAsync(std::string_view path, Completion done);
    /// No completion that is still outstanding will be called.
    void CancelAsyncLoads();
    bool HasAsyncLoads() const { return !m_Waiting.empty(); }
    /// Calls the completions of the loads that have finished. The director does so every frame.
    void DeliverAsyncLoads();
    /// Blocks until every outstanding completion has been called.
    void FinishAsyncLoads();

    /// Drops the textures that nothing but the cache holds.
    void RemoveUnused();
    /// Drops the cache's references only: a texture in use stays drawn. Failures stay remembered.
    void RemoveAll();
    size_t MemoryInBytes() const;
    /// Cancels and removes everything, failures too, and ends the background thread.
    void Shutdown();

private:
    TextureCache();

    std::unordered_map<std::string, Ref<Texture>> m_Textures;
    std::unordered_map<std::string, std::vector<Completion>> m_Waiting;
    std::unordered_set<std::string> m_Failed;
    std::unique_ptr<ImageLoader> m_Loader;
    unsigned m_Cancellations = 0;
};

}  // namespace Engine
