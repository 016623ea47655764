/*
 * Takes an object's present pose and marker as a location; later moves of the object do not change
 * the stored position and rotation.
 */
#include "platform/scripting/values/Location.h"

namespace platform {

void Marker::Describe(TypeBuilder<Marker>& type) {
    type.Field("m_StopDistance", &Marker::m_StopDistance);
}

Location Location::Of(Ref<SceneObject> object) {
    if (!object) return {};
    return {object->Position(), object->Rotation(), object->GetComponent<Marker>()};
}

void Location::Describe(TypeBuilder<Location>& type) {
    type.Field("Position", &Location::Position).Field("Rotation", &Location::Rotation);
}

}  // namespace platform
