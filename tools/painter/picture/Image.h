/// Pixels to draw on, and the few filters that Cairo lacks.
#pragma once

#include "recipe/Colour.h"

#include <cairo.h>

#include <memory>

namespace painter {

struct Size {
    double width = 0;
    double height = 0;
};

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    PixelBox grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Restores a context's state at the end of the block.
class Saved {
public:
    explicit Saved(cairo_t* cr) : mContext(cr) { cairo_save(cr); }
    ~Saved() { cairo_restore(mContext); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* mContext;
};

void setColour(cairo_t* cr, Colour colour);

/// Premultiplied colour with alpha, or a mask of alpha alone. It starts transparent.
class Image {
public:
    Image(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return mSurface.get(); }
    Context context() { return {cairo_create(surface()), cairo_destroy}; }
    unsigned char* row(int y) const;

    /// The smallest box around all that is not transparent; empty when nothing is.
    PixelBox ink() const;
    /// The box may reach outside.
    Image cropped(PixelBox box) const;
    /// A mask of this image's alpha, moved down by `drop`.
    Image alpha(double drop = 0) const;
    /// A mask of the slopes of this mask that face the light (`direction` 1) or away from it (-1).
    Image slopes(double steepness, int direction) const;

    /// Nearly Gaussian; spreads by about `radius`.
    void blur(double radius);
    /// Each alpha of a mask becomes alpha * gain + offset, with 1 for opaque.
    void level(double gain, double offset = 0);
    void desaturate(double amount);

private:
    int channels() const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
};

} // namespace painter
