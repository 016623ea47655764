#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// Min, Max and Clamp take mixed types, so `Max(speed, 0)` needs no suffix.
template <Arithmetic A, Arithmetic B, class R = std::common_type_t<A, B>>
constexpr R Min(A a, B b) {
    return R(a) < R(b) ? R(a) : R(b);
}

template <Arithmetic A, Arithmetic B, class R = std::common_type_t<A, B>>
constexpr R Max(A a, B b) {
    return R(a) > R(b) ? R(a) : R(b);
}

/// Crossed limits are allowed: the lower one is tested first.
template <Arithmetic V, Arithmetic L, Arithmetic H, class R = std::common_type_t<V, L, H>>
constexpr R Clamp(V value, L low, H high) {
    if (R(value) < R(low)) return R(low);
    return R(value) > R(high) ? R(high) : R(value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <Arithmetic T>
constexpr T Abs(T value) {
    return value <= 0 ? T(0) - value : value;
}

/// -1 or 1; zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, in 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A blend that starts and ends at rest.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Never overshoots; a negative `maxDelta` moves away from the target.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

/// Wraps into 0..length; 0 for a length of 0.
float Repeat(float value, float length);

/// The short way from one angle to another, in degrees: more than -180, at most 180.
float DeltaAngle(float from, float to);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// One `step` (s) of a critically damped spring that arrives in about `smoothTime` and never overshoots.
/// The caller keeps `velocity` between calls. A step of 0 changes nothing; a time of 0 arrives at once.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float step,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float step,
                      float maxSpeed = kInfinity);

/// Equal within one part in a million, which against 0 is practically exact.
constexpr bool Approximately(float a, float b) {
    if (Abs(a) == kInfinity || Abs(b) == kInfinity) return a == b;
    return Abs(a - b) < Max(1e-6f * Max(Abs(a), Abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

/// Halves go to the even neighbour.
template <Arithmetic T>
auto Round(T value) {
    return std::nearbyint(value);
}

/// The one way from a float to an integer: cuts toward zero, saturates, and maps NaN to 0.
template <class Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= double(Limits::min())) return Limits::min();
    if (value >= double(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

inline int RoundToInt(double value) {
    return ToInt(Round(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Smooth gradient noise in 0..1 with features about one unit wide; 0.5 on whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace platform
