#include "Protocol/Request.h"

#include "Protocol/Client.h"
#include "Protocol/Frame.h"
#include "velk/Exception.h"

#include <array>

bool sendRequest(ExternalMessageBase& message)
{
    std::array<uint8_t, kMaxRequestSize> frame;
    const size_t length = encodeFrame(message, frame);
    if (length == 0)
        throw velk::Exception("request message error");

    Client* client = Client::Get();
    const bool sent = client->doSend(length, frame.data());
    if (!sent)
        client->markBroken();
    return sent;
}
