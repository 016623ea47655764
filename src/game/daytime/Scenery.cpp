/*
 * Two independent components for scenery: one switches a material's emission keyword on request,
 * the other turns its object a little in each frame.
 */
#include "game/daytime/Scenery.h"

#include "platform/render/MeshRenderer.h"

namespace game {

void EmissionToggle::Describe(TypeBuilder<EmissionToggle>& type) {
    type.Field("lightObject", &EmissionToggle::lightObject)
        .Operation("TurnOffEmissive", &EmissionToggle::TurnOffEmissive)
        .Operation("TurnONEmissive", &EmissionToggle::TurnONEmissive);
}

void EmissionToggle::SetEmission(bool isOn) {
    const Ref<MeshRenderer> renderer = lightObject ? lightObject->GetComponent<MeshRenderer>() : nullptr;
    if (renderer) renderer->OwnMaterial().SetKeyword(EMISSION_KEYWORD, isOn);
}

void Rotator::Describe(TypeBuilder<Rotator>& type) {
    type.Field("angularVelocity", &Rotator::angularVelocity).Field("space", &Rotator::space);
}

void Rotator::OnFrame() {
    SceneObject& object = Owner();
    // Scaled by the frame time, so the speed does not depend on the frame rate: 90 degrees a
    // second over 0.02 s is 1.8 degrees.
    const Quaternion turn = Quaternion::Euler(angularVelocity * Time::Delta());
    if (space == Axes::Own) {
        // The turn on the right acts about the object's own axes, on the left about the world's.
        // Normalizing keeps rounding errors from building up.
        object.SetLocalRotation((object.LocalRotation() * turn).Normalized());
    } else {
        object.SetRotation((turn * object.Rotation()).Normalized());
    }
}

}  // namespace game
