/*
 * Switches one dialog between two pages, the list of mails and a single mail, with mPage pointing
 * to the one in view. Each switch also sets the title and the back button, and the mail page
 * chooses its background through a callback. Pages are built anew each time.
 */
#include "Menu/MenuMail.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Menu/MenuMailDetail.h"
#include "Menu/MenuMailList.h"

namespace {

constexpr int kMailboxOpened = 20;
constexpr int kPlainBackground = 0;
/// The list is dropped after the touch that left it has ended.
constexpr const char* kDropListTimer = "bug";

} // namespace

MenuMail::MenuMail() : MenuMidBase(kPlainBackground, false, 0)
{
    ClientHelper::DoLogAction(kMailboxOpened);
    openList();
}

void MenuMail::openList()
{
    setTitle(TextMng::get("Mail"));
    setBGType(kPlainBackground);
    enableBackButton(false);
    if (mPage)
        mPage->removeFromParent();
    mPage = addChild(new MenuMailList([this](int mailId) { enterDetail(mailId); }));
}

void MenuMail::enterDetail(int mailId)
{
    playPressSound();
    setTitle("");
    if (Node* list = std::exchange(mPage, nullptr)) {
        list->setVisible(false);
        // The tap that opens a mail comes from the list itself, so the list is hidden now and
        // removed on a later tick. The reference keeps it alive until then.
        scheduleOnce(kDropListTimer, 0, [list = engine::Ref<Node>(list)] { list->removeFromParent(); });
    }
    mPage = addChild(new MenuMailDetail(mailId, [this](int background) { setBGType(background); }));
    enableBackButton(true);
}

bool MenuMail::onBack()
{
    openList();
    return true;
}
