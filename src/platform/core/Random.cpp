#include "platform/core/Random.h"

namespace platform {
namespace {

RandomStream g_Stream;
std::vector<float> g_Scripted;  // the next one last

Vector2 OnUnitCircle(float turns) {
    return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)};
}

/// Slices of a sphere of equal height have equal areas, so even fractions spread evenly.
Vector3 PointOnSphere(float height, float turns) {
    const float z = 2 * height - 1;
    return ToVector3(OnUnitCircle(turns) * std::sqrt(1 - z * z), z);
}

}  // namespace

float RandomStream::Value() {
    // SplitMix64; the top 24 bits fill a float's mantissa.
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return static_cast<float>((bits ^ (bits >> 31)) >> 40) * 0x1p-24f;
}

Vector3 RandomStream::OnUnitSphere() {
    const float height = Value();
    return PointOnSphere(height, Value());
}

void Random::Seed(std::uint64_t seed) {
    g_Stream = RandomStream(seed);
    g_Scripted.clear();
}

void Random::Script(const std::vector<float>& fractions) {
    g_Scripted.insert(g_Scripted.begin(), fractions.rbegin(), fractions.rend());
}

float Random::Value() {
    if (g_Scripted.empty()) return g_Stream.Value();
    const float value = g_Scripted.back();
    g_Scripted.pop_back();
    return value;
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

double Random::Range(double min, double max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    const std::int64_t count = Max(Abs(span), 1);
    const std::int64_t steps = Min(ToInt<std::int64_t>(double{Value()} * static_cast<double>(count)), count - 1);
    return static_cast<int>(span < 0 ? min - steps : min + steps);
}

// The order in which operands are evaluated is the compiler's choice, so no expression below draws twice.

Vector2 Random::InsideUnitCircle() {
    const Vector2 direction = OnUnitCircle(Value());
    return direction * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    const float height = Value();
    return PointOnSphere(height, Value());
}

}  // namespace platform
