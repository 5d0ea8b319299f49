/*
 * XORs each byte with the low eight bits of its own draw, so its mask depends on the seeds and its
 * position alone.
 */
#include "velk/Keystream.h"

#include "velk/RandomLFSR.h"
#include "velk/Settings.h"

#include <span>

namespace velk {

void applyKeystream(void* data, size_t length)
{
    RandomLFSR keystream(Settings::current().packagedDataSeeds);
    for (unsigned char& byte : std::span(static_cast<unsigned char*>(data), length))
        byte ^= static_cast<unsigned char>(keystream.next());
}

} // namespace velk
