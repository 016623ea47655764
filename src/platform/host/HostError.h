#pragma once

#include <stdexcept>

namespace platform {

/// The machine lacks something that the program needs; the message says what to do about it.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform
