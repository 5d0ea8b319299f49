/*
 * Draws text in three ways, each fitted to a box of the given size whose corner is the origin. A
 * caption becomes an outline that is slanted, bent, scaled and then painted in layers; a page
 * stays a Pango layout that wraps and loses font size until it fits; an emoji is drawn once into
 * an image, which is cached and scaled. All three begin with `layOut`, which fails when a glyph is
 * missing, and share one Pango context. The table at the end ties each name to its function.
 */
#include "picture/Paint.h"
#include "picture/Primitive.h"
#include "recipe/CaptionLanguage.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <utility>

namespace painter {
namespace {

constexpr const char* kDisplayFont = "Dosis,WenQuanYi Micro Hei Ultra-Bold";
constexpr const char* kBodyFont = "Quicksand,WenQuanYi Micro Hei Bold";
constexpr const char* kEmojiFont = "Noto Color Emoji";

/// Captions are laid out at one size and scaled as outlines, so the font is set up once.
constexpr double kEm = 100;
// Measured at `kEm`. It centres the lines, and it is the least height a caption is fitted by, so a
// word without tall letters is not blown up to fill the box.
constexpr double kCapHeight = 73;
constexpr double kLinePitch = 108;
/// Room between letters, which are fattened.
constexpr int kTracking = 4;
constexpr double kEmojiEm = 109;
/// A caption that is too wide is narrowed this far before it is made smaller.
constexpr double kNarrowest = 0.85;
constexpr int kSmallestPageFont = 11;
constexpr Colour kAccent{1, 0.86, 0.34};

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

PangoContext* typeContext()
{
    // Made on first use and kept until the program ends. Hinting is off because it would fit
    // shapes and advances to the pixels of one size, while captions are scaled afterwards. The
    // fixed language keeps the result independent of the machine's locale.
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_language(made, pango_language_from_string("en"));
        return made;
    }();
    return context;
}

void setFont(PangoLayout* layout, const char* font, double pixels)
{
    PangoFontDescription* description = pango_font_description_from_string(font);
    // An absolute size is in pixels, not points, so the screen resolution plays no part.
    pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
}

Layout layOut(const Value& text, const char* font, double pixels)
{
    Layout layout(pango_layout_new(typeContext()), g_object_unref);
    setFont(layout.get(), font, pixels);
    pango_layout_set_text(layout.get(), CaptionLanguage::lettering(text).c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        text.fail("no font has all of '" + text.text() + "'");
    return layout;
}

/// 0, 0.5 or 1.
double alignment(const Value& value, const std::vector<std::string_view>& words, double fallback)
{
    // The index of the word is halved, so the words must be given in the order start, middle, end.
    return value ? static_cast<double>(value.choice(words)) / 2 : fallback;
}

double alignmentAcross(const Value& layer, double fallback)
{
    return alignment(layer["align"], {"left", "centre", "right"}, fallback);
}

/// A caption as an outline of straight pieces, which can be bent and fitted.
class Outline {
public:
    Outline(const Value& text, double align)
    {
        const Layout layout = layOut(text, kDisplayFont, kEm);
        // The font's zero has a dot, which reads as an 8 once it is fattened.
        std::string letters = text.text();
        std::ranges::replace(letters, '0', 'O');
        pango_layout_set_text(layout.get(), letters.c_str(), -1);
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(kTracking * PANGO_SCALE));
        pango_layout_set_attributes(layout.get(), attributes);
        pango_attr_list_unref(attributes);
        // A surface without edges, since Cairo leaves out the glyphs that lie far off one.
        cairo_surface_t* boundless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        const Context cr(cairo_create(boundless), cairo_destroy);
        cairo_surface_destroy(boundless);
        // Lines are placed one by one, so that each is aligned by its own width around x = 0. Two
        // lines have their centres at -54 and 54, half the pitch from the middle.
        const int lines = pango_layout_get_line_count(layout.get());
        for (int i = 0; i < lines; ++i) {
            PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), i);
            PangoRectangle logical;
            pango_layout_line_get_pixel_extents(line, nullptr, &logical);
            // Capitals are centred on y = 0, so that captions with and without descenders line up.
            cairo_move_to(cr.get(), -logical.width * align, kCapHeight / 2 + kLinePitch * (i - (lines - 1) / 2.0));
            pango_cairo_layout_line_path(cr.get(), line);
        }
        // Flattening replaces curves by short lines, so each step that is not a close carries
        // exactly one point, which follows its header.
        cairo_path_t* path = cairo_copy_path_flat(cr.get());
        for (const auto* step = path->data; step != path->data + path->num_data; step += step->header.length) {
            if (step->header.type == CAIRO_PATH_MOVE_TO)
                mContours.emplace_back();
            if (step->header.type != CAIRO_PATH_CLOSE_PATH)
                mContours.back().push_back({step[1].point.x, step[1].point.y});
        }
        cairo_path_destroy(path);
        // Cairo adds a move after each close, which leaves contours of a single point. Those and
        // others without an area would only disturb the bounds.
        std::erase_if(mContours, [](const auto& contour) { return contour.size() < 3; });
    }

    bool empty() const { return mContours.empty(); }

    template <typename Move>
    void transform(Move move)
    {
        for (auto& contour : mContours)
            std::ranges::transform(contour, contour.begin(), move);
    }

    Bounds bounds() const
    {
        // The outline must not be empty; `drawText` returns before any call that gets here if it
        // is.
        const Pair first = mContours[0][0];
        Bounds box{first.x, first.y, first.x, first.y};
        for (const auto& contour : mContours)
            for (const auto& [x, y] : contour)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        return box;
    }

    /// Bends the line into an arc of so many degrees.
    void arch(double degrees)
    {
        // The line y = 0 keeps its length as it becomes the arc: a width of 157 bent by 90 degrees
        // gets a radius of about 100. Letters widen above that line and narrow below it. Negative
        // degrees make the radius negative and bend the other way; 0 would divide by zero, so the
        // caller leaves it out.
        const Bounds flat = bounds();
        const double radius = flat.width() / radians(degrees);
        transform([&](Pair p) {
            const double angle = (p.x - (flat.left + flat.right) / 2) / radius;
            return Pair{(radius - p.y) * std::sin(angle), radius - (radius - p.y) * std::cos(angle)};
        });
        const Bounds bent = bounds();
        // Centres the arc on y = 0 again, where the fitting expects the caption.
        transform([&](Pair p) { return Pair{p.x, p.y - (bent.top + bent.bottom) / 2}; });
    }

    /// Paints the letters, made fatter by `spread` on every side.
    void paint(cairo_t* cr, double spread, double drop = 0) const
    {
        // All contours go into one path, so that the holes in letters stay open when it is filled.
        // The stroke is twice the spread wide because half of it falls inside the shape.
        for (const auto& contour : mContours) {
            cairo_new_sub_path(cr);
            for (const auto& [x, y] : contour)
                cairo_line_to(cr, x, y + drop);
            cairo_close_path(cr);
        }
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2 * spread);
        cairo_stroke(cr);
    }

