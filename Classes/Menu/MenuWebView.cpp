/*
 * Wraps a web page of fixed size in a framed dialog, and opens it through a static call that first
 * makes sure there is a scene to hold it.
 */
#include "Menu/MenuWebView.h"

#include "GameScene.h"
#include "Menu/DialogKit.h"
#include "Part/MyWebView.h"

namespace SrcMenuWebView {
constexpr int kFrameType = 2;
constexpr engine::Size kPageSize{927, 475.2};
constexpr engine::Vec2 posPage{0, -28};
/// Above the dialogs that open after it, too.
constexpr int kDialogZ = 1000;
} // namespace SrcMenuWebView

using namespace SrcMenuWebView;

bool MenuWebView::Show(const std::string& url, const std::string& title)
{
    // The scene is tested first, so without one the dialog is not even built.
    return GameScene::Get() && GameScene::ShowMenu(new MenuWebView(url, title));
}

MenuWebView::MenuWebView(const std::string& url, const std::string& title) : MenuMidBase(kFrameType, false, 0)
{
    setTitle(title);
    addChild(new MyWebView(url, kPageSize), 1)->setPosition(ccex::P::middle(posPage));
    setZOrder(kDialogZ);
}
