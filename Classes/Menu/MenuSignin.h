/// The weekly sign-in: a page of seven days, and the button that claims today's.
#pragma once

#include "Menu/MenuFullBase.h"

#include <array>
#include <functional>

class SignCard;
class TextButtonEx;

class MenuSignin : public MenuFullBase {
public:
    static constexpr int kDays = 7;

    /// Either callback may be empty.
    MenuSignin(std::function<void()> onBack, std::function<void()> onClose);

    bool onBack() override;
    bool onClose() override;
    void onSignIn();

private:
    void buildCards();
    void buildClaimButton();
    void onClaimed(int day, const std::string& tip);

    std::array<SignCard*, kDays> mCards{};
    TextButtonEx* mClaim = nullptr;
    std::function<void()> mOnBack;
    std::function<void()> mOnClose;
};
