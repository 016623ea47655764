#pragma once

#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace vehicles {

/// A part of a vehicle that has health: a wheel, a lamp, a pane, the engine.
class DamageableObject : public SceneComponent {
public:
    float Health = 100;           // what the part starts with is its full health; it can fall below 0
    float MaxDamage = kInfinity;  // of one hit

    /// Carries the change: negative for damage, positive for a restore.
    Signal<float> OnChangeHealthAction;
    Signal<> OnDeathAction;

    static void Describe(TypeBuilder<DamageableObject>& type);

    bool IsInited() const { return m_IsInited; }
    bool IsDead() const { return Health <= 0; }
    float InitHealth() const { return m_InitHealth; }
    /// 0..1
    float HealthPercent() const { return m_HealthPercent; }
    /// The point of the part, in its own frame, to which the distance of a hit is measured.
    Vector3 LocalCenterPoint() const { return m_LocalCenterPoint; }
    /// The mean vertex of the part's own mesh, or its origin; worked out once.
    Vector3 CalculateLocalCenterPoint();
    float GetClampedDamage(float damage) const { return Clamp(damage, 0, MaxDamage); }

    /// Takes the present health as the full one. Only the first call counts.
    virtual void InitDamageObject();
    /// A dead part takes no more.
    virtual void SetDamage(float damage);
    /// Takes all the health that is left. Listeners to the change still read the old health.
    void Kill();
    /// Announces and shows the death, and leaves the health alone.
    void Death();
    /// Does nothing to a part that was never initialised.
    virtual void RestoreObject();

protected:
    void OnCreate() override;
    /// Shows the part broken.
    virtual void DoDeath() {}

private:
    float m_InitHealth = 0;
    float m_HealthPercent = 1;
    Vector3 m_LocalCenterPoint;
    bool m_IsInited = false;
    bool m_LocalCenterPointIsCalculated = false;
};

/// A part that collisions push out of its place.
class MoveableDO : public DamageableObject {
public:
    /// The local position to which a restore brings it back.
    Vector3 InitialPos() const { return m_InitialPos; }

    virtual void MoveObject(Vector3 damageVelocity);
    void RestoreObject() override;

protected:
    void OnCreate() override;
    void RememberPlace() { m_InitialPos = Owner().LocalPosition(); }

private:
    Vector3 m_InitialPos;
};

}  // namespace vehicles
