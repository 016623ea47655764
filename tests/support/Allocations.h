#pragma once

#include <cstddef>

namespace support {

/// The calls of the global `operator new` so far.
std::size_t AllocationCount();

template <class Work>
std::size_t AllocationsDuring(Work&& work) {
    const std::size_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace support
