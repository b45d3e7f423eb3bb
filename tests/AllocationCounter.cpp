#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
    thread_local std::size_t allocationsOnThisThread = 0;

    void* allocate (std::size_t size)
    {
        ++allocationsOnThisThread;

        if (void* memory = std::malloc (size == 0 ? 1 : size))
            return memory;

        throw std::bad_alloc();
    }

    void* allocateAligned (std::size_t size, std::align_val_t alignment)
    {
        ++allocationsOnThisThread;
        const auto align = static_cast<std::size_t> (alignment);
        const auto rounded = (size + align - 1) / align * align;

        if (void* memory = std::aligned_alloc (align, rounded == 0 ? align : rounded))
            return memory;

        throw std::bad_alloc();
    }
}

AllocationCounter::AllocationCounter() noexcept : start (allocationsOnThisThread) {}

std::size_t AllocationCounter::count() const noexcept
{
    return allocationsOnThisThread - start;
}

void* operator new (std::size_t size)                                   { return allocate (size); }
void* operator new[] (std::size_t size)                                 { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t alignment)       { return allocateAligned (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment)     { return allocateAligned (size, alignment); }

void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocate (size); } catch (...) { return nullptr; }
}

void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocate (size); } catch (...) { return nullptr; }
}

void operator delete (void* memory) noexcept                                        { std::free (memory); }
void operator delete[] (void* memory) noexcept                                      { std::free (memory); }
void operator delete (void* memory, std::size_t) noexcept                           { std::free (memory); }
void operator delete[] (void* memory, std::size_t) noexcept                         { std::free (memory); }
void operator delete (void* memory, std::align_val_t) noexcept                      { std::free (memory); }
void operator delete[] (void* memory, std::align_val_t) noexcept                    { std::free (memory); }
void operator delete (void* memory, std::size_t, std::align_val_t) noexcept         { std::free (memory); }
void operator delete[] (void* memory, std::size_t, std::align_val_t) noexcept       { std::free (memory); }
void operator delete (void* memory, const std::nothrow_t&) noexcept                 { std::free (memory); }
void operator delete[] (void* memory, const std::nothrow_t&) noexcept               { std::free (memory); }
