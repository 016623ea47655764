#include "platform/core/Pooled.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kSizeClasses = 64;
// A class that runs dry grows by as many blocks as it has, so that it reaches the most that play asks of it in a few
// steps early on, and not one block at a time in the middle of play; by at most this much at once, so that a class
// that was needed only once does not hold on to much.
constexpr std::size_t kFewestNewBlocks = 4;
constexpr std::size_t kMostNewBytes = 16 * 1024;
static_assert(kMostNewBytes / ((kSizeClasses - 1) * kGranule) >= kFewestNewBlocks,
              "the largest class must still grow by the fewest blocks");
#if defined(__SANITIZE_ADDRESS__)
// Blocks carved side by side would let a write past the end of one land unseen in the next that is in use: the
// sanitizer keeps a poisoned granule between them.
constexpr std::size_t kGap = kGranule;
#else
constexpr std::size_t kGap = 0;
#endif

struct SizeClass {
    std::vector<void*> Free;
    std::size_t Blocks = 0;  // all that it has carved, free or in use
};

using SizeClasses = std::array<SizeClass, kSizeClasses>;

SizeClass& SizeClassAt(std::size_t sizeClass) {
    // Never freed: tasks with static storage are still released while the program exits.
    static SizeClasses& classes = *new SizeClasses;
    return classes[sizeClass];
}

std::size_t SizeClassOf(std::size_t size) {
    return std::max<std::size_t>((size + kGranule - 1) / kGranule, 1);
}

/// Carves the blocks in one piece, and makes room in the free list for all of them, so that giving one back never
/// allocates.
void Grow(std::size_t sizeClass) {
    SizeClass& blocks = SizeClassAt(sizeClass);
    const std::size_t blockBytes = sizeClass * kGranule;
    const std::size_t added =
        std::clamp(blocks.Blocks, kFewestNewBlocks, std::max<std::size_t>(kMostNewBytes / blockBytes, 1));
    const std::size_t stride = blockBytes + kGap;
    auto* piece = static_cast<std::byte*>(::operator new(added* stride));
    blocks.Blocks += added;
    blocks.Free.reserve(blocks.Blocks);
    for (std::size_t i = added; i-- > 0;) blocks.Free.push_back(piece + i * stride);
    // The sanitizer sees a use of a block that was never handed out.
    ASAN_POISON_MEMORY_REGION(piece, added * stride);
}

}  // namespace

void* Pooled::operator new(std::size_t size) {
    const std::size_t sizeClass = SizeClassOf(size);
    if (sizeClass >= kSizeClasses) return ::operator new(sizeClass* kGranule);
    if (SizeClassAt(sizeClass).Free.empty()) Grow(sizeClass);

    std::vector<void*>& free = SizeClassAt(sizeClass).Free;
    void* block = free.back();
    free.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    return block;
}

void Pooled::operator delete(void* block, std::size_t size) {
    const std::size_t sizeClass = SizeClassOf(size);
    if (sizeClass >= kSizeClasses) return ::operator delete(block);

    // The sanitizer still sees a use after release.
    ASAN_POISON_MEMORY_REGION(block, sizeClass * kGranule);
    SizeClassAt(sizeClass).Free.push_back(block);
}

}  // namespace platform
