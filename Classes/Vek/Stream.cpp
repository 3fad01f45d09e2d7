/*
 * Packs bytes into a fixed buffer and reads them back in the same order, with separate write and
 * read positions. Reads go through `Take`, whose failure flag stays set through later successful
 * reads.
 */
#include "Vek/Stream.h"

#include <algorithm>
#include <cstdint>

namespace Vek {

void Stream::reset() {
    m_Written = 0;
    m_Read = 0;
    m_Failed = false;
}

bool Stream::writeData(const void* source, size_t length) {
    // Compares with the room left instead of adding to `m_Written`, so a huge length cannot wrap
    // around.
    if (length > kCapacity - m_Written) return false;
    std::copy_n(static_cast<const char*>(source), length, m_Buffer.data() + m_Written);
    m_Written += length;
    return true;
}

bool Stream::readData(void* destination, size_t length) {
    const char* bytes = Take(length);
    if (bytes) std::copy_n(bytes, length, static_cast<char*>(destination));
    return bytes != nullptr;
}

Stream& Stream::operator>>(std::string& text) {
    text.clear();
    uint16_t length = 0;
    *this >> length;
    if (const char* bytes = Take(length)) text.assign(bytes, length);
    return *this;
}

// A read that asks for too much consumes nothing.
const char* Stream::Take(size_t length) {
    if (length > getRemainingRData()) {
        m_Failed = true;
        return nullptr;
    }
    const char* bytes = m_Buffer.data() + m_Read;
    m_Read += length;
    return bytes;
}

}  // namespace Vek
