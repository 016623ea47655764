#include "platform/core/Curve.h"

#include <algorithm>

namespace platform {
namespace {

/// With both handles a third of the way in, a Bézier segment is the Hermite one and its time runs evenly.
constexpr float kPlainWeight = 1.0f / 3;

float Bezier(float start, float startHandle, float endHandle, float end, float t) {
    const float s = 1 - t;
    // Measured from the start, so that a flat segment gives its value exactly.
    return start + 3 * s * t * (s * (startHandle - start) + t * (endHandle - start)) + t * t * t * (end - start);
}

/// The Bézier parameter at which a weighted segment has used `progress` of its time.
float ParameterAt(float progress, float outWeight, float inWeight) {
    float low = 0;
    float high = 1;
    for (int bit = 0; bit < std::numeric_limits<float>::digits; ++bit) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < progress ? low : high) = middle;
    }
    return low;
}

float EvaluateSegment(const CurveKey& from, const CurveKey& to, float time) {
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent)) return from.Value;
    const float span = to.Time - from.Time;
    const float outWeight = from.WeightedOut ? Clamp01(from.OutWeight) : kPlainWeight;
    const float inWeight = to.WeightedIn ? Clamp01(to.InWeight) : kPlainWeight;
    const float progress = (time - from.Time) / span;
    const float t = from.WeightedOut || to.WeightedIn ? ParameterAt(progress, outWeight, inWeight) : progress;
    return Bezier(from.Value, from.Value + from.OutTangent * outWeight * span,
                  to.Value - to.InTangent * inWeight * span, to.Value, t);
}

float Slope(const CurveKey& from, const CurveKey& to) {
    return from.Time == to.Time ? 0 : (to.Value - from.Value) / (to.Time - from.Time);
}

/// The harmonic mean is at most twice the gentler slope, too little to overshoot; peaks and dips lie flat.
float MonotoneTangent(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : m_Keys(std::move(keys)) {
    std::ranges::stable_sort(m_Keys, {}, &CurveKey::Time);
}

Curve::Curve(std::initializer_list<CurveKey> keys) : Curve(std::vector<CurveKey>(keys)) {}

Curve Curve::Through(std::vector<Vector2> points) {
    std::ranges::stable_sort(points, {}, &Vector2::x);
    std::vector<CurveKey> keys;
    for (const Vector2 point : points) keys.push_back({point.x, point.y});

    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float slope = Slope(keys[i], keys[i + 1]);
        keys[i].InTangent = keys[i].OutTangent = i == 0 ? slope : MonotoneTangent(keys[i].InTangent, slope);
        keys[i + 1].InTangent = keys[i + 1].OutTangent = slope;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    if (time >= m_Keys.back().Time) return m_Keys.back().Value;
    if (time < m_Keys.front().Time || std::isnan(time)) return m_Keys.front().Value;
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &CurveKey::Time);
    return EvaluateSegment(*(next - 1), *next, time);
}

}  // namespace platform
