#include "PagedReply.h"

#include "Protocol/Client.h"
#include "velk/Log.h"

#include <map>

namespace {

/// The list that holds each reply id, so that a list that ends late does not take the handler of a newer one.
std::map<int, const PagedReply*>& holders()
{
    static std::map<int, const PagedReply*> lists;
    return lists;
}

} // namespace

void PagedReply::keep(FrameHandler frames)
{
    holders()[mReplyId] = this;
    mListening = true;
    ::detail::keep(mReplyId, std::move(frames));
}

bool PagedReply::follows(int number)
{
    if (number <= mNumber)
        return false;
    mNumber = number;
    return true;
}

bool PagedReply::countPart(bool last, int maxPages)
{
    ++mTaken;
    if (last)
        finish(End::kLastPage);
    else if (mTaken >= maxPages)
        finish(End::kTooManyPages);
    return !mListening;
}

void PagedReply::finish(End end)
{
    stopListening();
    if (end != End::kLastPage)
        velk::Log::Error(velk::kErrorTag, "list %d ended after %d parts (%d)", mReplyId, mTaken, int(end));
    // The callback may close the screen, and this node with it.
    const std::function<void(End)> done = std::move(mDone);
    removeFromParent();
    if (done)
        done(end);
}

void PagedReply::onExitStarted()
{
    stopListening();
}

void PagedReply::stopListening()
{
    if (!mListening)
        return;
    mListening = false;
    if (const auto held = holders().find(mReplyId); held != holders().end() && held->second == this) {
        holders().erase(held);
        ::detail::keep(mReplyId, {});
    }
}
