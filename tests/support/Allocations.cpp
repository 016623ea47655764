#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t g_Allocations = 0;

}  // namespace

std::size_t support::AllocationCount() {
    return g_Allocations;
}

// The sanitizer brings every form of its own, so a partial set would mix two allocators.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_Allocations;
    return std::malloc(size ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
