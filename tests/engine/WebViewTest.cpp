#include "engine/WebView.h"
#include "engine/Label.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

struct WebPage : StageTest {
    WebView* view = scene->addChild(new WebView({800, 600}));
    std::optional<std::string> page;

    WebPage()
    {
        view->setPosition({400, 300});
        WebView::setFetcher([this](const std::string& url, auto done) {
            events.push_back(url);
            runOnMainThread([this, done] { done(page); });
        });
    }

    void open(std::optional<std::string> html)
    {
        page = std::move(html);
        view->load("http://gate:2004/help/index.html?lang=en");
        frame();
        events.clear();
    }

    static std::map<std::string, Label*> labelsUnder(Node* node)
    {
        std::map<std::string, Label*> labels;
        if (auto* label = dynamic_cast<Label*>(node))
            labels[label->text()] = label;
        for (Node* child : node->children())
            labels.merge(labelsUnder(child));
        return labels;
    }
};

TEST_F(WebPage, ShowsTheTextOfAnyMarkup)
{
    using testing::Key;
    open("<TITLE>Help</TITLE><style>p > b {}</style><!-- a > b --><p>Fish &amp;\n <b>chips</b></p><script>1<2");
    EXPECT_THAT(labelsUnder(view), UnorderedElementsAre(Key("Help"), Key("Fish & chips")));
    open("torn <a href=");
    EXPECT_THAT(labelsUnder(view), UnorderedElementsAre(Key("torn")));
    open(std::nullopt);
    EXPECT_THAT(labelsUnder(view), UnorderedElementsAre(Key("This page could not be loaded.")));
}

TEST_F(WebPage, LinksAreResolvedAndCheckedBeforeTheyLoad)
{
    view->setShouldLoad([](const std::string& url) { return !url.ends_with("refused"); });
    open("<a href='faq.html'>one</a><a href=/terms>two</a><a href=\"https://x/y\">three</a><a href=refused>four</a>");
    for (const char* link : {"one", "two", "three", "four"})
        tap(labelsUnder(view)[link]->worldBox().centre());
    EXPECT_THAT(events, ElementsAre("http://gate:2004/help/faq.html", "http://gate:2004/terms", "https://x/y"));
}

} // namespace
