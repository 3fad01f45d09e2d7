/*
 * Manages GL textures and packs smaller pictures together onto shared ones. Allocate gives a
 * picture either a page of its own or a bordered place on the first live page with room, making a
 * new page when none has. Write uploads pixels and renews the border, and Free returns the place
 * to the packer. The list of live pages holds plain pointers: a page enters it in its constructor
 * and leaves it in Release, so the list keeps no page alive.
 */
#include "Engine/Render/TexturePage.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Engine {
namespace {

/// Just short of a power of two, at which all the rows of a page would compete for the same cache lines.
constexpr int kSharedPageSide = 4080;
constexpr int kBorder = 1;
constexpr size_t kBytesPerPixel = 4;

/// The pages that have a GL texture, oldest first.
std::vector<TexturePage*> livePages;
/// The last version that a page was given.
uint64_t lastVersion = 0;

int MaxTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

}  // namespace

std::optional<TexturePage::Place> TexturePage::Allocate(int width, int height) {
    const int maxSide = MaxTextureSide();
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) return std::nullopt;

    const int side = std::min(kSharedPageSide, maxSide);
    // With a side of 4080, a picture shares when it has at most 3058 pixels on its longer side and
    // 2378057 in all: 1500x1500 does, 1600x1600 gets its own page.
    const bool shares = std::max(width, height) + 2 * kBorder <= side * 3 / 4 && width * height <= side * side / 7;
    if (!shares) return Place{Make<TexturePage>(width, height, false), {0, 0, width, height}};

    for (TexturePage* page : livePages) {
        if (const auto rect = page->Reserve(width, height)) return Place{page, *rect};
    }
    const auto page = Make<TexturePage>(side, side, true);
    return Place{page, page->Reserve(width, height).value()};
}

// Release takes the page off the list, which is what ends the loop.
void TexturePage::ReleaseAll() {
    while (!livePages.empty()) livePages.back()->Release();
}

TexturePage::TexturePage(int width, int height, bool shared) : m_TexelSize(1.0 / width, 1.0 / height) {
    if (shared) m_Packer.emplace(width, height);
    glGenTextures(1, &m_Name);
    Bind(Filter::Linear);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    livePages.push_back(this);
    Touch();
}

TexturePage::~TexturePage() {
    if (!IsReleased()) Release();
}

void TexturePage::Release() {
    glDeleteTextures(1, &m_Name);
    m_Name = 0;
    std::erase(livePages, this);
    Touch();
}

void TexturePage::Touch() {
    m_Version = ++lastVersion;
}

// The packer is asked for the picture plus its border: 10x20 takes 12x22, and the place returned
// starts one pixel in from the corner. Free must add the same border back.
std::optional<PixelRect> TexturePage::Reserve(int width, int height) {
    if (!m_Packer) return std::nullopt;
    const auto outer = m_Packer->Allocate(width + 2 * kBorder, height + 2 * kBorder);
    if (!outer) return std::nullopt;
    return PixelRect{outer->x + kBorder, outer->y + kBorder, width, height};
}

void TexturePage::Free(const PixelRect& place) {
    if (!m_Packer) return;
    m_Packer->Free({place.x - kBorder, place.y - kBorder, place.width + 2 * kBorder, place.height + 2 * kBorder});
}

void TexturePage::Write(const PixelRect& place, const PixelRect& area, std::span<const uint8_t> pixels) {
    // A texture may outlive the GL texture of its page; its updates are then dropped.
    if (IsReleased()) return;
    Touch();
    glBindTexture(GL_TEXTURE_2D, m_Name);
    const auto upload = [&](int x, int y, int width, int height, const uint8_t* data) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, place.x + x, place.y + y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, data);
    };
    upload(area.x, area.y, area.width, area.height, pixels.data());
    if (!m_Packer) return;

    // Where the area touches an edge of the picture, the border repeats it.
    const size_t rowBytes = area.width * kBytesPerPixel;
    const int above = area.y == 0 ? kBorder : 0;
    const int below = area.y + area.height == place.height ? kBorder : 0;
    if (above) upload(area.x, -kBorder, area.width, kBorder, pixels.data());
    if (below) upload(area.x, place.height, area.width, kBorder, &pixels[(area.height - 1) * rowBytes]);

    // A column is copied out because its pixels lie a whole row apart in the source. The copy also
    // covers the corners: a full 4x4 picture gives 6 rows, taken from 0, 0, 1, 2, 3, 3.
    const auto repeatColumn = [&](int column, int x) {
        const int height = above + area.height + below;
        std::vector<uint8_t> copy(height * kBytesPerPixel);
        for (int y = 0; y < height; ++y) {
            const size_t row = std::clamp(y - above, 0, area.height - 1);
            std::memcpy(&copy[y * kBytesPerPixel], &pixels[row * rowBytes + column * kBytesPerPixel], kBytesPerPixel);
        }
        upload(x, area.y - above, kBorder, height, copy.data());
    };
    if (area.x == 0) repeatColumn(0, -kBorder);
    if (area.x + area.width == place.width) repeatColumn(area.width - 1, place.width);
}

void TexturePage::Bind(Filter filter) {
    glBindTexture(GL_TEXTURE_2D, m_Name);
    // Empty at first, so the constructor's call sets both filters; GL's default minifying filter
    // would need mipmaps, which these textures lack.
    if (m_Filter == filter) return;
    m_Filter = filter;
    const GLint mode = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

}  // namespace Engine
