#include "text/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine::fonts {
namespace {

/// What a script without a font of the game's is drawn in, when the system has a choice.
constexpr const char* kFallbackFamily = "sans-serif";
constexpr const char* kEmojiFamily = "emoji";

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

struct FontSetFree {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FontSet = std::unique_ptr<FcFontSet, FontSetFree>;

/// Read once; the fonts of a running game do not change.
FcConfig* configuration()
{
    static FcConfig* const config = FcInitLoadConfigAndFonts();
    return config;
}

const FcChar8* text(const char* value)
{
    return reinterpret_cast<const FcChar8*>(value);
}

std::string stringOf(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
}

bool isTrue(FcPattern* pattern, const char* object)
{
    FcBool value = FcFalse;
    return FcPatternGetBool(pattern, object, 0, &value) == FcResultMatch && value;
}

std::optional<FontFile> fileOf(FcPattern* font)
{
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    std::string path = stringOf(font, FC_FILE);
    if (path.empty())
        return std::nullopt;
    return FontFile{std::move(path), index};
}

/// The fonts that suit the pattern, the best first: only those that could stand in for the pattern's, or all.
FontSet sorted(FcPattern* pattern, bool all = false)
{
    FcConfig* config = configuration();
    if (!config)
        return nullptr;
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    return FontSet(FcFontSort(config, pattern, all ? FcFalse : FcTrue, nullptr, &result));
}

/// Every font of the system, in the order of its preference for text that asks for no font in particular. A
/// character is looked up in each font's own character set, so that a text of many characters that no font has
/// costs no more than the lookups.
const FcFontSet* fallbacks()
{
    static const FontSet all = [] {
        const Pattern pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, text(kFallbackFamily));
        return sorted(pattern.get(), true);
    }();
    return all.get();
}

} // namespace

std::optional<FontFile> family(const std::string& name)
{
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, text(name.c_str()));
    const FontSet fonts = sorted(pattern.get());
    if (!fonts || fonts->nfont == 0)
        return std::nullopt;
    // A font may give its family in several languages.
    FcPattern* best = fonts->fonts[0];
    FcChar8* value = nullptr;
    for (int n = 0; FcPatternGetString(best, FC_FAMILY, n, &value) == FcResultMatch; ++n) {
        if (name == reinterpret_cast<const char*>(value))
            return fileOf(best);
    }
    return std::nullopt;
}

std::optional<FontFile> colourEmoji()
{
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, text(kEmojiFamily));
    FcPatternAddBool(pattern.get(), FC_COLOR, FcTrue);
    const FontSet fonts = sorted(pattern.get());
    if (!fonts || fonts->nfont == 0 || !isTrue(fonts->fonts[0], FC_COLOR))
        return std::nullopt;
    return fileOf(fonts->fonts[0]);
}

std::optional<FontFile> covering(char32_t character)
{
    const FcFontSet* fonts = fallbacks();
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcCharSet* has = nullptr;
        // Colour fonts are the emoji font's business, and a font of bitmaps draws at one size only.
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, character) ||
            isTrue(font, FC_COLOR) || !isTrue(font, FC_SCALABLE))
            continue;
        return fileOf(font);
    }
    return std::nullopt;
}

} // namespace engine::fonts
