/// Turns the tourist's account into an own account with a name and a password, so that it can be signed into again on
/// this device or another. It holds the register form in its bind mode.
#pragma once

#include "Menu/MenuFramed.h"

#include <functional>

struct res_bind_tourist;

class MenuBindAccount : public MenuMidBase {
public:
    /// `onBound`, which may be empty, runs once the player has seen that the account is bound.
    explicit MenuBindAccount(std::function<void()> onBound);

    /// The form's submit: the name and the password have passed its checks.
    void doBind(const std::string& user, const std::string& password);
    bool onBack() override;

private:
    void onBound(const res_bind_tourist& reply, const std::string& user, const std::string& password);

    std::function<void()> mOnBound;
};
