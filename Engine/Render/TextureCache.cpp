/*
 * Keeps one texture for each full path, loaded either at once or through a background loader. Load
 * and LoadAsync both consult the cached textures and the remembered failures first. An
 * asynchronous request waits under its path until DeliverAsyncLoads takes the decoded image,
 * uploads it on the calling thread and runs the completions. The loader exists from the first
 * request that needs it until Shutdown.
 */
#include "Engine/Render/TextureCache.h"

#include "Engine/Base/Files.h"
#include "Engine/Render/ImageLoader.h"

namespace Engine {
namespace {

Ref<Texture> Upload(const std::optional<Image>& image) {
    return image ? Texture::Create(image->width, image->height, image->pixels) : nullptr;
}

}  // namespace

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TextureCache& TextureCache::Instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::Find(std::string_view path) const {
    const auto found = m_Textures.find(Files::FullPath(path));
    return found == m_Textures.end() ? nullptr : found->second.Get();
}

Texture* TextureCache::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    if (Texture* cached = Find(path)) return cached;
    std::string key = Files::FullPath(path);
    if (m_Failed.contains(key)) return nullptr;
    const Ref<Texture> texture = Upload(LoadPremultipliedImage(path));
    if (texture) {
        m_Textures.emplace(std::move(key), texture);
    } else {
        m_Failed.insert(std::move(key));
    }
    return texture.Get();
}

void TextureCache::LoadAsync(std::string_view path, Completion done) {
    if (Texture* cached = Find(path)) {
        if (done) done(cached);
        return;
    }
    std::string key = Files::FullPath(path);
    if (m_Failed.contains(key)) {
        if (done) done(nullptr);
        return;
    }
    if (!m_Loader) m_Loader = std::make_unique<ImageLoader>();
    const auto [waiting, isFirst] = m_Waiting.try_emplace(std::move(key));
    if (done) waiting->second.push_back(std::move(done));
    // Later requests for the same path join the list, so the file is requested once.
    if (isFirst) m_Loader->Request(waiting->first);
}

void TextureCache::CancelAsyncLoads() {
    ++m_Cancellations;
    m_Waiting.clear();
    if (m_Loader) m_Loader->Clear();
}

void TextureCache::DeliverAsyncLoads() {
    while (HasAsyncLoads()) {
        const auto result = m_Loader->TakeResult();
        if (!result) return;
        // The list leaves the map before any completion runs, so a completion may start loads,
        // even of this path, without disturbing the loop below. No list means that the request was
        // cancelled.
        const auto waiting = m_Waiting.extract(result->path);
        if (!waiting) continue;

        // A Load of the same file may have cached it meanwhile.
        Ref<Texture> texture = Find(result->path);
        if (!texture) texture = Upload(result->image);
        if (texture) {
            m_Textures.try_emplace(result->path, texture);
        } else {
            m_Failed.insert(result->path);
        }

        const unsigned cancellations = m_Cancellations;
        for (const Completion& done : waiting.mapped()) {
            // A completion may cancel the loads, or shut the cache down; the rest of its list must
            // then stay uncalled.
            if (m_Cancellations == cancellations) done(texture.Get());
        }
    }
}

void TextureCache::FinishAsyncLoads() {
    while (HasAsyncLoads()) {
        m_Loader->WaitForResult();
        DeliverAsyncLoads();
    }
}

void TextureCache::RemoveUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(m_Textures, [](const auto& entry) { return entry.second->RefCount() == 1; });
}

void TextureCache::RemoveAll() {
    m_Textures.clear();
}

void TextureCache::Shutdown() {
    CancelAsyncLoads();
    m_Loader.reset();
    RemoveAll();
    m_Failed.clear();
}

size_t TextureCache::MemoryInBytes() const {
    size_t bytes = 0;
    for (const auto& [path, texture] : m_Textures) bytes += texture->ByteSize();
    return bytes;
}

}  // namespace Engine
