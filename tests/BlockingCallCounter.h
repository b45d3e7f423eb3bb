#pragma once

#include <cstddef>

/** Counts the calls the calling thread makes, while it lives, that can block
    a real-time thread: taking a lock or waiting (pthread mutexes, read-write
    locks, semaphores; std::mutex and JUCE's CriticalSection are built on
    them, and a condition variable is only waited on with its mutex taken)
    and file or stream input and output (open, read, write and their stdio
    forms).

    BlockingCallCounter.cpp stands in for those C library functions and hands
    each call on to the real one; a test program that links it counts every
    such call made through them. As with AllocationCounter, other threads'
    calls are not counted. Spinning on an atomic, as juce::SpinLock does, is
    not a call of these and is not counted. */
class BlockingCallCounter
{
public:
    BlockingCallCounter() noexcept;

    /** Locks taken or waited for by this thread since construction. */
    std::size_t locks() const noexcept;

    /** Input and output calls made by this thread since construction. */
    std::size_t inputOutputCalls() const noexcept;

private:
    std::size_t locksAtStart, inputOutputAtStart;
};
