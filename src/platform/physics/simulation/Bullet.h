/*
 * Converts vectors and poses between the platform's types and Bullet's, component by component,
 * without changing units or axes.
 */
#pragma once

// Private to the .cpp files of this folder: no other header includes it.

#include <LinearMath/btTransform.h>

#include "platform/physics/simulation/RigidPose.h"

namespace platform {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const RigidPose& pose) {
    const Quaternion rotation = pose.Rotation;
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(pose.Position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// Bullet keeps the rotation as a matrix, so a quaternion that went in may come back with its sign
// reversed, which is the same rotation.
inline RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    return {FromBullet(transform.getOrigin()), {rotation.x(), rotation.y(), rotation.z(), rotation.w()}};
}

}  // namespace platform
