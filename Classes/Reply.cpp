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

FrameHandler awaitFrame(engine::Node* owner, int replyId, std::function<bool(unsigned long, void*)> deliver,
                        ReplyOptions options)
{
    engine::WeakRef<WaitLayer> overlay;
    const int waitId = options.waitId != 0 ? options.waitId : replyId;
    if (options.wait && GameScene::Get()) {
        overlay = GameScene::Get()->waitLayer();
        overlay->beginWait(waitId, TextMng::get(options.textKey), options.timeout, options.autoDismiss);
    }

    FrameHandler handler = [deliver = std::move(deliver),
                            onMalformed = std::move(options.onMalformed)](unsigned long length, void* frame) {
        if (!deliver(length, frame) && onMalformed)
            onMalformed();
    };
    if (owner)
        handler = guarded(owner, std::move(handler));

    return [overlay, waitId, handler = std::move(handler)](unsigned long length, void* frame) {
        if (overlay)
            overlay->endWait(waitId);
        handler(length, frame);
    };
}

void keep(int replyId, FrameHandler handler)
{
    Client::Get()->setKeepHandler(replyId, std::move(handler));
}

} // namespace detail

void endWaitForUnsent(int replyId)
{
    if (GameScene::Get())
        GameScene::Get()->waitLayer()->endWait(replyId);
}
