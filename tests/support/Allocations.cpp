#include "support/Allocations.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t g_Allocations = 0;
thread_local std::ptrdiff_t g_LiveBytes = 0;

}  // namespace

std::size_t support::AllocationCount() {
    return g_Allocations;
}

std::ptrdiff_t support::LiveBytes() {
    return g_LiveBytes;
}

// The sanitizer brings every form of its own, so a partial set would mix two allocators.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_Allocations;
    void* block = std::malloc(size ? size : 1);
    g_LiveBytes += malloc_usable_size(block);
    return block;
}

void* operator new(std::size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    g_LiveBytes -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
