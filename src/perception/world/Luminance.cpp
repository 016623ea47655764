/*
 * Works out how brightly a target is lit: the ambient level plus a share from each registered
 * light. A light finds its strength at the target according to its kind, takes off what lies in
 * between, and scales the rest by its multiplier. Lights register while enabled. The manager keeps
 * the sum for each target, and reuses it only within the same frame and at the same place, so a
 * light changed after that shows in the next frame.
 */
#include "perception/world/Luminance.h"

#include "perception/world/Obstruction.h"
#include "perception/world/RayPath.h"

namespace perception {
namespace {

constexpr float kCacheLifetime = 100;        // s; entries of targets that are gone would pile up
// Compared with a squared length, so it stands for a move of 0.00001 m.
constexpr float kSamePlaceSquared = 1e-10f;  // m²

}  // namespace

void Luminance::Describe(TypeBuilder<Luminance>& type) {
    type.Field("m_Multiplier", &Luminance::m_Multiplier).Field("m_LayerMask", &Luminance::m_LayerMask);
}

void Luminance::OnEnable() {
    if (const auto manager = LuminanceManager::Instance()) manager->Insert(*this);
}

void Luminance::OnDisable() {
    if (const auto manager = LuminanceManager::Existing()) manager->Remove(*this);
}

float Luminance::IntensityTo(Ref<SceneObject> target) const {
    if (!target || !m_Light || !m_Light->IsActiveAndEnabled()) return 0;
    const float contribution = Contribution(*target);
    // Scaling comes after the damping: 0.6 less 0.2, at a multiplier of 2, gives 0.8 and not 1.
    return contribution * static_cast<float>(m_Multiplier.Get({Owner(), target}));
}

float Luminance::Contribution(SceneObject& target) const {
    switch (m_Light->Kind) {
        case LightKind::Spot: return FromSpot(target);
        case LightKind::Directional: return FromDirection(target);
        case LightKind::Point: return FromPoint(target);
        case LightKind::Area: throw std::domain_error("Area lights are not Luminance types supported");
        case LightKind::Disc: throw std::domain_error("Disc lights are not Luminance types supported");
    }
    throw std::out_of_range("Kind");
}

float Luminance::FromSpot(SceneObject& target) const {
    const Light& light = *m_Light;
    const Vector3 offset = target.Position() - Owner().Position();
    const float angle = Angle(offset, Owner().Forward());
    const float outer = light.SpotAngle / 2;
    const float inner = light.InnerSpotAngle / 2;
    // Measured along the light's axis, not straight to the target, so the range ends in a plane
    // across the cone.
    const float depth = Abs(Owner().InverseTransformDirection(offset).z);
    if (outer <= 0 || angle > outer || light.Range <= 0 || depth > light.Range) return 0;

    const float falloff = angle > inner ? (angle - inner) / outer : 0;
    const float value = std::sqrt((1 - depth / light.Range) * light.Intensity * (1 - falloff));
    // The path runs into the target's own body before it reaches the origin, so the target's
    // colliders are left out.
    return Shade(value, RayPath::Between(Owner().Position(), target.Position()), target, &target);
}

float Luminance::FromPoint(SceneObject& target) const {
    const float distance = Distance(Owner().Position(), target.Position());
    // Covers a range of 0 as well, so the division below has a positive divisor.
    if (m_Light->Range <= distance) return 0;

    // With a range of 10 and an intensity of 4, a target 7.5 m away gets the root of 0.25 * 4,
    // which is 1.
    const float value = std::sqrt((1 - distance / m_Light->Range) * m_Light->Intensity);
    return Shade(value, RayPath::Between(Owner().Position(), target.Position()), target, &target);
}

// Neither the light's position nor its range counts, and the path keeps its default, infinite
// length.
float Luminance::FromDirection(SceneObject& target) const {
    // Cast from the target outward, so a collider around its origin is passed over, and any other of its own is not.
    return Shade(m_Light->Intensity, {{target.Position(), -Owner().Forward()}}, target, nullptr);
}

float Luminance::Shade(float value, const RayPath& path, SceneObject& target, const SceneObject* ignored) const {
    for (const RayHit& hit : RayHits(path, QueryFilter::Solid(m_LayerMask))) {
        if (ignored && BelongsTo(hit, *ignored)) continue;
        const Ref<Obstruction> obstruction = Obstruction::At(hit);
        // A collider without a marker is opaque and ends the walk at 0, whatever was left. Markers
        // only subtract: 1 behind two of 0.3 leaves 0.4.
        if (!obstruction) return 0;
        value -= obstruction->GetSightDamp(target);
    }
    return value;
}

void LuminanceManager::Describe(TypeBuilder<LuminanceManager>& type) {
    type.Value("AmbientIntensity", &LuminanceManager::AmbientIntensity);
}

float LuminanceManager::LuminanceAt(SceneObject& target) {
    const Vector3 position = target.Position();
    if (const auto entry = m_Cache.find(target.InstanceId()); entry != m_Cache.end()) {
        const LuminanceData& cached = entry->second;
        // A target that moves within a frame is worked out anew, since other lights may reach it
        // there.
        const bool hasMoved = (cached.Position - position).LengthSquared() >= kSamePlaceSquared;
        if (cached.Frame == Time::FrameCount() && !hasMoved) return cached.Luminance;
    }

    // Leaving the scope takes the id off again, even when an unsupported light throws. The
    // circular answer returns ahead of the cache write, so it is not kept as the target's
    // luminance.
    const OpenQuestion question(m_OpenQuestions, target.InstanceId());
    if (question.IsCircular()) return AmbientIntensity;

    float sum = AmbientIntensity;
    for (const auto& [id, luminance] : List()) {
        if (luminance) sum += luminance->IntensityTo(target);
    }
    m_Cache[target.InstanceId()] = {Time::FrameCount(), position, sum};
    return sum;
}

// Clearing costs little, since an entry is of use only in the frame that wrote it.
ResumableRoutine LuminanceManager::ClearCacheNowAndThen() {
    while (true) {
        co_await WaitRealSeconds(kCacheLifetime);
        ClearCache();
    }
}

}  // namespace perception
