/*
 * Spreads knowledge of tampered objects to perceivers, and saves and restores that knowledge.
 * While tampered with, an object emits noise in every frame and scent at intervals; each emission
 * visits the perceivers in range and tests the matching sensor. Sight has no emission here: the
 * object is merely listed in a spatial hash while enabled. Saving deals in tags alone, not in the
 * objects that carry them.
 */
#include "perception/world/Evidence.h"

#include "perception/Perception.h"
#include "perception/SpatialRegistry.h"
#include "perception/senses/SensorHear.h"
#include "perception/senses/SensorSmell.h"

namespace perception {

void Evidence::Describe(TypeBuilder<Evidence>& type) {
    type.Field("m_Tag", &Evidence::m_Tag)
        .Field("m_OnSight", &Evidence::m_OnSight)
        .Field("m_EmitNoise", &Evidence::m_EmitNoise)
        .Field("m_NoiseRadius", &Evidence::m_NoiseRadius)
        .Field("m_NoiseLevel", &Evidence::m_NoiseLevel)
        .Field("m_EmitScent", &Evidence::m_EmitScent)
        .Field("m_ScentInterval", &Evidence::m_ScentInterval)
        .Field("m_ScentRadius", &Evidence::m_ScentRadius)
        .Field("m_ScentLevel", &Evidence::m_ScentLevel)
        .Field("m_StartTampered", &Evidence::m_StartTampered)
        .Value("IsTampered", &Evidence::IsTampered);
}

void Evidence::SetTampered(bool isTampered) {
    // Writing the present value raises neither signal.
    if (isTampered == m_IsTampered) return;
    m_IsTampered = isTampered;
    if (isTampered) EventTamper.Raise();
    EventChange.Raise();
}

void Evidence::OnEnable() {
    SpatialHashEvidence::Insert(*this);
}

void Evidence::OnStart() {
    // Goes through the setter, so that both signals are raised as for a later tampering.
    if (m_StartTampered) SetTampered(true);
}

void Evidence::OnDisable() {
    SpatialHashEvidence::Remove(*this);
}

void Evidence::OnFrame() {
    if (!m_IsTampered) return;
    if (m_EmitNoise) Emit(m_NoiseRadius, m_NoiseLevel, &perception::SensorHear::CanHear);
    // Counts from the last emission, not from when it was due: with an interval of 1, a scent due
    // at 2.00 but sent at 2.03 is followed by one at 3.03 or later.
    if (m_EmitScent && Time::Now() >= m_LastTimeEmitScent + static_cast<float>(m_ScentInterval.Get(Owner()))) {
        Emit(m_ScentRadius, m_ScentLevel, &perception::SensorSmell::CanSmell);
        m_LastTimeEmitScent = Time::Now();
    }
}

// Both types are deduced from the member function passed in, which thereby selects the sensor to
// look up and the stimulus to build.
template <class Sensor, class Stimulus>
void Evidence::Emit(const NumberGetterField& radius, const NumberGetterField& level,
                    bool (Sensor::*senses)(const Stimulus&) const) {
    Stimulus stimulus{{
        .Position = Owner().Position(),
        .Radius = static_cast<float>(radius.Get(Owner())),
        .Intensity = static_cast<float>(level.Get(Owner())),
    }};
    SpatialHashPerception::ForEachNear(stimulus.Position, stimulus.Radius, [&](Perception& perceiver) {
        // The tag getter takes the perceiver as its Target, so the tag may differ for each one and
        // is overwritten in the shared stimulus.
        stimulus.Tag = GetTag(perceiver.Owner());
        // Whoever knows the tag already is passed over before any sensor is tested; otherwise the
        // noise would set off an investigation in every frame.
        const Sensor* sensor = perceiver.GetEvidence(stimulus.Tag) ? nullptr : perceiver.GetSensor<Sensor>();
        if (sensor && (sensor->*senses)(stimulus)) perceiver.InvestigateEvidence(this);
    });
}

void TokenEvidences::Describe(TypeBuilder<TokenEvidences>& type) {
    type.Field("m_List", &TokenEvidences::m_List);
}

void MemoryEvidences::Describe(TypeBuilder<MemoryEvidences>& type) {
    type.Title("Evidences");
}

std::shared_ptr<Token> MemoryEvidences::GetToken(SceneObject& target) const {
    const auto token = New<TokenEvidences>();
    if (const Ref<Perception> perception = target.GetComponent<Perception>()) {
        token->m_List = perception->EvidenceTags();
        // Drops tags that are listed but not known as tampered, since loading sets every tag in
        // the token.
        std::erase_if(token->m_List, [&](const std::string& tag) { return !perception->GetEvidence(tag); });
    }
    return token;
}

void MemoryEvidences::OnRemember(SceneObject& target, const Token& token) const {
    const Ref<Perception> perception = target.GetComponent<Perception>();
    // A token of another type becomes null here, and the load then changes nothing.
    const auto* evidences = dynamic_cast<const TokenEvidences*>(&token);
    if (!perception || !evidences) return;
    for (const std::string& tag : evidences->m_List) perception->SetEvidence(tag);
}

}  // namespace perception
