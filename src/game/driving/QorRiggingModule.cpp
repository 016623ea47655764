/*
 * Keeps parts pointed at their targets, and stretched to them, while a vehicle moves. At the start
 * the module has its bones record their length and z scale; after each frame it hands them the
 * vehicle's up direction and they pose themselves. Initialize has to come before Follow, because a
 * bone with a recorded length of zero is not stretched.
 */
#include "game/driving/QorRiggingModule.h"

namespace game {

void QorRiggingBone::Describe(TypeBuilder<QorRiggingBone>& type) {
    using Self = QorRiggingBone;
    type.Field("doubleSided", &Self::doubleSided)
        .Field("lookAtTarget", &Self::lookAtTarget)
        .Field("stretchToTarget", &Self::stretchToTarget);
    type.Field("targetTransform", &Self::targetTransform).Required();
    type.Field("targetTransformB", &Self::targetTransformB);
    type.Field("thisTransform", &Self::thisTransform).Required();
}

void QorRiggingBone::Initialize() {
    if (!thisTransform || !targetTransform) return;
    _initDistance = Length();
    _initZScale = thisTransform->LocalScale().z;
}

void QorRiggingBone::Follow(Vector3 up) const {
    if (!thisTransform || !targetTransform) return;
    if (doubleSided) return SitBetweenTargets();

    if (lookAtTarget) thisTransform->LookAt(targetTransform->Position(), up);
    if (stretchToTarget && _initDistance != 0) {
        // A bone recorded at 0.5 m with a z scale of 1 gets 0.6 / 0.5 * 1 = 1.2 when the gap grows
        // to 0.6 m. Starting from the recorded scale keeps the stretch from building up frame by
        // frame.
        thisTransform->SetLocalScale(thisTransform->LocalScale().WithZ(Length() / _initDistance * _initZScale));
    }
}

void QorRiggingBone::SitBetweenTargets() const {
    if (!targetTransformB) return;
    thisTransform->SetPosition((targetTransform->Position() + targetTransformB->Position()) / 2);
    // Comes after the move, so that the direction is taken from the new midpoint.
    thisTransform->LookAt(targetTransform->Position(), thisTransform->Up());
}

void QorRiggingModule::Describe(TypeBuilder<QorRiggingModule>& type) {
    type.Field("vehicle", &QorRiggingModule::vehicle).Required();
    type.Field("bones", &QorRiggingModule::bones);
}

void QorRiggingModule::OnStart() {
    for (const Ref<QorRiggingBone>& bone : bones) {
        if (bone) bone->Initialize();
    }
}

void QorRiggingModule::OnAfterFrame() {
    if (!vehicle) return;
    for (const Ref<QorRiggingBone>& bone : bones) {
        if (bone) bone->Follow(vehicle->Up());
    }
}

}  // namespace game
