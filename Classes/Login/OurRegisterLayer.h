/// The register form: a name, a password and its repeat. In bind mode it turns the tourist into an own account.
#pragma once

#include "Login/LoginForm.h"
#include "Login/OurLoginAct.h"

class OurRegisterLayer : public LoginForm {
public:
    /// The callback gets the name and the password once all three entries have passed.
    OurRegisterLayer(CredentialsCallback callback, bool bind);

    /// The answers of the text entry.
    void setUsername(bool ok, const std::string& text);
    void setPassword(bool ok, const std::string& text);
    void setVerify(bool ok, const std::string& text);

private:
    void onSubmit();

    std::string mAccount;
    std::string mPassword;
    std::string mVerify;
    TextButton* mNameBox;
    TextButton* mPasswordBox;
    TextButton* mVerifyBox;
    TextButton* mSubmitButton;
    CredentialsCallback mCallback;
};
