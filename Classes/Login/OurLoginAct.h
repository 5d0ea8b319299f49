/// What a panel of the own-account login screen asks the screen to do.
#pragma once

#include <functional>

enum OurLoginAct : int {
    kActQuickLogin = 0,
    kActShowLogin = 1,
    kActShowRegister = 2,
    kActBack = 3,
    /// The stored-account list has changed the accounts.
    kActAccountsChanged = 4,
    kActLoginSelected = 5,
    kActFacebook = 6,
};

using OurLoginCallback = std::function<void(OurLoginAct)>;
/// Gets an account name and a password that have passed the form's checks.
using CredentialsCallback = std::function<void(const std::string&, const std::string&)>;
