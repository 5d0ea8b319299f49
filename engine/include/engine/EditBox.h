/// One line of text that the player types.
#pragma once

#include "engine/Keyboard.h"
#include "engine/Label.h"
#include "engine/Shapes.h"

namespace engine {

/// Anchored at its centre. A tap on it takes the keyboard; Enter, Escape or a tap elsewhere gives it back.
class EditBox : public Node, public KeyReceiver {
public:
    /// The background, which may be null, is stretched to the size.
    EditBox(Size size, Node* background, float fontSize, Color textColor);

    const std::string& text() const { return mText; }
    /// Raises no event.
    void setText(std::string text);
    void setPlaceholder(const std::string& text, Color color);
    /// In characters; 0 is no limit.
    void setMaxLength(size_t length) { mMaxLength = length; }
    /// Shows a dot for each character.
    void setSecret(bool secret);
    void setOnChange(std::function<void(const std::string&)> callback) { mOnChange = std::move(callback); }
    void setOnReturn(std::function<void()> callback) { mOnReturn = std::move(callback); }

    void setEditing(bool editing);

    void onText(const std::string& typed) override;
    void onComposition(const std::string& text) override;
    bool onKey(Key key) override;

protected:
    void onExitStarted() override { setEditing(false); }

private:
    size_t characterBefore(size_t offset) const;
    size_t characterAfter(size_t offset) const;
    void erase(size_t from, size_t to);
    void changed();
    void refresh();
    std::string shownFor(const std::string& text) const;

    Viewport* mWindow;
    Label* mLabel;
    Label* mPlaceholder;
    Node* mCaret;
    std::string mText;
    std::string mComposition;
    /// A byte offset into the text.
    size_t mCursor = 0;
    size_t mMaxLength = 0;
    bool mSecret = false;
    bool mEditing = false;
    std::function<void(const std::string&)> mOnChange;
    std::function<void()> mOnReturn;
};

} // namespace engine
