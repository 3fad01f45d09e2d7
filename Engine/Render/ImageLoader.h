#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Engine/Formats/Image.h"

namespace Engine {

/// `LoadImage`, with the colours multiplied by alpha as textures hold them.
std::optional<Image> LoadPremultipliedImage(std::string_view path);

/// Decodes images on a thread of its own, in the order they were asked for.
class ImageLoader {
public:
    struct Result {
        std::string path;
        /// Premultiplied; empty when the file could not be loaded.
        std::optional<Image> image;
    };

    ImageLoader();
    ~ImageLoader();

    void Request(std::string path);
    /// Forgets the requests and results. The image being decoded right now still gives a result.
    void Clear();
    std::optional<Result> TakeResult();
    /// Returns once there is a result to take; there must be a request outstanding.
    void WaitForResult();

private:
    void Work();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::string> m_Requests;
    std::deque<Result> m_Results;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace Engine
