/*
 * Describes the configuration assets to the loader and gives the rest of the code access to them
 * through B. B::Settings returns the root asset or none, while the two narrower accessors go
 * through RequiredSettings and throw without it.
 */
#include "vehicles/settings/Settings.h"

#include "platform/render/Camera.h"
#include "platform/scene/Application.h"
#include "platform/scene/Assets.h"
#include "vehicles/VehicleController.h"
#include "vehicles/ground/GroundDetection.h"
#include "vehicles/player/PlayerController.h"

namespace vehicles {
namespace {

// Turns a missing asset into an error that names it, where a null reference would otherwise be
// dereferenced.
Settings& RequiredSettings() {
    const Ref<Settings> settings = B::Settings();
    if (!settings) throw std::runtime_error("the content has no asset \"Settings\"");
    return *settings;
}

}  // namespace

void GameSettings::Describe(TypeBuilder<GameSettings>& type) {
    type.Field("EnumMeasurementSystem", &GameSettings::EnumMeasurementSystem)
        .Field("LayerForAiDetection", &GameSettings::LayerForAiDetection)
        .Field("AvailableVehicles", &GameSettings::AvailableVehicles);
}

bool GameSettings::IsMobilePlatform() {
    return Application::IsMobilePlatform();
}

void ResourcesSettings::Describe(TypeBuilder<ResourcesSettings>& type) {
    type.Field("PlayerControllerPrefab", &ResourcesSettings::PlayerControllerPrefab)
        .Field("PlayerControllerPrefab_ForMobile", &ResourcesSettings::PlayerControllerPrefab_ForMobile)
        .Field("DRIVEXMainCamera", &ResourcesSettings::DRIVEXMainCamera)
        .Field("DefaultGroundDetection", &ResourcesSettings::DefaultGroundDetection);
}

void LayerSettings::Describe(TypeBuilder<LayerSettings>& type) {
    type.Field("ResetCarTrigger", &LayerSettings::ResetCarTrigger)
        .Field("RoadMask", &LayerSettings::RoadMask)
        .Field("VehicleMask", &LayerSettings::VehicleMask);
}

void Settings::Describe(TypeBuilder<Settings>& type) {
    // Both parts are marked as required, because the accessors of B dereference them without a
    // check of their own.
    type.Field("GameSettings", &Settings::GameSettings).Required();
    type.Field("ResourcesSettings", &Settings::ResourcesSettings).Required();
}

Ref<Settings> B::Settings() {
    // Inside B, the plain name Settings means this function, so the type needs its namespace.
    return Service<KeptAsset<vehicles::Settings>>().Find("Settings");
}

void B::LoadBeforeFirstScene() {
    // Called only for its loading; the result is dropped. A missing asset does not throw here, but
    // at the first use of one of the throwing accessors.
    Settings();
}

GameSettings& B::GameSettings() {
    return *RequiredSettings().GameSettings;
}

ResourcesSettings& B::ResourcesSettings() {
    return *RequiredSettings().ResourcesSettings;
}

}  // namespace vehicles
