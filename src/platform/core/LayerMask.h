#pragma once

#include <cstdint>

namespace platform {

inline constexpr int kLayerCount = 32;

/// A set of layers. Content writes it as a list of layer numbers, or as "all".
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0u}; }

    constexpr bool Contains(int layer) const { return (Bits & Of(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace platform
