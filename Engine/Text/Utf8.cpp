/*
 * Reads UTF-8 one character at a time. Decoding, counting and cutting all step through the text
 * with the same Take, so they agree on where a character ends, even in malformed input.
 */
#include "Engine/Text/Utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

/// Removes the first character from a text that is not empty.
char32_t Take(std::string_view& text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE4 is 11100100, so 3 bytes. None means
    // ASCII, and a single one is a continuation byte without a lead.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Overlong forms are refused too: C0 80 decodes to 0, below 0x80. Only the lead is gone by
    // now, so the 80 is read next and gives a replacement of its own.
    if (code < kSmallestOfLength[length] || code > 0x10FFFF || surrogate) return kReplacement;
    text.remove_prefix(length - 1);
    return code;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters.push_back(Take(text));
    return characters;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); ++length) Take(text);
    return length;
}

std::string_view Prefix(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) Take(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace Engine::Utf8
