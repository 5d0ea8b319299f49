/*
 * Wraps the caller's action in a callback that plays the press sound first and skips an empty
 * action, then outlines the caption; outline and playPress are static so that other classes can
 * share the look and the sound.
 */
#include "Login/LoginButton.h"

#include "Audio.h"

namespace SrcLoginButton {
constexpr int kFontSize = 32;
constexpr engine::Color kOutline{210, 210, 210, 255};
constexpr float kOutlineWidth = 2;
} // namespace SrcLoginButton

LoginButton::LoginButton(const velk::engine2d_helper::ButtonInfo3& info, std::string caption,
                         std::function<void()> onTap)
    : TextButton(info, std::move(caption), SrcLoginButton::kFontSize, [onTap = std::move(onTap)] {
          playPress();
          if (onTap)
              onTap();
      })
{
    outline(label());
}

void LoginButton::outline(engine::Label* label)
{
    label->setOutline(SrcLoginButton::kOutline, SrcLoginButton::kOutlineWidth);
}

void LoginButton::playPress()
{
    Audio::getInstance()->play("sound_press_1.mp3");
}
