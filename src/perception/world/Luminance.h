#pragma once

#include "perception/Module.h"
#include "perception/world/OpenQuestion.h"
#include "platform/core/OrderedMap.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/scripting/Getter.h"
#include "platform/scripting/support/AutoSingleton.h"

namespace perception {

struct RayPath;

/// Makes the light on its object count for what perceivers can see.
class Luminance final : public SceneComponent {
public:
    static void Describe(TypeBuilder<Luminance>& type);

    /// This light's share of the luminance at the target; obstructions can make it negative. Throws for an area or a
    /// disc light.
    float IntensityTo(Ref<SceneObject> target) const;

private:
    void OnCreate() override { m_Light = GetComponent<Light>(); }
    void OnEnable() override;
    void OnDisable() override;

    float Contribution(SceneObject& target) const;
    float FromSpot(SceneObject& target) const;
    float FromPoint(SceneObject& target) const;
    float FromDirection(SceneObject& target) const;
    /// What is left of `value` behind the colliders on the path, not counting those within `ignored`.
    float Shade(float value, const RayPath& path, SceneObject& target, const SceneObject* ignored) const;

    NumberGetterField m_Multiplier = 1;         // its Target is what is being lit
    LayerMask m_LayerMask = kDefaultRayLayers;  // what casts shadows

    Ref<Light> m_Light;
};

class LuminanceManager final : public AutoSingleton<LuminanceManager> {
public:
    float AmbientIntensity = 0;

    static void Describe(TypeBuilder<LuminanceManager>& type);

    void Insert(Luminance& luminance) { m_Instances[luminance.InstanceId()] = luminance; }
    void Remove(const Luminance& luminance) { m_Instances.Remove(luminance.InstanceId()); }
    const OrderedMap<std::int32_t, Ref<Luminance>>& List() const { return m_Instances; }

    /// The ambient level plus all marked lights, not clamped. It is worked out once a frame for a target at rest,
    /// however many perceivers ask. A getter that asks for it on the way is told the ambient level.
    float LuminanceAt(SceneObject& target);
    void ClearCache() { m_Cache.clear(); }

private:
    struct LuminanceData {
        std::int64_t Frame = 0;
        Vector3 Position;
        float Luminance = 0;
    };

    void OnStart() override { StartRoutine(ClearCacheNowAndThen()); }
    ResumableRoutine ClearCacheNowAndThen();

    OrderedMap<std::int32_t, Ref<Luminance>> m_Instances;
    std::unordered_map<std::int32_t, LuminanceData> m_Cache;  // by the target's instance id
    OpenQuestion::Subjects m_OpenQuestions;
};

}  // namespace perception
