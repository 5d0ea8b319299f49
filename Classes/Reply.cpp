/*
 * Builds the handlers around an awaited reply. `awaitFrame` wraps the delivery in the owner's
 * guard and the end of the wait, and returns it with a function that begins the wait; `keep`
 * registers a handler with the client for a message id.
 */
#include "Reply.h"

#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Protocol/Client.h"
#include "WaitLayer.h"

namespace detail {

bool parseReply(ExternalMessageBase& reply, unsigned long length, void* frame)
{
    return ClientHelper::AnalyseMsg(&reply, length, frame);
}

AwaitedFrames awaitFrame(engine::Node* owner, int replyId, std::function<bool(unsigned long, void*)> deliver,
                         ReplyOptions options)
{
    engine::WeakRef<WaitLayer> overlay;
    // 0 stands for the reply's own id: with reply 12, a `waitId` of 0 gives 12 and one of 7 gives
    // 7.
    const int waitId = options.waitId != 0 ? options.waitId : replyId;
    std::function<void()> beginWait;
    if (options.wait && GameScene::Get()) {
        overlay = GameScene::Get()->waitLayer();
        beginWait = [overlay, waitId, text = TextMng::get(options.textKey), timeout = options.timeout,
                     autoDismiss = options.autoDismiss] {
            if (overlay)
                overlay->beginWait(waitId, text, timeout, autoDismiss);
        };
    }
    // Begins the wait at once and leaves the returned function empty, so the caller cannot begin
    // it a second time.
    if (options.waitUnsent && beginWait)
        std::exchange(beginWait, nullptr)();

    FrameHandler handler = [deliver = std::move(deliver),
                            onMalformed = std::move(options.onMalformed)](unsigned long length, void* frame) {
        if (!deliver(length, frame) && onMalformed)
            onMalformed();
    };
    if (owner)
        handler = guarded(owner, std::move(handler));

    // The wait ends outside the owner's guard, so it does not depend on the owner, and before the
    // handler runs, which may begin the next wait.
    FrameHandler frames = [overlay, waitId, handler = std::move(handler)](unsigned long length, void* frame) {
        if (overlay)
            overlay->endWait(waitId);
        handler(length, frame);
    };
    return {std::move(frames), std::move(beginWait)};
}

void keep(int replyId, FrameHandler handler)
{
    Client::Get()->setKeepHandler(replyId, std::move(handler));
}

} // namespace detail
