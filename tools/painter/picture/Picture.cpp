/*
 * Paints a recipe into one sheet of frames. paintPicture checks the sizes and has a FramePainter
 * paint each frame on its own image, then copies it to its cell. Within a frame, drawCopies places
 * a layer and drawInBox draws it, either straight onto the frame or apart when the result has to
 * be combined; drawContent leads back to drawLayers for nested layers and templates, so the whole
 * is one recursion. The context's matrix carries the placement down, while the variables w and h
 * carry the size of the box.
 */
#include "picture/Picture.h"

#include "picture/Effects.h"
#include "picture/Encoding.h"
#include "picture/Paint.h"
#include "picture/Placement.h"
#include "picture/Primitive.h"
#include "recipe/Family.h"

#include <algorithm>

namespace painter {
namespace {

constexpr int kLargestSide = 4096;
constexpr std::string_view kLayerKeys[] = {"for", "if", "let", "draw", "inside", "cut", "mask"};
/// A picture's recipe is also its one layer; these keys belong to the picture.
constexpr std::string_view kPictureKeys[] = {"size", "frames", "for", "let", "packed"};

// Null means that the name is no primitive; callers then take it for `draw` or a template.
const Primitive* findPrimitive(std::string_view name)
{
    for (const Primitives* table : {&shapePrimitives(), &letteringPrimitives()})
        if (const auto found = table->find(name); found != table->end())
            return &found->second;
    return nullptr;
}

// Bound twice for a layer: first with the parent's size, which its placement reads, then with its
// own box's size for its content.
Value sized(const Value& value, Size size)
{
    return value.with({{"w", Value(size.width)}, {"h", Value(size.height)}});
}

/// The members of a map as variables that see each other.
Bindings variablesOf(const Value& map)
{
    Bindings variables = map.entries();
    for (auto& [name, value] : variables)
        value = value.in({});
    return variables;
}

// Has to be repeated whenever new variables are bound that a `let` may build on, as drawCopies
// does for each copy.
Value withLets(const Value& layer)
{
    return layer["let"] ? layer.with(variablesOf(layer["let"])) : layer;
}

// Each new context starts with Cairo's mitred joins and butt caps, so frames and images drawn
// apart both come through here to get the same line style.
Context drawingContext(Image& image)
{
    Context cr = image.context();
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    return cr;
}

// Keeps only a reference to the templates, which have to outlive it.
class FramePainter {
public:
    FramePainter(const Templates& templates, int width, int height)
        : mTemplates(templates), mWidth(width), mHeight(height)
    {}

    Image paint(const Value& recipe) const
    {
        const auto keys = recipe.keys();
        // The first key that does not belong to the picture names the layer: {size, frames, rect}
        // draws a rect.
        const auto kind = std::ranges::find_if(
            keys, [](const Value& key) { return !std::ranges::count(kPictureKeys, key.source()); });
        if (kind == keys.end())
            recipe.fail("the recipe draws nothing");
        Image frame(mWidth, mHeight);
        const Size size{static_cast<double>(mWidth), static_cast<double>(mHeight)};
        drawCopies(drawingContext(frame).get(), kind->source(), sized(recipe, size), size);
        return frame;
    }

private:
    void drawLayers(cairo_t* cr, const Value& layers, Size parent) const
    {
        // Lists nest and a template can lead back to itself, so this function recurs as deep as
        // the recipe goes; the guard spans all of that.
        const DepthGuard guard(layers);
        for (const Value& item : layers.items()) {
            // A nested list is painted in place, in order. An absent item takes the same way,
            // before the check below could refuse it for not being a map.
            if (item.isList() || !item) {
                drawLayers(cr, item, parent);
                continue;
            }
            const Value layer = sized(item.resolved(), parent);
            if (!layer.isMap() || layer.keys().empty())
                layer.fail("a layer is a map, such as {rect: gold}");
            // The first key is the layer's kind, so the order of keys in a recipe matters.
            for (const Bindings& member : familyMembers(layer["for"], "i"))
                drawCopies(cr, layer.keys()[0].source(), layer.with(member), parent);
        }
    }

