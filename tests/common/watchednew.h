// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replaces operator new and delete for the test binary that includes this in
// one of its sources: while a thread has an AllocationWatch set, each block
// it asks new for is counted, and one of the watch's failing size or more is
// refused as if memory had run out. Every form is replaced, the nothrow ones
// too (GoogleTest uses them), so that no block is made by one allocator and
// freed by another.

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

namespace zelmora::testing {

struct AllocationWatch {
    int count = 0;
    std::size_t bytes = 0;
    std::size_t failingFrom = std::numeric_limits<std::size_t>::max();
};

// This thread's watch, if any.
inline thread_local AllocationWatch *allocationWatch = nullptr;

// What `call` allocates.
template<typename Call> AllocationWatch allocationsOf(Call &&call)
{
    AllocationWatch watch;
    allocationWatch = &watch;
    call();
    allocationWatch = nullptr;
    return watch;
}

inline void *allocate(std::size_t size)
{
    if (AllocationWatch *watch = allocationWatch) {
        ++watch->count;
        watch->bytes += size;
        if (size >= watch->failingFrom)
            throw std::bad_alloc();
    }
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

inline void *allocateOrNull(std::size_t size) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

} // namespace zelmora::testing

void *operator new(std::size_t size)
{
    return zelmora::testing::allocate(size);
}

void *operator new[](std::size_t size)
{
    return zelmora::testing::allocate(size);
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return zelmora::testing::allocateOrNull(size);
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return zelmora::testing::allocateOrNull(size);
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}
