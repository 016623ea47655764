/*
 * Works out how much ambient noise surrounds a perceiver, and plays that noise to the player.
 * Local sources list themselves with the manager while enabled, and a query walks that list for
 * the highest value. What the player hears is a separate calculation, made in each frame from the
 * distance to the listener, with neither roll-off nor obstruction.
 */
#include "perception/world/Din.h"

#include "perception/Perception.h"
#include "perception/world/Obstruction.h"
#include "platform/audio/SoundMixer.h"
#include "platform/scripting/support/Easing.h"

namespace perception {
namespace {

// The position in this table is the meaning of m_RollOff: 3 picks CubicIn, 6 Linear and 12
// ExpoOut.
constexpr Easing kRollOffs[] = {
    Easing::ExpoIn,   Easing::QuintIn,  Easing::QuartIn, Easing::CubicIn, Easing::QuadIn,
    Easing::SineIn,   Easing::Linear,   Easing::SineOut, Easing::QuadOut, Easing::CubicOut,
    Easing::QuartOut, Easing::QuintOut, Easing::ExpoOut,
};

}  // namespace

void Din::Describe(TypeBuilder<Din>& type) {
    type.Field("m_Radius", &Din::m_Radius)
        .Field("m_RollOff", &Din::m_RollOff)
        .Field("m_UseObstruction", &Din::m_UseObstruction)
        .Field("m_Level", &Din::m_Level)
        .Field("m_AudioSource", &Din::m_AudioSource)
        .Field("m_Volume", &Din::m_Volume);
}

void Din::OnEnable() {
    if (const auto manager = HearManager::Instance()) manager->InsertLocalDin(*this);
    if (m_AudioSource) m_AudioSource->Play();
}

void Din::OnDisable() {
    if (const auto manager = HearManager::Existing()) manager->RemoveLocalDin(*this);
    if (m_AudioSource) m_AudioSource->Stop();
}

void Din::OnFrame() {
    const Ref<AudioListener> listener = AudioListener::LastEnabled();
    if (!m_AudioSource || !listener) return;

    const float distance = Distance(Owner().Position(), listener->Owner().Position());
    // With a radius of 5, a listener 2 m away gets 0.6. A radius of 0 gives silence instead of a
    // division by zero.
    const float nearness = m_Radius > 0 ? 1 - Clamp01(distance / m_Radius) : 0;
    m_AudioSource->Volume = m_Volume * nearness * Service<SoundMixer>().AmbientVolume;
}

float Din::GetValue(Ref<Perception> perception) const {
    if (!perception || !IsActiveAndEnabled()) return 0;
    SceneObject& perceiver = perception->Owner();
    const float distance = Distance(perceiver.Position(), Owner().Position());
    // Catches a radius of 0 too, so the division below has a positive divisor.
    if (distance >= m_Radius) return 0;

    const Easing rollOff = kRollOffs[Clamp(m_RollOff, 0, std::ssize(kRollOffs) - 1)];
    // At 2.5 m of 5 with CubicIn, the easing gives 0.125, so a level of 0.75 arrives as about
    // 0.66.
    float value = (1 - Ease(rollOff, distance / m_Radius)) * static_cast<float>(m_Level.Get({Owner(), perceiver}));
    if (m_UseObstruction.m_IsEnabled) {
        value -= Obstruction::GetNoiseDamp(Owner().Position(), perceiver, m_UseObstruction.m_Value);
    }
    return value;
}

void HearManager::Describe(TypeBuilder<HearManager>& type) {
    type.Value("GlobalDin", &HearManager::GlobalDin);
}

void HearManager::SetGlobalDin(float din) {
    m_GlobalDin = din;
    EventChangeGlobalDin.Raise();
}

float HearManager::DinFor(Ref<Perception> perception) const {
    const OpenQuestion question(m_OpenQuestions, perception.InstanceId());
    if (question.IsCircular()) return m_GlobalDin;

    // Starting here means that a source damped below the global din, or below 0, changes nothing.
    float loudest = m_GlobalDin;
    for (const auto& [id, din] : m_LocalDins) {
        if (din) loudest = Max(loudest, din->GetValue(perception));
    }
    return loudest;
}

}  // namespace perception
