#pragma once

#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace vehicles {

class BaseAIConfigAsset;

struct WaypointData {
    Ref<SceneObject> Point;
    float OvertakeZoneLeft = 0;   // m by which a driver may leave the line
    float OvertakeZoneRight = 0;  // m
    float SpeedLimit = 0;         // m/s

    static void Describe(TypeBuilder<WaypointData>& type);

    /// Both are zero without a point.
    Vector3 position() const { return Point ? Point->Position() : Vector3::Zero; }
    Vector3 localPosition() const { return Point ? Point->LocalPosition() : Vector3::Zero; }
};

/// A place on a route, with the values of the waypoints on either side blended.
struct RoutePoint {
    Vector3 Position;
    Vector3 Direction;  // of unit length, or zero where the route does not advance
    float OvertakeZoneLeft = 0;
    float OvertakeZoneRight = 0;
    float SpeedLimit = 0;
};

/// A smooth route through waypoints, as they stood when it was created. Distances along it are those along the
/// straight lines between them. With fewer than two waypoints it is a single place.
class AIPath final : public SceneComponent {
public:
    bool LoopedPath = true;
    float MaxSpeedLimit = 150;             // m/s; bounds the limit of every waypoint
    Ref<BaseAIConfigAsset> AIConfigAsset;  // optional; for the drivers that have none
    std::vector<WaypointData> Waypoints;   // in driving order

    static void Describe(TypeBuilder<AIPath>& type);

    /// The path of drivers that name none: the latest that was created while no other lived.
    static Ref<AIPath> FirstPath();
    /// The uniform spline from `p1` (at 0) to `p2` (at 1).
    static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float i);

    /// m; a looped path counts the way back to its first waypoint.
    float Length() const { return m_Distances.empty() ? 0 : m_Distances.back(); }
    Ref<SceneObject> GetLastPoint() const { return Waypoints.empty() ? nullptr : Waypoints.back().Point; }

    /// `dist` metres along. A looped path wraps the distance, and an open one holds its ends.
    RoutePoint GetRoutePoint(float dist) const;
    /// The same without the direction, at half the cost.
    RoutePoint GetRoutePosition(float dist) const;

private:
    void OnCreate() override;

    void Register();
    void CacheRoute();
    /// The waypoint that stands for an index before the first or beyond the last.
    int WaypointAt(int index) const;

    std::vector<Vector3> m_Points;
    std::vector<float> m_Distances;  // to each point, and on a looped path once more to the first
};

/// Marks the trigger volume on its object as a stretch on which computer drivers may use their boost.
class AITrigger final : public SceneComponent {
public:
    float BoostProbability = 0;  // 0..1, for each driver that enters

    static void Describe(TypeBuilder<AITrigger>& type);

    bool Boost() const { return BoostProbability > 0; }
};

}  // namespace vehicles
