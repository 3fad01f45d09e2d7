/*
 * Turns canvases into picture files and PNG or SVG input into canvases. Saving picks an encoder by
 * the file's extension, and each encoder builds the whole file in memory before WriteFile gets it.
 * Loading paints the source onto a new canvas of the source's size.
 */
#include "Content/Builder/Tools/Pictures.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <string>
// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "Content/Builder/Tools/Disk.h"
#include "Engine/Base/Log.h"
#include "Engine/Formats/TextureArchive.h"

namespace Builder {
namespace {

constexpr int kJpegQuality = 93;

// The canvas holds 32-bit words with alpha in the top byte and colours multiplied by it. The
// result holds bytes in the order red, green, blue, alpha, with that multiplication undone.
Engine::Image WithStraightAlpha(const Canvas& picture) {
    Engine::Image image{picture.Width(), picture.Height(), {}};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * Engine::Image::kBytesPerPixel);
    uint8_t* out = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        for (uint32_t pixel : picture.Row(y)) {
            const uint32_t alpha = pixel >> 24;
            // Half of alpha is added to round to nearest: a stored 64 at alpha 128 gives (64 * 255
            // + 64) / 128 = 128. Alpha 0 would divide by zero, so its colours become 0.
            for (int shift : {16, 8, 0}) *out++ = alpha ? ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha : 0;
            *out++ = alpha;
        }
    }
    return image;
}

std::string EncodePng(const Canvas& picture) {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(picture.Surface(), append, &bytes);
    return bytes;
}

std::string EncodeJpeg(const Canvas& picture) {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = picture.Width();
    jpeg.image_height = picture.Height();
    jpeg.input_components = 4;
    // The fourth byte is skipped, not blended; colours already multiplied by alpha therefore come
    // out as if over black.
    jpeg.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space, so that is set before; they also reset the
    // quality, so that is set after.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < picture.Height(); ++y) {
        auto row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(picture.Row(y).data()));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    // The library allocated the buffer and leaves freeing it to the caller. The guard does so once
    // the returned string has its copy, even if making that copy throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

}  // namespace

void SavePicture(const Canvas& picture, const std::filesystem::path& file) {
    // A cairo context keeps its first error, so this one check also catches a drawing call that
    // failed long before.
    if (const cairo_status_t status = cairo_status(picture.Cairo())) {
        Engine::LogError("{}: {}", file.string(), cairo_status_to_string(status));
    } else if (picture.Width() == 0 || picture.Height() == 0) {
        Engine::LogError("{}: the picture is empty", file.string());
    } else if (file.extension() == ".png") {
        WriteFile(file, EncodePng(picture));
    } else if (file.extension() == ".jpg") {
        WriteFile(file, EncodeJpeg(picture));
    } else if (file.extension() == ".ccz") {
        // extension() gives only the last part, so "a.pvr.ccz" arrives here as ".ccz".
        WriteFile(file, Engine::EncodeTextureArchive(WithStraightAlpha(picture)));
    } else {
        Engine::LogError("{}: unknown picture format", file.string());
    }
}

Canvas LoadPng(const std::filesystem::path& file) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // Cairo returns a surface in an error state rather than null, so the status is what tells of a
    // failure.
    if (const cairo_status_t status = cairo_surface_status(png.get())) {
        Engine::LogError("{}: {}", file.string(), cairo_status_to_string(status));
        return {};
    }
    Canvas picture(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
    cairo_set_source_surface(picture.Cairo(), png.get(), 0, 0);
    cairo_paint(picture.Cairo());
    return picture;
}

Canvas RenderSvg(std::string_view document, std::string_view name) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    RsvgRectangle area{};
    if (svg && rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height)) {
        // Only the canvas is rounded to whole pixels: a drawing 10.4 wide is still drawn 10.4
        // wide, on 10 pixels.
        Canvas picture(std::lround(area.width), std::lround(area.height));
        if (rsvg_handle_render_document(svg.get(), picture.Cairo(), &area, &error)) return picture;
    }
    Engine::LogError("{}: {}", name, error ? error->message : "the drawing has no width and height");
    return {};
}

}  // namespace Builder
