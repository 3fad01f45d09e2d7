#include "Engine/Formats/Image.h"

#include <SDL_image.h>

#include <memory>

#include "Engine/Formats/Compression.h"
#include "Engine/Formats/Parsing.h"
#include "Engine/Formats/TextureArchive.h"

namespace Engine {
namespace {

using Parsing::Require;
using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kPngEnd = "IEND\xAE\x42\x60\x82";
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegEnd = "\xFF\xD9";

uint32_t BigEndian(std::string_view file, size_t at, size_t length) {
    Require(at + length <= file.size(), "the image is cut short");
    uint32_t value = 0;
    for (const char byte : file.substr(at, length)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// The decoders allocate whatever a header claims and pad a file that ends early, so both are checked beforehand.
void CheckSize(std::string_view file, size_t width, size_t height) {
    constexpr size_t kMaxPixelsPerByte = 8 * Parsing::kMaxDeflateRatio;
    Require(width <= Image::kMaxSide && height <= Image::kMaxSide && width * height <= file.size() * kMaxPixelsPerByte,
            "the image claims to be {} by {} pixels", width, height);
}

// The decoder reads on past the end of the file, and of a chunk that claims more than the file holds, for ever.
void CheckPng(std::string_view file) {
    constexpr size_t kWidthAt = 16;
    constexpr size_t kHeightAt = 20;
    // A chunk is its length, its type, its data and a checksum, four bytes each but the data.
    constexpr size_t kChunkFrame = 12;
    CheckSize(file, BigEndian(file, kWidthAt, 4), BigEndian(file, kHeightAt, 4));
    for (size_t chunk = kPngStart.size();;) {
        const size_t length = BigEndian(file, chunk, 4);
        if (file.substr(chunk + 4).starts_with(kPngEnd)) break;
        chunk += kChunkFrame + length;
    }
}

bool IsJpegFrameHeader(uint32_t marker) {
    constexpr uint32_t kHuffmanTables = 0xFFC4;
    constexpr uint32_t kArithmeticTables = 0xFFCC;
    return (marker & 0xFFF0) == 0xFFC0 && marker != kHuffmanTables && marker != kArithmeticTables;
}

void CheckJpeg(std::string_view file) {
    // A segment is a marker and a length, two bytes each; the length counts itself.
    constexpr size_t kHeightAt = 5;
    constexpr size_t kWidthAt = 7;
    size_t segment = kJpegStart.size();
    while (!IsJpegFrameHeader(BigEndian(file, segment, 2))) segment += 2 + BigEndian(file, segment + 2, 2);
    CheckSize(file, BigEndian(file, segment + kWidthAt, 2), BigEndian(file, segment + kHeightAt, 2));
    Require(file.find(kJpegEnd, segment) != std::string_view::npos, "the image is cut short");
}

// SDL_image starts its codecs on first use, without a lock.
void StartCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Image Decode(std::string_view file) {
    StartCodecs();
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    Require(rgba != nullptr, "{}", SDL_GetError());
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    return {rgba->w, rgba->h, {pixels, pixels + rgba->h * rgba->pitch}};
}

Image ParseImage(std::string_view file) {
    if (Parsing::IsTextureArchive(file)) return Parsing::ParseTextureArchive(file);
    if (file.starts_with(kPngStart)) {
        CheckPng(file);
    } else {
        Require(file.starts_with(kJpegStart), "not a PNG, a JPEG or a texture archive");
        CheckJpeg(file);
    }
    return Decode(file);
}

}  // namespace

std::optional<Image> LoadImage(std::string_view path) {
    return Parsing::LoadFile(path, ParseImage);
}

std::string EncodePng(const Image& image) {
    StartCodecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 8 * Image::kBytesPerPixel,
        image.width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));

    std::string file;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &file;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, SDL_FALSE) != 0) {
        LogError("Cannot encode a PNG: {}", SDL_GetError());
    }
    return file;
}

}  // namespace Engine
