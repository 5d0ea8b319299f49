/// The login screen of the channels that sign in with our own accounts: as a tourist, by name and password, after
/// registering, or through Facebook; and the most recent stored account in one tap, or by itself on a restart.
#pragma once

#include "Data/LocalAccountsMng.h"
#include "Login/LoginSceneBase.h"
#include "Login/OurLoginAct.h"

class TextButton;
struct res_rawreg;

class OurLoginScene : public LoginSceneBase {
public:
    explicit OurLoginScene(bool autoLogin);

    /// What a refused registration says.
    static std::string registerResultText(int result, const std::string& deviceId);

    void onAct(OurLoginAct act);
    /// Shows a fresh main panel.
    void onBack();
    void onLoginSelectedUser();
    void doQuickLogin(const std::string& deviceId);
    void doLogin(const std::string& account, const std::string& password);
    void doRegister(const std::string& account, const std::string& password);
    void onFBLogin();
    void doFBLogin(const std::string& text);

private:
    void buildBackButton();
    void showPanel(engine::Node* panel, bool withBackButton);
    void _onQuickLoginVerify();
    void _onLoginVerify();
    void _onRegisterVerify();
    void _onFBLoginVerify(const std::string& text);
    void onRegisterResult(const res_rawreg& reply);
    void onLoginOK(const res_role_login& reply) override;
    void onLoginOK(const std::string& account, AccType kind, const std::string& token, uint32_t userId,
                   const std::string& nickname);
    std::string accountLimitArgument() const override;

    engine::Node* mPanel = nullptr;
    TextButton* mBackButton = nullptr;
    std::string mAccount;
    std::string mPassword;
    AccType mKind = AccType::Tourist;
};
