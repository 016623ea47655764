/*
 * Replaces the global forms of operator new and delete and, outside the address sanitizer, the C
 * allocator's functions, to count what a thread allocates. A request goes to the underlying
 * allocator and then through Counted; a block comes back through Release. Both work on two
 * counters of the calling thread, which AllocationCount and LiveBytes read, so work done on other
 * threads does not show.
 */
#include "support/Allocations.h"

#include <malloc.h>

#include <cerrno>
#include <cstdlib>
#include <new>

namespace {

// One per thread, so counting needs no lock. The constant initial value matters too: the counters
// are usable however early the first allocation comes.
thread_local std::size_t g_Allocations = 0;
// Signed, because a thread may free blocks that another one allocated, which takes its own sum
// below zero.
thread_local std::ptrdiff_t g_LiveBytes = 0;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps the C allocator for itself: there only the forms of `operator new` are counted.
void* Malloc(std::size_t size) {
    return std::malloc(size);
}
void* AlignedMalloc(std::size_t alignment, std::size_t size) {
    return std::aligned_alloc(alignment, size);
}
void Free(void* block) {
    std::free(block);
}
#else
// The C library's allocator under its internal names, which the replacements below do not count a second time.
extern "C" void* __libc_malloc(std::size_t size) noexcept;
extern "C" void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
extern "C" void __libc_free(void* block) noexcept;
void* Malloc(std::size_t size) {
    return __libc_malloc(size);
}
void* AlignedMalloc(std::size_t alignment, std::size_t size) {
    return __libc_memalign(alignment, size);
}
void Free(void* block) {
    __libc_free(block);
}
#endif

// Passes the block through, so that it can wrap any allocation. A failed one, being null, is not
// counted. The usable size may exceed the size asked for, but Release measures in the same way, so
// both cancel out.
void* Counted(void* block) {
    if (block) {
        ++g_Allocations;
        g_LiveBytes += static_cast<std::ptrdiff_t>(malloc_usable_size(block));
    }
    return block;
}

void Release(void* block) {
    // The size has to be read before the block is freed; afterwards the block may no longer be
    // touched.
    if (block) g_LiveBytes -= static_cast<std::ptrdiff_t>(malloc_usable_size(block));
    Free(block);
}

void* New(std::size_t size) noexcept {
    // A size of 0 becomes 1, since operator new must return a real block even then, while the C
    // allocator may answer with null, which OrThrow would take for a failure.
    return Counted(Malloc(size ? size : 1));
}

void* NewAligned(std::size_t size, std::align_val_t alignment) noexcept {
    const auto align = static_cast<std::size_t>(alignment);
    // Raises small alignments to the size of a pointer: with pointers of 8 bytes, 4 becomes 8 and
    // 64 stays 64.
    return Counted(AlignedMalloc(align < sizeof(void*) ? sizeof(void*) : align, size ? size : 1));
}

// The one difference between the throwing forms and the nothrow forms, which return the null as it
// is.
void* OrThrow(void* block) {
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace

std::size_t support::AllocationCount() {
    return g_Allocations;
}

std::ptrdiff_t support::LiveBytes() {
    return g_LiveBytes;
}

// The sanitizer brings every form of its own, so all of them are replaced here, lest two allocators mix.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return New(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return New(size);
}
void* operator new(std::size_t size) {
    return OrThrow(New(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(New(size));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return NewAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return NewAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return OrThrow(NewAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return OrThrow(NewAligned(size, alignment));
}

void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
// The size passed in is not needed, as Release asks the allocator itself.
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
// Aligned blocks need no way of their own: the C library's free takes them too.
void operator delete(void* block, std::align_val_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    Release(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(block);
}

#if !defined(__SANITIZE_ADDRESS__)
// The C allocator's own entry points, so that code which asks it directly, as libraries do, is counted too.
extern "C" {
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* block, std::size_t size) noexcept;

void* malloc(std::size_t size) noexcept {
    return Counted(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    // The C library checks the product of the two numbers; if it overflows, the result is null and
    // nothing is counted.
    return Counted(__libc_calloc(count, size));
}
void* realloc(void* block, std::size_t size) noexcept {
    // Read before the call, which may free the old block. For a null block it is 0, and the call
    // acts like malloc.
    const auto before = static_cast<std::ptrdiff_t>(block ? malloc_usable_size(block) : 0);
    void* moved = __libc_realloc(block, size);
    // A failed move keeps the old block; a size of 0 frees it.
    if (!moved && size != 0) return nullptr;
    // A successful call counts as one more allocation, even if the block stays in place. From 24
    // to 40 usable bytes, the sum changes by -24 + 40 = 16. With a size of 0 only the subtraction
    // remains.
    g_LiveBytes -= before;
    return Counted(moved);
}
void free(void* block) noexcept {
    Release(block);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    return Counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return Counted(__libc_memalign(alignment, size));
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    // Errors are returned, not put into errno. The second test is for powers of two: 24 is a
    // multiple of 8, but 24 & 23 is 16, so it is refused.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* aligned = Counted(__libc_memalign(alignment, size));
    // Leaves the caller's pointer as it was when there is no memory.
    if (!aligned) return ENOMEM;
    *block = aligned;
    return 0;
}
}
#endif
