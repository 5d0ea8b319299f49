/// What the tip over a joss says of the server's answer to a prayer.
#pragma once

#include <string>

struct res_pray_joss;

namespace PrayReplyText {

/// Why the incense was not lit: it burns still, at the own joss or another's, or the server gave another reason.
std::string refused(const res_pray_joss& reply);
/// What the prayer won. The points go to the joss's owner, so only the owner hears of them.
std::string prayed(const res_pray_joss& reply, bool ownJoss);

} // namespace PrayReplyText
