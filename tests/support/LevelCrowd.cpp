/*
 * Adds drivers and guards to the scene from two templates; the level with the ring road has to be
 * loaded first, since its waypoints place the drivers.
 */
#include "support/LevelCrowd.h"

#include "platform/core/Format.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scene.h"

namespace support {

using namespace platform;

void AddLevelCrowd(int drivers, int guards) {
    const auto driver = Assets::Load<ObjectTemplate>("templates/level/road-driver");
    std::vector<Ref<SceneObject>> points;
    // Waypoints are named by number from 0, and the first gap ends the search.
    for (int i = 0;; ++i) {
        const Ref<SceneObject> point = Scene::Find(Format("RingRoad/Circuit/Waypoints/{0}", i));
        if (!point) break;
        points.push_back(point);
    }
    for (int i = 0; i < drivers; ++i) {
        // Wraps around: with 10 points, driver 9 faces point 0, and driver 10 starts where driver
        // 0 did.
        const Vector3 from = points[std::size_t(i) % points.size()]->Position();
        const Vector3 to = points[std::size_t(i + 1) % points.size()]->Position();
        driver->Instantiate(
            {.Position = from + Vector3::Up * 0.5f, .Rotation = Quaternion::LookRotation((to - from).WithY(0))});
    }
    const auto guard = Assets::Load<ObjectTemplate>("templates/level/guard");
    for (int i = 0; i < guards; ++i) {
        // Rows of 20: guard 23 stands at x = -42, z = -86.
        guard->Instantiate({.Position = Vector3{-60.0f + 6.0f * float(i % 20), 1, -80.0f - 6.0f * float(i / 20)}});
    }
}

}  // namespace support
