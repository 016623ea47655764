/*
 * Turns a list of waypoints into a smooth route that can be asked for position, direction,
 * overtaking room and speed limit at a distance along it. Creation registers the path in a shared
 * registry and caches points and running distances, which the queries then search.
 */
#include "vehicles/ai/AIPath.h"

#include <algorithm>

#include "vehicles/ai/AIConfig.h"

namespace vehicles {
namespace {

constexpr float kDirectionStep = 0.1f;  // m between the two samples that give a direction

struct PathRegistry {
    std::vector<Ref<AIPath>> AIPaths;
    Ref<AIPath> First;
};

}  // namespace

void WaypointData::Describe(TypeBuilder<WaypointData>& type) {
    type.Field("Point", &WaypointData::Point)
        .Field("OvertakeZoneLeft", &WaypointData::OvertakeZoneLeft)
        .Field("OvertakeZoneRight", &WaypointData::OvertakeZoneRight)
        .Field("SpeedLimit", &WaypointData::SpeedLimit);
}

void AIPath::Describe(TypeBuilder<AIPath>& type) {
    type.Field("LoopedPath", &AIPath::LoopedPath)
        .Field("MaxSpeedLimit", &AIPath::MaxSpeedLimit)
        .Field("AIConfigAsset", &AIPath::AIConfigAsset)
        .Field("Waypoints", &AIPath::Waypoints)
        .Value("Length", &AIPath::Length);
}

Ref<AIPath> AIPath::FirstPath() {
    return Service<PathRegistry>().First;
}

// Passes through `p1` at `i` = 0 and `p2` at `i` = 1; the outer points only shape the bend. For 0,
// 10, 20, 30 along a line, 0.5 gives 15.
Vector3 AIPath::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float i) {
    const Vector3 linear = p2 - p0;
    const Vector3 quadratic = 2 * p0 - 5 * p1 + 4 * p2 - p3;
    const Vector3 cubic = 3 * (p1 - p2) + p3 - p0;
    return p1 + (linear + (quadratic + cubic * i) * i) * (i / 2);
}

RoutePoint AIPath::GetRoutePoint(float dist) const {
    RoutePoint point = GetRoutePosition(dist);
    point.Direction = (GetRoutePosition(dist + kDirectionStep).Position - point.Position).Normalized();
    return point;
}

RoutePoint AIPath::GetRoutePosition(float dist) const {
    if (m_Points.empty()) return {};

    // On a loop of 100 m, 105 becomes 5 and -5 becomes 95.
    const float along = LoopedPath ? Repeat(dist, Length()) : dist;
    // Finds the last waypoint at or before the distance. With distances 0, 10, 25, a query for 12
    // gives segment 1 and a share of 2/15. `Max` catches a negative distance on an open path.
    const int segment = Max(int(std::ranges::upper_bound(m_Distances, along) - m_Distances.begin()) - 1, 0);
    const int segmentEnd = Min(segment + 1, int(m_Distances.size()) - 1);
    const float share = InverseLerp(m_Distances[segment], m_Distances[segmentEnd], along);

    const auto point = [&](int offset) { return m_Points[WaypointAt(segment + offset)]; };
    const WaypointData& from = Waypoints[WaypointAt(segment)];
    const WaypointData& to = Waypoints[WaypointAt(segment + 1)];
    return {
        .Position = CatmullRom(point(-1), point(0), point(1), point(2), share),
        .Direction = Vector3::Zero,
        .OvertakeZoneLeft = Lerp(from.OvertakeZoneLeft, to.OvertakeZoneLeft, share),
        .OvertakeZoneRight = Lerp(from.OvertakeZoneRight, to.OvertakeZoneRight, share),
        .SpeedLimit = Lerp(from.SpeedLimit, to.SpeedLimit, share),
    };
}

void AIPath::OnCreate() {
    Register();
    CacheRoute();
    for (WaypointData& waypoint : Waypoints) waypoint.SpeedLimit = Clamp(waypoint.SpeedLimit, 0, MaxSpeedLimit);
}

void AIPath::Register() {
    PathRegistry& registry = Service<PathRegistry>();
    // Destroyed paths go first, or a leftover null would keep this path from becoming `First`.
    std::erase(registry.AIPaths, nullptr);
    if (registry.AIPaths.empty()) registry.First = this;
    registry.AIPaths.emplace_back(this);
}

void AIPath::CacheRoute() {
    if (Waypoints.empty()) return;
    // Positions are copied, so moving a waypoint later does not move the route.
    for (const WaypointData& waypoint : Waypoints) m_Points.push_back(waypoint.position());

    // A loop has one more segment, back to the start: four waypoints give five distances, an open
    // path four. They are straight lines between waypoints, not lengths of the curve.
    const int segments = int(m_Points.size()) - (LoopedPath ? 0 : 1);
    m_Distances = {0};
    for (int i = 0; i < segments; ++i) {
        m_Distances.push_back(m_Distances.back() + Distance(m_Points[i], m_Points[WaypointAt(i + 1)]));
    }
}

int AIPath::WaypointAt(int index) const {
    const int count = int(m_Points.size());
    // With four waypoints, -1 gives 3 on a loop and 0 on an open path, where the end point thus
    // stands in for its lacking neighbour. Needs at least one point, which `GetRoutePosition` and
    // `CacheRoute` check.
    return LoopedPath ? (index + count) % count : Clamp(index, 0, count - 1);
}

void AITrigger::Describe(TypeBuilder<AITrigger>& type) {
    type.Field("BoostProbability", &AITrigger::BoostProbability);
}

}  // namespace vehicles
