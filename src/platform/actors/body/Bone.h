#pragma once

#include <array>

#include "platform/core/Vector.h"

namespace platform {

/// The bones of a human figure, parents before their children. Each is the object of that name below the `Figure`.
enum class Bone {
    Hips,
    Spine,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

inline constexpr int kBoneCount = static_cast<int>(Bone::RightFoot) + 1;

/// One value for each bone.
template <class T>
struct PerBone : std::array<T, kBoneCount> {
    using std::array<T, kBoneCount>::operator[];
    T& operator[](Bone bone) { return (*this)[static_cast<int>(bone)]; }
    const T& operator[](Bone bone) const { return (*this)[static_cast<int>(bone)]; }
};

/// Euler angles within each bone's parent. At zero the figure stands with its limbs hanging; a negative pitch swings a
/// limb forward.
using BodyPose = PerBone<Vector3>;

}  // namespace platform
