#pragma once

#include <vector>

#include "platform/core/Vector.h"

namespace platform {

struct CurveKey {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;  // slope; an infinite one makes its segment a step
    float OutTangent = 0;
    float InWeight = 1.0f / 3;  // how far into the segment the tangent reaches; counts only on a weighted side
    float OutWeight = 1.0f / 3;
    bool WeightedIn = false;
    bool WeightedOut = false;

    constexpr bool operator==(const CurveKey&) const = default;
};

/// A Hermite curve that holds its end values. Without keys it is 0 everywhere.
class Curve {
public:
    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(std::vector<CurveKey> keys);
    Curve(std::initializer_list<CurveKey> keys);

    /// A smooth curve through points of time and value, which between two of them never leaves their range.
    static Curve Through(std::vector<Vector2> points);

    /// Sorted by time.
    const std::vector<CurveKey>& Keys() const { return m_Keys; }
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    std::vector<CurveKey> m_Keys;
};

}  // namespace platform
