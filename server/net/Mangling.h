/// What a hostile line does to the frames that go to the clients, so that a test can see that nothing a server sends
/// breaks a client.
#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace server {

struct Mangling {
    enum class Kind {
        None,
        /// The body ends early; the header says so, so that the stream stays in step.
        Truncate,
        /// The body, and now and then the message id, become random bytes.
        Garble,
        /// A few numbers in the body become the largest, smallest, zero or minus one.
        Extreme,
        /// The frame goes two or three times.
        Repeat,
        /// The frame goes after the next one to the same client.
        Reorder,
        /// Any of the above, drawn for each frame.
        Mixed,
    };

    Kind kind = Kind::None;
    /// Of the frames that qualify.
    uint32_t percent = 100;
    /// Message ids that qualify; empty for all.
    std::set<uint16_t> only;

    /// Frames mangled so far, by message id.
    std::map<uint16_t, uint64_t> tally;
};

} // namespace server
