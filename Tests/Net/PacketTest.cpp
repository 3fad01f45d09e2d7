/*
 * Checks that PacketWriter and PacketReader agree on one wire form, a five-byte header of flags,
 * id and length followed by the body, however the bytes arrive.
 */
#include <gtest/gtest.h>

#include "Net/Packet.h"

namespace NET {
namespace {

using namespace std::string_literals;

TEST(Packet, TheIdIsBigEndianAndTheLengthLittleEndian) {
    const std::string body(300, 'x');
    // The length 300 is 0x012C and goes out as 2C 01, while the id 0x3402 keeps its order.
    EXPECT_EQ(PacketWriter().Frame(0x3402, body), "\x00\x34\x02\x2C\x01"s + body);

    PacketReader reader;
    reader.Feed("\xFE\xC8\x81\x2C\x01"s + body);  // Flags other than bit 0 mean nothing.
    EXPECT_EQ(reader.Next(), (stNetPacket{0xC881, body}));
}

TEST(Packet, AStreamReadsTheSameWhereverItIsCut) {
    const std::vector<stNetPacket> packets = {{1, "first"}, {2, ""}, {3, std::string(2000, 'z')}, {4, "last"}};
    for (const bool scrambled : {false, true}) {
        PacketWriter writer{PacketCipher(scrambled)};
        std::string stream;
        for (const auto& [command, body] : packets) stream += *writer.Frame(command, body, Compression::Zlib);
        EXPECT_LT(stream.size(), 100u);
        // The short body must stay readable in the plain stream, even though Zlib was asked for.
        EXPECT_EQ(stream.find("first") == std::string::npos, scrambled);

        for (std::size_t step = 1; step <= stream.size(); ++step) {
            PacketReader reader{PacketCipher(scrambled)};
            std::vector<stNetPacket> read;
            for (std::size_t at = 0; at < stream.size(); at += step) {
                // One piece may complete several packets or none, so Next is called until it has
                // nothing to give.
                reader.Feed(std::string_view(stream).substr(at, step));
                while (auto packet = reader.Next()) read.push_back(*packet);
            }
            EXPECT_EQ(read, packets) << step;
        }
    }
}

TEST(Packet, NothingIsReadAfterADamagedBody) {
    PacketReader reader;
    // Flag bit 0 is set, but the four bytes of body do not unpack. The sound packet behind them
    // must not come out either.
    reader.Feed("\x01\x34\x02\x04\x00junk"s + *PacketWriter().Frame(1, "sound"));
    EXPECT_FALSE(reader.Next());
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(reader.IsBroken());
}

}  // namespace
}  // namespace NET
