/*
 * Exposes the master volume of the SoundMixer service and carries it into and out of the saved
 * data. The manager keeps no copy, so reading, setting and saving all work on the mixer's own
 * value. Subscribing in OnCreate is what brings a stored volume back through OnLoad.
 */
#include "platform/scripting/saving/AudioManager.h"

#include "platform/audio/SoundMixer.h"
#include "platform/scripting/saving/SaveLoadManager.h"

namespace platform {
namespace {

struct SavedVolumes : Object {
    float m_Master = 1;

    static void Describe(TypeBuilder<SavedVolumes>& type) { type.Field("m_Master", &SavedVolumes::m_Master); }
};

}  // namespace

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Operation("SetVolume", &AudioManager::SetVolume).Value("Volume", &AudioManager::Volume);
}

float AudioManager::Volume() const {
    return Service<SoundMixer>().MasterVolume;
}

void AudioManager::SetVolume(float volume) {
    // NaN fails the comparison and so becomes 0, as negative values do; 1.5 becomes 1.
    Service<SoundMixer>().MasterVolume = volume > 0 ? Min(volume, 1) : 0;
}

const TypeInfo& AudioManager::SaveType() const {
    return TypeOf<SavedVolumes>();
}

std::shared_ptr<Object> AudioManager::GetSaveData(bool) {
    const auto saved = New<SavedVolumes>();
    saved->m_Master = Volume();
    return saved;
}

Task<bool> AudioManager::OnLoad(std::shared_ptr<Object> value) {
    const auto* saved = dynamic_cast<const SavedVolumes*>(value.get());
    if (saved) SetVolume(saved->m_Master);
    co_return saved != nullptr;
}

void AudioManager::OnCreate() {
    SaveLoadManager::Subscribe(this);
}

}  // namespace platform
