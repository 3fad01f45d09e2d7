#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NET {

/// A pb::MessageType in the high byte and one of that type's op codes in the low byte. 0 is no command.
using CommandId = std::uint16_t;

constexpr CommandId MakeCommandId(int type, int op) {
    return static_cast<CommandId>(type << 8 | op);
}

/// Holds for a body on the wire and for the same body inflated.
inline constexpr std::size_t kMaxBodySize = 65530;
inline constexpr std::uint8_t PACKET_FLAG_COMPRESSED = 1;

/// What goes before every body, in both directions.
struct PacketHeader {
    static constexpr std::size_t kSize = 5;

    std::uint8_t flags = 0;
    CommandId command = 0;
    std::uint16_t length = 0;

    std::array<char, kSize> Encode() const;
    /// `bytes` holds at least kSize bytes.
    static PacketHeader Decode(std::string_view bytes);
};

/// A received packet, its body inflated.
struct stNetPacket {
    CommandId command = 0;
    std::string body;

    bool operator==(const stNetPacket&) const = default;
};

/// The protocol's optional scrambling of the bodies that travel in one direction. It keeps no secret, and neither end
/// switches it on.
class PacketCipher {
public:
    explicit PacketCipher(bool enabled = false) : m_Enabled(enabled) {}

    /// Scrambles or unscrambles the body of the next packet.
    void Apply(std::string& body);

private:
    bool m_Enabled;
    std::size_t m_Offset = 0;
};

enum class Compression { None, Zlib };

/// Turns bodies into the byte stream of one connection.
class PacketWriter {
public:
    explicit PacketWriter(PacketCipher cipher = PacketCipher()) : m_Cipher(cipher) {}

    /// The header and the body, or nothing when the body is too long. A body that zlib cannot shrink goes as it is.
    std::optional<std::string> Frame(CommandId command, std::string body, Compression compression = Compression::None);

private:
    PacketCipher m_Cipher;
};

/// Cuts the byte stream of one connection into packets, however the bytes were split or joined on the way.
class PacketReader {
public:
    explicit PacketReader(PacketCipher cipher = PacketCipher()) : m_Cipher(cipher) {}

    void Feed(std::string_view bytes);

    /// The oldest complete packet; nothing when more bytes are needed, or once the stream is broken.
    std::optional<stNetPacket> Next();

    enum class Fault { None, OversizedBody, BadCompression };

    /// An oversized or undecodable body was met. Nothing after it can be trusted, so the connection must end.
    bool IsBroken() const { return m_Fault != Fault::None; }
    Fault GetFault() const { return m_Fault; }
    /// Some bytes of a packet have come and the rest has not.
    bool IsMidPacket() const { return m_Buffer.size() > m_Consumed; }

private:
    PacketCipher m_Cipher;
    std::string m_Buffer;
    std::size_t m_Consumed = 0;
    Fault m_Fault = Fault::None;
};

}  // namespace NET
