#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

/// Which picture of a character is wanted. Lengths are in 64ths of a pixel.
struct GlyphSpec {
    char32_t character = 0;
    int size = 0;
    /// How far the shape is grown on all sides.
    int outline = 0;
    /// How far right of a whole pixel the pen stands.
    int shift = 0;

    auto operator<=>(const GlyphSpec&) const = default;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// The top left pixel from the pen, y up.
    int left = 0;
    int top = 0;
    /// One byte a pixel, top row first.
    std::vector<uint8_t> coverage;
};

/// A TrueType face. Its metrics are unhinted, so a text has the same size at every window scale.
class Font {
public:
    /// Loads a file once and keeps it. A font that cannot be loaded is logged once; it has widths but no pictures.
    static Font& Get(std::string_view path);

    explicit Font(std::string_view path);

    /// At font size 1.
    float Advance(char32_t character);
    /// Whether the face has a picture of every character of the text; one that could not be loaded has none.
    bool Draws(std::string_view text) const;
    GlyphBitmap Rasterize(const GlyphSpec& spec);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    std::string m_File;  // FreeType reads from it for as long as the face lives
    std::unique_ptr<FT_LibraryRec_, Closer> m_Library;
    std::unique_ptr<FT_FaceRec_, Closer> m_Face;
    std::unordered_map<char32_t, float> m_Advances;
};

}  // namespace Engine
