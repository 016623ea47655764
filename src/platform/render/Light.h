#pragma once

#include "platform/core/Color.h"
#include "platform/render/ListedComponent.h"

namespace platform {

enum class LightKind { Spot, Directional, Point, Area, Disc };

/// Shines along its object's forward axis. The strongest directional light is the sun, which alone casts shadows.
/// Area and disc lights are drawn as points.
class Light final : public ListedComponent<Light> {
public:
    LightKind Kind = LightKind::Point;
    Color Tint = Color::White;
    float Intensity = 1;        // 1 is broad daylight for the sun; a head lamp wants about 4
    float Range = 10;           // m
    float SpotAngle = 60;       // degrees across the whole cone
    float InnerSpotAngle = 30;  // degrees across the part at full strength

    static void Describe(TypeBuilder<Light>& type);

    /// None when no directional light is enabled.
    static Ref<Light> Sun();
};

}  // namespace platform
