#include "platform/core/Pooled.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kSizeClasses = 64;

using FreeBlocks = std::array<std::vector<void*>, kSizeClasses>;

std::vector<void*>& FreeBlocksOf(std::size_t sizeClass) {
    // Never freed: tasks with static storage are still released while the program exits.
    static FreeBlocks& blocks = *new FreeBlocks;
    return blocks[sizeClass];
}

std::size_t SizeClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule;
}

}  // namespace

void* Pooled::operator new(std::size_t size) {
    const std::size_t sizeClass = SizeClassOf(size);
    if (sizeClass >= kSizeClasses || FreeBlocksOf(sizeClass).empty()) return ::operator new(sizeClass* kGranule);

    void* block = FreeBlocksOf(sizeClass).back();
    FreeBlocksOf(sizeClass).pop_back();
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    return block;
}

void Pooled::operator delete(void* block, std::size_t size) {
    const std::size_t sizeClass = SizeClassOf(size);
    if (sizeClass >= kSizeClasses) return ::operator delete(block);

    // The sanitizer still sees a use after release.
    ASAN_POISON_MEMORY_REGION(block, sizeClass * kGranule);
    FreeBlocksOf(sizeClass).push_back(block);
}

}  // namespace platform
