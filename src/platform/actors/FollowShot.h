#pragma once

#include "platform/scripting/Getter.h"
#include "platform/scripting/InputSource.h"

namespace platform {

/// Keeps its object, which carries a camera, behind the shoulder of a target, at the angles that the player chooses.
/// It comes closer where something solid is in the way. The first time, it looks the way that its object faces, as the
/// scene or a restored game left it; each time that it is enabled after that, it starts behind the target.
class FollowShot final : public SceneComponent {
public:
    SceneObjectGetterField Target = Role::Player;
    Vector3 Offset{0.55f, 0.75f, 0};  // m from the target to the point looked at; x is to the right on the screen
    float Distance = 4;               // m
    float Pitch = 10;                 // degrees; positive looks down
    float MinPitch = -40;
    float MaxPitch = 70;
    float SmoothTime = 0.06f;  // s by which it lags behind the target

    Vector2SourceField LookInput;   // pixels in this frame, as a finger gives them
    Vector2SourceField MouseInput;  // the same, but heeded only while the cursor is locked
    float LookSensitivity = 0.15f;  // degrees a pixel
    Vector2SourceField TurnInput;   // -1..1, as a stick or keys give it
    float TurnSpeed = 160;          // degrees a second
    bool LocksCursor = false;       // while it is enabled; never on a phone

    static void Describe(TypeBuilder<FollowShot>& type);

    /// Frees the cursor for the menus, or takes it back.
    void SetLocksCursor(bool locksCursor);
    void ToggleCursor() { SetLocksCursor(!LocksCursor); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    bool HoldsCursor() const;
    void ApplyCursorLock() const;
    Vector3 Pivot(const Quaternion& rotation, const SceneObject& target) const;

    float m_Yaw = 0;
    std::optional<Vector3> m_Anchor;  // trails the target; none until the first frame
    Vector3 m_AnchorVelocity;
    float m_Clearance = 1;   // the share of the way out to the camera that is free
    bool m_HasShot = false;  // after its first frame: from then on an enable starts behind the target
};

}  // namespace platform
