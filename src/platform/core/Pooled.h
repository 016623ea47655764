#pragma once

#include <cstddef>

namespace platform {

/// Recycles the memory of short-lived things (coroutine frames, task states), so that a steady frame allocates nothing.
struct Pooled {
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
};

}  // namespace platform
