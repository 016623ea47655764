/*
 * Steps the playing voices once per frame, in the Present phase. Start appends a voice; Update
 * then lets it follow its source, advances its time and only after that works out how it is heard.
 * The Loops and Pitch set there therefore affect its time from the next frame on. A voice that
 * cannot go on loses its clip and is erased after the loop.
 */
#include "platform/audio/SoundMixer.h"

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace platform {
namespace {

constexpr float kHighestPitch = 10;

const SceneObject* Ears() {
    if (const Ref<AudioListener> listener = AudioListener::LastEnabled()) return &listener->Owner();
    const Ref<Camera> camera = Camera::OnScreen();
    return camera ? &camera->Owner() : nullptr;
}

/// Falls with the inverse of the distance, and fades out over the second half of the range.
float Attenuation(const AudioSource& source, float distance) {
    if (distance <= source.MinDistance) return 1;
    // With MinDistance 2 and MaxDistance 20, a distance of 15 gives 2 / 15 * (1 - 0.5), about
    // 0.07.
    return source.MinDistance / distance * (1 - InverseLerp(source.MaxDistance / 2, source.MaxDistance, distance));
}

void Hear(Voice& voice, const AudioSource& settings, const SceneObject* ears) {
    // Without ears the offset is zero, so the sound comes from straight ahead at distance 0.
    const Vector3 offset = ears ? ears->InverseTransformDirection(voice.Position - ears->Position()) : Vector3::Zero;
    const float distance = offset.Length();
    voice.Loops = settings.Loop && !voice.IsOneShot;
    voice.Pitch = Min(Max(settings.Pitch, 0), kHighestPitch);
    voice.Gain = Service<SoundMixer>().MasterVolume * Clamp01(settings.Volume) * Clamp01(voice.Volume) *
                 Lerp(1, Attenuation(settings, distance), settings.SpatialBlend);

    // What is close by surrounds the listener, instead of jumping from ear to ear.
    const float aside = settings.SpatialBlend * InverseLerp(0, Max(settings.MinDistance, 1), distance);
    voice.Direction = Slerp(Vector3::Forward, offset.Normalized(), aside).Normalized();
}

}  // namespace

SoundMixer::SoundMixer() {
    Engine::At(LoopPhase::Present).Subscribe([this] { Update(); });
}

std::int64_t SoundMixer::Start(Voice voice) {
    voice.Id = ++m_LastId;
    return m_Voices.emplace_back(voice).Id;
}

void SoundMixer::Update() {
    const SceneObject* const ears = Ears();
    for (Voice& voice : m_Voices) {
        if (FollowSource(voice) && Advance(voice)) {
            Hear(voice, voice.Source ? *voice.Source : Service<AudioSource>(), ears);
            continue;
        }
        // Stops the source only if this is still its current voice; a source that already holds
        // another id is left alone.
        if (voice.Source && voice.Source->m_VoiceId == voice.Id) voice.Source->Stop();
        voice.Clip = nullptr;
    }
    std::erase_if(m_Voices, [](const Voice& voice) { return !voice.Clip; });
}

bool SoundMixer::FollowSource(Voice& voice) {
    // Instance id 0 marks a voice without a source, while an id whose object is gone ends the
    // voice.
    if (voice.Source.InstanceId() == 0) return true;
    if (!voice.Source || !voice.Source->IsActiveAndEnabled()) return false;

    AudioSource& source = *voice.Source;
    voice.Position = source.Owner().Position();
    if (voice.IsOneShot) return true;
    if (source.m_VoiceId != voice.Id) return false;
    if (source.Clip != voice.Clip) {
        voice.Clip = source.Clip;
        voice.Time.reset();
        // Voice and source must change id together, or the check above would end the voice in the
        // next frame.
        voice.Id = source.m_VoiceId = ++m_LastId;
    }
    return true;
}

bool SoundMixer::Advance(Voice& voice) {
    if (!voice.Clip) return false;
    const float time = voice.Time ? *voice.Time + Time::RealDelta() * voice.Pitch : 0;
    voice.Time = voice.Loops ? Repeat(time, voice.Clip->Length()) : time;
    return voice.Loops || time <= voice.Clip->Length();
}

}  // namespace platform