    void drawCopies(cairo_t* cr, const std::string& kind, const Value& layer, Size parent) const
    {
        checkKeys(kind, layer);
        // The variables of `let` are needed here so that a count or a size can use them, and again
        // per copy below, because they may depend on the copy's own i or r1.
        for (const Copy& copy : copiesOf(withLets(layer), parent)) {
            const Value one = withLets(layer.with(copy.variables));
            if (!one["if"].flag(true))
                continue;
            // Undoes the copy's transform and box at the end of each turn; otherwise the next copy
            // would be placed relative to this one.
            const Saved saved(cr);
            cairo_transform(cr, &copy.transform);
            if (const Size size = enterBox(cr, one, parent); size.width > 0)
                drawInBox(cr, kind, sized(one, size), size);
            // A Cairo context keeps its first error and ignores later drawing, so asking after
            // each copy ties the error to the layer that caused it.
            if (const cairo_status_t status = cairo_status(cr))
                layer.fail(cairo_status_to_string(status));
        }
    }

    void checkKeys(const std::string& kind, const Value& layer) const
    {
        std::vector<std::string_view> known = {"frames", "packed"};
        for (const auto keys : {std::span<const std::string_view>(kLayerKeys), placementKeys(), effectKeys()})
            known.insert(known.end(), keys.begin(), keys.end());

        const auto found = mTemplates.find(kind);
        const auto parameters = found != mTemplates.end() ? found->second["params"].keys() : std::vector<Value>();
        if (const Primitive* primitive = findPrimitive(kind))
            known.insert(known.begin(), primitive->keys.begin(), primitive->keys.end());
        else if (found == mTemplates.end() && kind != "draw")
            layer.fail("'" + kind + "' is neither a primitive nor a template; a layer's first key says what it is");
        // A layer could not tell such a template from a key: one called `scale` would clash with
        // the placement key. This comes to light when a layer uses the template.
        if (found != mTemplates.end() && (findPrimitive(kind) || std::ranges::count(known, kind)))
            found->second.fail("'" + kind + "' is taken and cannot name a template");
        for (const Value& parameter : parameters) {
            if (std::ranges::count(known, parameter.source()))
                parameter.fail("'" + parameter.source() + "' is a key of every layer and cannot name a parameter");
            known.insert(known.begin(), parameter.source());
        }
        // Added after the parameters are checked, so a parameter may share its template's name.
        known.insert(known.begin(), kind);
        layer.allowKeys(known);
    }

    void drawInBox(cairo_t* cr, const std::string& kind, const Value& layer, Size size) const
    {
        const auto given = [&](std::string_view key) { return static_cast<bool>(layer[key]); };
        // The operators behind inside, cut and mask change whatever is already on the surface. On
        // the shared frame they would also hit the layers beneath, so such a layer gets an image
        // of its own first.
        if (std::ranges::none_of(effectKeys(), given) && !given("inside") && !given("cut") && !given("mask"))
            return drawContent(cr, kind, layer, size);
        compose(cr, apart(cr, [&](cairo_t* own) { drawContent(own, kind, layer, size); }), layer);
    }

    void drawContent(cairo_t* cr, const std::string& kind, const Value& layer, Size size) const
    {
        if (const Primitive* primitive = findPrimitive(kind)) {
            // A primitive may leave the matrix changed, as drawRays does, and the steps below need
            // the box's own coordinates.
            const Saved saved(cr);
            primitive->draw(cr, layer[kind], layer, size);
        } else if (kind == "draw") {
            drawLayers(cr, layer["draw"], size);
        } else {
            drawTemplate(cr, kind, layer, size);
        }
        // The order counts: `inside` is cut and masked along with the content, but the nested
        // layers of `draw` come later and stay whole. When the kind is `draw` itself, those layers
        // are the content and are cut too.
        combine(cr, layer["inside"], size, CAIRO_OPERATOR_ATOP);
        combine(cr, layer["cut"], size, CAIRO_OPERATOR_DEST_OUT);
        combine(cr, layer["mask"], size, CAIRO_OPERATOR_DEST_IN);
        if (kind != "draw")
            drawLayers(cr, layer["draw"], size);
    }

