/// The monthly sign-in: a calendar of six days a row that claims today's as it opens.
#pragma once

#include "Menu/MenuFramed.h"

class CellGrid;
class MenuSignInNode;

class MenuSignin2 : public MenuMidBase {
public:
    MenuSignin2();

    /// Claims the day of that cell.
    void DoSignIN(MenuSignInNode* node);

private:
    void buildCalendar();
    MenuSignInNode* makeDay(int index);

    CellGrid* mCalendar = nullptr;
};
