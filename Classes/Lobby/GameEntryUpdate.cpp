/*
 * Decides whether a lobby machine's game may be entered, and shows the progress of fetching its
 * resources. The entry's methods mark a machine that needs a download, ask the player, or attach a
 * progress bar when loading is under way. The bar starts the loaders of the game's groups and
 * polls them on a timer until all files are done or one group reports an error. An error leads to
 * a dialog whose retry goes through start again.
 */
#include "Lobby/GameEntryUpdate.h"

#include "Config/Locz.h"
#include "Config/SourceMaper.h"
#include "Config/TextMng.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Lobby/GameEntry.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuNotice.h"
#include "Menu/MenuTips.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryUpdate {
const SpriteInfo spFrame{"image_update_pro.png", {-103, -200}, Anchor::kBottomLeft};
const SpriteInfo spFill{"image_update_pro_fg.png", {-103, -200}, Anchor::kBottomLeft};
const SpriteInfo spMark{"image_update_download.png", {0, -120}, Anchor::kMiddle, {0, 0, -1, -0.5f}};
const LabelSystemSimInfo lbCaption{20};
constexpr float kDoneNoticeSeconds = 2;
constexpr const char* kPoll = "UP";
} // namespace SrcGameEntryUpdate

using namespace SrcGameEntryUpdate;

namespace {

bool gateIsOpen(int kind)
{
    // Without remote resources, or on an entry that stands for no game, there is nothing to
    // download.
    return !Locz::Get()->remote || kind == GameEntry::kNoGame;
}

} // namespace

// The gate, on the entry

void GameEntry::checkDownload()
{
    if (gateIsOpen(mGameKind) || SourceMaper::Get()->isSourceOKForGame(mGameKind))
        return;
    // A download may already be running without a bar on this entry; passing true attaches one
    // without asking the player.
    if (SourceMaper::Get()->isSourceLoadingForGame(mGameKind)) {
        tryEnterGame(true);
        return;
    }
    // The tag lets this be called repeatedly without stacking marks.
    if (!mBody->childTagged(kDownloadMarkTag)) {
        Sprite* mark = mBody->addChild(LoadSprite(spMark), kDownloadMarkZ);
        mark->setTag(kDownloadMarkTag);
    }
}

// Returns true only when the game can be entered now. Otherwise it shows a tip if a bar exists,
// starts the download if attach is set, or asks the player first.
bool GameEntry::tryEnterGame(bool attach)
{
    if (gateIsOpen(mGameKind))
        return true;
    if (SourceMaper::Get()->isSourceOKForGame(mGameKind)) {
        if (Node* mark = mBody->childTagged(kDownloadMarkTag))
            mark->removeFromParent();
        return true;
    }
    if (mDownload)
        MenuTips::ShowTips(TextMng::get("UpdatingPleaseWait"));
    else if (attach)
        startDownload();
    else
        askToDownload();
    return false;
}

// Expects mDownload to be null, since it adds a new bar and overwrites the pointer.
void GameEntry::startDownload()
{
    mDownload = addChild(new GameEntryUpdate(mGameKind));
    mDownload->start();
    if (Node* mark = mBody->childTagged(kDownloadMarkTag))
        mark->removeFromParent();
}

void GameEntry::askToDownload()
{
    const float mebibytes = SourceMaper::Get()->getGameSourceSize(mGameKind);
    GameScene::ShowMenuLit(new MenuAlert(TextMng::get("ContentUpdates"),
                                         TextMng::getFmt("WillUpdateGameMostNeed_F", mebibytes),
                                         TextMng::get("LaterToSayAgain"), {}, TextMng::get("UpdateImmediately"),
                                         guarded(this,
                                                 [this] {
                                                     // Checked again on the tap, because a bar may have
                                                     // been attached while the dialog was open.
                                                     if (!mDownload)
                                                         startDownload();
                                                 }),
                                         false));
}

// The bar

GameEntryUpdate::GameEntryUpdate(int kind) : mGameKind(kind)
{
    addChild(LoadSprite(spFrame));
    mFill = addChild(LoadSprite(spFill));
    // Read while the fill still has its full size, to centre the caption on the bar's height.
    const Size bar = mFill->size();
    addChild(LoadLabel(lbCaption, TextMng::get("UpdatingPleaseWait")))
        ->setPosition({0, spFill.position.y + bar.height / 2});
}

void GameEntryUpdate::start()
{
    std::vector<std::string> groups = SourceMaper::Get()->getGameSourceNames(mGameKind);
    for (const std::string& name : groups)
        SourceMaper::Get()->getLoader(name).start();
    // The names move into the timer's callback, which keeps them for every poll, so the loop over
    // them has to come first.
    schedule(kPoll, kPollSeconds, [this, groups = std::move(groups)](float) { poll(groups); });
}

void GameEntryUpdate::poll(const std::vector<std::string>& groups)
{
    float fraction = 0;
    size_t remaining = 0;
    RemoteSource::Error error = RemoteSource::Error::None;
    for (const std::string& name : groups) {
        const RemoteSource& loader = SourceMaper::Get()->getLoader(name);
        if (loader.error() != RemoteSource::Error::None) {
            error = loader.error();
            break;
        }
        const size_t listed = loader.files().size();
        // Capped so that listed - done cannot wrap below zero, as both are unsigned.
        const size_t done = std::min(loader.done(), listed);
        // Each group weighs the same whatever its file count, and an empty one counts as complete,
        // which also avoids dividing by zero. A group at 5 of 10 and an empty group give (0.5 + 1)
        // / 2 = 0.75.
        fraction += listed == 0 ? 1 : float(done) / float(listed);
        remaining += listed - done;
    }
    setProgress(groups.empty() ? 1 : fraction / float(groups.size()));

    // The error is tested first: the loop breaks off on it, so remaining may be 0 although groups
    // are unfinished.
    if (error != RemoteSource::Error::None)
        onLoadError(error);
    else if (remaining == 0)
        onLoadOK();
}

void GameEntryUpdate::setProgress(float fraction)
{
    // Measured from the texture, not from the sprite, whose rectangle earlier calls have already
    // cut.
    const Size whole = mFill->frame().texture->size();
    mFill->setTextureRect({0, 0, whole.width * std::clamp(fraction, 0.0f, 1.0f), whole.height});
}

void GameEntryUpdate::onLoadOK()
{
    cancelTimer(kPoll);
    velk::Log::Verbose(velk::kTraceTag, "OK#########");
    setVisible(false);
    GameScene::ShowMenuLit(new MenuNotice(TextMng::get("GameUpdateDone"), kDoneNoticeSeconds));
}

void GameEntryUpdate::onLoadError(RemoteSource::Error)
{
    // Ends the polling so that the dialog is not opened again every half second; start sets the
    // timer up anew on a retry.
    cancelTimer(kPoll);
    const auto retry = [this] {
        SourceMaper::Get()->preLoadSource();
        start();
    };
    GameScene::ShowMenuLit(new MenuAlert(TextMng::get("UpdateError"), TextMng::get("ErrorRequestNetworkResources"),
                                         TextMng::get("Retry"), guarded(this, retry), false));
}
