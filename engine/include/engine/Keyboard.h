/// Typed text and editing keys. They go to one receiver at a time.
#pragma once

#include <string>

namespace engine {

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

class KeyReceiver {
public:
    /// Gives the keyboard up.
    virtual ~KeyReceiver();

    /// UTF-8, typed or pasted.
    virtual void onText(const std::string& /*text*/) {}
    /// What an input method is still composing; empty when it is done.
    virtual void onComposition(const std::string& /*text*/) {}
    /// Returns whether it took the key. An Escape that is not taken is the back key.
    virtual bool onKey(Key /*key*/) { return false; }
};

namespace keyboard {

/// The newest claim holds; giving it up returns the keyboard to the one before.
void claim(KeyReceiver& receiver);
void giveUp(KeyReceiver& receiver);
KeyReceiver* receiver();

std::string clipboard();
void setClipboard(const std::string& text);

} // namespace keyboard
} // namespace engine