private:
    std::vector<std::vector<Pair>> mContours;
};

void drawText(cairo_t* cr, const Value& text, const Value& layer, Size size)
{
    const double align = alignmentAcross(layer, 0.5);
    Outline outline(text, align);
    if (outline.empty())
        return;
    // Up is negative, so a slant of 0.2 moves the top of a capital, at -36.5, to the right by 7.3.
    // It comes before the arch so that the letters lean along the arc.
    outline.transform([slant = layer["slant"].number(0)](Pair p) { return Pair{p.x - p.y * slant, p.y}; });
    if (const double arch = layer["arch"].number(0); arch != 0)
        outline.arch(arch);

    // These are in hundredths of the font size, so they shrink with the caption.
    const double weight = layer["weight"].number(1.5);
    // This is how far paint reaches beyond the bare letters on each side; a layer without a stroke
    // has only its weight.
    const double edge = weight + (layer["stroke"] ? layer["edge"].number(8) : 0);
    const double depth = layer["stroke"] ? layer["depth"].number(0) : 0;

    const Bounds ink = outline.bounds();
    // The edge is not narrowed with the letters, so its share of the width is enlarged by the most
    // that narrowing can make of it. Take a box of 200 by 50, ink of 400 by 73 and an edge of 1.5:
    // `wide` is 0.496, `high` 0.658 and `scale` 0.583, which is `wide` / 0.85. The letters are
    // then 0.496 across, and with both edges they fill 200.
    const double wide = size.width / (ink.width() + 2 * edge / kNarrowest);
    const double high = size.height / (std::max(ink.height(), kCapHeight) + 2 * edge + depth);
    const double scale = std::min({layer["font"].number(size.height * 2) / kEm, high, wide / kNarrowest});
    const double across = std::min(scale, wide);
    // The space left over is shared out by the alignment: 0 puts the left edge of the paint at 0,
    // and 1 puts the right edge at the full width.
    const double left = (size.width - ink.width() * across - 2 * edge * scale) * align + edge * scale;
    // Starts from the centre of the box, raised by half the depth. It is lowered if the top would
    // stick out, and then raised if the bottom with its edge and depth would; the bottom has the
    // last word.
    const double middle = std::min(std::max((size.height - depth * scale) / 2, (edge - ink.top) * scale),
                                   size.height - (ink.bottom + edge + depth) * scale);
    // The points themselves are scaled, not the context, so narrowed letters still get an edge of
    // even thickness.
    outline.transform([&](Pair p) { return Pair{left + (p.x - ink.left) * across, middle + p.y * scale}; });

    const Bounds bounds = outline.bounds();
    if (layer["stroke"]) {
        setPaint(cr, layer["stroke"], bounds);
        // The depth is a stack of copies, set no further apart than the edge is thick so that no
        // gaps show. Depth 20 with edge 9.5 takes 3 steps and so 4 copies, about 6.7 apart.
        // Without depth there is one copy, and the divisor is kept from being 0.
        const int steps = static_cast<int>(std::ceil(depth / std::max(edge, 1.0)));
        for (int step = 0; step <= steps; ++step)
            outline.paint(cr, edge * scale, depth * scale * step / std::max(steps, 1));
    }
    // As a mask, so that a translucent fill does not show where the letters and their fattening overlap.
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    setColour(cr, kWhite);
    outline.paint(cr, weight * scale);
    const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> letters(cairo_pop_group(cr),
                                                                                     cairo_pattern_destroy);
    // Ending the group brought back the earlier source, which may be the stroke's paint, so white
    // is set again for layers without a fill.
    setColour(cr, kWhite);
    if (layer["fill"])
        setPaint(cr, layer["fill"], bounds);
    cairo_mask(cr, letters.get());
}

