#include "Vek/StringHelper.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace StringHelper {
namespace {

struct CodeRange {
    int first;
    int last;
};

/// CJK characters and full-width forms.
constexpr CodeRange kWide[] = {{0x2E80, 0x2FDF}, {0x2FF0, 0x9FBF}, {0xAC00, 0xD7AF},
                               {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFFFF}};

/// White space, but for the plain space and the ideographic one, which is wide.
constexpr CodeRange kWidthless[] = {{0x09, 0x0D},     {0x85, 0x85},     {0xA0, 0xA0},     {0x1680, 0x1680},
                                    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}};

constexpr int kInvalid = -1;

struct Character {
    int code;
    size_t length;
};

/// The lead byte alone decides the length, up to six bytes, but a character never reaches past the terminator.
Character Decode(const char* text) {
    const auto lead = static_cast<uint8_t>(*text);
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 6) return {kInvalid, 1};

    int code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) return {kInvalid, strnlen(text, length)};
        code = code << 6 | (text[i] & 0x3F);
    }
    return {code, length};
}

bool IsIn(std::span<const CodeRange> ranges, int code) {
    return std::ranges::any_of(ranges, [code](CodeRange range) { return code >= range.first && code <= range.last; });
}

int WidthOf(int code, int fontSize) {
    if (IsIn(kWide, code)) return fontSize;
    return IsIn(kWidthless, code) ? 0 : fontSize / 2 + 1;
}

}  // namespace

const char* GetUtf8Pos_InSize(const char* text, int fontSize, int width) {
    if (!text || !*text || width == 0) return nullptr;
    for (int64_t used = 0; *text;) {
        const Character character = Decode(text);
        used += WidthOf(character.code, fontSize);
        if (used >= width) break;
        text += character.length;
    }
    return text;
}

}  // namespace StringHelper
