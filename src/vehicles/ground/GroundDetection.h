#pragma once

#include <unordered_map>

#include "vehicles/ground/GroundConfig.h"
#include "vehicles/support/Singleton.h"

namespace vehicles {

class IGroundEntity;

/// The scene's registry of surfaces. No answer for a config is ever null: where there is nothing to give, it is an
/// empty config, without grip.
class GroundDetection final : public Singleton<GroundDetection> {
public:
    GroundType DefaultGroundType = GroundType::Asphalt;
    std::vector<GroundConfig> Configs;

    static void Describe(TypeBuilder<GroundDetection>& type);
    /// Refuses content that lists a type twice; configs set up in code, and their copies, only have the second one
    /// skipped.
    void CheckContent() const;

    /// Gives a scene without a registry the one of the settings.
    static const SharedGroundConfig& GetDefaultGroundConfig();
    /// The default config for a type that has none.
    static const SharedGroundConfig& GetGroundConfig(GroundType type);
    /// The entity on that very object. The first answer for an object stands, also when it is none.
    static Ref<IGroundEntity> GetGroundEntity(const SceneObject& object);

    /// Ahead of the wheels, the first of which would otherwise put the settings' registry in the place of the scene's.
    int ExecutionOrder() const override { return -100; }

private:
    void AwakeSingleton() override;

    std::unordered_map<GroundType, SharedGroundConfig> m_ByType;
    SharedGroundConfig m_Default = std::make_shared<GroundConfig>();
    std::unordered_map<std::int32_t, Ref<IGroundEntity>> m_EntityByObject;
};

}  // namespace vehicles
