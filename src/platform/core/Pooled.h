#pragma once

#include <cstddef>

namespace platform {

/// Recycles the memory of short-lived things (coroutine frames, task states), so that a steady frame allocates nothing.
struct Pooled {
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
};

/// Hands out the same recycled memory to what `std::allocate_shared` makes, such as the state of a run.
template <class T>
struct PooledAllocator {
    using value_type = T;

    PooledAllocator() = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Pooled::operator new(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { Pooled::operator delete(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PooledAllocator<U>&) const {
        return true;
    }
};

}  // namespace platform
