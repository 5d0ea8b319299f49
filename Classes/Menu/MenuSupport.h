/// Customer support: the configured contacts, each with a button that copies it, writes to it or opens its page.
#pragma once

#include "Menu/MenuFramed.h"

class MenuSupport : public MenuLitBase {
public:
    /// Opens the online chat instead where the remote configuration asks for it.
    static void Show();

    MenuSupport();
};
