#pragma once

#include "platform/core/Color.h"
#include "platform/render/ListedComponent.h"

namespace platform {

struct Daylight;

/// The sky, the fog and the light in the shade. The colours are those of the day: as the sun sinks they turn to dusk
/// and then to night, so turning the sun is all that a clock has to do. A scene without one has these defaults; a
/// scene with neither an atmosphere nor a sun gets a fair afternoon.
class Atmosphere final : public ListedComponent<Atmosphere> {
public:
    Color Sky{0.3f, 0.52f, 0.86f};
    Color Horizon{0.78f, 0.86f, 0.93f};  // also the fog
    Color Ambient{0.6f, 0.65f, 0.75f};
    float FogDistance = 350;  // m at which things are half hidden
    float Overcast = 0;       // 0..1: clouds grey the sky and dim the sun

    static void Describe(TypeBuilder<Atmosphere>& type);

    /// Of the scene as it is now.
    static Daylight CurrentDaylight();

private:
    Daylight Under(Vector3 toSun, Color sunlight) const;
};

}  // namespace platform
