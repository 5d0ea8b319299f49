/// The first panel of the own-account login: the latest stored account with its login button, or the quick-login,
/// login and register buttons; and the Facebook button where it is switched on.
#pragma once

#include "Login/OurLoginAct.h"
#include "velk_engine2dx/BaseNodes.h"

class AgreementRow;
class TextButton;

class OurLoginMainLayer : public velk::MyLayer {
public:
    explicit OurLoginMainLayer(OurLoginCallback callback);

private:
    void buildStoredAccount();
    void buildFirstVisit();
    /// Runs the act once the agreement is given; otherwise tells the player to tick it.
    void actIfAgreed(OurLoginAct act);
    TextButton* addAction(const char* image, const char* captionKey, float bottomY, std::function<void()> onTap);

    OurLoginCallback mCallback;
    TextButton* mFacebookButton = nullptr;
    AgreementRow* mAgreement = nullptr;
};
