#pragma once

#include <vector>

#include "platform/core/Quaternion.h"

namespace platform {

/// The game's one source of chance. A seed gives the same values on every machine.
class Random {
public:
    Random() = delete;

    /// Starts the sequence over and drops any scripted values.
    static void Seed(std::uint64_t seed);
    /// For tests: the next draws, each a fraction in 0..1, after which the seeded sequence goes on.
    /// Value and Range take one draw each, so 0 gives the low end of a range and 1 the high end.
    static void Script(const std::vector<float>& fractions);

    /// 0..1
    static float Value();
    static float Range(float min, float max);
    static double Range(double min, double max);
    /// Never `max`, unless the range is empty, which gives `min`.
    static int Range(int min, int max);

    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
};

/// A sequence of chance of its own, for looks (such as particles) that must not disturb the game's.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed = 0) : m_State(seed) {}

    /// At least 0 and below 1.
    float Value();
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    Vector3 OnUnitSphere();

private:
    std::uint64_t m_State;
};

}  // namespace platform
