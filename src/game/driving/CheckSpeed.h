#pragma once

#include "game/Module.h"
#include "platform/scene/SceneComponent.h"

namespace vehicles {
class VehicleController;
}

namespace game {

/// Keeps objects on while a vehicle goes at a certain speed or faster, and off below it.
class CheckSpeed final : public SceneComponent {
public:
    int CurrentSpeed = 0;   // as last read, in the km/h or mph of the settings
    float SpeedDemand = 0;  // in the same unit
    std::vector<Ref<SceneObject>> Object;
    Ref<vehicles::VehicleController> vehicle;

    static void Describe(TypeBuilder<CheckSpeed>& type);

private:
    void OnFrame() override;
};

}  // namespace game
