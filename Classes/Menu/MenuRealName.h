/// The real-name check that some channels ask for before play: a Chinese name and an 18-character identity number,
/// checked on the device only. Passing it leaves a mark on the device, after which the form never shows again there.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>
#include <string>

namespace engine {
class Label;
}

/// 18 bytes: 17 digits, then a digit or an X, with a birth year of 1900 to 2000 in bytes 6 to 9. There is no check
/// digit.
bool IsValidChineseID(const std::string& id);

class MenuRealName : public velk::MyLayer {
public:
    /// `onDone` runs once the player has passed. Closing the form instead signs the player out.
    explicit MenuRealName(std::function<void()> onDone);

    /// Whether the mark is on this device. A mark that cannot be read counts as none.
    static bool IsRealNamed();

    /// The answers of the text input.
    void setName(bool ok, const std::string& text);
    void setIdentity(bool ok, const std::string& text);
    void save();

private:
    void buildTexts();
    void buildInputs();

    engine::Label* mName = nullptr;
    engine::Label* mIdentity = nullptr;
    std::function<void()> mOnDone;
};
