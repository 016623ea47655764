#pragma once

#include "platform/core/Task.h"
#include "platform/scene/SceneObject.h"

namespace platform {

/// Where scripts have told a character to go. It heads there in a straight line, and has one order at a time.
/// An order's task completes when the order ends: on arrival, when another replaces it, or when it is stopped.
class Steering {
public:
    /// Ends within `stopDistance` (m, measured level) of the point, or when the way has been blocked for a while.
    /// `speed` is m/s.
    Task<> MoveTo(Vector3 point, float stopDistance, float speed);
    /// Keeps within `distance` of the object, for as long as that exists.
    Task<> Follow(Ref<SceneObject> leader, float distance, float speed);
    void Stop();
    bool HasOrder() const { return m_Order.has_value(); }

    /// The level velocity that the order asks for during the next `step` seconds.
    Vector3 Advance(Vector3 position, float step);

private:
    struct Order {
        Vector3 Point;
        std::optional<Ref<SceneObject>> Leader;
        float Distance = 0;
        float Speed = 0;
        float NearestSoFar = kInfinity;
        float StuckFor = 0;  // s
        TaskSource<> End;
    };

    Task<> Begin(Order order);
    bool IsOver(Order& order, float remaining, float step) const;

    std::optional<Order> m_Order;
};

}  // namespace platform
