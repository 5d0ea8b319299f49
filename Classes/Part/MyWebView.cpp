/*
 * Shows a web page and decides for each link it is asked about whether the page loads it or the
 * system's browser takes it over.
 */
#include "Part/MyWebView.h"

#include "engine/WebView.h"
#include "shared/android/Net.h"

MyWebView::MyWebView(const std::string& url, engine::Size size)
{
    auto* view = addChild(new engine::WebView(size));
    view->setShouldLoad([](const std::string& link) {
        if (link.find("browser-jump") == std::string::npos)
            return true;
        Zorv::Web::OpenLinkInBrowser(link);
        return false;
    });
    view->load(url);
}
