#pragma once

#include "perception/senses/TSensor.h"

namespace perception {

/// Vision: a primary zone in which a target scores 1, and a peripheral zone around it in which the score falls to 0.
/// Camouflage and obstructions take from the score, and poor light scales it down.
class SensorSee final : public TSensorAwareness {
public:
    /// For each tracked target that a pass sees.
    Signal<Ref<SceneObject>> EventSee;

    static void Describe(TypeBuilder<SensorSee>& type);

    Vector3 OpticsPosition() const;
    Quaternion OpticsRotation() const;

    /// Right now, tracked or not.
    bool CanSee(Ref<SceneObject> target) const;
    /// Zero for a target that no pass has seen.
    Vector3 GetPositionLastSeen(Ref<SceneObject> target) const;

private:
    /// The eye and its zones, read once for a whole pass.
    struct Optometry {
        Vector3 opticsPosition;
        Quaternion opticsRotation;
        float dimThreshold, litThreshold;
        float primaryRadius, peripheralRadius;
        float primaryAngleHalf, peripheralAngleHalf;
        float primaryHeightHalf, peripheralHeightHalf;

        /// 1 in the primary zone, falling to 0 across the peripheral one; not positive anywhere else.
        float ZoneScore(Vector3 point) const;
        /// 0..1
        float LightFactor(float luminance) const;
    };

    void RunUpdate(float deltaTime) override;

    const SceneObject& Eye() const;
    Optometry MeasureOptics() const;
    void ScanForEvidence(const Optometry& optics);
    float Score(SceneObject& target, const Optometry& optics) const;
    float Occlusion(Vector3 eye, const SceneObject& target) const;

    SceneObjectGetterField m_Optics = Role::Self;  // such as a head bone
    Vector3 m_OffsetPosition;                      // m, turned with the perceiver
    Vector3 m_OffsetRotation;                      // degrees, in the eye's own frame
    bool m_UseLuminance = true;
    NumberGetterField m_DimThreshold = 0.25;   // in less light nothing is seen
    NumberGetterField m_LitThreshold = 0.75;   // more light does not help
    NumberGetterField m_PrimaryAngle = 120;    // degrees across
    NumberGetterField m_PrimaryRadius = 3;     // m
    NumberGetterField m_PrimaryHeight = 2.5;   // m, centred on the eye
    NumberGetterField m_PeripheralRadius = 2;  // these three add to the primary ones
    NumberGetterField m_PeripheralAngle = 120;
    NumberGetterField m_PeripheralHeight = 0;

    std::unordered_map<std::int32_t, Vector3> m_PositionsLastSeen;  // by the target's instance id
};

}  // namespace perception
