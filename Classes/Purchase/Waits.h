/// The waits of a purchase. A store can answer at any time, so they do nothing while there is no game scene.
#pragma once

#include "Protocol/StoreMessages.h"
#include "Reply.h"
#include "WaitLayer.h"

namespace Purchase {

struct Wait {
    int id;
    std::string (*text)();
    float timeout;
    bool autoDismiss = false;

    void begin() const;
    /// Passes on whether a request was sent.
    bool beginIf(bool sent) const;
    void end() const;

    /// A handler for a request sender: it ends the wait, then passes on the reply if that parses.
    template <class Callback>
    auto endedBy(Callback callback) const
    {
        return onReply(nullptr, std::move(callback)).after([wait = *this] { wait.end(); });
    }

    template <class Reply>
    ReplyHandler<Reply> endedBy(void (*callback)(const Reply&)) const
    {
        return endedBy([callback](const Reply& reply) { callback(reply); });
    }
};

/// For an order that is saved, and for one of which only the server keeps a record.
extern const Wait kOrderWait;
extern const Wait kChannelOrderWait;

/// For a store that always answers, however long the player takes.
extern const Wait kPaymentWait;
/// For a store that may never answer: these only last until its own screen is up. Ending one ends any of the three.
extern const Wait kHandOverWait;
extern const Wait kQuickHandOverWait;

extern const Wait kVerifyWait;
extern const Wait kMissedOrdersWait;

} // namespace Purchase
