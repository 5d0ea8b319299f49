/// The login screen of the store channels: their SDK signs the player in, and the game server checks its answer.
#pragma once

#include "Login/LoginSceneBase.h"
#include "Login/TrdLoginChannels.h"

class AgreementRow;
class TextButton;

class TrdLoginScene : public LoginSceneBase {
public:
    /// With `autoLogin` the SDK login starts by itself where the channel allows it.
    explicit TrdLoginScene(bool autoLogin);

    /// Sets the channel's SDK up, and starts the login by itself where the channel says so.
    void initSDK();
    /// The channel's SDK login; `text` is "QQ" or "WX" on the channels that offer both.
    void startLogin(const std::string& text);
    /// The login road, with the credentials that the SDK gave.
    void doLogin();
    void onSdkResult(const std::string& result);

private:
    void buildAgreement();
    void buildButtons();
    void buildChoiceButtons();
    void buildKexoPage();
    void startLoginIfAgreed(const std::string& text);
    void startLoginByItself();
    void sendLogin();
    void onLoginOK(const res_role_login& reply) override;
    std::string accountLimitArgument() const override { return {}; }

    bool mAutoLogin;
    TrdLogin::Credentials mCredentials;
    TextButton* mEnterButton = nullptr;
    AgreementRow* mAgreement = nullptr;
};
