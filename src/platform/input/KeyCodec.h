#pragma once

#include "platform/core/Serialization.h"
#include "platform/input/Buttons.h"

namespace platform {

/// Content names a key as a control path does ("f1", "leftShift"), or writes "none".
template <>
struct Codec<Key> {
    static void Read(Key& key, const Json& json, Reader& reader);
    static Json Write(Key key);
};

}  // namespace platform
