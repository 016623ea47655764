#pragma once

#include "platform/actors/body/Bone.h"
#include "platform/scene/ObjectTemplate.h"

namespace platform {

class Character;

/// The things that a character wears or holds, at most one on each bone.
class Props {
public:
    explicit Props(const Character& character) : m_Character(character) {}

    /// Puts a copy of `prop` on the bone, in place of what is there. Nothing happens without the one or the other.
    Ref<SceneObject> Attach(Ref<ObjectTemplate> prop, Bone bone);
    bool HasAtBone(Bone bone) const;
    void RemoveAtBone(Bone bone);

private:
    struct Prop {
        Bone Place;
        Ref<SceneObject> Object;
    };

    const Character& m_Character;
    std::vector<Prop> m_Props;
};

}  // namespace platform
