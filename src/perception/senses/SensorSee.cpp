/*
 * Scores how well the perceiver sees something and turns that score into awareness. Each update
 * measures the eye once, looks for evidence with news, then goes through the tracked targets, all
 * with the same measurements. A score starts from the zones of view, loses what camouflage and
 * obstructions take, and is finally scaled by light. CanSee runs the same scoring on demand,
 * without changing awareness or the remembered positions.
 */
#include "perception/senses/SensorSee.h"

#include "perception/Perception.h"
#include "perception/SpatialRegistry.h"
#include "perception/world/Evidence.h"
#include "perception/world/Luminance.h"
#include "perception/world/Obstruction.h"
#include "perception/world/RayPath.h"

namespace perception {
namespace {

constexpr std::size_t kMostHits = 64;
constexpr float kAtTheEyeSquared = 1e-10f;  // m²

/// 1 up to the limit, falling to 0 across the peripheral extent beyond it, and -1 from there on.
float Band(float value, float limit, float peripheral) {
    if (value > limit + peripheral) return -1;
    if (value <= limit) return 1;
    // With a limit of 3 and a peripheral extent of 2, a value of 4 gives 1 - 1 / 2 = 0.5. The test
    // keeps an extent of zero from being a divisor.
    return peripheral > 0 ? 1 - (value - limit) / peripheral : 0;
}

}  // namespace

void SensorSee::Describe(TypeBuilder<SensorSee>& type) {
    type.Base<TSensorAwareness>()
        .Title("See")
        .Field("m_Optics", &SensorSee::m_Optics)
        .Field("m_OffsetPosition", &SensorSee::m_OffsetPosition)
        .Field("m_OffsetRotation", &SensorSee::m_OffsetRotation)
        .Field("m_UseLuminance", &SensorSee::m_UseLuminance)
        .Field("m_DimThreshold", &SensorSee::m_DimThreshold)
        .Field("m_LitThreshold", &SensorSee::m_LitThreshold)
        .Field("m_PrimaryAngle", &SensorSee::m_PrimaryAngle)
        .Field("m_PrimaryRadius", &SensorSee::m_PrimaryRadius)
        .Field("m_PrimaryHeight", &SensorSee::m_PrimaryHeight)
        .Field("m_PeripheralRadius", &SensorSee::m_PeripheralRadius)
        .Field("m_PeripheralAngle", &SensorSee::m_PeripheralAngle)
        .Field("m_PeripheralHeight", &SensorSee::m_PeripheralHeight);
}

float SensorSee::Optometry::ZoneScore(Vector3 point) const {
    const Vector3 local = opticsRotation.Inverse() * (point - opticsPosition);
    // A point at the eye has no direction to measure an angle from, so it scores 0.
    if (local.LengthSquared() < kAtTheEyeSquared) return 0;

    const float distance = Band(Vector2{local.x, local.z}.Length(), primaryRadius, peripheralRadius);
    const float angle = Band(Angle(local, Vector3::Forward), primaryAngleHalf, peripheralAngleHalf);
    const float height = Band(Abs(local.y), primaryHeightHalf, peripheralHeightHalf);
    // The weakest of the three decides: 0.5 for distance with 1 for angle and height gives 0.5,
    // and a single -1 puts the point out of view.
    return Min(distance, Min(angle, height));
}

float SensorSee::Optometry::LightFactor(float luminance) const {
    if (luminance < dimThreshold) return 0;
    // With thresholds of 0.25 and 0.75, a luminance of 0.5 gives 0.5. Equal thresholds never reach
    // InverseLerp, so its range is not empty.
    return luminance >= litThreshold ? 1 : InverseLerp(dimThreshold, litThreshold, luminance);
}

const SceneObject& SensorSee::Eye() const {
    const Ref<SceneObject> eye = m_Optics.Get(m_Perception->GetArgs());
    return eye ? *eye : m_Perception->Owner();
}

Vector3 SensorSee::OpticsPosition() const {
    return Eye().Position() + m_Perception->Owner().TransformDirection(m_OffsetPosition);
}

Quaternion SensorSee::OpticsRotation() const {
    return Eye().Rotation() * Quaternion::Euler(m_OffsetRotation);
}

// Angles and heights are set as full extents but compared on either side of the eye's axis, hence
// the halves. A primary angle of 120 reaches 60 degrees off forward, and a peripheral one of 120
// adds another 60.
SensorSee::Optometry SensorSee::MeasureOptics() const {
    return {
        .opticsPosition = OpticsPosition(),
        .opticsRotation = OpticsRotation(),
        .dimThreshold = Read(m_DimThreshold),
        .litThreshold = Read(m_LitThreshold),
        .primaryRadius = Read(m_PrimaryRadius),
        .peripheralRadius = Read(m_PeripheralRadius),
        .primaryAngleHalf = Read(m_PrimaryAngle) / 2,
        .peripheralAngleHalf = Read(m_PeripheralAngle) / 2,
        .primaryHeightHalf = Read(m_PrimaryHeight) / 2,
        .peripheralHeightHalf = Read(m_PeripheralHeight) / 2,
    };
}

bool SensorSee::CanSee(Ref<SceneObject> target) const {
    return target && m_Perception && Score(*target, MeasureOptics()) > kSmallestPositive;
}

Vector3 SensorSee::GetPositionLastSeen(Ref<SceneObject> target) const {
    const auto seen = m_PositionsLastSeen.find(target.InstanceId());
    return target && seen != m_PositionsLastSeen.end() ? seen->second : Vector3();
}

void SensorSee::RunUpdate(float deltaTime) {
    const float speed = Read(m_DetectionSpeed);
    const Optometry optics = MeasureOptics();
    ScanForEvidence(optics);

    m_Perception->ForEachTarget([&](SceneObject& target) {
        const float score = Score(target, optics);
        if (!(score > kSmallestPositive)) return;
        m_Perception->AddAwareness(target, score * speed * deltaTime);
        m_PositionsLastSeen[target.InstanceId()] = target.Position();
        EventSee.Raise(target);
    });
}

void SensorSee::ScanForEvidence(const Optometry& optics) {
    const float reach = optics.primaryRadius + optics.peripheralRadius;
    SpatialHashEvidence::ForEachNear(optics.opticsPosition, reach, [&](Evidence& evidence) {
        if (!evidence.SensorSee()) return;
        // News means that the evidence differs from the perceiver's record for its tag, in either
        // direction. Checking this first spares known evidence the ray casts in Score.
        const bool isNews = evidence.IsTampered() != m_Perception->GetEvidence(evidence.GetTag(m_Perception->Owner()));
        if (isNews && Score(evidence.Owner(), optics) > kSmallestPositive) m_Perception->InvestigateEvidence(evidence);
    });
}

// Goes from cheap to costly and stops once nothing is left, so rays are cast only for what is in
// view. For example 0.8 from the zones, less 0.3 for camouflage and 0.2 for an obstruction, leaves
// 0.3; a light factor of 0.5 makes it 0.15.
float SensorSee::Score(SceneObject& target, const Optometry& optics) const {
    float score = optics.ZoneScore(target.Position());
    if (const Ref<Camouflage> camouflage = target.GetComponent<Camouflage>()) {
        score -= camouflage->GetSightDamp(m_Perception->Owner());
    }
    if (score <= 0) return 0;

    score -= Occlusion(optics.opticsPosition, target);
    if (score <= 0) return 0;

    return m_UseLuminance ? score * optics.LightFactor(LuminanceManager::Instance()->LuminanceAt(target)) : score;
}

float SensorSee::Occlusion(Vector3 eye, const SceneObject& target) const {
    SceneObject& self = m_Perception->Owner();
    // Triggers are included so that an Obstruction on a trigger volume can dim the view; a trigger
    // without one is passed over below.
    const QueryFilter filter{m_LayerMask, QueryTriggerInteraction::Collide};

    float occlusion = 0;
    for (const RayHit& hit : RayHits<kMostHits>(RayPath::Between(eye, target.Position()), filter)) {
        if (BelongsTo(hit, target) || BelongsTo(hit, self)) continue;
        if (const Ref<Obstruction> obstruction = Obstruction::At(hit)) {
            occlusion += obstruction->GetSightDamp(self);
        } else if (!hit.Collider->IsTrigger()) {
            // A solid collider without an Obstruction hides the target entirely. One that has an
            // Obstruction takes only its own damp, which is why that is looked up first.
            return 1;
        }
        // Damps add up along the ray, so two of 0.4 make 0.8. A zone score is at most 1, so
        // further hits past that point need no look.
        if (occlusion >= 1) return 1;
    }
    return occlusion;
}

}  // namespace perception
