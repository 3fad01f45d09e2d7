#pragma once

namespace StringHelper {

/// Where to break a line of UTF-8 text, by an estimate that needs no font: the first character that would bring the
/// line to `width` or more, or the terminator when all of it fits. Null for a null or empty text or a width of 0.
const char* GetUtf8Pos_InSize(const char* text, int fontSize, int width);

}  // namespace StringHelper
