/// A web page inside the game. A link whose address contains "browser-jump" opens in the system's browser instead.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

/// Placed by its centre.
class MyWebView : public velk::MyNode {
public:
    MyWebView(const std::string& url, engine::Size size);
};
