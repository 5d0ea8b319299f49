/// Two bands of light that sweep over the login button's place, clipped to the button's shape.
#pragma once

#include "engine/Shapes.h"
#include "velk_engine2dx/BaseNodes.h"

class LoginButtonShine : public velk::MyNode {
public:
    LoginButtonShine();

private:
    engine::ClipNode* mClip;
};
