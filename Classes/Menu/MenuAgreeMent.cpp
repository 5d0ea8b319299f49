/*
 * Shows the service agreement as a web page and holds its button back until a countdown ends,
 * unless a saved record says that this has happened before.
 */
#include "Menu/MenuAgreeMent.h"

#include "Config/TextMng.h"
#include "Menu/DialogKit.h"
#include "Part/MyWebView.h"
#include "shared/android/SaveRecord.h"

namespace SrcMenuAgreeMent {
constexpr int kFrameType = 3;
constexpr engine::Size kPageSize{927, 414};
constexpr engine::Vec2 posButton{0, -260};
} // namespace SrcMenuAgreeMent

using namespace SrcMenuAgreeMent;

namespace {

constexpr const char* kRecordName = "agree";
constexpr char kRecordData[] = "ok!";
constexpr const char* kCountdownTimer = "W";

// The record's presence is what counts; the loaded bytes are not compared with kRecordData.
bool hasBeenRead()
{
    char data[sizeof kRecordData];
    return Zorv::Load(kRecordName, data, sizeof data);
}

} // namespace

MenuAgreeMent::MenuAgreeMent(const std::string& url) : MenuMidBase(kFrameType, false, 0)
{
    setTitle(TextMng::get("ServiceAgreement"));
    addChild(centred(new MyWebView(url, kPageSize)), 1);

    const bool read = hasBeenRead();
    const std::string caption = read ? TextMng::get("Okay") : std::to_string(mSecondsLeft);
    mButton = addChild(centred(makeDialogButton(caption, posButton, thenClose(this, {}))), 1);
    mButton->setEnabled(read);
    if (!read)
        schedule(kCountdownTimer, 1, [this] { countDown(); });
}

void MenuAgreeMent::countDown()
{
    // Zero is shown for a full tick too: a count of 3 reads 3, 2, 1, 0, and the button opens on
    // the fourth tick.
    if (mSecondsLeft > 0) {
        mButton->label()->setText(std::to_string(--mSecondsLeft));
        return;
    }
    cancelTimer(kCountdownTimer);
    mButton->setEnabled(true);
    mButton->label()->setText(TextMng::get("Agree"));
    // Saved as the countdown ends, not when the button is pressed, so from then on the page opens
    // with its button ready.
    Zorv::Save(kRecordName, kRecordData, sizeof kRecordData);
}
