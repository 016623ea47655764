#pragma once

#include <cstddef>

namespace support {

/// The blocks handed out so far, by every form of the global `operator new` and, outside the address sanitizer, by
/// the C allocator too.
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
