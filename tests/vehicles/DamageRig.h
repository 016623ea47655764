#pragma once

#include <string>

namespace vehicles {

/// A weightless vehicle of a tonne whose body is a dentable cube of 2 m around its origin. Every hit has its full
/// weight throughout its reach, and dents without noise. `children` continue a JSON list, so they start with a comma.
inline std::string DentableCube(const std::string& children = "", int divisions = 8) {
    return R"({"name": "Cube", "components": [
        {"type": "Rigidbody", "Mass": 1000, "UseGravity": false},
        {"type": "MeshRenderer", "Mesh": {"Primitive": "Box", "Size": [2, 2, 2], "Divisions": )" +
           std::to_string(divisions) + R"(}},
        {"type": "MeshCollider"},
        {"type": "VehicleController", "COM": "./COM"},
        {"type": "VehicleDamageController", "DamageDistanceCurve": [[0, 1]], "UseNoise": false,
         "SmoothMeshRestore": false, "MoveCarWhileRestoring": false}],
      "position": [100, 50, 0], "children": [{"name": "COM"})" +
           children + "]}";
}

}  // namespace vehicles
