#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/scripting/Setter.h"
#include "platform/ui/Sprite.h"

namespace platform {

// Their variable kinds are "animation-clip", "audio-clip", "material", "texture" and "sprite".
using AnimationGetter = ValueGetter<Ref<AnimationClip>>;
using SoundGetter = ValueGetter<Ref<AudioClip>>;
using MaterialGetter = ValueGetter<Ref<Material>>;
using TextureGetter = ValueGetter<Ref<Texture>>;
using SpriteGetter = ValueGetter<std::optional<Sprite>>;

using AnimationGetterField = GetterField<Ref<AnimationClip>>;
using SoundGetterField = GetterField<Ref<AudioClip>>;

using AnimationSetter = ValueSetter<Ref<AnimationClip>>;
using MaterialSetter = ValueSetter<Ref<Material>>;
using TextureSetter = ValueSetter<Ref<Texture>>;
using SpriteSetter = ValueSetter<std::optional<Sprite>>;

}  // namespace platform
