/*
 * Replaces the global operator new and delete, so that each allocation made through them adds to a
 * counter of the calling thread.
 */
#include "support/CountedAllocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t gAllocations = 0;
}

size_t counted::allocations()
{
    return gAllocations;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    ++gAllocations;
    return std::malloc(size);
}

void* operator new(size_t size)
{
    // The nothrow form does the counting, so a request counts once.
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
