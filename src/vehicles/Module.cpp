/*
 * Makes the types of the vehicle program known to the type registry and hooks one function into
 * start-up. The calls group the types by subject, from settings and ground through vehicles,
 * effects and player to displays, AI and demo parts. Fields are not listed here: a class such as
 * SetCOMRB or VehicleController names them in its own Describe, so a new field there needs no
 * change in this list, while a new type needs an entry and its header.
 */
#include "vehicles/Module.h"

#include "platform/core/TypeRegistry.h"
#include "vehicles/VehicleAttachments.h"
#include "vehicles/Wheel.h"
#include "vehicles/ai/DriftAIControl.h"
#include "vehicles/ai/PursuitAIControl.h"
#include "vehicles/ai/RaceAIControl.h"
#include "vehicles/bike/BikeController.h"
#include "vehicles/bike/BikeWheel.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/car/CarController.h"
#include "vehicles/car/TrailerController.h"
#include "vehicles/damage/DetachableObject.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/demo/CharacterInput.h"
#include "vehicles/demo/Menu.h"
#include "vehicles/demo/Movers.h"
#include "vehicles/demo/SimpleCharacterController.h"
#include "vehicles/effects/CarVFX.h"
#include "vehicles/ground/GroundDetection.h"
#include "vehicles/ground/GroundEntity.h"
#include "vehicles/lights/CarLighting.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/GameController.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/sound/CarSFX.h"
#include "vehicles/ui/CarStateUI.h"
#include "vehicles/ui/ControlSets.h"
#include "vehicles/ui/DashboardInsideCar.h"
#include "vehicles/ui/MobileUI.h"
#include "vehicles/ui/SmallDisplays.h"
#include "vehicles/ui/TouchWidgets.h"

namespace vehicles {

void RegisterTypes(TypeRegistry& types) {
    // The types are template arguments, so each must be declared by a header above; a misspelt or
    // undeclared one stops the build instead of failing at run time.
    types.Add<Settings, GameSettings, ResourcesSettings, LayerSettings>();
    types.Add<GroundDetection, ObjectGroundEntity, TerrainGroundEntity>();
    types.Add<DamageableObject, MoveableDO, DetachableObject, VehicleDamageController>();
    types.Add<VehicleController, CarController, TrailerController, Wheel>();
    types.Add<BikeController, BikeWheel>();
    // These three share the header VehicleAttachments.h, so none has an include under its own
    // name.
    types.Add<SetCOMRB, AerodynamicForce, LookAtTransform>();
    types.Add<VehicleSFX, CarSFX, VehicleVFX, CarVFX>();
    types.Add<GlassDO, LightObject, CarLighting>();
    types.Add<InitializePlayer, PlayerController, GameController, CarControllerInput>();
    types.Add<CameraController>();
    types.Add<CarStateUI, DashboardInsideCar, DisappearingText, MobileButtonsPanel, TargetFrameSwitch, FPSCounter>();
    types.Add<MobileUI, AccelerometerControls, ButtonControls, SteerWheelControls>();
    types.Add<ButtonCustom, SteerWheelUI, MobileStickUI>();
    types.Add<BaseAIConfigAsset, RaceAIConfigAsset, DriftAIConfigAsset, PursuitAIConfigAsset>();
    types.Add<AIPath, AITrigger, PositioningAIControl, RaceAIControl, DriftAIControl, PursuitAIControl>();
    types.Add<CharacterInput, SimpleCharacterController, Menu, QualitySwitch, RotateRB, MoveRB>();
    // The function is handed over, not called on this line; the step places it ahead of the first
    // scene.
    types.AtStartup(StartupStep::BeforeFirstScene, B::LoadBeforeFirstScene);
}

}  // namespace vehicles
