/// The row of the most recent stored account on the login panel. Its arrow opens the list of stored accounts.
#pragma once

#include "Data/LocalAccountsMng.h"
#include "Login/OurLoginAct.h"
#include "engine/Menu.h"
#include "velk_engine2dx/BaseNodes.h"

class OurCurrentUser : public velk::MyNode {
public:
    OurCurrentUser(const std::string& accountText, AccType type, OurLoginCallback callback);

    /// What a row shows of an account: an own account's name, else "Tourist".
    static std::string shownName(const std::string& accountText, AccType type);
    /// Own accounts have a red portrait.
    static void tintPortrait(engine::Node* portrait, AccType type);

private:
    void openList();

    engine::ImageItem* mArrow;
    OurLoginCallback mCallback;
};
