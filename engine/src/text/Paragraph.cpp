#include "text/Paragraph.h"

#include "text/Font.h"
#include "text/Shaper.h"
#include "text/Utf8.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include <string>
#include <unordered_map>

namespace engine {
namespace {

/// Enough for every label of a screen and the chat beside it; past it they are shaped afresh.
constexpr size_t kParagraphsRemembered = 4096;
/// Letters keep their tabs, which line up no columns but should look wider than a space.
constexpr float kSpacesInTab = 4;

/// The paragraph as the shaper and ICU read it, with what it lost on the way.
struct Source {
    std::u16string text;
    std::vector<uint32_t> tabs;
};

Source sourceOf(std::string_view utf8)
{
    Source source;
    source.text.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t c = utf8::take(utf8);
        // Control characters are not part of what a label shows; a tab shows as a wide space.
        if (c == '\t') {
            source.tabs.push_back(uint32_t(source.text.size()));
            c = ' ';
        } else if (c < ' ' || c == 0x7F) {
            continue;
        }
        if (c <= 0xFFFF) {
            source.text += char16_t(c);
        } else {
            source.text += char16_t(U16_LEAD(c));
            source.text += char16_t(U16_TRAIL(c));
        }
    }
    return source;
}

struct UTextClose {
    void operator()(UText* text) const { utext_close(text); }
};

/// Points the iterator at the text, and returns each boundary after its start.
std::vector<uint32_t> boundariesOf(icu::BreakIterator& iterator, std::u16string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, UTextClose> reading(
        utext_openUChars(nullptr, text.data(), int64_t(text.size()), &status));
    iterator.setText(reading.get(), status);
    std::vector<uint32_t> boundaries;
    for (int32_t at = iterator.first(); U_SUCCESS(status) && (at = iterator.next()) != icu::BreakIterator::DONE;)
        boundaries.push_back(uint32_t(at));
    return boundaries;
}

icu::BreakIterator& iterator(bool lines)
{
    static const auto make = [](bool forLines) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale& root = icu::Locale::getRoot();
        std::unique_ptr<icu::BreakIterator> made(forLines ? icu::BreakIterator::createLineInstance(root, status)
                                                          : icu::BreakIterator::createCharacterInstance(root, status));
        if (U_FAILURE(status) || !made)
            throw std::runtime_error(std::string("ICU has no break rules: ") + u_errorName(status));
        return made;
    };
    static const std::unique_ptr<icu::BreakIterator> lineBreaks = make(true);
    static const std::unique_ptr<icu::BreakIterator> characters = make(false);
    return lines ? *lineBreaks : *characters;
}

/// Where each character as a reader sees it ends. Where every code point stands alone, as in most of the game's own
/// texts, that needs no rules.
std::vector<uint32_t> characterEnds(std::u16string_view text)
{
    std::vector<uint32_t> ends;
    for (uint32_t i = 0; i < text.size();) {
        UChar32 c = 0;
        U16_NEXT(text.data(), i, text.size(), c);
        if (u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK) != U_GCB_OTHER)
            return boundariesOf(iterator(false), text);
        ends.push_back(i);
    }
    return ends;
}

