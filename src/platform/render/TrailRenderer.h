#pragma once

#include "platform/core/Color.h"
#include "platform/render/ListedComponent.h"

namespace platform {

/// Draws a fading ribbon along the way that its object has come.
class TrailRenderer final : public ListedComponent<TrailRenderer> {
public:
    struct Point {
        Vector3 Position;
        float Time = 0;  // game time at which the object was there
    };

    float Lifetime = 5;  // s; the line's `time`
    float Width = 0.3f;  // m
    Color Tint{0.03f, 0.03f, 0.03f, 0.7f};
    bool LiesFlat = true;       // on the ground, as a skid mark does; otherwise it faces the camera
    float PointSpacing = 0.4f;  // m

    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// The oldest first; the last is where the object stopped or is now.
    const std::vector<Point>& Points() const { return m_Points; }
    /// Wipes the line. The next one starts where the object is at the end of the frame.
    void Clear() { m_Points.clear(); }

    int ExecutionOrder() const override;

private:
    void OnDisable() override;
    void OnAfterFrame() override;

    std::vector<Point> m_Points;
};

}  // namespace platform
