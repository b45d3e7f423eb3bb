/*
 * Puts the program's own versions of the C library's locking, waiting and input/output functions
 * in front of the library's. Each one adds one to a thread-local total, fetches the library's
 * function through real() and passes its arguments on, so callers get the usual result. The totals
 * run for the whole life of a thread and are not reset here. A BlockingCallCounter only notes both
 * totals when it is built and later subtracts them, so several counters can overlap on one thread.
 */
#include "BlockingCallCounter.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

namespace
{
    // Plain thread-local data, as in AllocationCounter: no constructor, so
    // counting inside a lock call never takes a lock itself.
    thread_local std::size_t locksOnThisThread = 0;
    thread_local std::size_t inputOutputOnThisThread = 0;

    /** The C library's own function of this name, looked up once: the next
        definition after this program's. */
    void* real (std::atomic<void*>& cache, const char* name) noexcept
    {
        // Two threads may both find the cache empty on their first calls; each then looks the name
        // up and stores the same address, so no lock is needed here.
        auto* function = cache.load (std::memory_order_acquire);

        if (function == nullptr)
        {
            // RTLD_NEXT skips this program's definition. An ordinary lookup could return the
            // wrapper itself, which would then call itself without end.
            function = dlsym (RTLD_NEXT, name);
            cache.store (function, std::memory_order_release);
        }

        return function;
    }

    /** The file-creating flags' mode argument, present only when they create a file. */
    mode_t modeOf (int flags, va_list arguments) noexcept
    {
        return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg (arguments, mode_t) : 0;
    }
}

// Forms a whole wrapper body and returns from it, so nothing placed after it runs. Each expansion
// has its own static cache, so one function's address cannot reach another's wrapper. The cache is
// constant-initialised and needs no guard on first use. decltype gives the looked-up pointer the
// signature of the declared function.
#define VELMORA_FORWARD(counter, name, ...)                                 \
    ++counter;                                                              \
    static std::atomic<void*> next { nullptr };                             \
    return reinterpret_cast<decltype (&::name)> (real (next, #name)) (__VA_ARGS__)

// C linkage keeps the symbol names unmangled, which is what lets calls to the library's names
// arrive here.
extern "C"
{
    int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept { VELMORA_FORWARD (locksOnThisThread, pthread_mutex_lock, mutex); }
    // The attempt is counted before the call, so a trylock that finds the mutex taken adds one as
    // well.
    int pthread_mutex_trylock (pthread_mutex_t* mutex) noexcept { VELMORA_FORWARD (locksOnThisThread, pthread_mutex_trylock, mutex); }

    int pthread_mutex_timedlock (pthread_mutex_t* mutex, const timespec* until) noexcept
    {
        VELMORA_FORWARD (locksOnThisThread, pthread_mutex_timedlock, mutex, until);
    }

    int pthread_rwlock_rdlock (pthread_rwlock_t* lock) noexcept { VELMORA_FORWARD (locksOnThisThread, pthread_rwlock_rdlock, lock); }
    int pthread_rwlock_wrlock (pthread_rwlock_t* lock) noexcept { VELMORA_FORWARD (locksOnThisThread, pthread_rwlock_wrlock, lock); }
    // Counts even when the semaphore is free and the call returns at once.
    int sem_wait (sem_t* semaphore) { VELMORA_FORWARD (locksOnThisThread, sem_wait, semaphore); }
    int sem_timedwait (sem_t* semaphore, const timespec* until) { VELMORA_FORWARD (locksOnThisThread, sem_timedwait, semaphore, until); }

// Needs a last named parameter called flags, where va_start begins. The mode is fetched and va_end
// called first, because VELMORA_FORWARD returns.
#define VELMORA_FORWARD_OPEN(name, ...)                                     \
    va_list arguments;                                                      \
    va_start (arguments, flags);                                            \
    const auto mode = modeOf (flags, arguments);                            \
    va_end (arguments);                                                     \
    VELMORA_FORWARD (inputOutputOnThisThread, name, __VA_ARGS__, mode)

    int open (const char* path, int flags, ...) { VELMORA_FORWARD_OPEN (open, path, flags); }
    // The names ending in 64 are symbols of their own, so each needs a wrapper for its callers to
    // be counted.
    int open64 (const char* path, int flags, ...) { VELMORA_FORWARD_OPEN (open64, path, flags); }
    int openat (int folder, const char* path, int flags, ...) { VELMORA_FORWARD_OPEN (openat, folder, path, flags); }
    int openat64 (int folder, const char* path, int flags, ...) { VELMORA_FORWARD_OPEN (openat64, folder, path, flags); }

    ssize_t read (int file, void* data, size_t size) { VELMORA_FORWARD (inputOutputOnThisThread, read, file, data, size); }
    ssize_t write (int file, const void* data, size_t size) { VELMORA_FORWARD (inputOutputOnThisThread, write, file, data, size); }
    FILE* fopen (const char* path, const char* mode) { VELMORA_FORWARD (inputOutputOnThisThread, fopen, path, mode); }
    FILE* fopen64 (const char* path, const char* mode) { VELMORA_FORWARD (inputOutputOnThisThread, fopen64, path, mode); }
    // Adds one for the call, however many items it transfers.
    size_t fread (void* data, size_t size, size_t count, FILE* stream) { VELMORA_FORWARD (inputOutputOnThisThread, fread, data, size, count, stream); }

    size_t fwrite (const void* data, size_t size, size_t count, FILE* stream)
    {
        VELMORA_FORWARD (inputOutputOnThisThread, fwrite, data, size, count, stream);
    }
}

BlockingCallCounter::BlockingCallCounter() noexcept
    : locksAtStart (locksOnThisThread), inputOutputAtStart (inputOutputOnThisThread)
{
}

// With a total of 7 at construction and 9 now, the result is 2. Ask on the thread that built the
// counter: elsewhere this would subtract one thread's total from another's.
std::size_t BlockingCallCounter::locks() const noexcept
{
    return locksOnThisThread - locksAtStart;
}

std::size_t BlockingCallCounter::inputOutputCalls() const noexcept
{
    return inputOutputOnThisThread - inputOutputAtStart;
}