struct BidiClose {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

/// Levels for each code unit, and the paragraph's own; none where all of it runs left to right.
std::vector<uint8_t> levelsOf(std::u16string_view text, uint8_t& paragraphLevel)
{
    paragraphLevel = 0;
    bool rightToLeft = false;
    for (uint32_t i = 0; i < text.size() && !rightToLeft;) {
        UChar32 c = 0;
        U16_NEXT(text.data(), i, text.size(), c);
        const UCharDirection direction = u_charDirection(c);
        rightToLeft = direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC ||
                      direction == U_RIGHT_TO_LEFT_EMBEDDING || direction == U_RIGHT_TO_LEFT_OVERRIDE ||
                      direction == U_RIGHT_TO_LEFT_ISOLATE;
    }
    if (!rightToLeft)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, BidiClose> bidi(ubidi_openSized(int32_t(text.size()), 0, &status));
    ubidi_setPara(bidi.get(), text.data(), int32_t(text.size()), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.get(), &status);
    if (U_FAILURE(status))
        return {};
    paragraphLevel = ubidi_getParaLevel(bidi.get());
    return {levels, levels + text.size()};
}

/// What a character common to all scripts, or a mark, belongs to: the script of the letters before it, or else of
/// those after it.
std::vector<UScriptCode> scriptsOf(std::u16string_view text, const std::vector<uint32_t>& characters)
{
    std::vector<UScriptCode> scripts;
    UScriptCode last = USCRIPT_COMMON;
    size_t firstKnown = 0;
    for (size_t i = 0, start = 0; i < characters.size(); start = characters[i++]) {
        UErrorCode status = U_ZERO_ERROR;
        UChar32 c = 0;
        U16_GET(text.data(), 0, start, text.size(), c);
        UScriptCode script = uscript_getScript(c, &status);
        if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED || U_FAILURE(status)) {
            script = last;
        } else if (last == USCRIPT_COMMON) {
            firstKnown = i;
        }
        scripts.push_back(last = script);
    }
    std::fill(scripts.begin(), scripts.begin() + std::ptrdiff_t(firstKnown),
              last == USCRIPT_COMMON ? last : scripts[firstKnown]);
    return scripts;
}

std::u32string codePoints(std::u16string_view text, uint32_t start, uint32_t end)
{
    std::u32string points;
    for (uint32_t i = start; i < end;) {
        UChar32 c = 0;
        U16_NEXT(text.data(), i, end, c);
        points += char32_t(c);
    }
    return points;
}

/// Characters as a reader sees them, each with its face, level and script, joined into runs that shape together.
std::vector<Run> runsOf(std::u16string_view text, const std::vector<uint32_t>& ends, const std::vector<uint8_t>& levels)
{
    const std::vector<UScriptCode> scripts = scriptsOf(text, ends);
    Font& font = Font::system();
    std::vector<Run> runs;
    uint8_t face = kGameFace;
    for (size_t i = 0, start = 0; i < ends.size(); start = ends[i++]) {
        face = font.faceFor(codePoints(text, uint32_t(start), ends[i]), face);
        const uint8_t level = levels.empty() ? 0 : levels[start];
        const char* script = scripts[i] == USCRIPT_COMMON ? nullptr : uscript_getShortName(scripts[i]);
        if (!runs.empty() && runs.back().face == face && runs.back().level == level && runs.back().script == script)
            runs.back().end = ends[i];
        else
            runs.push_back({uint32_t(start), ends[i], face, level, script});
    }
    return runs;
}

std::shared_ptr<const ShapedParagraph> shape(std::string_view utf8)
{
    const Source source = sourceOf(utf8);
    auto paragraph = std::make_shared<ShapedParagraph>();
    const std::vector<uint8_t> levels = levelsOf(source.text, paragraph->level);
    paragraph->bidirectional = !levels.empty();
    // Where each character as a reader sees it starts.
    std::vector<uint32_t> characters = characterEnds(source.text);
    const std::vector<Run> runs = runsOf(source.text, characters, levels);
    characters.insert(characters.begin(), 0);
    for (const Run& run : runs) {
        const auto first = std::ranges::lower_bound(characters, run.start);
        const auto last = std::ranges::lower_bound(characters, run.end);
        shapeRun(source.text, run, {first, last}, *paragraph);
    }

    auto breaks = boundariesOf(iterator(true), source.text);
    auto tab = source.tabs.begin();
    for (auto at = breaks.begin(); Piece & piece : paragraph->pieces) {
        while (at != breaks.end() && *at < piece.start)
            ++at;
        piece.breakBefore = at != breaks.end() && *at == piece.start;
        if (tab != source.tabs.end() && *tab == piece.start) {
            piece.advance *= kSpacesInTab;
            piece.tab = true;
            ++tab;
        }
    }
    return paragraph;
}

} // namespace

std::shared_ptr<const ShapedParagraph> shapeParagraph(std::string_view text)
{
    static std::unordered_map<std::string, std::shared_ptr<const ShapedParagraph>> remembered;
    const std::string key(text);
    if (const auto found = remembered.find(key); found != remembered.end())
        return found->second;
    if (remembered.size() == kParagraphsRemembered)
        remembered.clear();
    return remembered.emplace(key, shape(text)).first->second;
}

} // namespace engine
