#include "desktop/TextField.h"

#include "engine/Shapes.h"
#include "velk/UTF8Util.h"

using namespace engine;

namespace desktop {
namespace {

constexpr float kHeight = 68;
constexpr float kCorner = 14;
constexpr float kRim = 2;
constexpr float kPadding = 18;
constexpr float kFont = 30;
constexpr Size kCaretSize{2, 38};
constexpr float kBlinkSeconds = 0.5f;
constexpr Color kRimColor{150, 126, 232};
constexpr Color kWellTop{10, 6, 32};
constexpr Color kWellBottom{24, 16, 60};
constexpr Color kCaretColor{255, 216, 96};
constexpr char32_t kMask = U'•';

/// More than fit into the field, however narrow they are.
constexpr size_t kMaxShown = 100;

std::u32string printableOf(const std::string& text)
{
    std::u32string characters = velk::UTF8Util::GetShared().toUnicode(text);
    std::erase_if(characters, [](char32_t c) { return c < U' ' || c == U'\x7F'; });
    return characters;
}

std::string utf8Of(std::u32string_view characters)
{
    return velk::UTF8Util::GetShared().fromUnicode(characters);
}

} // namespace

TextField::TextField(float width, bool secret) : mSecret(secret)
{
    setSize({width, kHeight});
    auto* well = addChild(new ShapeNode);
    well->addRoundedRect({{}, size()}, kCorner, kRimColor, kRimColor);
    well->addRoundedRect({kRim, kRim, width - 2 * kRim, kHeight - 2 * kRim}, kCorner - kRim, kWellTop, kWellBottom);

    auto* window = addChild(new Viewport({width - 2 * kPadding + kCaretSize.width, kHeight}));
    window->setX(kPadding);
    mLabel = window->addChild(new Label("", kFont));
    mLabel->setAnchor({0, 0.5});
    mLabel->setY(kHeight / 2);
    mCaretBar = window->addChild(new ColorLayer(kCaretColor, kCaretSize));
    mCaretBar->setY((kHeight - kCaretSize.height) / 2);

    mRuler = addChild(new Label("", kFont));
    mRuler->setVisible(false);
    refresh();
}

std::string TextField::text() const
{
    return utf8Of(mText);
}

void TextField::setText(const std::string& text)
{
    mText.clear();
    mCaret = 0;
    insert(text);
}

void TextField::insert(const std::string& text)
{
    const std::u32string added = printableOf(text).substr(0, kMaxCharacters - mText.size());
    mText.insert(mCaret, added);
    mCaret += added.size();
    mComposition.clear();
    refresh();
}

void TextField::setComposition(const std::string& text)
{
    mComposition = printableOf(text);
    refresh();
}

void TextField::edit(Key key)
{
    switch (key) {
    case Key::Left: mCaret -= mCaret > 0; break;
    case Key::Right: mCaret += mCaret < mText.size(); break;
    case Key::Home: mCaret = 0; break;
    case Key::End: mCaret = mText.size(); break;
    case Key::Delete: mText.erase(mCaret, 1); break;
    case Key::Backspace:
        if (mCaret > 0)
            mText.erase(--mCaret, 1);
        break;
    default: break;
    }
    refresh();
}

void TextField::refresh()
{
    std::u32string shown = std::u32string(mText).insert(mCaret, mComposition);
    if (mSecret)
        std::ranges::fill(shown, kMask);

    // Scrolls just enough to keep the caret, and the character before it, in view.
    const size_t caret = mCaret + mComposition.size();
    mFirstShown = std::clamp(mFirstShown, caret - std::min(caret, kMaxShown), caret - (caret > 0));
    const auto caretX = [&] { return widthOf(shown.substr(mFirstShown, caret - mFirstShown)); };
    while (mFirstShown < caret && caretX() > size().width - 2 * kPadding)
        ++mFirstShown;

    mLabel->setText(utf8Of(shown.substr(mFirstShown, kMaxShown)));
    mCaretBar->setX(caretX());
    mCaretBar->setVisible(true);
    schedule("blink", kBlinkSeconds, [this] { mCaretBar->setVisible(!mCaretBar->isVisible()); });
}

float TextField::widthOf(std::u32string_view characters) const
{
    // A label's width leaves out trailing spaces, so measure up to a closing mark.
    mRuler->setText("|");
    const float mark = mRuler->size().width;
    mRuler->setText(utf8Of(characters) + "|");
    return mRuler->size().width - mark;
}

} // namespace desktop
