/*
 * Packs an image into a texture archive and unpacks it again. From the outside in, an archive is
 * an ArchiveHeader, an optional encrypted box, a zlib stream, and in that a PvrHeader followed by
 * raw RGBA pixels. Encoding builds these layers from the inside, while parsing peels them off in
 * turn and throws Malformed at the first that does not fit. Parsing uses the shared key last given
 * to SetTextureKey, but encoding takes its own as an argument, so the two must match.
 */
#include "Engine/Formats/TextureArchive.h"

#include <sodium.h>

#include <bit>
#include <cstring>
#include <mutex>

#include "Engine/Formats/Compression.h"
#include "Engine/Formats/Parsing.h"

namespace Engine {
namespace {

using Parsing::Require;

static_assert(std::endian::native == std::endian::little, "The headers are copied as they lie in memory.");

using Tag = std::array<char, 4>;
constexpr Tag kArchiveMagic{'L', 'V', 'T', 'X'};
constexpr uint16_t kProtectedFlag = 1;

// Fields of four, two, two and four bytes leave no padding. textureSize is the unpacked length
// including the PvrHeader: 52 + 16 = 68 for a 2 by 2 image.
struct ArchiveHeader {
    Tag magic = kArchiveMagic;
    uint16_t version = 1;
    uint16_t flags = 0;
    uint32_t textureSize = 0;
};

// The defaults describe the one layout that is accepted, and the order of the fields is their
// order in the file. With no metadata, the pixels follow directly.
struct PvrHeader {
    Tag version{'P', 'V', 'R', 3};
    uint32_t flags = 0;
    Tag channels{'r', 'g', 'b', 'a'};
    Tag channelBits{8, 8, 8, 8};
    uint32_t colorSpace = 0;
    uint32_t channelType = 0;
    uint32_t height = 0;
    uint32_t width = 0;
    uint32_t depth = 1;
    uint32_t surfaces = 1;
    uint32_t faces = 1;
    uint32_t mipLevels = 1;
    uint32_t metadataSize = 0;

    bool operator==(const PvrHeader&) const = default;
};

static_assert(sizeof(ArchiveHeader) == 12 && sizeof(PvrHeader) == 52);
constexpr size_t kMaxTextureSize = sizeof(PvrHeader) + Image::kMaxSide * Image::kMaxSide * Image::kBytesPerPixel;

std::mutex g_KeyMutex;
TextureKey g_Key{};

// Returns a copy, so the lock is not held while a texture is unpacked, and a new key does not
// disturb an unsealing under way.
TextureKey CurrentKey() {
    const std::scoped_lock lock(g_KeyMutex);
    return g_Key;
}

template <class Header>
Header TakeHeader(std::string_view& bytes) {
    Require(bytes.size() >= sizeof(Header), "the texture is cut short");
    Header header;
    // Copied because the bytes may not be aligned for the header's integers.
    std::memcpy(&header, bytes.data(), sizeof(Header));
    bytes.remove_prefix(sizeof(Header));
    return header;
}

template <class Header>
std::string BytesOf(const Header& header) {
    return {reinterpret_cast<const char*>(&header), sizeof(Header)};
}

const uint8_t* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.data());
}

// The box needs a key of exactly crypto_secretbox_KEYBYTES bytes, so a hash brings the texture key
// to that length. Calling sodium_init again does no harm, as it then returns 1.
std::array<uint8_t, crypto_secretbox_KEYBYTES> BoxKey(const TextureKey& key) {
    if (sodium_init() < 0) LogError("libsodium cannot start");
    std::array<uint8_t, crypto_secretbox_KEYBYTES> boxKey;
    crypto_generichash(boxKey.data(), boxKey.size(), reinterpret_cast<const uint8_t*>(key.data()), sizeof(key), nullptr,
                       0);
    return boxKey;
}

constexpr size_t kSealOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

std::string Seal(std::string_view plain, const TextureKey& key) {
    const auto boxKey = BoxKey(key);
    std::string sealed(kSealOverhead + plain.size(), '\0');
    auto* nonce = reinterpret_cast<uint8_t*>(sealed.data());
    // A nonce derived from the contents keeps builds reproducible, and still differs between textures.
    crypto_generichash(nonce, crypto_secretbox_NONCEBYTES, Unsigned(plain), plain.size(), boxKey.data(), boxKey.size());
    // Writes the tag and the ciphertext after the nonce, which fills the buffer: 100 plain bytes
    // make 24 + 16 + 100 = 140.
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, Unsigned(plain), plain.size(), nonce, boxKey.data());
    return sealed;
}

std::string Unseal(std::string_view sealed, const TextureKey& key) {
    // Keeps the subtraction below from wrapping around.
    Require(sealed.size() >= kSealOverhead, "the texture is cut short");
    const std::string_view box = sealed.substr(crypto_secretbox_NONCEBYTES);
    std::string plain(sealed.size() - kSealOverhead, '\0');
    const int result = crypto_secretbox_open_easy(reinterpret_cast<uint8_t*>(plain.data()), Unsigned(box), box.size(),
                                                  Unsigned(sealed), BoxKey(key).data());
    Require(result == 0, "the texture is damaged or protected by another key");
    return plain;
}

Image ParsePvr(std::string_view texture) {
    const auto header = TakeHeader<PvrHeader>(texture);
    // The expected header borrows the file's height and width, so every other field must equal its
    // default.
    Require(header == PvrHeader{.height = header.height, .width = header.width}, "not a plain RGBA8888 PVR 3 texture");
    // Widened before multiplying, since the sides are checked only afterwards.
    const size_t size = size_t{header.width} * header.height * Image::kBytesPerPixel;
    Require(header.width <= Image::kMaxSide && header.height <= Image::kMaxSide && size > 0 && size == texture.size(),
            "the texture claims to be {} by {} pixels", header.width, header.height);
    return {
        static_cast<int>(header.width), static_cast<int>(header.height), {Unsigned(texture), Unsigned(texture) + size}};
}

}  // namespace

void SetTextureKey(const TextureKey& key) {
    const std::scoped_lock lock(g_KeyMutex);
    g_Key = key;
}

std::string EncodeTextureArchive(const Image& image, const std::optional<TextureKey>& key) {
    std::string texture =
        BytesOf(PvrHeader{.height = static_cast<uint32_t>(image.height), .width = static_cast<uint32_t>(image.width)});
    texture.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
    const ArchiveHeader header{.flags = key ? kProtectedFlag : uint16_t{0},
                               .textureSize = static_cast<uint32_t>(texture.size())};
    // Deflated before sealing, because encrypted bytes hardly compress.
    const std::string stream = Parsing::Deflate(texture);
    return BytesOf(header) + (key ? Seal(stream, *key) : stream);
}

bool Parsing::IsTextureArchive(std::string_view file) {
    return file.starts_with(std::string_view(kArchiveMagic.data(), kArchiveMagic.size()));
}

Image Parsing::ParseTextureArchive(std::string_view file) {
    const auto header = TakeHeader<ArchiveHeader>(file);
    Require(header.version == ArchiveHeader{}.version, "unknown texture archive version {}", header.version);
    // Bounds the buffer that Inflate will allocate.
    Require(header.textureSize <= kMaxTextureSize, "the texture claims to be {} bytes long", header.textureSize);
    if (header.flags & kProtectedFlag) return ParsePvr(Inflate(Unseal(file, CurrentKey()), header.textureSize));
    return ParsePvr(Inflate(file, header.textureSize));
}

}  // namespace Engine
