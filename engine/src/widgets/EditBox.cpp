/*
 * Keeps a field's text as UTF-8 and its cursor as a byte offset that must stand where a character
 * starts or at the text's end. A touch turns editing on or off, which claims or gives up the
 * keyboard. Typed text, compositions and keys change the text or the cursor, and `refresh` then
 * lays out label, caret and placeholder from that state.
 */
#include "engine/EditBox.h"

#include "engine/Actions.h"
#include "text/Utf8.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr float kMargin = 10;
constexpr float kCaretWidth = 2;
constexpr float kCaretBlinkSeconds = 1;

bool startsCharacter(char byte)
{
    // UTF-8 continuation bytes have the top bits 10: of "é", bytes C3 A9, only C3 starts a
    // character.
    return (byte & 0xC0) != 0x80;
}

bool isControl(char byte)
{
    // Without the cast, bytes from 0x80 up would be negative where `char` is signed, and accented
    // letters would be dropped as control characters.
    return static_cast<unsigned char>(byte) < ' ';
}

} // namespace

EditBox::EditBox(Size size, Node* background, float fontSize, Color textColor)
{
    setSize(size);
    setAnchor({0.5f, 0.5f});
    if (background && background->size() != Size{}) {
        addChild(background)->setAnchor({0, 0});
        background->setPosition({0, 0});
        background->setScale(size.width / background->size().width, size.height / background->size().height);
    }

    mWindow = addChild(new Viewport({size.width - 2 * kMargin, size.height}));
    mWindow->setX(kMargin);
    mLabel = mWindow->addChild(new Label("", fontSize));
    mLabel->setTextColor(textColor);
    mPlaceholder = mWindow->addChild(new Label("", fontSize));
    for (Label* label : {mLabel, mPlaceholder}) {
        label->setAnchor({0, 0.5f});
        label->setY(size.height / 2);
    }
    mCaret = mWindow->addChild(new ColorLayer(textColor, {kCaretWidth, fontSize}));
    mCaret->setY((size.height - fontSize) / 2);
    mCaret->setVisible(false);

    addTouchListener({.swallows = true, .began = [this](const Touch& touch) {
                          // A touch elsewhere ends editing too, and is then not taken.
                          setEditing(isShown() && isHitBy(touch.location));
                          return mEditing;
                      }});
}

void EditBox::setText(std::string text)
{
    mText = std::move(text);
    // Calls `refresh` and not `changed`, so `mOnChange` hears only of the user's edits.
    mCursor = mText.size();
    refresh();
}

void EditBox::setPlaceholder(const std::string& text, Color color)
{
    mPlaceholder->setText(text);
    mPlaceholder->setTextColor(color);
}

void EditBox::setSecret(bool secret)
{
    mSecret = secret;
    refresh();
}

void EditBox::setEditing(bool editing)
{
    if (std::exchange(mEditing, editing) == editing)
        return;
    mCaret->stopAllActions();
    mCaret->setVisible(editing);
    if (editing) {
        keyboard::claim(*this);
        mCaret->run(forever(sequence(delay(kCaretBlinkSeconds / 2), toggleVisibility())));
    } else {
        keyboard::giveUp(*this);
    }
    // Drops an unfinished composition, which was never part of `mText`.
    onComposition("");
}

void EditBox::onText(const std::string& typed)
{
    std::string accepted;
    std::ranges::remove_copy_if(typed, std::back_inserter(accepted), isControl);
    if (mMaxLength > 0) {
        const auto length = size_t(std::ranges::count_if(mText, startsCharacter));
        // The limit counts characters, and 0 means none. With a limit of 5 and 3 characters there,
        // 2 more fit. `setText` may have exceeded the limit, and `min` then keeps the unsigned
        // difference at 0.
        accepted.resize(utf8::wholeCharacters(accepted, mMaxLength - std::min(length, mMaxLength)));
    }
    mText.insert(mCursor, accepted);
    mCursor += accepted.size();
    mComposition.clear();
    changed();
}

void EditBox::onComposition(const std::string& text)
{
    mComposition = text;
    refresh();
}

bool EditBox::onKey(Key key)
{
    switch (key) {
    case Key::Backspace: erase(characterBefore(mCursor), mCursor); break;
    case Key::Delete: erase(mCursor, characterAfter(mCursor)); break;
    case Key::Left: mCursor = characterBefore(mCursor); break;
    case Key::Right: mCursor = characterAfter(mCursor); break;
    case Key::Home: mCursor = 0; break;
    case Key::End: mCursor = mText.size(); break;
    case Key::Escape: setEditing(false); break;
    case Key::Enter:
        // Before the callback, so that it may start editing again.
        setEditing(false);
        if (mOnReturn)
            mOnReturn();
        break;
    }
    refresh();
    return true;
}

size_t EditBox::characterBefore(size_t offset) const
{
    while (offset > 0 && !startsCharacter(mText[--offset])) {
    }
    return offset;
}

size_t EditBox::characterAfter(size_t offset) const
{
    // At the end this reads the string's terminating zero, which counts as a start and stops the
    // loop.
    while (offset < mText.size() && !startsCharacter(mText[++offset])) {
    }
    return offset;
}

void EditBox::erase(size_t from, size_t to)
{
    if (from == to)
        return;
    mText.erase(from, to - from);
    // Moves the cursor back for Backspace and leaves it in place for Delete.
    mCursor = from;
    changed();
}

void EditBox::changed()
{
    refresh();
    if (mOnChange)
        mOnChange(std::string(mText));
}

std::string EditBox::shownFor(const std::string& text) const
{
    if (!mSecret)
        return text;
    std::string dots;
    for (auto count = std::ranges::count_if(text, startsCharacter); count > 0; --count)
        dots += "•";
    return dots;
}

void EditBox::refresh()
{
    const std::string beforeCaret = mText.substr(0, mCursor) + mComposition;
    // The label first gets only the text up to the caret, to measure where the caret goes, and
    // then the whole.
    mLabel->setText(shownFor(beforeCaret));
    const float caretX = mLabel->size().width;
    mLabel->setText(shownFor(beforeCaret + mText.substr(mCursor)));

    // Slides long text left to keep the caret in view: in a window 180 wide, a caret at 200 puts
    // the label at -22 and the caret at 178. Shorter text stays at 0.
    mLabel->setX(std::min(0.0f, mWindow->size().width - kCaretWidth - caretX));
    mCaret->setX(mLabel->position().x + caretX);
    mPlaceholder->setVisible(mLabel->text().empty());
}

} // namespace engine
