/// The welcome page: our logo and, by the build's image set, the publication notice with its game advice.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class MorvinPage : public velk::MyLayer {
public:
    MorvinPage();

    /// The notice of that image set; empty where it has none, which leaves the logo alone on the page.
    static std::string noticeText(int imageSet);
};
