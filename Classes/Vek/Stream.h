#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <string>
#include <type_traits>

namespace Vek {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they stand in the files");

/// A fixed buffer from which little-endian values are read. Each read and write happens whole or not at all.
class Stream {
public:
    static constexpr size_t kCapacity = 16384;

    void reset();

    bool writeData(const void* source, size_t length);
    bool readData(void* destination, size_t length);

    /// A number that is not all there leaves `value` as it was.
    template <class Number>
    requires std::is_arithmetic_v<Number> Stream& operator>>(Number& value) {
        readData(&value, sizeof value);
        return *this;
    }

    /// A 16-bit length and that many bytes. A string that is not all there is left unread, and `text` is emptied.
    Stream& operator>>(std::string& text);

    size_t getRemainingRData() const { return m_Written - m_Read; }

    /// Whether a read has run short since the last `reset`. This tells a cut string from an empty one.
    bool failed() const { return m_Failed; }

private:
    /// Moves past `length` bytes and returns where they begin, or fails and returns null.
    const char* Take(size_t length);

    size_t m_Written = 0;
    size_t m_Read = 0;
    bool m_Failed = false;
    std::array<char, kCapacity> m_Buffer;
};

}  // namespace Vek
