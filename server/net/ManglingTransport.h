/// A line between the hall and its sockets that spoils frames on their way out, as `Mangling` says.
#pragma once

#include "server/net/Mangling.h"
#include "server/net/Transport.h"
#include "velk/RandomLFSR.h"

#include <vector>

namespace server {

class ManglingTransport final : public Transport {
public:
    ManglingTransport(Transport& line, Mangling& mangling);

    void send(ConnectionId connection, std::span<const uint8_t> frame) override;
    /// A frame held back for reordering goes first.
    void close(ConnectionId connection) override;

private:
    using Frame = std::vector<uint8_t>;

    void mangle(ConnectionId connection, Frame frame, Mangling::Kind kind);
    void truncate(Frame& frame);
    void garble(Frame& frame);
    void putExtremes(Frame& frame);
    void reorder(ConnectionId connection, Frame frame);
    bool qualifies(uint16_t id);

    Transport& mLine;
    Mangling& mMangling;
    velk::Random mRandom;
    std::map<ConnectionId, Frame> mHeld;
};

} // namespace server
