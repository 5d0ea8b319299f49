/// The account form: a name, a password and the login button.
#pragma once

#include "Login/LoginForm.h"
#include "Login/OurLoginAct.h"

class OurLoginLayer : public LoginForm {
public:
    explicit OurLoginLayer(CredentialsCallback callback);

    /// The answers of the text entry.
    void setUsername(bool ok, const std::string& text);
    /// An invalid password is shown as such, and the last valid one stays for the login.
    void setPassword(bool ok, const std::string& text);

private:
    void onLogin();

    std::string mAccount;
    std::string mPassword;
    TextButton* mLoginButton;
    TextButton* mNameBox;
    TextButton* mPasswordBox;
    CredentialsCallback mCallback;
};
