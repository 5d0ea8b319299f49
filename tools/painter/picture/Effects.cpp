/*
 * Gives a layer that was drawn alone its effects and lays the result on the picture. `compose`
 * turns the sizes into pixels of the surface, crops the drawing to its ink plus a margin and
 * changes that crop in a fixed order: inner rim, grey, tint, gloss, bevel, blur, outline, glow,
 * shadow. The last three are painted beneath what is already there and take their shape from it,
 * so the glow surrounds the outline and the shadow is cast by everything before it. Changing the
 * order changes the look.
 */
#include "picture/Effects.h"

#include "picture/Paint.h"

namespace painter {
namespace {

constexpr std::string_view kKeys[] = {"opacity", "blend", "blur",    "grey", "tint",  "bevel",
                                      "gloss",   "inner", "outline", "glow", "shadow"};
constexpr Colour kShadow{0.04, 0.01, 0.14, 0.55};

/// An effect written as SIZE or [SIZE, COLOUR, DROP]; the last two may be left out.
struct Spread {
    double size = 0;
    Colour colour;
    double drop = 0;

    // Parts that are left out become empty values and take the usual ones. At scale 2 with a usual
    // drop share of 0.5, a plain 6 gives size 12 and drop 6, while a drop that is written out is
    // multiplied by the scale alone.
    Spread(const Value& value, double scale, Colour usualColour, double usualDropShare)
    {
        auto parts = value.items();
        if (parts.size() > 3)
            value.fail("expected SIZE or [SIZE, COLOUR, DROP]");
        parts.resize(3);
        size = std::max(parts[0].number(0), 0.0) * scale;
        colour = Colour::read(parts[1], usualColour);
        drop = parts[2] ? parts[2].number() * scale : size * usualDropShare;
    }

    // A drop without a size still counts, as a sharp copy that is only moved.
    explicit operator bool() const { return size > 0 || drop != 0; }
    double reach() const { return size + std::abs(drop); }
};

void stamp(Image& image, const Image& mask, Colour colour, cairo_operator_t how)
{
    const Context cr = image.context();
    cairo_set_operator(cr.get(), how);
    setColour(cr.get(), colour);
    cairo_mask_surface(cr.get(), mask.surface(), 0, 0);
}

Image softened(const Image& image, const Spread& spread)
{
    Image mask = image.alpha(spread.drop);
    mask.blur(spread.size);
    return mask;
}

// The blurred alpha serves as a height map that rises from the edge inwards. A wider blur makes
// gentler slopes, so the steepness grows with the size to keep the light visible: size 4 gives
// 3.4.
void addBevel(Image& image, double size)
{
    Image heights = image.alpha();
    heights.blur(size);
    stamp(image, heights.slopes(size * 0.75 + 0.4, 1), kWhite.faded(0.8), CAIRO_OPERATOR_ATOP);
    stamp(image, heights.slopes(size * 0.75 + 0.4, -1), Colour{0.2, 0.02, 0.1, 0.55}, CAIRO_OPERATOR_ATOP);
}

void addGloss(Image& image, double strength, const Bounds& ink)
{
    const Context context = image.context();
    cairo_t* cr = context.get();
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // From here on the ink box is the unit square, which is why `ink` must not be empty. The lower
    // edge of the gloss starts at 0.4 on both sides and sags to 0.49 in the middle, just above the
    // end of the gradient at 0.5.
    cairo_translate(cr, ink.left, ink.top);
    cairo_scale(cr, ink.width(), ink.height());
    cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, strength * 0.3);
    cairo_set_source(cr, light);
    cairo_pattern_destroy(light);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 0.4);
    cairo_curve_to(cr, 0.25, 0.52, 0.75, 0.52, 1, 0.4);
    cairo_line_to(cr, 1, 0);
    cairo_fill(cr);
}

void addOutline(Image& image, const Spread& outline)
{
    constexpr int kDirections = 16;
    const Image shape = image.alpha(outline.drop);
    Image grown(image.width(), image.height(), CAIRO_FORMAT_A8);
    const Context cr = grown.context();
    for (int i = 0; i < kDirections; ++i) {
        const double angle = radians(360.0 * i / kDirections);
        // The shape is painted once per direction, and the union of the copies is the grown shape.
        // Whole-pixel shifts keep each copy sharp: size 4 at 45 degrees moves it by 3 and 3. The
        // short blur afterwards smooths the steps this leaves.
        cairo_set_source_surface(cr.get(), shape.surface(), std::round(outline.size * std::cos(angle)),
                                 std::round(outline.size * std::sin(angle)));
        cairo_paint(cr.get());
    }
    grown.blur(0.8);
    stamp(image, grown, outline.colour, CAIRO_OPERATOR_DEST_OVER);
}

