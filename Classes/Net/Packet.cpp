/*
 * Translates between message bodies and the byte stream, in which each body follows a five-byte
 * header. The writer compresses, then scrambles; the reader unscrambles, then inflates. Each
 * side's cipher moves on with every packet while it is enabled, so both must handle the same
 * packets in the same order from the start of the stream.
 */
#include "Net/Packet.h"

#include <zlib.h>

namespace NET {
namespace {

constexpr auto kCipherTable = [] {
    std::array<char, 500> table{};
    std::uint32_t noise = 1;
    for (char& byte : table) {
        noise = noise * 1664525 + 1013904223;
        byte = static_cast<char>(noise >> 24);
    }
    return table;
}();

/// Runs zlib's `compress` or `uncompress`; nothing when it fails or its output is longer than a body may be.
template <class Coder>
std::optional<std::string> Recode(Coder coder, std::string_view input) {
    // The buffer is exactly as large as a body may be, so zlib itself fails on longer output and a
    // small packet cannot inflate without bound.
    std::array<char, kMaxBodySize> scratch;
    uLongf size = scratch.size();
    const int status = coder(reinterpret_cast<Bytef*>(scratch.data()), &size,
                             reinterpret_cast<const Bytef*>(input.data()), input.size());
    if (status != Z_OK) return std::nullopt;
    return std::string(scratch.data(), size);
}

}  // namespace

// The id is big-endian and the length little-endian; servers rely on both.
std::array<char, PacketHeader::kSize> PacketHeader::Encode() const {
    const auto byte = [](unsigned value) { return static_cast<char>(value & 0xFF); };
    // Command 0x0102 with length 0x0304 becomes the flags, then 01 02 04 03.
    return {byte(flags), byte(command >> 8), byte(command), byte(length), byte(length >> 8)};
}

PacketHeader PacketHeader::Decode(std::string_view bytes) {
    // Without the cast a byte above 0x7F could be a negative `char`, and its sign bits would spoil
    // the length.
    const auto at = [bytes](std::size_t index) { return static_cast<std::uint8_t>(bytes[index]); };
    return {at(0), MakeCommandId(at(1), at(2)), static_cast<std::uint16_t>(at(3) | at(4) << 8)};
}

void PacketCipher::Apply(std::string& body) {
    if (!m_Enabled) return;
    // The start moves by one entry per packet, whatever the body's length: the third packet starts
    // at entry 2. XOR undoes itself, so one method serves both directions.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] ^= kCipherTable[(m_Offset + i) % kCipherTable.size()];
    m_Offset = (m_Offset + 1) % kCipherTable.size();
}

std::optional<std::string> PacketWriter::Frame(CommandId command, std::string body, Compression compression) {
    if (body.size() > kMaxBodySize) return std::nullopt;

    std::uint8_t flags = 0;
    if (compression == Compression::Zlib) {
        if (auto packed = Recode(compress, body); packed && packed->size() < body.size()) {
            body = std::move(*packed);
            flags = PACKET_FLAG_COMPRESSED;
        }
    }
    m_Cipher.Apply(body);
    const auto header = PacketHeader{flags, command, static_cast<std::uint16_t>(body.size())}.Encode();
    return std::string(header.data(), header.size()) + body;
}

void PacketReader::Feed(std::string_view bytes) {
    // Bytes of packets already taken are removed here, once per feed, instead of shifting the
    // buffer for every packet.
    m_Buffer.erase(0, m_Consumed);
    m_Consumed = 0;
    m_Buffer += bytes;
}

std::optional<stNetPacket> PacketReader::Next() {
    const std::string_view bytes = std::string_view(m_Buffer).substr(m_Consumed);
    if (IsBroken() || bytes.size() < PacketHeader::kSize) return std::nullopt;

    const PacketHeader header = PacketHeader::Decode(bytes);
    // Judged from the header alone, before the body has come: an announced 65531 breaks the stream
    // at once instead of being buffered.
    if (header.length > kMaxBodySize) m_Fault = Fault::OversizedBody;
    if (IsBroken() || bytes.size() < PacketHeader::kSize + header.length) return std::nullopt;

    std::string body(bytes.substr(PacketHeader::kSize, header.length));
    m_Consumed += PacketHeader::kSize + header.length;
    m_Cipher.Apply(body);
    if (!(header.flags & PACKET_FLAG_COMPRESSED)) return stNetPacket{header.command, std::move(body)};

    auto inflated = Recode(uncompress, body);
    if (!inflated) {
        m_Fault = Fault::BadCompression;
        return std::nullopt;
    }
    return stNetPacket{header.command, std::move(*inflated)};
}

}  // namespace NET
