#pragma once

#include <cstddef>

/** Counts the heap allocations the calling thread makes while it lives.

    AllocationCounter.cpp replaces the global operator new and delete and,
    except under AddressSanitizer (which owns malloc itself), malloc, calloc
    and realloc too, since JUCE's buffers allocate with std::malloc. A test
    program that links it counts every allocation made through them. Other
    threads' allocations are not counted, so a timer or the message thread
    cannot disturb a measurement. */
class AllocationCounter
{
public:
    AllocationCounter() noexcept;

    /** Allocations made by this thread since construction. */
    std::size_t allocations() const noexcept;

    /** Whether malloc-family allocations are seen as well as operator new. */
    static constexpr bool countsMalloc() noexcept;

private:
    std::size_t start;
};

#if defined(__SANITIZE_ADDRESS__)
 #define VELMORA_ALLOCATION_COUNTER_SEES_MALLOC 0
#elif defined(__has_feature)
 #if __has_feature(address_sanitizer)
  #define VELMORA_ALLOCATION_COUNTER_SEES_MALLOC 0
 #endif
#endif

#ifndef VELMORA_ALLOCATION_COUNTER_SEES_MALLOC
 #define VELMORA_ALLOCATION_COUNTER_SEES_MALLOC 1
#endif

constexpr bool AllocationCounter::countsMalloc() noexcept
{
    return VELMORA_ALLOCATION_COUNTER_SEES_MALLOC != 0;
}
