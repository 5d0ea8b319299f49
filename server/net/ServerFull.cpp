/*
 * Builds the notice that the server is full, in one language when the edition is known and
 * otherwise in both, one per line, and encodes the latter as a frame ready to send.
 */
#include "server/net/ServerFull.h"

#include "Protocol/Frame.h"

#include <array>

namespace server {

ntf_interrupt_client serverFullNotice(std::optional<Edition> edition)
{
    ntf_interrupt_client notice;
    notice.kind = ntf_interrupt_client::kOffersRestart;
    notice.text = edition ? kServerFull.in(*edition)
                          : std::string(kServerFull.in(Edition::Overseas)) + '\n' + kServerFull.in(Edition::Domestic);
    return notice;
}

std::vector<uint8_t> serverFullFrame()
{
    ntf_interrupt_client notice = serverFullNotice(std::nullopt);
    std::array<uint8_t, kMaxFrameSize> frame;
    const size_t size = encodeFrame(notice, frame);
    // The buffer has room for the largest frame; only the bytes that were encoded are given back.
    return {frame.begin(), frame.begin() + ptrdiff_t(size)};
}

} // namespace server
