#pragma once

#include <cstdint>

namespace platform {

/// How many objects have been destroyed so far. For as long as this stands still, no `Ref` has turned empty.
std::int64_t RetiredObjectCount();

}  // namespace platform
