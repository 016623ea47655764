/*
 * Solves a two-bone limb anew after the pose of each frame. It blends the wanted end position by
 * the rig's weight, finds where the middle joint must lie, then turns the upper bone towards that
 * point and the lower bone towards the target. The upper bone has to turn first, because it
 * carries the lower one along.
 */
#include "platform/actors/body/LimbSolver.h"

#include "platform/animation/Animator.h"

namespace platform {
namespace {

/// Where the middle joint of a limb with those bone lengths lies when the limb runs from `root` to `target`.
Vector3 BendPoint(Vector3 root, Vector3 target, Vector3 goal, float upper, float lower) {
    const Vector3 along = (target - root).Normalized();
    // The reach is held to what the bones can span. With bones of 0.3 and 0.25 and a target 1 m
    // away it becomes 0.55, so the foot lies at 0.3 and the limb is straight. The lower bound also
    // keeps the division below from zero.
    const float reach = Clamp(Distance(root, target), Max(Abs(upper - lower), kMinVectorLength), upper + lower);
    // The law of cosines, solved for the foot of the joint on the line to the target.
    const float foot = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    Vector3 aside = ProjectOnPlane(goal - root, along).Normalized();
    // A goal on the line itself, as with a straight limb and no BendGoal, gives no side to bend
    // to, so any will do.
    if (aside == Vector3::Zero) aside = AnyPerpendicular(along);
    return root + along * foot + aside * std::sqrt(Max(upper * upper - foot * foot, 0));
}

void Swing(SceneObject& bone, Vector3 from, Vector3 to) {
    const Vector3 pivot = bone.Position();
    bone.SetRotation((Quaternion::FromTo(from - pivot, to - pivot) * bone.Rotation()).Normalized());
}

}  // namespace

void LimbSolver::Describe(TypeBuilder<LimbSolver>& type) {
    type.Field("End", &LimbSolver::End)
        .Required()
        .Field("Target", &LimbSolver::Target)
        .Required()
        .Field("BendGoal", &LimbSolver::BendGoal)
        .Field("RootTarget", &LimbSolver::RootTarget);
}

void LimbSolver::OnAfterFrame() {
    const Ref<SceneObject> lower = End ? End->Parent() : nullptr;
    const Ref<SceneObject> upper = lower ? lower->Parent() : nullptr;
    const Ref<AnimationRig> rig = GetComponentInParent<AnimationRig>();
    const float weight = rig ? rig->Weight : 1;
    if (!upper || !Target || !(weight > 0)) return;

    // The root moves before the positions below are read, since the rest of the limb moves with
    // it.
    if (RootTarget) upper->SetPosition(Lerp(upper->Position(), RootTarget->Position(), weight));
    const Vector3 root = upper->Position();
    const Vector3 middle = lower->Position();
    const Vector3 target = Lerp(End->Position(), Target->Position(), weight);
    const Vector3 goal = BendGoal ? Lerp(middle, BendGoal->Position(), weight) : middle;

    Swing(*upper, middle, BendPoint(root, target, goal, Distance(root, middle), Distance(middle, End->Position())));
    // The end is read again here, because the first swing has moved it.
    Swing(*lower, End->Position(), target);
}

}  // namespace platform
