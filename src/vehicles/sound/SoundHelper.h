#pragma once

#include "platform/audio/AudioSource.h"
#include "vehicles/Module.h"

namespace vehicles::SoundHelper {

/// There is one listener, so one player.
inline constexpr bool SoundSupportSplitScreen = false;

/// Sound keeps to real time, so there is nothing to change.
inline void ChangeSoundTimeScale(float /*timeScale*/) {}

/// The object's listener, which is added if it has none.
inline Ref<AudioListener> TryAddAudioListiner(SceneObject& object) {
    return object.GetOrAddComponent<AudioListener>();
}

}  // namespace vehicles::SoundHelper
