/*
 * Turns images into PNG or JPEG bytes in memory and PNG bytes back into pixels. Cairo's rows hold
 * premultiplied BGRA, so the PNG path straightens them one at a time, while the JPEG path hands
 * them over as they lie. Both PNG encoders share one writer and differ only in how they fill a
 * row.
 */
#include "picture/Encoding.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>
#include <zlib.h>

namespace painter {
namespace {

constexpr int kJpegQuality = 93;

/// From Cairo's premultiplied BGRA to straight RGBA.
void straighten(const unsigned char* from, std::vector<unsigned char>& row)
{
    // Dividing by alpha undoes the premultiplying, with half of alpha added to round: 64 at alpha
    // 128 becomes 128. Alpha 0 would divide by zero and 255 would change nothing, so both are
    // copied. The limit catches a channel that is larger than its alpha.
    for (unsigned char* to = row.data(); to != row.data() + row.size(); from += 4, to += 4) {
        const unsigned alpha = from[3];
        for (int channel = 0; channel < 3; ++channel) {
            const unsigned value = from[2 - channel];
            to[channel] = alpha == 0 || alpha == 255 ? value : std::min((value * 255 + alpha / 2) / alpha, 255u);
        }
        to[3] = alpha;
    }
}

/// `fillRow(y, row)` gives each row as straight RGBA.
template <typename RowFiller>
std::string writePng(int width, int height, RowFiller fillRow)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, size_t length) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(data, data + length);
    };
    // libpng hands `&bytes` back to `append` with each block it finishes. A string needs no
    // flushing, so that callback is empty.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    // Several times as fast as the defaults, for files that are little larger.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    // The filter stores differences from the pixel to the left, so flat areas become runs of
    // zeros, which is just what this strategy looks for.
    png_set_compression_strategy(png, Z_RLE);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(4 * size_t(width));
    for (int y = 0; y < height; ++y) {
        fillRow(y, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace

std::string encodePng(const Image& image)
{
    return writePng(image.width(), image.height(),
                    [&](int y, std::vector<unsigned char>& row) { straighten(image.row(y), row); });
}

std::string encodePng(const RgbaPixels& pixels)
{
    const size_t rowBytes = 4 * size_t(pixels.width);
    return writePng(pixels.width, pixels.height, [&](int y, std::vector<unsigned char>& row) {
        std::copy_n(pixels.bytes.begin() + std::ptrdiff_t(size_t(y) * rowBytes), rowBytes, row.begin());
    });
}

RgbaPixels decodePng(std::string_view bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    RgbaPixels pixels;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // The format has to be set between the two calls: it makes libpng convert whatever the
        // file holds to 8-bit RGBA, and the buffer size below is computed from it.
        image.format = PNG_FORMAT_RGBA;
        pixels.bytes.resize(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr)) {
            pixels.width = int(image.width);
            pixels.height = int(image.height);
            return pixels;
        }
    }
    // Reached when either step fails. The message is stored in the struct itself, so it can still
    // be read after this.
    png_image_free(&image);
    throw std::runtime_error(std::string("not a PNG that can be read: ") + image.message);
}

std::string encodeJpeg(const Image& image)
{
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &buffer, &length);
    jpeg.image_width = image.width();
    jpeg.image_height = image.height();
    jpeg.input_components = 4;
    // Matches Cairo's byte order and ignores the fourth byte. As the colours are premultiplied,
    // translucent pixels come out as if laid on black. The colour space must be set before the
    // defaults, which depend on it.
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Colour at full resolution keeps gold lettering on violet crisp.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        JSAMPROW row = image.row(y);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The library allocates the buffer with malloc and may replace it as it grows, so its address
    // and length are final only after finishing. The owner frees it once the returned string has
    // its copy.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return {buffer, buffer + length};
}

} // namespace painter
