/*
 * Sends requests, registers the handlers of their replies and decodes reply frames. A handler is
 * registered only after its send succeeds, so a failed request leaves none waiting.
 */
#include "ClientHelper.h"

#include "Protocol/Client.h"
#include "Protocol/Frame.h"
#include "Protocol/Request.h"
#include "shared/android/Alert.h"

bool ClientHelper::DoRequest(ExternalMessageBase* message)
{
    return sendRequest(*message);
}

bool ClientHelper::DoRequest(ExternalMessageBase* message, int replyId, const Handler& handler)
{
    if (!DoRequest(message))
        return false;
    // Not too late: replies are dispatched on this thread, after this call.
    Client::Get()->setHandler(replyId, handler);
    return true;
}

bool ClientHelper::AnalyseMsg(ExternalMessageBase* message, unsigned long length, void* frame)
{
    // This check also keeps readFrameId below from reading a header that did not arrive whole.
    if (length <= kFrameHeaderSize)
        return false;
    if (decodeFrame(*message, length, frame))
        return true;
    Zorv::ShowAlert("Error", "Msg Error:" + std::to_string(readFrameId(frame)));
    return false;
}
