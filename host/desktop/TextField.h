/// One line of editable text with a caret.
#pragma once

#include "engine/Keyboard.h"
#include "engine/Label.h"

namespace desktop {

class TextField : public engine::Node {
public:
    static constexpr size_t kMaxCharacters = 1000;

    /// A secret field shows a dot for each character.
    TextField(float width, bool secret);

    std::string text() const;
    void setText(const std::string& text);

    /// At the caret. Control characters are dropped, and so is what exceeds the limit.
    void insert(const std::string& text);

    /// What an input method is still composing: shown at the caret, but not yet part of the text.
    void setComposition(const std::string& text);
    bool isComposing() const { return !mComposition.empty(); }

    void edit(engine::Key key);

private:
    void refresh();
    float widthOf(std::u32string_view characters) const;

    bool mSecret;
    std::u32string mText;
    std::u32string mComposition;
    size_t mCaret = 0;
    size_t mFirstShown = 0;
    engine::Label* mLabel;
    engine::Label* mRuler;
    engine::Node* mCaretBar;
};

} // namespace desktop
