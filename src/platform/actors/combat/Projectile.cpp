/*
 * Moves a projectile by casting a ray ahead of it each frame. OnFrame stores the hit and moves,
 * and OnAfterFrame applies damage, impulse and script before destroying the object, so others can
 * react to the hit in between.
 */
#include "platform/actors/combat/Projectile.h"

#include "platform/actors/stats/Traits.h"

namespace platform {

void Projectile::Describe(TypeBuilder<Projectile>& type) {
    type.Field("Speed", &Projectile::Speed)
        .Field("Range", &Projectile::Range)
        .Field("Nose", &Projectile::Nose)
        .Field("Damage", &Projectile::Damage)
        .Field("Impulse", &Projectile::Impulse)
        .Field("OnImpact", &Projectile::OnImpact);
}

void Projectile::OnFrame() {
    const float travel = Min(Speed * Time::Delta(), Range);
    m_Hit = FirstObstacle(travel + Nose);
    // A surface 1 m ahead with a Nose of 0.1 gives a move of 0.95.
    const float flown = m_Hit ? m_Hit.Distance - Nose / 2 : travel;
    if (std::isfinite(flown)) Owner().SetPosition(Owner().Position() + Owner().Forward() * flown);
    m_Flown += flown;
}

void Projectile::OnAfterFrame() {
    if (m_Hit) {
        SceneObject& target = m_Hit.Collider->Owner();
        if (const Ref<Traits> traits = target.GetComponentInParent<Traits>()) traits->Hurt(Damage);
        if (m_Hit.Body) m_Hit.Body->AddImpulse(Owner().Forward() * Impulse);
        OnImpact.Run(Args(Owner(), target));
    }
    // Written as a negation so that a flown distance that is not a number also ends the flight.
    if (m_Hit || !(m_Flown < Range)) Destroy(Owner());
}

RayHit Projectile::FirstObstacle(float distance) const {
    std::array<RayHit, 4> buffer;
    const Ray ray{Owner().Position(), Owner().Forward()};
    for (const RayHit& hit : Physics::RaycastAll(ray, distance, buffer, QueryFilter::Solid())) {
        // Without a shooter the first hit counts, whatever it belongs to.
        if (!Shooter || !hit.Collider->Owner().IsWithin(*Shooter)) return hit;
    }
    return {};
}

}  // namespace platform