    void drawTemplate(cairo_t* cr, const std::string& name, const Value& layer, Size size) const
    {
        // checkKeys has already made sure that the template exists.
        const Value& definition = mTemplates.find(name)->second;
        definition.allowKeys({"params", "draw"});
        Bindings arguments = variablesOf(definition["params"]);
        for (auto& [parameter, value] : arguments) {
            // The template's own key feeds its first parameter. With params {label, colour}, the
            // layer {badge: Hi, colour: red} sets label to Hi. Parameters that the layer leaves
            // out keep their defaults.
            const bool first = &parameter == &arguments[0].first;
            if (const Value argument = layer[first && layer[name] ? name : parameter])
                value = argument;
        }
        drawLayers(cr, definition.required("draw").in(layer.scope().with(std::move(arguments))), size);
    }

    void combine(cairo_t* cr, const Value& layers, Size size, cairo_operator_t how) const
    {
        if (!layers)
            return;
        // Has to come before the matrix is reset, because apart takes over the current one.
        const Image other = apart(cr, [&](cairo_t* own) { drawLayers(own, layers, size); });
        const Saved saved(cr);
        // The other image is a full frame with the placement already applied, so it goes back
        // pixel on pixel; the current matrix would apply it twice.
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, how);
        cairo_set_source_surface(cr, other.surface(), 0, 0);
        cairo_paint(cr);
    }

    /// What `draw` makes on an empty frame, in the context's coordinates.
    Image apart(cairo_t* cr, const std::function<void(cairo_t*)>& draw) const
    {
        Image image(mWidth, mHeight);
        const Context own = drawingContext(image);
        cairo_matrix_t matrix;
        cairo_get_matrix(cr, &matrix);
        cairo_set_matrix(own.get(), &matrix);
        draw(own.get());
        return image;
    }

    // Refers to the asset's templates, not a copy.
    const Templates& mTemplates;
    int mWidth;
    int mHeight;
};

} // namespace

Image paintPicture(const Asset& asset)
{
    const Value recipe = withLets(asset.recipe);
    const Pair size = Pair::read(recipe.required("size"));
    const Pair grid = Pair::read(recipe["frames"], {1, 1});
    const int width = static_cast<int>(std::lround(size.x));
    const int height = static_cast<int>(std::lround(size.y));
    // A plain number stacks the frames: 4 gives one column of 4 rows, while [4, 2] gives 4 columns
    // and 2 rows.
    const int columns = recipe["frames"].isList() ? static_cast<int>(grid.x) : 1;
    const int rows = static_cast<int>(grid.y);
    // The limit applies to the whole sheet: 5 columns of 1024 make 5120 and are refused.
    if (std::min({width, height, columns, rows}) < 1 || std::max(size.x * columns, size.y * rows) > kLargestSide)
        recipe.fail("a picture's sides, all frames together, are from 1 to " + std::to_string(kLargestSide));

    Image sheet(width * columns, height * rows);
    const Context cr = sheet.context();
    const FramePainter painter(*asset.templates, width, height);
    const int frames = columns * rows;
    for (int frame = 0; frame < frames; ++frame) {
        // With 4 frames, t is 0, 0.25, 0.5 and 0.75. It stays below 1, where a loop would show its
        // first frame again.
        const Image one = painter.paint(recipe.with(
            {{"frame", Value(frame)}, {"frames", Value(frames)}, {"t", Value(static_cast<double>(frame) / frames)}}));
        // Frames fill the sheet row by row: with 4 columns, frame 5 goes to column 1 of row 1.
        // Each has its own image, so nothing that sticks out of a frame reaches its neighbour.
        cairo_set_source_surface(cr.get(), one.surface(), frame % columns * width, frame / columns * height);
        cairo_paint(cr.get());
    }
    return sheet;
}

std::string makePng(const Asset& asset)
{
    return encodePng(paintPicture(asset));
}

std::string makeJpeg(const Asset& asset)
{
    return encodeJpeg(paintPicture(asset));
}

} // namespace painter
