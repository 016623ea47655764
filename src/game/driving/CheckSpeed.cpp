/*
 * Turns a vehicle's speed into on and off states for a list of objects, refreshed every frame.
 */
#include "game/driving/CheckSpeed.h"

#include "vehicles/VehicleController.h"
#include "vehicles/support/Extensions.h"

namespace game {

void CheckSpeed::Describe(TypeBuilder<CheckSpeed>& type) {
    type.Field("CurrentSpeed", &CheckSpeed::CurrentSpeed)
        .Field("SpeedDemand", &CheckSpeed::SpeedDemand)
        .Field("Object", &CheckSpeed::Object);
    type.Field("vehicle", &CheckSpeed::vehicle).Required();
}

void CheckSpeed::OnFrame() {
    if (!vehicle) return;
    CurrentSpeed = vehicles::MathExtentions::ToInt(vehicle->SpeedInHour());
    for (const Ref<SceneObject>& object : Object) {
        // Equality counts as on: with a demand of 50, a reading of 50 shows the object and 49
        // hides it.
        if (object) object->SetActive(float(CurrentSpeed) >= SpeedDemand);
    }
}

}  // namespace game