/// Takes the asterisks out of the layout's text and colours what stood between each pair.
void applyAccents(PangoLayout* layout, Colour accent)
{
    const auto channel = [](double value) { return static_cast<guint16>(value * G_MAXUINT16); };
    PangoAttrList* attributes = pango_attr_list_new();
    std::string plain;
    PangoAttribute* open = nullptr;
    // Attributes count in bytes of the text without asterisks, so positions are taken from `plain`
    // as it grows: "a *bc* d" becomes "a bc d" with the colour on bytes 2 to 4. The view points
    // into the layout, whose text may therefore be replaced only after the loop.
    for (const char c : std::string_view(pango_layout_get_text(layout))) {
        if (c != '*') {
            plain += c;
        } else if (open) {
            std::exchange(open, nullptr)->end_index = plain.size();
        } else {
            open = pango_attr_foreground_new(channel(accent.red), channel(accent.green), channel(accent.blue));
            open->start_index = plain.size();
            // The list now owns the attribute, and `open` merely points to it until the closing
            // asterisk sets its end. One that is never closed colours the rest of the text.
            pango_attr_list_insert(attributes, open);
        }
    }
    // Line breaks at the end would add empty lines to the height, which shrinks the font and
    // shifts the alignment.
    plain.erase(plain.find_last_not_of('\n') + 1);
    pango_layout_set_text(layout, plain.c_str(), -1);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

void drawPage(cairo_t* cr, const Value& text, const Value& layer, Size size)
{
    int font = layer["font"].integer(24);
    const Layout layout = layOut(text, kBodyFont, font);
    applyAccents(layout.get(), Colour::read(layer["accent"], kAccent));
    const double align = alignmentAcross(layer, 0);
    // 0, 0.5 and 1 become 0, 1 and 2, Pango's values for left, centre and right.
    pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(2 * align));
    pango_layout_set_width(layout.get(), pango_units_from_double(size.width));
    pango_layout_set_spacing(layout.get(), pango_units_from_double(layer["spacing"].number(2)));

    PangoRectangle used;
    // Takes a pixel off the font until the wrapped text fits, with 2 pixels of tolerance. The
    // width is checked too, since a word longer than the line sticks out. From 24 it goes down to
    // 11 and then fails; a font that starts below 11 gets one try.
    for (;; setFont(layout.get(), kBodyFont, --font)) {
        pango_layout_get_pixel_extents(layout.get(), nullptr, &used);
        if (used.width <= size.width + 2 && used.height <= size.height + 2)
            break;
        if (font <= kSmallestPageFont)
            text.fail("the text does not fit its box at any legible size");
    }
    setColour(cr, Colour::read(layer["fill"], kWhite));
    cairo_move_to(cr, 0, (size.height - used.height) * alignment(layer["valign"], {"top", "centre", "bottom"}, 0));
    pango_cairo_show_layout(cr, layout.get());
    // Drops the current point, which the next path would otherwise start from.
    cairo_new_path(cr);
}

