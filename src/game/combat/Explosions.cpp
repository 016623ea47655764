/*
 * Applies blasts to the colliders within a sphere. Both RocketLauncherHit and ExplosiveRagdollMode
 * loop over CollidersInReach and call the same four Blast helpers, which push the body, wound the
 * character, set the ragdoll's mode and tear off limbs. Each helper skips a collider that lacks
 * the component it needs. ExplodeDismember sits on the victim and decides by its health whether
 * the limbs go.
 */
#include "game/combat/Explosions.h"

namespace game {
namespace {

constexpr float kDistanceAtCentre = 0.001f;  // m; stands in for 0, by which the damage cannot be divided
const IdString kFallState = "FallStateRagdoll";

}  // namespace

// The list is empty without a sphere, which is why Push and Wound may use the sphere without
// testing it: they are called only for colliders from this list.
std::vector<Ref<Collider>> Blast::CollidersInReach() const {
    return sphere ? Physics::OverlapSphere(sphere->Position(), radius) : std::vector<Ref<Collider>>();
}

void Blast::Push(const Collider& collider) const {
    if (const Ref<Rigidbody> body = collider.Body()) body->AddExplosionForce(exForce, sphere->Position(), radius);
}

template <class Number>
void Blast::Wound(Traits& traits, Number change) const {
    const float distance = Distance(traits.Owner().Position(), sphere->Position());
    // The damage is the change divided by the distance to the traits' owner, not to the collider.
    // A change of 50 costs 25 at 2 m, 100 at 0.5 m and 50000 at the very centre.
    traits.Hurt(change / (distance == 0 ? kDistanceAtCentre : distance));
    RuntimeStat* fallState = traits.FindStat(kFallState);
    // Raised only from 0, so that further colliders of the same character do not stack modifiers
    // while the state is up.
    if (fallState && fallState->Value() == 0) fallState->AddModifier(ModifierKind::Constant, 1);
}

void Blast::SetMode(const Collider& collider) const {
    if (const Ref<Ragdoll> ragdoll = collider.GetComponent<Ragdoll>()) ragdoll->SetAnimatingMode(mode);
}

void Blast::Dismember(const Collider& collider) {
    if (const Ref<ExplodeDismember> limbs = collider.GetComponent<ExplodeDismember>()) limbs->DismemberAllBone();
}

void RocketLauncherHit::Describe(TypeBuilder<RocketLauncherHit>& type) {
    type.Field("BulletDistance", &RocketLauncherHit::BulletDistance)
        .Field("RocketObject", &RocketLauncherHit::RocketObject);
    ListFields(type).Field("m_Change", &RocketLauncherHit::m_Change).Operation("explode", &RocketLauncherHit::explode);
}

// Also offered to content as an operation, which needs no ray hit. The blast is centred on the
// sphere, not on the point that the ray found.
void RocketLauncherHit::explode() {
    for (const Ref<Collider>& collider : CollidersInReach()) {
        Push(*collider);
        // Has to come before Dismember, which checks the health that this changes.
        if (const Ref<Traits> traits = collider->GetComponent<Traits>()) Wound(*traits, m_Change);
        SetMode(*collider);
        Dismember(*collider);
    }
}

void RocketLauncherHit::OnFrame() {
    if (!RocketObject) return;
    hits = Physics::Raycast({RocketObject->Position(), RocketObject->Forward()}, BulletDistance);
    if (!hits) return;
    explode();
    Log::Info(hits.Body ? "Rigid" : "Static");
}

void ExplosiveRagdollMode::Describe(TypeBuilder<ExplosiveRagdollMode>& type) {
    type.Title("Explosive Ragdoll Mode")
        .Category("Ragdoll/Explosive Ragdoll Mode")
        .Description("Set Explosive Ragdoll Mode")
        .Annotate(Keywords{{"Ragdoll", "Mode"}});
    ListFields(type).Field("m_Change", &ExplosiveRagdollMode::m_Change);
}

Task<> ExplosiveRagdollMode::Run(Args args) {
    for (const Ref<Collider>& collider : CollidersInReach()) {
        // The getter is asked again for each collider with traits, so a value that varies may
        // differ between them.
        if (const Ref<Traits> traits = collider->GetComponent<Traits>()) Wound(*traits, m_Change.Get(args));
        SetMode(*collider);
        Push(*collider);
        Dismember(*collider);
    }
    return {};
}

void ExplodeDismember::Describe(TypeBuilder<ExplodeDismember>& type) {
    type.Field("trait", &ExplodeDismember::trait)
        .Field("dismemberExecutor", &ExplodeDismember::dismemberExecutor)
        .Operation("DismemberAllBone", &ExplodeDismember::DismemberAllBone);
}

void ExplodeDismember::DismemberAllBone() {
    const RuntimeAttribute* health = trait ? trait->FindAttribute(kHealth) : nullptr;
    if (!health || health->Value() != 0) return;
    for (const Ref<BoneDismember>& executor : dismemberExecutor) {
        // Empty slots in the list are passed over.
        if (executor) executor->Dismember();
    }
}

}  // namespace game
