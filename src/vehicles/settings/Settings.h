#pragma once

#include "platform/core/LayerMask.h"
#include "platform/scene/DataAsset.h"
#include "vehicles/settings/DesignerTypes.h"

namespace platform {
class Camera;
}

namespace vehicles {

class GroundDetection;
class PlayerController;
class VehicleController;

enum class MeasurementSystem { KM, Mile };

class GameSettings final : public DataAsset {
public:
    MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
    Layer LayerForAiDetection;                              // of the boxes by which computer drivers see vehicles
    std::vector<Ref<VehicleController>> AvailableVehicles;  // templates; a scene without a car gets the first car

    static void Describe(TypeBuilder<GameSettings>& type);
    static bool IsMobilePlatform();
};

/// Templates that are copied into a scene which turns out to need them.
class ResourcesSettings final : public DataAsset {
public:
    Ref<PlayerController> PlayerControllerPrefab;
    Ref<PlayerController> PlayerControllerPrefab_ForMobile;
    Ref<Camera> DRIVEXMainCamera;
    Ref<GroundDetection> DefaultGroundDetection;

    static void Describe(TypeBuilder<ResourcesSettings>& type);
};

/// The designers' record of what their layers are for.
class LayerSettings final : public DataAsset {
public:
    LayerMask ResetCarTrigger;
    LayerMask RoadMask;
    LayerMask VehicleMask;

    static void Describe(TypeBuilder<LayerSettings>& type);
};

/// The root of the vehicles' configuration, stored as "Settings".
class Settings final : public DataAsset {
public:
    Ref<vehicles::GameSettings> GameSettings;
    Ref<vehicles::ResourcesSettings> ResourcesSettings;

    static void Describe(TypeBuilder<Settings>& type);
};

/// The way to the settings from anywhere.
class B {
public:
    B() = delete;

    /// None while the asset is missing; every call looks for it again. A file that is there but refused is refused
    /// once, and gives none from then on.
    static Ref<vehicles::Settings> Settings();
    /// Reads the asset, and the templates that it names, while a mistake in them can still stop the start.
    static void LoadBeforeFirstScene();
    /// These throw while the asset is missing.
    static vehicles::GameSettings& GameSettings();
    static vehicles::ResourcesSettings& ResourcesSettings();
};

}  // namespace vehicles
