/// A list that the server sends in parts, each a reply frame of the same id: friends, ranks, prayer visitors, ticket
/// history, a room's players. One kept handler hears the parts; this node, a child of the screen that asked, owns it.
///
/// The handler goes when the screen closes, after the last part, on a part that does not parse or is not the one
/// asked for, and after `maxPages` parts, so that a server that never marks its last part cannot keep the client
/// asking for ever. `done` says which of these ended the list, except for the close, which tells nobody.
///
///     PagedReply::listen<res_get_friends_list>(this, {
///         .ask = [](int page) { ClientHelper::DoGetFriendsList(page, {}); },
///         .number = [](const res_get_friends_list& part) { return int(part.page); },
///         .isLast = [](const res_get_friends_list& part) { return part.page >= part.pageCount; },
///         .take = [](const res_get_friends_list& part) { store(part); },
///         .done = [this](PagedReply::End end) { nextStep(); },
///     });
#pragma once

#include "Guarded.h"
#include "Reply.h"
#include "engine/Node.h"

#include <functional>

class PagedReply : public engine::Node {
public:
    enum class End { kLastPage, kBadFrame, kOutOfOrder, kTooManyPages };
    static constexpr int kMostPages = 64;

    template <class Reply>
    struct Pages {
        /// Asks for a part, counted from 1. Empty where one request brings all parts unasked.
        std::function<void(int page)> ask;
        /// The number that a part carries, where it carries one. A part must come after the one before it.
        std::function<int(const Reply&)> number;
        std::function<bool(const Reply&)> isLast;
        std::function<void(const Reply&)> take;
        std::function<void(End)> done;
        int maxPages = kMostPages;
    };

    /// Starts to listen, and asks for the first part if it is asked for.
    template <class Reply>
    static PagedReply* listen(engine::Node* owner, Pages<Reply> pages);

    int pagesTaken() const { return mTaken; }
    bool isListening() const { return mListening; }

protected:
    ~PagedReply() override { stopListening(); }
    void onExitStarted() override;

private:
    explicit PagedReply(int replyId, std::function<void(End)> done) : mReplyId(replyId), mDone(std::move(done)) {}

    /// Installs the handler, which drops the list held before under the same id.
    void keep(FrameHandler frames);
    /// Whether a part of that number may come after the one before.
    bool follows(int number);
    /// Whether the part just taken was the last that will be.
    bool countPart(bool last, int maxPages);
    void finish(End end);
    void stopListening();

    int mReplyId;
    std::function<void(End)> mDone;
    int mTaken = 0;
    /// The number of the part taken last.
    int mNumber = 0;
    bool mListening = false;
};

template <class Reply>
PagedReply* PagedReply::listen(engine::Node* owner, Pages<Reply> pages)
{
    auto* list = new PagedReply(Reply::kId, std::move(pages.done));
    owner->addChild(list);
    const auto ask = pages.ask;
    list->keep(guarded(list, [list, pages = std::move(pages)](unsigned long length, void* frame) {
        Reply part;
        if (!::detail::parseReply(part, length, frame))
            return list->finish(End::kBadFrame);
        // A repeated part is not taken twice.
        if (!list->follows(pages.number ? pages.number(part) : list->mNumber + 1))
            return list->finish(End::kOutOfOrder);
        pages.take(part);
        if (list->countPart(pages.isLast(part), pages.maxPages))
            return;
        if (pages.ask)
            pages.ask(list->mNumber + 1);
    }));
    if (ask)
        ask(1);
    return list;
}
