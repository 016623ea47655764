#pragma once

#include <stdexcept>

namespace platform {

/// A value was read as, or written to, a type that it does not fit.
struct InvalidCast : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform
