/// The road that both login screens take once they know the player's credentials: connect, pass the version check,
/// send one login request, and read the common reply.
#pragma once

#include "GameLayerBase.h"
#include "Reply.h"

class WaitLayer;
struct res_role_login;
struct res_verify_version;

class LoginSceneBase : public GameLayerBase {
public:
    /// What a refused login says; `limitArgument` fills in the text of too many accounts on one device.
    static std::string loginResultText(int result, const std::string& limitArgument);

protected:
    /// Opens the connect wait, connects on the next frame, and passes the version check; then `sendLogin` runs.
    /// Every failure has been told, and leaves the screen as it was.
    void startRoad(std::function<void()> sendLogin);
    /// Connects on the next frame, or reuses the open connection.
    void tryConnectToServer(std::function<void(bool)> callback);
    /// The handler of the login reply for a login sender, with its wait open under that tip.
    ReplyHandler<res_role_login> awaitLoginResult(const char* tipKey);

    /// Null outside a game scene.
    static WaitLayer* waitLayer();

    /// The login has passed, and the player's record has the id and the name.
    virtual void onLoginOK(const res_role_login& reply) = 0;
    /// The text argument of a refusal for too many accounts on one device.
    virtual std::string accountLimitArgument() const = 0;

private:
    void _onConnected(bool connected, std::function<void()> sendLogin);
    void _onVerifyVersion(const res_verify_version& reply, const std::function<void()>& sendLogin);
    void onLoginResult(const res_role_login& reply);
};
