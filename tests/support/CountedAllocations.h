/// Counts the allocations of the calling thread, for the tests that show a path allocates nothing. Only a test program
/// that links `counted_allocations` counts: that library replaces operator new.
#pragma once

#include <cstddef>

namespace counted {

/// The allocations that this thread has made so far.
size_t allocations();

/// How often `work` allocated on this thread.
size_t allocationsIn(auto work)
{
    const size_t before = allocations();
    work();
    return allocations() - before;
}

} // namespace counted
