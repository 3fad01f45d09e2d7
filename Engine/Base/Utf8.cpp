/*
 * Reads UTF-8 one character at a time and builds counting, cutting, checking and filtering on that
 * single step. Take removes at least one byte from the front of a view on every call, so the loops
 * over it end on any input and agree on where a character stops. A malformed sequence costs just
 * its first byte, and decoding resumes at the next one.
 */
#include "Engine/Base/Utf8.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

namespace Engine::Utf8 {
namespace {

/// Removes the first character from a text that is not empty.
char32_t Take(std::string_view& text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length: 0xE2 is 1110 0010, so three bytes. ASCII has
    // none, and a stray continuation byte has one.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // The shift leaves the lead's payload bits. For E2 82 AC the mask is 0x0F, and the code grows
    // from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses a code written longer than needed: C0 80 would give 0, below the 0x80 that two bytes
    // start at.
    if (code < kSmallestOfLength[length] || code > 0x10FFFF || surrogate) return kReplacement;
    text.remove_prefix(length - 1);
    return code;
}

/// Inclusive ranges, in ascending order.
constexpr std::pair<char32_t, char32_t> kUnseen[] = {
    {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},    {0x034F, 0x034F},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},    {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},    {0x180B, 0x180F},   {0x2000, 0x200F},
    {0x2028, 0x202F},   {0x205F, 0x206F},   {0x2800, 0x2800},    {0x3000, 0x3000},   {0x3164, 0x3164},
    {0xE000, 0xF8FF},   {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFD},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},  {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
};

bool IsUnseen(char32_t character) {
    // Every plane ends in two non-characters.
    if ((character & 0xFFFE) == 0xFFFE) return true;
    // The only range that can hold the character is the last one starting at or before it. For
    // U+0020 that is the one ending at U+001F, so a space counts as seen.
    const auto range = std::ranges::upper_bound(kUnseen, character, {}, &std::pair<char32_t, char32_t>::first);
    return range != std::begin(kUnseen) && character <= std::prev(range)->second;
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

bool IsValid(std::string_view text) {
    while (!text.empty()) {
        const size_t before = text.size();
        // A bad byte is taken alone, and a replacement character written as such in three bytes.
        if (Take(text) == kReplacement && before - text.size() != 3) return false;
    }
    return true;
}

bool ShowsEveryCharacter(std::string_view text) {
    // A correctly written U+FFFD passes IsValid, but the table refuses it.
    return IsValid(text) && std::ranges::none_of(Decode(text), IsUnseen);
}

bool IsLegible(std::string_view text) {
    return ShowsEveryCharacter(text) && text.find_first_not_of(' ') != std::string_view::npos;
}

std::string WithoutDirectionOverrides(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        std::string_view rest = text;
        const char32_t character = Take(rest);
        const bool turns = (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
        // Copies the original bytes instead of encoding the character again, so malformed ones
        // survive.
        if (!turns) kept.append(text.substr(0, text.size() - rest.size()));
        text = rest;
    }
    return kept;
}

}  // namespace Engine::Utf8
