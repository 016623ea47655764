/*
 * Answers which surface config belongs to a ground type and which ground entity sits on an object,
 * through static lookups in the scene's one registry. On waking, the registry copies its configs
 * into shared objects keyed by type, then picks the default. Without a registry the config lookups
 * fall back to an empty config, and the one for the default first tries to create a registry from
 * the settings.
 */
#include "vehicles/ground/GroundDetection.h"

#include <unordered_set>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/ObjectTemplate.h"
#include "vehicles/ground/GroundEntity.h"
#include "vehicles/settings/Settings.h"

namespace vehicles {
namespace {

Ref<GroundDetection> RegistryOrComplaint() {
    const Ref<GroundDetection> registry = GroundDetection::Instance();
    if (!registry) Log::Error("Scene without GroundDetection");
    return registry;
}

// The lookups return references, so the fallback has to be an object that lives on after the call.
const SharedGroundConfig& EmptyConfig() {
    static const SharedGroundConfig empty = std::make_shared<GroundConfig>();
    return empty;
}

void CreateRegistryFromSettings() {
    if (!B::Settings() || !B::ResourcesSettings().DefaultGroundDetection) return;
    Instantiate(B::ResourcesSettings().DefaultGroundDetection);
    Log::Info("GroundDetection has been created");
}

}  // namespace

void GroundConfig::Describe(TypeBuilder<GroundConfig>& type) {
    type.Field("Caption", &GroundConfig::Caption)
        .Field("GroundType", &GroundConfig::GroundType)
        .Field("IdleParticles", &GroundConfig::IdleParticles)
        .Field("SlipParticles", &GroundConfig::SlipParticles)
        .Field("TemperatureDependent", &GroundConfig::TemperatureDependent)
        .Field("SpeedDependent", &GroundConfig::SpeedDependent)
        .Field("WheelStiffness", &GroundConfig::WheelStiffness);
}

void GroundDetection::Describe(TypeBuilder<GroundDetection>& type) {
    type.Base<Singleton>()
        .Field("DefaultGroundType", &GroundDetection::DefaultGroundType)
        .Field("Configs", &GroundDetection::Configs);
}

const SharedGroundConfig& GroundDetection::GetDefaultGroundConfig() {
    if (!Instance()) CreateRegistryFromSettings();
    // Asked again, since the settings may have had no registry to offer.
    const Ref<GroundDetection> registry = RegistryOrComplaint();
    return registry ? registry->m_Default : EmptyConfig();
}

const SharedGroundConfig& GroundDetection::GetGroundConfig(GroundType type) {
    const Ref<GroundDetection> registry = RegistryOrComplaint();
    if (!registry) return EmptyConfig();
    const auto found = registry->m_ByType.find(type);
    return found == registry->m_ByType.end() ? registry->m_Default : found->second;
}

Ref<IGroundEntity> GroundDetection::GetGroundEntity(const SceneObject& object) {
    const Ref<GroundDetection> registry = RegistryOrComplaint();
    if (!registry) return {};
    // A single call finds the entry or adds an empty one, so the component search runs once per
    // object, even where it finds nothing.
    const auto [entry, isNew] = registry->m_EntityByObject.try_emplace(object.InstanceId());
    if (isNew) entry->second = object.GetComponent<IGroundEntity>();
    return entry->second;
}

void GroundDetection::CheckContent() const {
    std::unordered_set<GroundType> types;
    for (std::size_t i = 0; i < Configs.size(); ++i) {
        if (!types.insert(Configs[i].GroundType).second) {
            // The index is that of the repeat: Asphalt, Sand, Asphalt reports Configs[2].
            throw std::invalid_argument(Format("Configs[{0}]: Has duplicate type configs", i));
        }
    }
}

void GroundDetection::AwakeSingleton() {
    for (const GroundConfig& config : Configs) {
        // The first config of a type stays. Wheels share this copy, so later edits to Configs
        // don't reach them.
        const bool isNew = m_ByType.try_emplace(config.GroundType, std::make_shared<GroundConfig>(config)).second;
        if (!isNew) Log::ErrorAt(this, "Has duplicate type configs");
    }
    // Has to follow the loop that fills the map. It looks the registry up through Instance(), so
    // this object must already be registered there. A default type without a config leaves the
    // empty one in place.
    m_Default = GetGroundConfig(DefaultGroundType);
}

}  // namespace vehicles
