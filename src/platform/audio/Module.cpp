/*
 * Registers the audio clip, source and listener types with the given registry.
 */
#include "platform/Module.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip, AudioSource, AudioListener>();
}

}  // namespace platform
