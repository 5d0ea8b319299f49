/*
 * Wraps a Cairo surface and adds filters that work on its raw bytes. Cropping and taking the alpha
 * are left to Cairo, while the other filters reach the pixels through `row`, which flushes pending
 * drawing first. Each filter that writes bytes marks the surface dirty afterwards, since Cairo
 * might otherwise go on using stale pixels. Rows are a stride apart, which for masks can be more
 * than the width.
 */
#include "picture/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace painter {
namespace {

// Repeated box averages come close to a Gaussian.
constexpr int kBlurPasses = 3;

unsigned char toByte(float value)
{
    return static_cast<unsigned char>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

/// Averages each byte with those above and below it; the outermost two rows of the window count by a fraction.
void blurDown(std::vector<unsigned char>& bytes, int rowLength, int rows, double radius)
{
    // A radius of 2.5 takes five whole rows and half of the two beyond them, which weigh 6
    // together, so the share is 1/6.
    const int reach = static_cast<int>(radius);
    const auto fraction = static_cast<float>(radius - reach);
    const auto share = static_cast<float>(1 / (2 * radius + 1));
    std::vector<unsigned char> result(bytes.size());
    // Rows beyond the top or bottom repeat the outermost one, so an opaque edge does not fade.
    const auto row = [&](int y) { return bytes.data() + static_cast<size_t>(std::clamp(y, 0, rows - 1)) * rowLength; };

    std::vector<int> window(rowLength);
    int* sums = window.data();
    // Sums up the window of the first row. After that each step adds the row that enters and
    // subtracts the one that leaves, so the cost does not depend on the radius. The output goes to
    // a separate buffer because the old rows are still needed.
    for (int y = -reach; y <= reach; ++y)
        for (int x = 0; x < rowLength; ++x)
            sums[x] += row(y)[x];
    for (int y = 0; y < rows; ++y) {
        const unsigned char* above = row(y - reach - 1);
        const unsigned char* leaving = row(y - reach);
        const unsigned char* below = row(y + reach + 1);
        unsigned char* __restrict out = result.data() + static_cast<size_t>(y) * rowLength;
        for (int x = 0; x < rowLength; ++x) {
            out[x] = static_cast<int>((sums[x] + (above[x] + below[x]) * fraction) * share + 0.5f);
            sums[x] += below[x] - leaving[x];
        }
    }
    bytes = std::move(result);
}

template <int kChannels>
void transpose(const unsigned char* from, size_t fromStride, unsigned char* to, size_t toStride, int width, int height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::memcpy(to + x * toStride + y * kChannels, from + y * fromStride + x * kChannels, kChannels);
}

} // namespace

void setColour(cairo_t* cr, Colour colour)
{
    cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
}

Image::Image(int width, int height, cairo_format_t format)
    : mSurface(cairo_image_surface_create(format, width, height), cairo_surface_destroy)
{
    // Cairo reports failure through the status of the surface it returns, never by a null pointer.
    if (const cairo_status_t status = cairo_surface_status(surface()))
        throw std::runtime_error(cairo_status_to_string(status));
}

int Image::channels() const
{
    return cairo_image_surface_get_format(surface()) == CAIRO_FORMAT_A8 ? 1 : 4;
}

// `y` may equal the height, which gives the end of the pixels for use as a range.
unsigned char* Image::row(int y) const
{
    cairo_surface_flush(surface());
    return cairo_image_surface_get_data(surface()) + static_cast<size_t>(y) * cairo_image_surface_get_stride(surface());
}

PixelBox Image::ink() const
{
    // All rows are merged into one with OR, so a single pass finds the top, the bottom and the
    // used columns.
    const int length = width() * channels();
    std::vector<unsigned char> merged(length);
    int top = height();
    int bottom = -1;
    for (int y = 0; y < height(); ++y) {
        const unsigned char* bytes = row(y);
        unsigned char* __restrict columns = merged.data();
        unsigned char any = 0;
        for (int x = 0; x < length; ++x) {
            columns[x] |= bytes[x];
            any |= bytes[x];
        }
        if (any) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (bottom < 0)
        return {};
    const auto used = [](unsigned char byte) { return byte != 0; };
    // Positions in bytes become columns by division. In an image 10 wide with ink in columns 3 to
    // 6, three columns are free on the left and three on the right, which leaves a width of 4.
    const int left = static_cast<int>(std::ranges::find_if(merged, used) - merged.begin()) / channels();
    const int right =
        static_cast<int>(std::find_if(merged.rbegin(), merged.rend(), used) - merged.rbegin()) / channels();
    return {left, top, width() - right - left, bottom - top + 1};
}

Image Image::cropped(PixelBox box) const
{
    // The result has colour and alpha whatever this image has, and stays transparent where the box
    // reaches outside.
    Image part(box.width, box.height);
    const Context cr = part.context();
    cairo_set_source_surface(cr.get(), surface(), -box.x, -box.y);
    cairo_paint(cr.get());
    return part;
}

Image Image::alpha(double drop) const
{
    Image mask(width(), height(), CAIRO_FORMAT_A8);
    const Context cr = mask.context();
    // The drop is rounded to whole pixels so that the copy stays as sharp as the original.
    cairo_set_source_surface(cr.get(), surface(), 0, std::round(drop));
    cairo_paint(cr.get());
    return mask;
}

Image Image::slopes(double steepness, int direction) const
{
    // The light is above and a little to the left.
    const auto down = static_cast<float>(steepness * direction);
    const float across = down * 0.4f;
    Image mask(width(), height(), CAIRO_FORMAT_A8);
    const int last = width() - 1;
    // A pixel is lit where alpha rises downwards, as at an upper edge: from 100 above to 120 below
    // at steepness 3.4 gives 68. The other direction flips the sign, and `toByte` cuts what is
    // negative to 0. The outermost pixels lack a neighbour and stay 0.
    for (int y = 1; y < height() - 1; ++y) {
        const unsigned char* above = row(y - 1);
        const unsigned char* level = row(y);
        const unsigned char* below = row(y + 1);
        unsigned char* __restrict out = mask.row(y);
        for (int x = 1; x < last; ++x)
            out[x] = toByte((below[x] - above[x]) * down + (level[x + 1] - level[x - 1]) * across);
    }
    cairo_surface_mark_dirty(mask.surface());
    return mask;
}

void Image::blur(double radius)
{
    if (radius <= 0)
        return;
    const auto flip = channels() == 1 ? transpose<1> : transpose<4>;
    const int stride = cairo_image_surface_get_stride(surface());
    const int column = height() * channels();

    // Blurring down vectorises and blurring across does not, so the image is turned for the second half.
    std::vector<unsigned char> upright(row(0), row(height()));
    // Each pass gets a third of the radius, so that together they reach about as far as asked.
    for (int pass = 0; pass < kBlurPasses; ++pass)
        blurDown(upright, stride, height(), radius / kBlurPasses);
    std::vector<unsigned char> turned(static_cast<size_t>(column) * width());
    flip(upright.data(), stride, turned.data(), column, width(), height());
    for (int pass = 0; pass < kBlurPasses; ++pass)
        blurDown(turned, column, width(), radius / kBlurPasses);
    flip(turned.data(), column, row(0), stride, height(), width());
    cairo_surface_mark_dirty(surface());
}

void Image::level(double gain, double offset)
{
    // This changes every byte alike, so it suits masks and not colours. Gain -1 with offset 1
    // inverts.
    std::transform(row(0), row(height()), row(0),
                   [factor = static_cast<float>(gain), base = static_cast<float>(255 * offset)](unsigned char alpha) {
                       return toByte(alpha * factor + base);
                   });
    cairo_surface_mark_dirty(surface());
}

void Image::desaturate(double amount)
{
    const auto share = static_cast<float>(std::clamp(amount, 0.0, 1.0));
    for (unsigned char *pixel = row(0), *end = row(height()); pixel != end; pixel += 4) {
        // The bytes lie in the order blue, green, red. The weights add up to 1, so the grey of a
        // premultiplied pixel does not exceed its alpha, which is left alone.
        const float grey = 0.11f * pixel[0] + 0.59f * pixel[1] + 0.30f * pixel[2];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = toByte(pixel[channel] + (grey - pixel[channel]) * share);
    }
    cairo_surface_mark_dirty(surface());
}

} // namespace painter
