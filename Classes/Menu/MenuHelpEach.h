/// The rules of one game on one page, with links to the agreement, the score's terms and the privacy policy.
#pragma once

#include "Menu/MenuFullBase.h"

class MenuHelpEach : public MenuFullBase {
public:
    /// The cow game, and anything that is no game, get the general page.
    explicit MenuHelpEach(int gameKind);
};
