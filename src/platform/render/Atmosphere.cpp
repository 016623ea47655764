/*
 * Works out the sunlight, the shade, the sky and the fog from the sun's height and an atmosphere's
 * colours. CurrentDaylight chooses the atmosphere and the sun, and Under blends the colours from
 * night through dusk to day. Nothing is kept between calls, so a turned sun shows at the next one.
 */
#include "platform/render/Atmosphere.h"

#include "platform/render/Light.h"
#include "platform/render/RenderFrame.h"

namespace platform {
namespace {

constexpr Vector3 kAfternoonSun{-0.58f, 0.74f, -0.34f};
constexpr Color kHighSun{0.93f, 0.88f, 0.78f};
constexpr Color kLowSun{1, 0.68f, 0.42f};
constexpr Color kDuskHorizon{0.96f, 0.66f, 0.46f};
constexpr Color kNightSky{0.02f, 0.04f, 0.11f};
constexpr Color kNightHorizon{0.09f, 0.12f, 0.21f};
constexpr Color kNightAmbient{0.26f, 0.3f, 0.44f};  // enough to play by
constexpr Color kGroundBounce{0.78f, 0.69f, 0.55f};

/// From 0 to 1 as the sine of the sun's elevation goes from one value to the other.
float Rising(Vector3 toSun, float from, float to) {
    return SmoothStep(0, 1, InverseLerp(from, to, toSun.y));
}

// White has a sum of 3 and so goes to a grey of 0.9: clouds darken a little as well as take the
// hue away.
Color Clouded(Color color, float overcast) {
    return Lerp(color, Color::White * ((color.r + color.g + color.b) * 0.3f), overcast);
}

}  // namespace

void Atmosphere::Describe(TypeBuilder<Atmosphere>& type) {
    type.Field("Sky", &Atmosphere::Sky)
        .Field("Horizon", &Atmosphere::Horizon)
        .Field("Ambient", &Atmosphere::Ambient)
        .Field("FogDistance", &Atmosphere::FogDistance)
        .Field("Overcast", &Atmosphere::Overcast);
}

Daylight Atmosphere::CurrentDaylight() {
    const Ref<Atmosphere> own = LastEnabled();
    const Atmosphere& air = own ? *own : Service<Atmosphere>();
    if (const Ref<Light> sun = Light::Sun()) {
        // The root tempers the intensity, so 4 only doubles the sunlight. A negative one counts as
        // 0, as its root would not be a number.
        return air.Under(-sun->Owner().Forward(), sun->Tint * std::sqrt(Max(sun->Intensity, 0)));
    }
    // An atmosphere without a sun gets night: a sun straight below puts both `day` and `high` at
    // 0.
    return own ? air.Under(Vector3::Down, Color::Black) : air.Under(kAfternoonSun.Normalized(), Color::White);
}

Daylight Atmosphere::Under(Vector3 toSun, Color sunlight) const {
    const float day = Rising(toSun, -0.2f, 0.2f);
    const float high = Rising(toSun, 0, 0.4f);
    // Direct light is gone once the sine falls to -0.03, but `day` reaches 0 only at -0.2, so
    // twilight outlasts the sun.
    const float sunShare = Rising(toSun, -0.03f, 0.06f) * Lerp(1, 0.45f, Overcast);
    const Color ambient = Clouded(Lerp(kNightAmbient, Ambient, day), Overcast / 2);
    return {.ToSun = toSun,
            .Sun = sunlight * Lerp(kLowSun, kHighSun, high) * sunShare,
            .Sky = Clouded(Lerp(kNightSky, Sky, day), Overcast),
            .Horizon = Clouded(Lerp(kNightHorizon, Lerp(kDuskHorizon, Horizon, high), day), Overcast),
            .AmbientAbove = ambient,
            .AmbientBelow = ambient * kGroundBounce,
            .FogDistance = Max(FogDistance, 1)};
}

}  // namespace platform