const Image& emojiImage(const Value& text)
{
    // Entries of a map stay where they are when others are added, so the returned references
    // remain valid.
    static std::map<std::string, Image> cache;
    if (const auto known = cache.find(text.text()); known != cache.end())
        return known->second;
    const Layout layout = layOut(text, kEmojiFont, kEmojiEm);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    Image glyphs(width + 2, height + 2);
    pango_cairo_show_layout(glyphs.context().get(), layout.get());
    // Blank glyphs are refused, and so is text that starts with an ASCII letter, which another
    // font could have drawn.
    if (glyphs.ink().width == 0 || g_ascii_isalpha(text.text()[0]))
        text.fail("'" + text.text() + "' is not an emoji");
    // Cropping to the ink makes the visible emoji fill its box, whatever room the font leaves
    // around it. The transparent pixel on each side lets the edges fade when it is scaled.
    return cache.emplace(text.text(), glyphs.cropped(glyphs.ink().grown(1))).first->second;
}

void drawEmoji(cairo_t* cr, const Value& text, const Value&, Size size)
{
    const Image& image = emojiImage(text);
    // The smaller ratio keeps the proportions and lets the image touch the box on one axis; it is
    // centred on the other.
    const double scale = std::min(size.width / image.width(), size.height / image.height());
    cairo_translate(cr, size.width / 2, size.height / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image.surface(), -image.width() / 2.0, -image.height() / 2.0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), scale > 1 ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
}

} // namespace

const Primitives& letteringPrimitives()
{
    // Each list names the keys that the function beside it reads from its layer; the emoji
    // function reads none.
    static const Primitives primitives = {
        {"text", {{"font", "fill", "stroke", "edge", "depth", "weight", "align", "slant", "arch"}, drawText}},
        {"page", {{"font", "fill", "accent", "align", "valign", "spacing"}, drawPage}},
        {"emoji", {{}, drawEmoji}},
    };
    return primitives;
}

} // namespace painter
