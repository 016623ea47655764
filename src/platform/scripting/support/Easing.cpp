/*
 * Turns an even progress into an eased one. Each shape is written once, in its In form; Out turns
 * that form around, and InOut joins a half-size copy of each. Ease answers the ends itself and
 * picks a shape only for what lies between.
 */
#include "platform/scripting/support/Easing.h"

#include "platform/core/Math.h"

namespace platform {
namespace {

using Shape = float (*)(float);

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
float Quint(float t) {
    return Quart(t) * t;
}
// At 0 this gives 2 to the power of -10, about 0.001, so the exact ends depend on the early return
// in Ease.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
// Negative at first: 0.5 gives about -0.088.
float Back(float t) {
    constexpr float kPull = 1.70158f;  // overshoots by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

// With Quad, 0.25 gives 1 - 0.75 squared = 0.4375.
float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
// With Quad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 0.5 + 0.75 / 2 = 0.875.
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 0.5f + Out(in, 2 * t - 1) / 2;
}

}  // namespace

float Ease(Easing easing, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (easing) {
        case Easing::Linear: break;
        case Easing::QuadIn: return Quad(t);
        case Easing::QuadOut: return Out(Quad, t);
        case Easing::QuadInOut: return InOut(Quad, t);
        case Easing::CubicIn: return Cubic(t);
        case Easing::CubicOut: return Out(Cubic, t);
        case Easing::CubicInOut: return InOut(Cubic, t);
        case Easing::QuartIn: return Quart(t);
        case Easing::QuartOut: return Out(Quart, t);
        case Easing::QuintIn: return Quint(t);
        case Easing::QuintOut: return Out(Quint, t);
        case Easing::ExpoIn: return Expo(t);
        case Easing::ExpoOut: return Out(Expo, t);
        case Easing::SineIn: return Sine(t);
        case Easing::SineOut: return Out(Sine, t);
        case Easing::SineInOut: return InOut(Sine, t);
        case Easing::BackIn: return Back(t);
        case Easing::BackOut: return Out(Back, t);
        case Easing::BackInOut: return InOut(Back, t);
    }
    return t;
}

}  // namespace platform
