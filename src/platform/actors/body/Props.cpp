/*
 * Keeps copies of templates as children of a character's bones, recorded by bone so that they can
 * be replaced or removed.
 */
#include "platform/actors/body/Props.h"

#include <algorithm>

#include "platform/actors/Character.h"

namespace platform {

Ref<SceneObject> Props::Attach(Ref<ObjectTemplate> prop, Bone bone) {
    const Ref<SceneObject> holder = m_Character.FindBone(bone);
    // Checked before the removal, so a failed call leaves the old prop in place.
    if (!prop || !holder) return {};
    RemoveAtBone(bone);
    const Ref<SceneObject> copy = prop->Instantiate({.Parent = holder});
    m_Props.push_back({bone, copy});
    return copy;
}

bool Props::HasAtBone(Bone bone) const {
    // A prop destroyed from elsewhere may still be recorded, but does not count.
    return std::ranges::any_of(
        m_Props, [bone](const Prop& prop) { return prop.Place == bone && prop.Object && !prop.Object->IsDoomed(); });
}

void Props::RemoveAtBone(Bone bone) {
    std::erase_if(m_Props, [bone](const Prop& prop) {
        if (prop.Place == bone) Destroy(prop.Object);
        return prop.Place == bone;
    });
}

}  // namespace platform
