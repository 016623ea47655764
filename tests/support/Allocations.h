#pragma once

#include <cstddef>

namespace support {

/// The calls of the global `operator new` so far.
std::size_t AllocationCount();
/// The bytes that it has handed out and that have not been given back.
std::ptrdiff_t LiveBytes();

template <class Work>
std::size_t AllocationsDuring(Work&& work) {
    const std::size_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace support