void shadeSurface(Image& image, const Value& layer, double scale, const Bounds& ink)
{
    if (const double grey = layer["grey"].number(0); grey > 0)
        image.desaturate(grey);
    if (layer["tint"]) {
        const Context cr = image.context();
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_ATOP);
        setPaint(cr.get(), layer["tint"], ink);
        cairo_paint(cr.get());
    }
    if (const double gloss = layer["gloss"].number(0); gloss > 0)
        addGloss(image, gloss, ink);
    if (const double bevel = layer["bevel"].number(0); bevel > 0)
        addBevel(image, bevel * scale);
}

cairo_operator_t blendOf(const Value& blend)
{
    // The order must match the words below, because the index of the chosen word picks the
    // operator.
    constexpr cairo_operator_t kOperators[] = {
        CAIRO_OPERATOR_OVER,    CAIRO_OPERATOR_ADD,      CAIRO_OPERATOR_SCREEN,    CAIRO_OPERATOR_MULTIPLY,
        CAIRO_OPERATOR_OVERLAY, CAIRO_OPERATOR_DEST_OUT, CAIRO_OPERATOR_DEST_OVER, CAIRO_OPERATOR_ATOP};
    return kOperators[blend
                          ? blend.choice({"normal", "add", "screen", "multiply", "overlay", "erase", "behind", "atop"})
                          : 0];
}

double scaleOf(cairo_t* cr)
{
    // The root of the determinant is the mean scale and ignores rotation: 2 across and 3 down give
    // about 2.45.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
}

} // namespace

std::span<const std::string_view> effectKeys()
{
    return kKeys;
}

void compose(cairo_t* cr, const Image& drawn, const Value& layer)
{
    const double scale = scaleOf(cr);
    const Spread inner(layer["inner"], scale, kShadow, 0.4);
    const Spread outline(layer["outline"], scale, kShadow.faded(1 / kShadow.alpha), 0);
    const Spread glow(layer["glow"], scale, Colour{1, 0.85, 0.35}, 0);
    const Spread shadow(layer["shadow"], scale, kShadow, 0.5);
    const double blur = std::max(layer["blur"].number(0), 0.0) * scale;

    const PixelBox ink = drawn.ink();
    if (ink.width == 0)
        return;
    const double reach = std::max({inner.reach(), glow.reach(), shadow.reach(), layer["bevel"].number(0) * scale});
    // Glow and shadow start from the blurred and outlined shape, so those reaches add up, while
    // the others overlap and only the largest counts. An outline of 4 and a shadow of 10 with its
    // usual drop of 5 need 4 + 15 + 3 = 22. Too small a margin would cut the effects off at a
    // straight edge.
    const int margin = static_cast<int>(blur + outline.reach() + reach) + 3;
    Image image = drawn.cropped(ink.grown(margin));

    if (inner) {
        Image rim = softened(image, inner);
        // Inverts the mask, so that it is strongest at the edge and fades inwards; painting it
        // atop keeps it within the shape.
        rim.level(-1, 1);
        stamp(image, rim, inner.colour, CAIRO_OPERATOR_ATOP);
    }
    const double corner = margin;
    shadeSurface(image, layer, scale, {corner, corner, corner + ink.width, corner + ink.height});
    image.blur(blur);
    if (outline)
        addOutline(image, outline);
    if (glow) {
        Image halo = softened(image, glow);
        // Makes the halo solid close to the shape: alpha 100 becomes 170, and from 150 on it is
        // opaque.
        halo.level(1.7);
        stamp(image, halo, glow.colour, CAIRO_OPERATOR_DEST_OVER);
    }
    if (shadow)
        stamp(image, softened(image, shadow), shadow.colour, CAIRO_OPERATOR_DEST_OVER);

    const Saved saved(cr);
    // The crop is already in pixels of the surface, so the context's own scale must not be applied
    // a second time.
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, blendOf(layer["blend"]));
    cairo_set_source_surface(cr, image.surface(), ink.x - margin, ink.y - margin);
    cairo_paint_with_alpha(cr, layer["opacity"].number(1));
}

} // namespace painter
