/*
 * Decodes image files on one worker thread, so that callers need not wait for the disk or the
 * decoder. Paths go through a request queue to the worker, which puts each outcome, good or
 * failed, into a result queue in the same order. One mutex guards both queues and the stop flag,
 * and one condition variable serves both directions.
 */
#include "Engine/Render/ImageLoader.h"

#include <SDL_thread.h>

namespace Engine {

std::optional<Image> LoadPremultipliedImage(std::string_view path) {
    std::optional<Image> image = LoadImage(path);
    if (!image) return image;
    uint8_t* const end = image->pixels.data() + image->pixels.size();
    for (uint8_t* pixel = image->pixels.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives (25600 +
            // 127) / 255 = 100.
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
    return image;
}

// The thread is the last member declared, so the mutex, queues and flag that it uses at once are
// already constructed.
ImageLoader::ImageLoader() : m_Thread([this] { Work(); }) {}

// Requests still queued are dropped, but the join waits for an image that is being decoded.
ImageLoader::~ImageLoader() {
    {
        const std::lock_guard lock(m_Mutex);
        // Set under the lock, or the worker could test the flag, miss the wake-up and then sleep
        // for ever.
        m_Stopping = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

void ImageLoader::Request(std::string path) {
    const std::lock_guard lock(m_Mutex);
    m_Requests.push_back(std::move(path));
    // The worker and `WaitForResult` sleep on the same variable, so waking just one could wake the
    // wrong one.
    m_Changed.notify_all();
}

void ImageLoader::Clear() {
    const std::lock_guard lock(m_Mutex);
    m_Requests.clear();
    m_Results.clear();
}

std::optional<ImageLoader::Result> ImageLoader::TakeResult() {
    const std::lock_guard lock(m_Mutex);
    if (m_Results.empty()) return std::nullopt;
    Result result = std::move(m_Results.front());
    m_Results.pop_front();
    return result;
}

void ImageLoader::WaitForResult() {
    std::unique_lock lock(m_Mutex);
    // A file that fails to load ends the wait too, as it also gives a result.
    m_Changed.wait(lock, [this] { return !m_Results.empty(); });
}

void ImageLoader::Work() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return m_Stopping || !m_Requests.empty(); });
        if (m_Stopping) break;
        std::string path = std::move(m_Requests.front());
        m_Requests.pop_front();

        // Decoding runs unlocked so that the other methods do not block on it. A `Clear` in this
        // gap cannot stop the result from being added afterwards.
        lock.unlock();
        std::optional<Image> image = LoadPremultipliedImage(path);
        lock.lock();

        m_Results.push_back({std::move(path), std::move(image)});
        m_Changed.notify_all();
    }
    // The decoders keep an error buffer for each thread, which SDL frees only for threads that it started.
    SDL_TLSCleanup();
}

}  // namespace Engine
