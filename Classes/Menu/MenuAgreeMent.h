/// The service agreement. Until it has once been open for long enough to be read, its button counts down first.
#pragma once

#include "Menu/MenuFramed.h"

class TextButton;

class MenuAgreeMent : public MenuMidBase {
public:
    explicit MenuAgreeMent(const std::string& url);

private:
    void countDown();

    TextButton* mButton;
    int mSecondsLeft = 5;
};
