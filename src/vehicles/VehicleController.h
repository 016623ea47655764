#pragma once

#include "platform/core/Geometry.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/Module.h"

namespace platform {
class MeshRenderer;
}

namespace vehicles {

class VehicleSFX;
class Wheel;

/// The base of cars, motorbikes and trailers, on the object of the rigid body. It measures the vehicle once, and
/// publishes its motion in every physics step.
class VehicleController : public SceneComponent, public ContactListener {
public:
    std::string VehicleName;
    std::vector<Ref<Wheel>> Wheels;
    Ref<SceneObject> COM;                      // its local position is the centre of mass
    std::vector<Ref<MeshRenderer>> BaseViews;  // the vehicle is visible when one of these is; the largest by default
    Ref<SceneObject> FirstPersonCameraPos;     // optional

    Signal<VehicleController&, const Contact&> CollisionAction;
    /// In every physics step for which a contact lasts.
    Signal<VehicleController&, const Contact&> CollisionStayAction;
    Signal<> BeforeResetVehicleAction;
    Signal<> AfterResetVehicleAction;

    static void Describe(TypeBuilder<VehicleController>& type);

    Ref<Rigidbody> RB() const { return m_Body; }
    /// Around all that was drawn of the new vehicle: the centre in its own frame, the extents in metres.
    const platform::Bounds& Bounds() const { return m_Bounds; }
    /// The longest edge of the bounds.
    float Size() const;
    /// The first sound component at or below the vehicle, if it has one.
    Ref<vehicles::VehicleSFX> VehicleSFX();

    /// The body's pose, or the object's while that is inactive.
    Vector3 position() const;
    Quaternion rotation() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    /// m/s, never negative.
    float CurrentSpeed() const { return m_CurrentSpeed; }
    /// In km/h or mph, as the settings say.
    float SpeedInHour() const;
    /// Degrees from the heading to the velocity, positive to the right; 0 at a crawl.
    float VelocityAngle() const { return m_VelocityAngle; }
    float PrevVelocityAngle() const { return m_PrevVelocityAngle; }
    /// 1 forward, -1 backward, 0 below 1 m/s.
    int VehicleDirection() const;
    bool VehicleIsGrounded() const { return m_IsGrounded; }
    /// The mean normal under the wheels that touch the ground; none in the air.
    std::optional<Vector3> GroundNormal() const;
    /// Whether a camera sees it, as of at most half a second ago.
    bool VehicleIsVisible();

    /// True while the player's controls are bound to it.
    bool IsPlayerVehicle() const { return m_IsPlayerVehicle; }
    void SetIsPlayerVehicle(bool value) { m_IsPlayerVehicle = value; }
    /// A vehicle that is simulated on another device chooses no gears and takes no damage here.
    bool IsLocalVehicle() const { return m_IsLocalVehicle; }
    void SetIsLocalVehicle(bool value) { m_IsLocalVehicle = value; }

    /// Stands the vehicle upright and still, two metres above where it is.
    virtual void ResetVehicle();
    /// Has the damage controller repair everything.
    virtual void RestoreVehicle();

    void OnContactBegin(const Contact& contact) override { CollisionAction.Raise(*this, contact); }
    void OnContactStay(const Contact& contact) final { CollisionStayAction.Raise(*this, contact); }

protected:
    /// Disables the vehicle and throws when it lacks something that it needs, which also ends an override.
    void OnCreate() override;
    void OnPhysicsStep() override;
    void Require(bool isPresent, const char* part);

private:
    void Measure(const std::vector<Ref<MeshRenderer>>& renderers);
    void AddDetectionBox();
    bool BodyHoldsPose() const { return m_Body && Owner().IsActiveInHierarchy(); }

    Ref<Rigidbody> m_Body;
    Ref<vehicles::VehicleSFX> m_Sound;
    platform::Bounds m_Bounds;
    float m_CurrentSpeed = 0;
    float m_VelocityAngle = 0;
    float m_PrevVelocityAngle = 0;
    float m_LastVisibilityCheck = 0;  // game time
    bool m_IsVisible = false;
    bool m_IsGrounded = false;
    bool m_IsPlayerVehicle = false;
    bool m_IsLocalVehicle = true;
};

}  // namespace vehicles
