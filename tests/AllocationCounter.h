#pragma once

#include <cstddef>

/** Counts the heap allocations that the calling thread makes through the global
    operator new while the counter exists. The test program that links
    AllocationCounter.cpp has its global operator new and delete replaced by
    counting versions; other threads' allocations are not counted. */
class AllocationCounter
{
public:
    AllocationCounter() noexcept;

    /** Allocations made on this thread since construction. */
    std::size_t count() const noexcept;

private:
    std::size_t start;
};
