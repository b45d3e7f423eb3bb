#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
    // Plain thread-local data: no constructor, so reading it inside malloc
    // never allocates.
    thread_local std::size_t allocationsOnThisThread = 0;
}

#if VELMORA_ALLOCATION_COUNTER_SEES_MALLOC

// glibc's own allocator under its internal names: the replacements below
// count and hand over to it, so memory from either side can be freed by the other.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void __libc_free (void*);

    void* malloc (std::size_t size)
    {
        ++allocationsOnThisThread;
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size)
    {
        ++allocationsOnThisThread;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, std::size_t size)
    {
        ++allocationsOnThisThread;
        return __libc_realloc (block, size);
    }

    void free (void* block)
    {
        __libc_free (block);
    }
}

namespace
{
    void* allocateUncounted (std::size_t size) { return __libc_malloc (size); }
}

#else

namespace
{
    void* allocateUncounted (std::size_t size) { return std::malloc (size); }
}

#endif

AllocationCounter::AllocationCounter() noexcept
    : start (allocationsOnThisThread)
{
}

std::size_t AllocationCounter::allocations() const noexcept
{
    return allocationsOnThisThread - start;
}

void* operator new (std::size_t size)
{
    ++allocationsOnThisThread;

    if (auto* block = allocateUncounted (size == 0 ? 1 : size))
        return block;

    throw std::bad_alloc();
}

void* operator new (std::size_t size, std::align_val_t alignment)
{
    ++allocationsOnThisThread;
    const auto align = static_cast<std::size_t> (alignment);
    const auto rounded = ((size == 0 ? 1 : size) + align - 1) / align * align;

    if (auto* block = std::aligned_alloc (align, rounded))
        return block;

    throw std::bad_alloc();
}

// The non-throwing forms too (std::stable_sort's buffer uses one): otherwise
// they come from the runtime while their delete comes from here.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocationsOnThisThread;
    return allocateUncounted (size == 0 ? 1 : size);
}

void* operator new (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    ++allocationsOnThisThread;
    const auto align = static_cast<std::size_t> (alignment);
    return std::aligned_alloc (align, ((size == 0 ? 1 : size) + align - 1) / align * align);
}

#if ! __cpp_sized_deallocation // clang leaves sized deallocation off, and <new> then declares none
void operator delete (void* block, std::size_t) noexcept;
void operator delete (void* block, std::size_t, std::align_val_t) noexcept;
#endif

void operator delete (void* block) noexcept { std::free (block); }
void operator delete (void* block, std::size_t) noexcept { std::free (block); }
void operator delete (void* block, std::align_val_t) noexcept { std::free (block); }
void operator delete (void* block, std::size_t, std::align_val_t) noexcept { std::free (block); }
