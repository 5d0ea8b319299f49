/// The dialog of the last ten rounds of the cow table: for each, which of the four hands beat the banker. It shows the
/// history as it stood when it opened.
#pragma once

#include "Menu/MenuFramed.h"

class DNHistory : public MenuMidBase {
public:
    static constexpr size_t kColumns = 10;

    DNHistory();

private:
    void markNewest(engine::Node* grid, size_t columns);
};
