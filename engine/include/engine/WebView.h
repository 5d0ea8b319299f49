/// Shows a web page's title, text and links. It is not a browser: no pictures, styles or scripts.
#pragma once

#include "engine/ScrollView.h"

#include <optional>

namespace engine {

/// Anchored at its centre.
class WebView : public Node {
public:
    /// Fetches the address and calls back later, on the main thread, with the page or with nothing.
    using Fetcher = std::function<void(const std::string& url, std::function<void(std::optional<std::string>)> done)>;
    /// The host supplies it. Without one every page fails to load.
    static void setFetcher(Fetcher fetcher);

    explicit WebView(Size size);

    /// Asked before a tapped link is loaded; false stays on the page.
    void setShouldLoad(std::function<bool(const std::string& url)> check) { mShouldLoad = std::move(check); }
    void load(const std::string& url);

private:
    void showPage(const std::string& html);
    void followLink(const std::string& url);

    ScrollView* mScroll;
    std::string mUrl;
    std::function<bool(const std::string&)> mShouldLoad;
};

} // namespace engine
