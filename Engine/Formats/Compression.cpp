/*
 * Packs and unpacks whole buffers in a single call; the unpackers allocate the size they are told
 * and refuse a stream that yields more or less.
 */
#include "Engine/Formats/Compression.h"

#define ZLIB_CONST
#include <zlib.h>
#include <zstd.h>

#include "Engine/Formats/Parsing.h"

namespace Engine::Parsing {

std::string Inflate(std::string_view stream, size_t size) {
    // Adding 32 to the window size makes zlib tell the two headers apart itself.
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    // Comes before the allocation, so a short stream cannot demand a huge buffer: 10 bytes may
    // claim 10320, but not 11352.
    Require(size / kMaxDeflateRatio <= stream.size(), "{} compressed bytes cannot hold {}", stream.size(), size);

    std::string bytes(size, '\0');
    z_stream zlib{};
    zlib.next_in = reinterpret_cast<const Bytef*>(stream.data());
    zlib.avail_in = static_cast<uInt>(stream.size());
    zlib.next_out = reinterpret_cast<Bytef*>(bytes.data());
    zlib.avail_out = static_cast<uInt>(size);
    // Z_STREAM_END comes only if the entire stream fits into the buffer; total_out below catches a
    // shorter result.
    const bool whole = inflateInit2(&zlib, kZlibOrGzip) == Z_OK && inflate(&zlib, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&zlib);
    Require(whole && zlib.total_out == size, "the compressed data is damaged or has the wrong length");
    return bytes;
}

std::string Unzstd(std::string_view stream, size_t size) {
    // Writing stops at the end of the buffer, so however much the frames claim, no more is made.
    std::string bytes(size, '\0');
    const size_t made = ZSTD_decompress(bytes.data(), size, stream.data(), stream.size());
    Require(!ZSTD_isError(made) && made == size, "the compressed data is damaged or has the wrong length");
    return bytes;
}

std::string Deflate(std::string_view bytes) {
    // The worst case is reserved first; compress then sets size to the length written.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    stream.resize(size);
    return stream;
}

}  // namespace Engine::Parsing
