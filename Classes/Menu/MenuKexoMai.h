/// Asks whether to pay with WeChat or with Alipay.
#pragma once

#include "Menu/MenuFramed.h"

class MenuKexoMai : public MenuLitBase {
public:
    /// The callback, which may be empty, gets a `Screens::PayWay`. The close button does not call it.
    explicit MenuKexoMai(const std::function<void(int)>& onChosen);
};
