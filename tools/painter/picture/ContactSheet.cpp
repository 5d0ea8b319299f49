/*
 * Paints the pictures of chosen recipes and lays them out, labelled, on as many pages as they
 * need. The tiles are all painted first, each with a scale that lets it fit a page, then sorted by
 * height and offered to a page one after another. When a page refuses a tile, it is written out
 * and the same tile is offered to a fresh one. That loop ends because an empty page refuses
 * nothing.
 */
#include "picture/ContactSheet.h"

#include "package/Files.h"
#include "picture/Encoding.h"
#include "picture/Picture.h"
#include "recipe/CaptionLanguage.h"
#include "velk/CaptionLanguages.h"

#include <algorithm>
#include <regex>

namespace fs = std::filesystem;

namespace painter {
namespace {

constexpr int kPageWidth = 1280;
constexpr int kPageHeight = 930;
constexpr int kGap = 10;
// Room for the two lines of a label, whose baselines lie at 9 and 22.
constexpr int kLabelHeight = 26;
constexpr double kLabelFont = 11;
constexpr Colour kPaper{0.13, 0.12, 0.22};
constexpr Colour kMat{0.22, 0.21, 0.36};

struct Tile {
    std::string name;
    Image image;
    double scale;

    // Rounded up, so that a part of a pixel still gets room.
    int width() const { return static_cast<int>(std::ceil(image.width() * scale)); }
    int height() const { return static_cast<int>(std::ceil(image.height() * scale)); }
};

/// Lays tiles in rows, like words.
class Page {
public:
    Page()
    {
        cairo_select_font_face(mContext.get(), "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(mContext.get(), kLabelFont);
        setColour(mContext.get(), kPaper);
        cairo_paint(mContext.get());
    }

    /// False when the page is full.
    bool add(const Tile& tile)
    {
        cairo_text_extents_t label;
        cairo_text_extents(mContext.get(), tile.name.c_str(), &label);
        const int width = std::max(tile.width(), static_cast<int>(label.x_advance));
        // The first tile of a row is never wrapped, however wide its label. With widths 600 and
        // 700, the second would start at 620 and end at 1320, past 1280, so it opens a new row
        // below the lowest tile so far.
        if (mX > kGap && mX + width > kPageWidth) {
            mX = kGap;
            mY = mBottom;
        }
        const int bottom = mY + tile.height() + kLabelHeight + kGap;
        // The first row is always accepted, which the loop in write relies on to get on. After a
        // refusal nothing of the tile has been drawn, but the position may have moved to a new
        // row, so the page should take no more tiles.
        if (bottom > kPageHeight && mY > kGap)
            return false;
        draw(tile);
        mX += width + kGap;
        mBottom = std::max(mBottom, bottom);
        return true;
    }

    // Cut off below the last row, so a page that is partly filled gives a shorter picture.
    std::string png() const { return encodePng(mImage.cropped({0, 0, kPageWidth, mBottom})); }

private:
    void draw(const Tile& tile)
    {
        cairo_t* cr = mContext.get();
        const Saved saved(cr);
        cairo_translate(cr, mX, mY);
        setColour(cr, kWhite);
        cairo_move_to(cr, 0, kLabelFont - 2);
        cairo_show_text(cr, tile.name.c_str());
        setColour(cr, kWhite.faded(0.6));
        cairo_move_to(cr, 0, 2 * kLabelFont);
        cairo_show_text(cr, (std::to_string(tile.image.width()) + " x " + std::to_string(tile.image.height())).c_str());

        cairo_translate(cr, 0, kLabelHeight);
        // From here on the units are the picture's own pixels, so the rectangle and the surface
        // take its unscaled size.
        cairo_scale(cr, tile.scale, tile.scale);
        cairo_rectangle(cr, 0, 0, tile.image.width(), tile.image.height());
        setColour(cr, kMat);
        // The path is kept for the second fill, which paints the picture over the mat; the mat
        // shows through where the picture is transparent.
        cairo_fill_preserve(cr);
        cairo_set_source_surface(cr, tile.image.surface(), 0, 0);
        cairo_fill(cr);
    }

    Image mImage{kPageWidth, kPageHeight};
    // Must stay below mImage: members are initialised in the order of declaration, and the context
    // is made from the image.
    Context mContext = mImage.context();
    int mX = kGap;
    int mY = kGap;
    int mBottom = kGap;
};

// The area is either the path of one recipe file or the start of the names of several in the art
// folder. Those are sorted, because a directory is listed in no fixed order.
std::vector<fs::path> recipeFiles(const fs::path& sources, const std::string& area)
{
    if (fs::is_regular_file(area))
        return {area};
    std::vector<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(sources / "art"))
        if (file.extension() == ".yaml" && file.filename().string().starts_with(area))
            files.push_back(file);
    std::ranges::sort(files);
    return files;
}

std::vector<Tile> paintTiles(const ContactSheet& sheet, const fs::path& sources)
{
    const std::regex wanted(sheet.only);
    std::vector<Tile> tiles;
    for (const fs::path& file : recipeFiles(sources, sheet.area)) {
        const RecipeFile recipes(file);
        for (const Asset& asset : recipes.assets()) {
            // The expression may match anywhere in the name, unless it is anchored.
            if (!isPictureName(asset.name) || !std::regex_search(asset.name, wanted))
                continue;
            const CaptionLanguage captions(sheet.language.empty() ? velk::kPlainCaptions : sheet.language);
            Image image = paintPicture(asset);
            // The zoom is a wish that gives way to the page: a picture of 2520 by 400 at zoom 1 is
            // limited to 1260 / 2520, so it is drawn at 0.5. This must come before the image is
            // moved into its tile.
            const double scale = std::min({sheet.zoom, (kPageWidth - 2.0 * kGap) / image.width(),
                                           (kPageHeight - 2.0 * kGap - kLabelHeight) / image.height()});
            const std::string name = fs::path(asset.name).stem();
            // The label drops the extension and a leading "image_": "image_coin.png" is shown as
            // "coin".
            tiles.push_back(
                {name.substr(name.starts_with("image_") ? name.find('_') + 1 : 0), std::move(image), scale});
        }
    }
    return tiles;
}

} // namespace

std::vector<fs::path> ContactSheet::write(const fs::path& sources, const fs::path& output) const
{
    if (!language.empty() && !std::ranges::count(velk::kCaptionLanguages, language))
        throw std::runtime_error("captions are not given in '" + language + "'");
    std::vector<Tile> tiles = paintTiles(*this, sources);
    if (tiles.empty())
        throw std::runtime_error("no picture of '" + area + "' matches");
    // Tallest first, by scaled height, so that tiles in a row are of like height and little room
    // is lost. Equal heights keep the order of the recipes.
    std::ranges::stable_sort(tiles, std::greater(), &Tile::height);

    std::vector<fs::path> files;
    for (auto tile = tiles.begin(); tile != tiles.end();) {
        Page page;
        while (tile != tiles.end() && page.add(*tile))
            ++tile;
        fs::path file = output;
        // The first page takes the given name and later ones a number from 2: sheet.png, then
        // sheet-2.png.
        if (!files.empty())
            file.replace_filename(output.stem().string() + "-" + std::to_string(files.size() + 1) + ".png");
        writeFile(file, page.png());
        files.push_back(file);
    }
    return files;
}

} // namespace painter
