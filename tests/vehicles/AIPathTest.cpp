/*
 * Lays out paths in code and compares what they return at a given distance with values worked out
 * by hand. The fixture's square has sides of 10, so a loop is 40 long and waypoint n lies at
 * distance 10 n. The last test concerns the first path, which is kept for the class rather than
 * for one path, so it depends on which paths are still alive.
 */
#include "vehicles/ai/AIPath.h"

#include "support/EngineTest.h"

namespace vehicles {
namespace {

using support::Near;

class AIPathTest : public support::EngineTest {
protected:
    /// The n-th waypoint, from 0, has the zones n and 2 n and the limit 100 n - 10.
    Ref<AIPath> Lay(const std::vector<Vector3>& places, bool isLooped) {
        return SceneObject::Create("Path")->AddComponent<AIPath>([&](AIPath& path) {
            path.LoopedPath = isLooped;
            for (const Vector3& place : places) {
                const float n = float(path.Waypoints.size());
                // Waypoint 0 gets the limit -10 and waypoints 2 and 3 get 190 and 290, so both
                // bounds of the limit are put to use.
                path.Waypoints.push_back({SceneObject::Create("Point"), n, 2 * n, 100 * n - 10});
                path.Waypoints.back().Point->SetPosition(place);
            }
        });
    }

    const std::vector<Vector3> Square{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
};

TEST_F(AIPathTest, ALoopCurvesThroughItsWaypointsAndWraps) {
    const Ref<AIPath> path = Lay(Square, true);
    path->GetLastPoint()->SetPosition({99, 99, 99});
    EXPECT_EQ(path->Length(), 40);

    // At 5 the curve is halfway between two waypoints: (-p0 + 9 p1 + 9 p2 - p3) / 16 gives x =
    // (-10 - 10) / 16 = -1.25. 45 and -5 wrap to 5 and 35. -1e-7 plus 40 rounds to 40 in a float,
    // which must still count as the start.
    const std::pair<float, Vector3> cases[] = {
        {10, {0, 0, 10}},     {30, {10, 0, 0}},     {40, {0, 0, 0}},      {5, {-1.25f, 0, 5}},
        {35, {5, 0, -1.25f}}, {45, {-1.25f, 0, 5}}, {-5, {5, 0, -1.25f}}, {-1e-7f, {0, 0, 0}},
    };
    for (const auto& [distance, place] : cases) {
        EXPECT_TRUE(Near(path->GetRoutePoint(distance).Position, place)) << distance;
    }
    EXPECT_TRUE(Near(path->GetRoutePoint(15).Direction, Vector3::Right, 0.01f));
}

TEST_F(AIPathTest, ZonesAndBoundedLimitsBlendBetweenWaypoints) {
    const Ref<AIPath> path = Lay(Square, true);
    const RoutePoint between = path->GetRoutePoint(15);
    EXPECT_EQ(between.OvertakeZoneLeft, 1.5f);
    EXPECT_EQ(between.OvertakeZoneRight, 3);
    // The limits 90 and 190 are bounded before they are blended: 190 becomes 150 and the mean is
    // 120, not 140.
    EXPECT_EQ(between.SpeedLimit, (90 + 150) / 2);
    EXPECT_EQ(path->GetRoutePoint(35).SpeedLimit, (150 + 0) / 2);
}

TEST_F(AIPathTest, AnOpenPathHoldsItsEnds) {
    const Ref<AIPath> path = Lay(Square, false);
    EXPECT_EQ(path->Length(), 30);
    // No waypoint comes before the first, so the first stands in for it and x is -10 / 16.
    EXPECT_TRUE(Near(path->GetRoutePoint(5).Position, {-0.625f, 0, 5}));
    EXPECT_EQ(path->GetRoutePoint(-3).Position, Square.front());
    EXPECT_EQ(path->GetRoutePoint(-3).OvertakeZoneRight, 0);
    for (const float distance : {30, 500}) {
        const RoutePoint end = path->GetRoutePoint(distance);
        EXPECT_EQ(end.Position, Square.back());
        EXPECT_EQ(end.Direction, Vector3::Zero);
        EXPECT_EQ(end.OvertakeZoneLeft, 3);
    }
}

TEST_F(AIPathTest, APathWithoutLengthIsOnePlace) {
    const Vector3 place{1, 2, 3};
    for (const bool isLooped : {false, true}) {
        // Two waypoints in the same place still make a path of length zero, which must not be
        // divided by.
        for (const int count : {0, 1, 2}) {
            const RoutePoint point = Lay(std::vector(count, place), isLooped)->GetRoutePoint(7);
            EXPECT_EQ(point.Position, count > 0 ? place : Vector3::Zero);
            EXPECT_EQ(point.Direction, Vector3::Zero);
        }
    }
}

TEST_F(AIPathTest, TheFirstPathIsReplacedOnlyOnceAllAreGone) {
    const Ref<AIPath> first = Lay(Square, true);
    const Ref<AIPath> second = Lay(Square, true);
    EXPECT_EQ(AIPath::FirstPath(), first);

    Destroy(first->Owner());
    RunFrames();
    // The second path is still alive here, so the third does not take the vacant place.
    const Ref<AIPath> third = Lay(Square, true);
    EXPECT_FALSE(AIPath::FirstPath());

    Destroy(second->Owner());
    Destroy(third->Owner());
    RunFrames();
    const Ref<AIPath> fourth = Lay(Square, true);
    EXPECT_EQ(AIPath::FirstPath(), fourth);
}

}  // namespace
}  // namespace vehicles
